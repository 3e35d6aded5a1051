#pragma once

#include <QList>
#include <QString>

// What the system says about default routes and links, and the interface that carries the
// active connection: the default route of IPv4, else of IPv6, with the lowest metric among
// those whose link is up.
class RouteState {
public:
    enum class Family { IPv4, IPv6 };
    struct Route {
        Family family = Family::IPv4;
        int ifindex = 0;
        quint32 metric = 0;
        friend bool operator==(const Route&, const Route&) = default;
    };
    struct Link {
        int ifindex = 0;
        QString name;
        // Administratively up: the kernel drops a link's IPv4 routes silently when it is not.
        bool up = false;
        // Carrier and operational state: a link without one keeps its routes but carries nothing.
        bool running = false;
    };

    // A route announced again replaces the one of the same family, link and metric.
    void addRoute(const Route& route);
    void removeRoute(const Route& route);
    void setLink(const Link& link);
    // A link that is gone takes its routes with it.
    void removeLink(int ifindex);
    void clear();

    // The chosen interface's name; empty when no default route is usable.
    QString chosen() const;

private:
    const Link* link(int ifindex) const;

    QList<Route> m_routes;
    QList<Link> m_links;
};
