#pragma once

#include "platform/Autostart.h"

// The login start as the test sets it; a failing fake refuses every change.
class FakeAutostart : public Autostart {
public:
    bool enabled = false;
    bool failing = false;
    int changes = 0;
    bool isEnabled() const override { return enabled; }
    bool setEnabled(bool on, QString* error) override {
        ++changes;
        if (failing) {
            if (error)
                *error = QStringLiteral("Permission denied");
            return false;
        }
        enabled = on;
        return true;
    }
    // The entry names a program that is gone; following it points it here.
    bool moved = false;
    int follows = 0;
    bool followMovedProgram() override {
        ++follows;
        if (!enabled || !moved || failing)
            return false;
        moved = false;
        ++changes;
        return true;
    }
    QString location() const override { return QStringLiteral("/fake/autostart/entry.desktop"); }
};
