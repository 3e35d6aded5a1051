/*
 * Keeps the program's start at logon as one value under the user's Run key. Each call opens the
 * key through QSettings, so no copy of the state can grow stale. runProgram() reads the path back
 * out of a stored value, and followMovedProgram() uses it to repoint an entry whose program is
 * gone.
 */
#include "platform/WinRunKeyAutostart.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace {

const QString kRunKey =
    QStringLiteral("HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Run");
const QString kValue = QStringLiteral("Wiretach2");

} // namespace

WinRunKeyAutostart::WinRunKeyAutostart(QString program) : m_program(std::move(program)) {}

bool WinRunKeyAutostart::isEnabled() const {
    return QSettings(kRunKey, QSettings::NativeFormat).contains(kValue);
}

bool WinRunKeyAutostart::setEnabled(bool on, QString* error) {
    QSettings run(kRunKey, QSettings::NativeFormat);
    if (on)
        // Quoted: a path with spaces would otherwise start another program.
        run.setValue(kValue,
                     QLatin1Char('"') + QDir::toNativeSeparators(m_program) + QLatin1Char('"'));
    else
        run.remove(kValue);
    run.sync();
    // setValue() and remove() return nothing; a refused change shows only in the status.
    if (run.status() == QSettings::NoError)
        return true;
    if (error)
        *error = QStringLiteral("the registry refused the change");
    return false;
}

// "C:\My Apps\x.exe" in quotes gives the whole path, without them C:\My. If the closing quote is
// missing, everything after the opening one is taken.
QString WinRunKeyAutostart::runProgram(const QString& value) {
    const QString v = value.trimmed();
    if (v.startsWith(QLatin1Char('"'))) {
        const qsizetype end = v.indexOf(QLatin1Char('"'), 1);
        return end < 0 ? v.mid(1) : v.mid(1, end - 1);
    }
    const qsizetype space = v.indexOf(QLatin1Char(' '));
    return space < 0 ? v : v.left(space);
}

// True only if the entry was rewritten. Without an entry nothing is added, so a start that is
// switched off stays off.
bool WinRunKeyAutostart::followMovedProgram() {
    const QSettings run(kRunKey, QSettings::NativeFormat);
    if (!run.contains(kValue))
        return false;
    const QString named = runProgram(run.value(kValue).toString());
    // An entry naming another copy that still exists is left alone. Both paths get forward
    // slashes, so C:\a and C:/a compare as equal.
    if (named.isEmpty() || QFileInfo::exists(QDir::fromNativeSeparators(named)) ||
        QDir::fromNativeSeparators(named) == QDir::fromNativeSeparators(m_program))
        return false;
    return setEnabled(true, nullptr);
}

QString WinRunKeyAutostart::location() const {
    return kRunKey + QLatin1Char('\\') + kValue;
}
