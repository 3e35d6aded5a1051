#include "settings/SettingsStore.h"

#include "platform/MessageBoxes.h"
#include "settings/SettingText.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

SettingsStore::SettingsStore(QString configDir, MessageBoxes& messages)
    : m_configDir(std::move(configDir)), m_messages(messages) {}

SettingsStore::~SettingsStore() = default;

QString SettingsStore::defaultConfigDir() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

QString SettingsStore::filePath(const QString& appName) const {
    return QDir(m_configDir)
        .filePath(appName + QLatin1Char('/') + appName + QStringLiteral(".ini"));
}

QSettings& SettingsStore::settingsFor(const QString& appName) const {
    if (!m_settings || m_openApp != appName) {
        m_settings = std::make_unique<QSettings>(filePath(appName), QSettings::IniFormat);
        m_openApp = appName;
    }
    return *m_settings;
}

QString SettingsStore::textForm(const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::Bool:
        return SettingText::fromBool(value.toBool());
    case QMetaType::Float:
    case QMetaType::Double:
        return QString::number(value.toDouble(), 'g', 9);
    default:
        return value.toString();
    }
}

QString SettingsStore::ReadSetting(const QString& appName, const QString& section,
                                   const QString& key, const QVariant& defaultValue) const {
    QSettings& s = settingsFor(appName);
    s.beginGroup(section);
    const QVariant stored = s.value(key);
    s.endGroup();
    if (!stored.isValid())
        return textForm(defaultValue);
    // A hand-edited value with commas comes back as a list.
    if (stored.typeId() == QMetaType::QStringList)
        return stored.toStringList().join(QLatin1Char(','));
    return stored.toString();
}

void SettingsStore::WriteSetting(const QString& appName, const QString& section, const QString& key,
                                 const QString& setting) {
    QSettings& s = settingsFor(appName);
    s.beginGroup(section);
    s.setValue(key, setting);
    s.endGroup();
    commit(s);
}

void SettingsStore::DeleteSection(const QString& appName, const QString& section) {
    QSettings& s = settingsFor(appName);
    s.remove(section);
    commit(s);
}

void SettingsStore::commit(QSettings& settings) {
    settings.sync();
    if (settings.status() == QSettings::NoError || m_failureReported)
        return;
    // Losing the settings without a word would pass a failure as success; say it once.
    m_failureReported = true;
    m_messages.show(QStringLiteral("Wiretach cannot save its settings to \"%1\".\n"
                                   "Changes will be lost when the program ends.")
                        .arg(QDir::toNativeSeparators(settings.fileName())),
                    MessageBoxes::programTitle(), MessageBoxes::Buttons::Ok,
                    MessageBoxes::Icon::Critical);
}
