#pragma once

#include "platform/Autostart.h"

// The current user's Run key names the program to start at logon.
class WinRunKeyAutostart : public Autostart {
public:
    explicit WinRunKeyAutostart(QString program);

    bool isEnabled() const override;
    bool setEnabled(bool on, QString* error) override;
    QString location() const override;

private:
    QString m_program;
};
