#pragma once

#include "platform/CompositorOpacity.h"

#include <memory>

// sway's opacity for a native Wayland window where $SWAYSOCK names sway's socket; none
// elsewhere, where the toolkit's own way is the one (X11 desktops, Windows) or none works (a
// window that sway does not manage). Needs the application object.
std::unique_ptr<CompositorOpacity> makeSystemCompositorOpacity();
