#pragma once

#include <QProcessEnvironment>
#include <QStringList>

// Whether the windowing system Qt is going to use can be reached. Qt ends a program that has
// no display with an abort; the meter says so in one line instead.
class DisplayCheck {
public:
    // args: the command line (for -platform); the empty text when a display can be reached,
    // else what is wrong.
    static QString problem(const QStringList& args, const QProcessEnvironment& env);

private:
    static QStringList platforms(const QStringList& args, const QProcessEnvironment& env);
    static QString x11Problem(const QString& display);
    static QString waylandProblem(const QProcessEnvironment& env);
};
