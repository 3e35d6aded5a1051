#pragma once

#include "platform/BootIdentity.h"

// The boot the test says the system is in.
class FakeBootIdentity : public BootIdentity {
public:
    QString id = QStringLiteral("boot-1");
    QString current() const override { return id; }
};
