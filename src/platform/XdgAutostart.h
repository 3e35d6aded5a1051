#pragma once

#include "platform/Autostart.h"

#include <QHash>
#include <optional>

// An XDG autostart entry, $XDG_CONFIG_HOME/autostart/<application id>.desktop, that starts the
// program it names in Exec (the one running now) when the user logs in.
class XdgAutostart : public Autostart {
public:
    // program: the binary to start; folder: the autostart folder (the user's by default).
    explicit XdgAutostart(QString program, QString folder = QString());

    bool isEnabled() const override;
    bool setEnabled(bool on, QString* error) override;
    bool followMovedProgram() override;
    QString location() const override { return m_file; }

    // The Exec value that runs program: quoted and escaped as the desktop entry format wants;
    // empty when no Exec line can hold it (a line break in the path).
    static QString execLine(const QString& program);
    // The program an Exec value starts (its first argument, past an env and its assignments),
    // unquoted and unescaped; empty when there is none.
    static QString execProgram(const QString& exec);

private:
    // The keys of the entry on disk; none without a file that can be read.
    std::optional<QHash<QString, QString>> storedEntry() const;
    static bool switchedOn(const QHash<QString, QString>& entry);

    QString m_program;
    QString m_file;
};
