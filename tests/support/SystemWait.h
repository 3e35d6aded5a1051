#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

// Bounds for the tests' waits on the system's work (a child process, the kernel's news, a window
// server). On a loaded machine (ctest -j on many cores, or two cores for everything) that work
// takes many times what it takes alone, and a wait that succeeds returns at once: so the bounds
// are minutes, and one that runs out says what it waited for and for how long.
class SystemWait {
public:
    static constexpr int Ms = 120'000;
    // For each step of a batch of system work: 2 s, about thirty times what deleting a link
    // takes on a slow kernel.
    static constexpr int PerStepMs = 2'000;

    // Waits for a started process to end; empty when it did, else what was waited for (the
    // process is killed then).
    static QString finish(QProcess& p, int ms = Ms) {
        if (p.waitForFinished(ms))
            return {};
        p.kill();
        p.waitForFinished(Ms);
        return QStringLiteral("%1 %2: did not finish within %3 s")
            .arg(p.program(), p.arguments().join(QLatin1Char(' ')))
            .arg(ms / 1000);
    }
    // What a wait on a condition ran out on, for QVERIFY2.
    static QByteArray ranOut(const char* what, int ms = Ms) {
        return QStringLiteral("waited %1 s for %2")
            .arg(ms / 1000)
            .arg(QLatin1String(what))
            .toUtf8();
    }
};
