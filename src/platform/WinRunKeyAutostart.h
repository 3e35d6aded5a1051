#pragma once

#include "platform/Autostart.h"

// The current user's Run key names the program to start at logon.
class WinRunKeyAutostart : public Autostart {
public:
    explicit WinRunKeyAutostart(QString program);

    bool isEnabled() const override;
    bool setEnabled(bool on, QString* error) override;
    bool followMovedProgram() override;
    // The program a Run value starts: the quoted path, or the text up to the first space.
    static QString runProgram(const QString& value);
    QString location() const override;

private:
    QString m_program;
};
