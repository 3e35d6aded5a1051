#pragma once

#include "apps/AppsMeter.h"

#include <memory>

class DesktopEntrySource;

// The system's socket table, process list and interface addresses, owned together with what the
// desktop calls its programs; none where the system offers no way to tell programs apart.
class SystemAppsSources {
public:
    virtual ~SystemAppsSources() = default;
    virtual AppsMeter::Sources sources() = 0;
    virtual DesktopEntrySource& names() = 0;
};

std::unique_ptr<SystemAppsSources> makeSystemAppsSources();
