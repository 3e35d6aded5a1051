/*
 * Finds the name to show for an executable in three steps: its full path from the processes
 * described so far, the description in that image's version resource, then a cache entry that
 * answers later lookups. The order matters, since a lookup finds nothing until WinProcesses has
 * described a process of that name. An image without a description goes by its executable name.
 */
#include "apps/WinProgramNames.h"

#include "apps/WinProcesses.h"
#include "net/WinIphlp.h"

#include <vector>

QString WinProgramNames::fileDescription(const QString& path) {
    const std::wstring file = path.toStdWString();
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(file.c_str(), &ignored);
    if (size == 0)
        return {};
    std::vector<std::uint8_t> data(size);
    if (!GetFileVersionInfoW(file.c_str(), 0, size, data.data()))
        return {};
    struct Translation {
        WORD language;
        WORD codePage;
    };
    Translation* languages = nullptr;
    UINT length = 0;
    // The length is in bytes here, and the first language is read only when a whole entry is
    // there.
    if (!VerQueryValueW(data.data(), L"\\VarFileInfo\\Translation",
                        reinterpret_cast<void**>(&languages), &length) ||
        length < sizeof(Translation))
        return {};
    // Language 0x0409 with code page 0x04b0 gives \StringFileInfo\040904b0\FileDescription: 40
    // characters and the NUL, within the 64.
    wchar_t key[64];
    swprintf(key, 64, L"\\StringFileInfo\\%04x%04x\\FileDescription", languages[0].language,
             languages[0].codePage);
    wchar_t* text = nullptr;
    if (!VerQueryValueW(data.data(), key, reinterpret_cast<void**>(&text), &length) || !text ||
        length == 0)
        return {};
    // The length counts the closing NUL where there is one; a resource may lack it.
    return QString::fromWCharArray(text, qsizetype(wcsnlen(text, length))).trimmed();
}

std::optional<DesktopEntry> WinProgramNames::find(const QString& executable) {
    const auto known = m_found.constFind(executable);
    if (known != m_found.cend())
        return *known;
    // A program not described yet is asked again at the next lookup.
    const QString path = m_processes.imagePath(executable);
    if (path.isEmpty())
        return std::nullopt;
    const QString name = fileDescription(path);
    // The fallback name is stored too, so an image without a description is not read again.
    return *m_found.insert(executable, DesktopEntry{name.isEmpty() ? executable : name, path});
}
