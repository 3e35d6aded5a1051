#include "platform/XdgAutostart.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTextStream>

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
        if (line.startsWith(QLatin1Char('[')))
            inEntry = line == QLatin1String("[Desktop Entry]");
        else if (const QString key = QString(line).remove(QLatin1Char(' '));
                 inEntry && (key == QLatin1String("Hidden=true") ||
                             key == QLatin1String("X-GNOME-Autostart-enabled=false")))
            return false;
    }
    return true;
}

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

QString XdgAutostart::execProgram(const QString& exec) {
    // The value is a string first: \s, \n, \t, \r and \\ stand for their characters.
    QString value;
    for (qsizetype i = 0; i < exec.size(); ++i) {
        const QChar c = exec[i];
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
    if (!args.isEmpty() && args[0] == QLatin1String("env"))
        for (first = 1; first < args.size() && args[first].contains(QLatin1Char('=')); ++first) {
        }
    return first < args.size() ? args[first] : QString();
}

QString XdgAutostart::storedExec() const {
    QFile f(m_file);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    bool inEntry = false;
    QTextStream in(&f);
    for (QString line; in.readLineInto(&line);) {
        if (line.startsWith(QLatin1Char('[')))
            inEntry = line.trimmed() == QLatin1String("[Desktop Entry]");
        else if (inEntry && line.startsWith(QLatin1String("Exec"))) {
            const qsizetype eq = line.indexOf(QLatin1Char('='));
            if (eq > 0 && line.left(eq).trimmed() == QLatin1String("Exec"))
                return line.mid(eq + 1).trimmed();
        }
    }
    return {};
}

bool XdgAutostart::followMovedProgram() {
    if (!isEnabled())
        return false;
    const QString named = execProgram(storedExec());
    // A bare name is found on PATH, which is the user's business.
    if (named.isEmpty() || !named.contains(QLatin1Char('/')) || named == m_program ||
        QFileInfo::exists(named))
        return false;
    return setEnabled(true, nullptr);
}

bool XdgAutostart::setEnabled(bool on, QString* error) {
    if (!on) {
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
    QSaveFile f(m_file);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Text)) {
        if (error)
            *error = f.errorString();
        return false;
    }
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
    if (!f.commit()) {
        if (error)
            *error = f.errorString();
        return false;
    }
    return true;
}
