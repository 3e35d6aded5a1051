/*
 * Answers for one process id at a time, and files each described image's path under its file name
 * for a later imagePath lookup.
 */
#include "apps/WinProcesses.h"

#include "apps/WinProcessOwner.h"
#include "net/WinIphlp.h"

#include <QDir>

std::uint32_t WinProcesses::ownUid() const {
    return WinProcessOwner::OwnUid;
}

std::optional<std::uint32_t> WinProcesses::uid(int pid) {
    return WinProcessOwner::uid(std::uint32_t(pid));
}

bool WinProcesses::describe(int pid, ProcessInfo& info) {
    HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, DWORD(pid));
    if (!process)
        return false;
    // Paths are at most 32,767 characters long.
    std::wstring path(32768, L'\0');
    DWORD size = DWORD(path.size());
    // size goes in as the buffer's capacity and comes back as the path's length without the NUL,
    // to which the string is then cut.
    const bool named = QueryFullProcessImageNameW(process, 0, path.data(), &size) != FALSE;
    CloseHandle(process);
    if (!named || size == 0)
        return false;
    path.resize(size);
    info.commandLine = QDir::fromNativeSeparators(QString::fromStdWString(path));
    info.name = info.commandLine.section(QLatin1Char('/'), -1);
    // Images with the same file name in different folders share one entry: the last described
    // wins.
    m_paths.insert(info.name, QDir::toNativeSeparators(info.commandLine));
    return !info.name.isEmpty();
}
