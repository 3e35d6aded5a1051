#pragma once

#include "apps/DesktopEntrySource.h"

#include <QHash>
#include <QStringList>

// Desktop entry files read into a lookup by executable: the first word of Exec (past `env`
// and its variables), TryExec, and the file's own name each point at the entry. The first
// file added for an executable wins, so files go in the order of the XDG data folders.
class DesktopEntryIndex {
public:
    // fileName: the file's name ("firefox-esr.desktop"); text: its contents; language: the
    // user's ("de_DE"), for Name[de_DE] or Name[de] before Name.
    void add(const QString& fileName, const QByteArray& text, const QString& language);
    std::optional<DesktopEntry> find(const QString& executable) const;

    // The executable a command of an Exec line starts, by its file name.
    static QString executable(const QString& exec);

private:
    QHash<QString, DesktopEntry> m_entries;
};
