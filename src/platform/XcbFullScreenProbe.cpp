/*
 * Tells whether the active window is full screen and covers a given point, by asking the X server.
 * create() borrows the connection from Qt, resolves the atom names once and returns null if it
 * cannot. After that fullScreenAt() reads everything anew on each call, through cardinalProperty()
 * for a single value and hasAtom() for a list, and blocks until the replies arrive.
 */
#include "platform/XcbFullScreenProbe.h"

#include <QGuiApplication>
#include <QRect>
#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>

namespace {

struct FreeReply {
    void operator()(void* reply) const { free(reply); }
};
template <typename T> using Reply = std::unique_ptr<T, FreeReply>;

} // namespace

std::unique_ptr<FullScreenProbe> XcbFullScreenProbe::create() {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return nullptr;
    xcb_connection_t* c = x11->connection();
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    if (!screen)
        return nullptr;
    std::unique_ptr<XcbFullScreenProbe> probe(new XcbFullScreenProbe(c, screen->root));
    const std::array<const char*, AtomCount> names = {
        "_NET_ACTIVE_WINDOW", "_NET_WM_STATE", "_NET_WM_STATE_FULLSCREEN", "_NET_WM_WINDOW_TYPE",
        "_NET_WM_WINDOW_TYPE_DESKTOP"};
    std::array<xcb_intern_atom_cookie_t, AtomCount> cookies{};
    // All requests go out before the first reply is awaited, so the names share about one round
    // trip. The 0 has the server create a name it does not know yet.
    for (std::size_t i = 0; i < names.size(); ++i)
        cookies[i] = xcb_intern_atom(c, 0, uint16_t(strlen(names[i])), names[i]);
    for (std::size_t i = 0; i < names.size(); ++i) {
        Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(c, cookies[i], nullptr));
        if (!reply)
            return nullptr;
        probe->m_atoms[i] = reply->atom;
    }
    return probe;
}

XcbFullScreenProbe::XcbFullScreenProbe(xcb_connection_t* connection, quint32 root)
    : m_c(connection), m_root(root) {}

quint32 XcbFullScreenProbe::cardinalProperty(quint32 window, quint32 property, quint32 type) const {
    Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        m_c, xcb_get_property(m_c, 0, window, property, type, 0, 1), nullptr));
    // An absent property comes with format 0, one of another type with its own format but no value
    // bytes; both end as 0, meaning none.
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) < 4)
        return 0;
    return *static_cast<const quint32*>(xcb_get_property_value(reply.get()));
}

bool XcbFullScreenProbe::hasAtom(quint32 window, quint32 property, quint32 atom) const {
    Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        m_c, xcb_get_property(m_c, 0, window, property, XCB_ATOM_ATOM, 0, 64), nullptr));
    if (!reply || reply->format != 32)
        return false;
    const auto* values = static_cast<const quint32*>(xcb_get_property_value(reply.get()));
    // The length is in bytes: 12 bytes are three atoms.
    const int count = xcb_get_property_value_length(reply.get()) / 4;
    return std::find(values, values + count, atom) != values + count;
}

bool XcbFullScreenProbe::fullScreenAt(QPoint p) const {
    // Without a window manager that names the active window nothing is ever full screen.
    const quint32 active = cardinalProperty(m_root, m_atoms[ActiveWindow], XCB_ATOM_WINDOW);
    if (!active || active == m_root || !hasAtom(active, m_atoms[State], m_atoms[StateFullScreen]) ||
        hasAtom(active, m_atoms[WindowType], m_atoms[TypeDesktop]))
        return false;
    Reply<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(m_c, xcb_get_geometry(m_c, active), nullptr));
    // Geometry is relative to the parent, which may be the window manager's frame, so the window's
    // origin is translated to the root. At 1920,0 with width 1920 it holds x from 1920 to 3839.
    Reply<xcb_translate_coordinates_reply_t> place(xcb_translate_coordinates_reply(
        m_c, xcb_translate_coordinates(m_c, active, m_root, 0, 0), nullptr));
    if (!geometry || !place)
        return false;
    // A full-screen window covers its own screen: the one holding the point if it holds it.
    return QRect(place->dst_x, place->dst_y, geometry->width, geometry->height).contains(p);
}
