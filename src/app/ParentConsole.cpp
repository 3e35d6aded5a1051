#include "app/ParentConsole.h"

#ifdef _WIN32
#include <cstdio>
#include <windows.h>

namespace {

// A handle that leads somewhere (a file, a pipe, a console) was given by the caller: keep it.
bool leadsSomewhere(DWORD which) {
    const HANDLE h = GetStdHandle(which);
    return h != nullptr && h != INVALID_HANDLE_VALUE && GetFileType(h) != FILE_TYPE_UNKNOWN;
}

} // namespace

void ParentConsole::attach() {
    const bool out = leadsSomewhere(STD_OUTPUT_HANDLE);
    const bool err = leadsSomewhere(STD_ERROR_HANDLE);
    if ((out && err) || !AttachConsole(ATTACH_PARENT_PROCESS))
        return; // started from Explorer: there is no console to write to
    if (!out)
        std::freopen("CONOUT$", "w", stdout);
    if (!err)
        std::freopen("CONOUT$", "w", stderr);
}
#else
void ParentConsole::attach() {}
#endif
