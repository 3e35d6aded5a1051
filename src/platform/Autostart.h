#pragma once

#include <QString>

// Whether the program starts with the user's session. What is on disk is the truth: the user
// may have removed or disabled the entry by hand since the program wrote it.
class Autostart {
public:
    virtual ~Autostart() = default;
    virtual bool isEnabled() const = 0;
    // False with the reason in error when the entry could not be written or removed.
    virtual bool setEnabled(bool on, QString* error) = 0;
    // Where the entry lives, for messages and the help.
    virtual QString location() const = 0;
};
