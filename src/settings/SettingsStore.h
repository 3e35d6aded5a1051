#pragma once

#include <QString>
#include <QVariant>
#include <memory>

class MessageBoxes;
class QSettings;

// The per-user store of text values by application, section and key: one INI file per
// application below a configuration folder (the user's, or a test's own).
class SettingsStore {
public:
    // configDir: the folder the files live in; messages: where a failed save is reported, once.
    SettingsStore(QString configDir, MessageBoxes& messages);
    ~SettingsStore();

    // The user's configuration folder.
    static QString defaultConfigDir();

    // The stored text, or the default in its text form when the key is absent.
    QString ReadSetting(const QString& appName, const QString& section, const QString& key,
                        const QVariant& defaultValue) const;
    void WriteSetting(const QString& appName, const QString& section, const QString& key,
                      const QString& setting);
    // Removing a section that does not exist is fine.
    void DeleteSection(const QString& appName, const QString& section);

    QString filePath(const QString& appName) const;
    // The text form of a typed default: "True"/"False", decimal numbers, text as it is.
    static QString textForm(const QVariant& value);

private:
    QSettings& settingsFor(const QString& appName) const;
    void commit(QSettings& settings);

    QString m_configDir;
    MessageBoxes& m_messages;
    mutable std::unique_ptr<QSettings> m_settings;
    mutable QString m_openApp;
    bool m_failureReported = false;
};
