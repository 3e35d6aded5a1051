#pragma once

#include "platform/CompositorOpacity.h"

#include <memory>

// sway's opacity where $SWAYSOCK names its socket; none elsewhere, where the toolkit's own way
// is the one (X11 desktops, Windows).
std::unique_ptr<CompositorOpacity> makeSystemCompositorOpacity();
