/*
 * Keeps one desktop entry file that starts the program at login: setEnabled() writes it whole or
 * removes it, and isEnabled() and followMovedProgram() read it from disk each time, so changes
 * made by the desktop or by hand are seen. The only state is the program's path and the file's
 * path, both set in the constructor. execLine() builds the Exec value and execProgram() takes such
 * a value apart again, which is how a moved program is noticed.
 */
#include "platform/XdgAutostart.h"

#include "platform/DesktopEntryKeys.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

XdgAutostart::XdgAutostart(QString program, QString folder) : m_program(std::move(program)) {
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                 QStringLiteral("/autostart");
    m_file = QDir(folder).filePath(QStringLiteral(WT_APP_ID ".desktop"));
}

std::optional<QHash<QString, QString>> XdgAutostart::storedEntry() const {
    QFile f(m_file);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    return DesktopEntryKeys::read(f.readAll());
}

// A missing key reads as an empty string, so an entry with neither key counts as on. The
// comparison is exact, letter case included.
bool XdgAutostart::switchedOn(const QHash<QString, QString>& entry) {
    // Desktops switch an entry off with Hidden (any desktop) or their own key, keeping the file.
    return entry.value(QStringLiteral("Hidden")) != QLatin1String("true") &&
           entry.value(QStringLiteral("X-GNOME-Autostart-enabled")) != QLatin1String("false");
}

bool XdgAutostart::isEnabled() const {
    const auto entry = storedEntry();
    return entry && switchedOn(*entry);
}

QString XdgAutostart::execLine(const QString& program) {
    if (program.contains(QLatin1Char('\n')) || program.contains(QLatin1Char('\r')))
        return {};
    // Inside double quotes ", `, $ and \ take a backslash; % is doubled for field codes; then
    // the whole value is a string, whose backslashes are doubled once more.
    QString quoted;
    // A backslash in the path becomes two here and four after the last replace; /a$b ends as
    // "/a\\$b", quotes included.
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
    // This has to come last, so that the backslashes added for the quoting are doubled too.
    return quoted.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
}

QString XdgAutostart::execProgram(const QString& exec) {
    // The value is a string first: \s, \n, \t, \r and \\ stand for their characters.
    QString value;
    for (qsizetype i = 0; i < exec.size(); ++i) {
        const QChar c = exec[i];
        // A backslash at the very end has nothing to escape and is kept as it is.
        if (c != QLatin1Char('\\') || i + 1 == exec.size()) {
            value += c;
            continue;
        }
        const QChar e = exec[++i];
        value += e == QLatin1Char('s')   ? QChar(u' ')
                 : e == QLatin1Char('n') ? QChar(u'\n')
                 : e == QLatin1Char('t') ? QChar(u'\t')
                 : e == QLatin1Char('r') ? QChar(u'\r')
                                         : e;
    }
    // Then arguments: separated by spaces, double-quoted ones with backslash escapes, %% a %.
    QStringList args;
    QString arg;
    // inArg tells an empty quoted argument, which counts, from a run of spaces, which adds
    // nothing. Quotes may open inside an argument: a"b c"d is the single argument ab cd.
    bool inArg = false, quoted = false;
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value[i];
        if (quoted) {
            if (c == QLatin1Char('"'))
                quoted = false;
            else if (c == QLatin1Char('\\') && i + 1 < value.size())
                arg += value[++i];
            else
                arg += c;
        } else if (c == QLatin1Char(' ') || c == QLatin1Char('\t')) {
            if (inArg)
                args << arg;
            arg.clear();
            inArg = false;
            continue;
        } else if (c == QLatin1Char('"')) {
            quoted = true;
        } else {
            arg += c;
        }
        inArg = true;
    }
    if (inArg)
        args << arg;
    for (QString& a : args)
        a.replace(QLatin1String("%%"), QLatin1String("%"));
    qsizetype first = 0;
    // For env A=1 /opt/x the loop stops at index 2 and gives /opt/x; env alone leaves nothing and
    // gives an empty string.
    if (!args.isEmpty() && args[0] == QLatin1String("env"))
        for (first = 1; first < args.size() && args[first].contains(QLatin1Char('=')); ++first) {
        }
    return first < args.size() ? args[first] : QString();
}

bool XdgAutostart::followMovedProgram() {
    const auto entry = storedEntry();
    // An entry switched off is left alone, because rewriting it would switch it on again.
    if (!entry || !switchedOn(*entry))
        return false;
    const QString named = execProgram(entry->value(QStringLiteral("Exec")));
    // A bare name is found on PATH, which is the user's business.
    if (named.isEmpty() || !named.contains(QLatin1Char('/')) || named == m_program ||
        QFileInfo::exists(named))
        return false;
    // True only when the entry was really rewritten; the reason for a failure is dropped.
    return setEnabled(true, nullptr);
}

bool XdgAutostart::setEnabled(bool on, QString* error) {
    if (!on) {
        // A file that is not there is already off, so this succeeds without touching the disk.
        if (!QFileInfo::exists(m_file) || QFile::remove(m_file))
            return true;
        if (error)
            *error = QFile(m_file).errorString();
        return false;
    }
    // Checked before the folder or file is touched, so a path that cannot be written leaves an
    // existing entry as it was.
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
    // QSaveFile writes to a temporary file and replaces the entry only in commit(), so a failure
    // on the way keeps the old one.
    QSaveFile f(m_file);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Text)) {
        if (error)
            *error = f.errorString();
        return false;
    }
    // A single arg() call does not scan the text it inserts, so a % in the path is not taken for a
    // place marker.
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
    f.write(text.toUtf8());
    // A failed write is reported here as well: commit() then returns false.
    if (!f.commit()) {
        if (error)
            *error = f.errorString();
        return false;
    }
    return true;
}
