#include "settings/SettingsStore.h"

#include "platform/MessageBoxes.h"
#include "settings/SettingText.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace {

// The stored spelling of name: exact when present, else one that differs only in letter case.
QString storedName(const QStringList& names, const QString& name) {
    if (names.contains(name))
        return name;
    for (const QString& n : names)
        if (n.compare(name, Qt::CaseInsensitive) == 0)
            return n;
    return name;
}

// "Section/key", as QSettings and the in-memory store both address a value.
QString keyPath(const QString& section, const QString& key) {
    return section + QLatin1Char('/') + key;
}

} // namespace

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

QSettings* SettingsStore::settingsFor(const QString& appName) const {
    if (m_memoryOnly)
        return nullptr;
    if (!m_settings || m_openApp != appName) {
        const QString path = filePath(appName);
        const QFileInfo info(path);
        if (info.exists() && !info.isFile()) {
            m_memoryOnly = true;
            m_settings.reset();
            reportOnce(tr("Wiretach cannot read its settings from \"%1\": it is not a regular "
                          "file.\nThe program goes on with its default settings and leaves that "
                          "file alone.")
                           .arg(QDir::toNativeSeparators(path)));
            return nullptr;
        }
        m_settings = std::make_unique<QSettings>(path, QSettings::IniFormat);
        m_openApp = appName;
    }
    return m_settings.get();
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
    QSettings* s = settingsFor(appName);
    if (!s)
        return m_memory.value(keyPath(section, key), textForm(defaultValue));
    QVariant stored = s->value(keyPath(section, key));
    if (!stored.isValid()) {
        // Only an absent key is looked for in other letter cases.
        s->beginGroup(storedName(s->childGroups(), section));
        stored = s->value(storedName(s->childKeys(), key));
        s->endGroup();
    }
    if (!stored.isValid())
        return textForm(defaultValue);
    // A hand-edited value with commas comes back as a list.
    if (stored.typeId() == QMetaType::QStringList)
        return stored.toStringList().join(QLatin1Char(','));
    return stored.toString();
}

void SettingsStore::WriteSetting(const QString& appName, const QString& section, const QString& key,
                                 const QString& setting) {
    QSettings* s = settingsFor(appName);
    if (!s) {
        m_memory.insert(keyPath(section, key), setting);
        return;
    }
    s->beginGroup(section);
    s->setValue(key, setting);
    s->endGroup();
}

void SettingsStore::DeleteSection(const QString& appName, const QString& section) {
    QSettings* s = settingsFor(appName);
    if (!s) {
        m_memory.removeIf([&](auto it) { return it.key().startsWith(section + QLatin1Char('/')); });
        return;
    }
    // A hand-edited spelling of the section would otherwise come back after a restore.
    for (const QString& group : s->childGroups())
        if (group.compare(section, Qt::CaseInsensitive) == 0)
            s->remove(group);
    s->remove(section);
    save();
}

void SettingsStore::save() {
    if (!m_settings)
        return;
    m_settings->sync();
    // A file that did not parse still gets written; only a failed write loses anything.
    if (m_settings->status() != QSettings::AccessError)
        return;
    reportOnce(tr("Wiretach cannot save its settings to \"%1\".\n"
                  "Changes will be lost when the program ends.")
                   .arg(QDir::toNativeSeparators(m_settings->fileName())));
}

void SettingsStore::reportOnce(const QString& text) const {
    // Losing the settings without a word would pass a failure as success; say it once.
    if (m_failureReported)
        return;
    m_failureReported = true;
    m_messages.show(text, MessageBoxes::programTitle(), MessageBoxes::Buttons::Ok,
                    MessageBoxes::Icon::Critical);
}
