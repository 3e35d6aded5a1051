#pragma once

#include "platform/Autostart.h"

#include <memory>

// The system's way to start the program at login, for the program at that path.
std::unique_ptr<Autostart> makeSystemAutostart(const QString& program);
