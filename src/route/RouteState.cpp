/*
 * Collects default routes and links as they are reported and works out the chosen interface afresh
 * on each call. The two lists are joined by ifindex only in chosen(), so a route may arrive before
 * its link and simply does not count until the link is known.
 */
#include "route/RouteState.h"

#include <algorithm>
#include <optional>

void RouteState::addRoute(const Route& route) {
    if (!m_routes.contains(route))
        m_routes.append(route);
}

void RouteState::removeRoute(const Route& route) {
    m_routes.removeAll(route);
}

void RouteState::setLink(const Link& link) {
    const auto it = std::find_if(m_links.begin(), m_links.end(),
                                 [&](const Link& l) { return l.ifindex == link.ifindex; });
    if (it == m_links.end())
        m_links.append(link);
    else
        *it = link;
    // Taking a link down flushes its IPv4 routes without a message; IPv6 ones are announced.
    if (!link.up)
        m_routes.removeIf(
            [&](const Route& r) { return r.ifindex == link.ifindex && r.family == Family::IPv4; });
}

void RouteState::removeLink(int ifindex) {
    m_links.removeIf([&](const Link& l) { return l.ifindex == ifindex; });
    m_routes.removeIf([&](const Route& r) { return r.ifindex == ifindex; });
}

void RouteState::clear() {
    m_routes.clear();
    m_links.clear();
}

// The pointer leads into m_links and holds only until that list is next changed.
const RouteState::Link* RouteState::link(int ifindex) const {
    for (const Link& l : m_links)
        if (l.ifindex == ifindex)
            return &l;
    return nullptr;
}

// With IPv4 metrics 600 and 100 and an IPv6 metric 50, all on running links, the IPv4 route with
// 100 wins: IPv6 is looked at only when IPv4 offers nothing.
QString RouteState::chosen() const {
    for (Family family : {Family::IPv4, Family::IPv6}) {
        std::optional<Route> best;
        for (const Route& r : m_routes) {
            const Link* l = link(r.ifindex);
            if (r.family != family || !l || !l->up || !l->running)
                continue;
            // Equal metrics: the lower index, so that the choice does not depend on order.
            if (!best || r.metric < best->metric ||
                (r.metric == best->metric && r.ifindex < best->ifindex))
                best = r;
        }
        if (best)
            return link(best->ifindex)->name;
    }
    return {};
}
