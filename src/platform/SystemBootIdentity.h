#pragma once

#include "platform/BootIdentity.h"

// Linux: the kernel's random boot id. Windows: the moment of the boot (the wall clock less the
// time since the boot, in ms), which two reads see a little apart.
class SystemBootIdentity : public BootIdentity {
public:
    QString current() const override;
    bool same(const QString& a, const QString& b) const override;
};
