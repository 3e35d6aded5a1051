/*
 * Builds an index of the desktop entry files at the first lookup and answers that lookup and the
 * later ones from memory, so entries installed afterwards are not seen by this object.
 */
#include "apps/XdgDesktopEntries.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QStandardPaths>

std::optional<DesktopEntry> XdgDesktopEntries::find(const QString& executable) {
    if (!m_index) {
        // Created before the scan, so that the index exists even when no entry is found and the
        // folders are not scanned again.
        m_index.emplace();
        const QString language = QLocale().name();
        // The user's folder first: an entry there overrides the system's.
        for (const QString& dir :
             QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation)) {
            const QDir d(dir);
            for (const QString& name :
                 d.entryList({QStringLiteral("*.desktop")}, QDir::Files | QDir::Readable)) {
                QFile f(d.filePath(name));
                if (f.open(QIODevice::ReadOnly))
                    m_index->add(name, f.read(256 * 1024), language);
            }
        }
    }
    return m_index->find(executable);
}
