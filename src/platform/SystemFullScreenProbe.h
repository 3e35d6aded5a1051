#pragma once

#include "platform/FullScreenProbe.h"

#include <memory>

// The window system's probe, or none where it does not say which window is full screen
// (Wayland without XWayland). Needs the application object.
std::unique_ptr<FullScreenProbe> makeSystemFullScreenProbe();
