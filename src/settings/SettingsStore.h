#pragma once

#include <QCoreApplication>
#include <QMap>
#include <QString>
#include <QVariant>
#include <memory>

class MessageBoxes;
class QSettings;

// The per-user store of text values by application, section and key: one INI file per
// application below a configuration folder (the user's, or a test's own).
class SettingsStore {
    Q_DECLARE_TR_FUNCTIONS(SettingsStore)

public:
    // configDir: the folder the files live in; messages: where a failed save is reported, once.
    SettingsStore(QString configDir, MessageBoxes& messages);
    ~SettingsStore();

    // The user's configuration folder.
    static QString defaultConfigDir();

    // The stored text, or the default in its text form when the key is absent. A section or key
    // written in another letter case (by hand) is found when the exact spelling is absent.
    QString ReadSetting(const QString& appName, const QString& section, const QString& key,
                        const QVariant& defaultValue) const;
    // Changes the value in memory; save() writes every change of a save at once.
    void WriteSetting(const QString& appName, const QString& section, const QString& key,
                      const QString& setting);
    // Removing a section that does not exist is fine. Written at once.
    void DeleteSection(const QString& appName, const QString& section);
    // Writes the file once, replacing it whole, so an interruption leaves either the old or the
    // new settings. A failure is reported once.
    void save();

    QString filePath(const QString& appName) const;
    // The text form of a typed default: "True"/"False", decimal numbers, text as it is.
    static QString textForm(const QVariant& value);

private:
    QSettings* settingsFor(const QString& appName) const;
    void reportOnce(const QString& text) const;

    QString m_configDir;
    MessageBoxes& m_messages;
    mutable std::unique_ptr<QSettings> m_settings;
    mutable QString m_openApp;
    // Used instead of a file that is not a regular file (a FIFO, a device, a folder): opening
    // one could block the program before it shows anything.
    mutable bool m_memoryOnly = false;
    QMap<QString, QString> m_memory;
    mutable bool m_failureReported = false;
};
