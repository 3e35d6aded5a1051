#pragma once

#include <QString>
#include <QStringList>

// What the command line asks for. The meter takes no arguments of its own; --help and
// --version answer without a display, and Qt's own options (-platform, -display, ...) pass.
struct CommandLine {
    enum class Action {
        Run,   // start the meter
        Print, // print text to standard output and end with 0
        Fail   // print text to standard error and end with 2
    };
    Action action = Action::Run;
    QString text;

    // args: the whole command line, the program's name first.
    static CommandLine parse(const QStringList& args);
};
