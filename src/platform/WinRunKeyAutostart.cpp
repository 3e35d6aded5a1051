/*
 * Turns start at logon on and off through one named value under the current user's Run key. Each
 * call opens its own QSettings, so the registry alone holds the state.
 */
#include "platform/WinRunKeyAutostart.h"

#include <QDir>
#include <QSettings>

namespace {

const QString kRunKey =
    QStringLiteral("HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Run");
const QString kValue = QStringLiteral("Wiretach2");

} // namespace

WinRunKeyAutostart::WinRunKeyAutostart(QString program) : m_program(std::move(program)) {}

bool WinRunKeyAutostart::isEnabled() const {
    // Only the value's presence counts; the path it holds is not compared with m_program.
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
    // QSettings may hold writes back; sync() makes them now, so that status() can tell of a
    // refusal.
    run.sync();
    if (run.status() == QSettings::NoError)
        return true;
    if (error)
        *error = QStringLiteral("the registry refused the change");
    return false;
}

QString WinRunKeyAutostart::location() const {
    return kRunKey + QLatin1Char('\\') + kValue;
}
