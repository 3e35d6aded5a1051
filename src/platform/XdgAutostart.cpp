/*
 * Starts the program at login through a desktop entry in the user's autostart folder. The file is
 * the only state: isEnabled() reads it each time, and setEnabled() writes it whole or removes it.
 * execLine() turns the program's path into the Exec value, and an empty result means the path
 * cannot be written there.
 */
#include "platform/XdgAutostart.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTextStream>

// An empty folder means the autostart folder in the user's config location; setEnabled() makes the
// folder when it is missing.
XdgAutostart::XdgAutostart(QString program, QString folder) : m_program(std::move(program)) {
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                 QStringLiteral("/autostart");
    m_file = QDir(folder).filePath(QStringLiteral(WT_APP_ID ".desktop"));
}

bool XdgAutostart::isEnabled() const {
    QFile f(m_file);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    // Desktops switch an entry off with Hidden (any desktop) or their own key, keeping the file.
    bool inEntry = false;
    QTextStream in(&f);
    for (QString line; in.readLineInto(&line);) {
        line = line.trimmed();
        // Keys count only inside the main group, so a Hidden=true under another heading is passed
        // over. Spaces are dropped before the comparison, which lets "Hidden = true" match.
        if (line.startsWith(QLatin1Char('[')))
            inEntry = line == QLatin1String("[Desktop Entry]");
        else if (const QString key = QString(line).remove(QLatin1Char(' '));
                 inEntry && (key == QLatin1String("Hidden=true") ||
                             key == QLatin1String("X-GNOME-Autostart-enabled=false")))
            return false;
    }
    return true;
}

// Each stage escapes the result of the one before. /opt/a$b becomes "/opt/a\$b" in quotes, then
// "/opt/a\\$b" in the file; /opt/5%/b becomes env "/opt/5%%/b". A line break would end the Exec
// line, so such a path gives an empty string.
QString XdgAutostart::execLine(const QString& program) {
    if (program.contains(QLatin1Char('\n')) || program.contains(QLatin1Char('\r')))
        return {};
    // Inside double quotes ", `, $ and \ take a backslash; % is doubled for field codes; then
    // the whole value is a string, whose backslashes are doubled once more.
    QString quoted;
    for (const QChar c : program) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') ||
            c == QLatin1Char('\\'))
            quoted += QLatin1Char('\\');
        quoted += c;
        if (c == QLatin1Char('%'))
            quoted += QLatin1Char('%');
    }
    quoted = QLatin1Char('"') + quoted + QLatin1Char('"');
    // GLib looks for the program under its unexpanded name, "%%" and all: env is found
    // instead, and receives the path with the % restored.
    if (program.contains(QLatin1Char('%')))
        quoted.prepend(QLatin1String("env "));
    return quoted.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
}

bool XdgAutostart::setEnabled(bool on, QString* error) {
    if (!on) {
        // A missing file already means off, so that counts as success.
        if (!QFileInfo::exists(m_file) || QFile::remove(m_file))
            return true;
        if (error)
            *error = QFile(m_file).errorString();
        return false;
    }
    const QString exec = execLine(m_program);
    if (exec.isEmpty()) {
        if (error)
            *error = QStringLiteral("the program's path holds a line break");
        return false;
    }
    if (!QDir().mkpath(QFileInfo(m_file).absolutePath())) {
        if (error)
            *error = QStringLiteral("the folder %1 could not be made")
                         .arg(QFileInfo(m_file).absolutePath());
        return false;
    }
    // QSaveFile writes to a temporary file and renames it in commit(), so a failure keeps the old
    // entry.
    QSaveFile f(m_file);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Text)) {
        if (error)
            *error = f.errorString();
        return false;
    }
    // The whole entry is replaced, so a Hidden=true that a desktop had added goes too. arg() is
    // called once, so the % signs inside exec are not taken for places to fill.
    const QString text = QStringLiteral("[Desktop Entry]\n"
                                        "Type=Application\n"
                                        "Name=Wiretach 2\n"
                                        "Comment=Watch the download and upload rate of a network "
                                        "adapter\n"
                                        "Exec=%1\n"
                                        "Icon=" WT_APP_ID "\n"
                                        "Terminal=false\n"
                                        "Categories=Network;Monitor;Qt;\n"
                                        "X-GNOME-Autostart-enabled=true\n")
                             .arg(exec);
    // The result needs no check here: a failed write makes commit() fail.
    f.write(text.toUtf8());
    if (!f.commit()) {
        if (error)
            *error = f.errorString();
        return false;
    }
    return true;
}
