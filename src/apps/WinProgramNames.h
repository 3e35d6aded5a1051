#pragma once

#include "apps/DesktopEntrySource.h"

#include <QHash>

class WinProcesses;

// What Windows calls a program: the description its image carries in its version resource
// ("Firefox" for firefox.exe) and the image itself for its icon. Looked up once per image.
class WinProgramNames : public DesktopEntrySource {
public:
    explicit WinProgramNames(WinProcesses& processes) : m_processes(processes) {}
    std::optional<DesktopEntry> find(const QString& executable) override;

    // The FileDescription of an executable's version resource, in the first language it
    // lists; empty when it has none.
    static QString fileDescription(const QString& path);

private:
    WinProcesses& m_processes;
    QHash<QString, DesktopEntry> m_found;
};
