#pragma once

#include "platform/FullScreenProbe.h"

#include <array>
#include <memory>

struct xcb_connection_t;

// Reads the active window's _NET_WM_STATE from the window manager's hints on the root window:
// a few round trips a look, nothing kept between looks.
class XcbFullScreenProbe : public FullScreenProbe {
public:
    // None when the program does not run on X11 (Wayland without XWayland).
    static std::unique_ptr<FullScreenProbe> create();

    bool fullScreenAt(QPoint nativePoint) const override;

private:
    XcbFullScreenProbe(xcb_connection_t* connection, quint32 root);
    quint32 cardinalProperty(quint32 window, quint32 property, quint32 type) const;
    bool hasAtom(quint32 window, quint32 property, quint32 atom) const;

    // The hints read, in the order of their names in create().
    enum Atom { ActiveWindow, State, StateFullScreen, WindowType, TypeDesktop, AtomCount };

    xcb_connection_t* m_c;
    quint32 m_root;
    std::array<quint32, AtomCount> m_atoms{};
};
