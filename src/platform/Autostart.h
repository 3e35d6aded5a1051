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
    // The entry names a program file that no longer exists (a portable folder moved or renamed,
    // the program installed elsewhere): it is made to start this program, so that the login
    // start outlives the move. True when the entry was rewritten; an entry that names another
    // program that exists, or none, is left as it is.
    virtual bool followMovedProgram() = 0;
    // Where the entry lives, for messages and the help.
    virtual QString location() const = 0;
};
