#include "apps/WinProcessOwner.h"

#include "net/WinIphlp.h"

#include <vector>

namespace {

// The user of a process's token; empty when the token cannot be read.
std::vector<std::uint8_t> tokenUser(HANDLE process) {
    HANDLE token = nullptr;
    if (!OpenProcessToken(process, TOKEN_QUERY, &token))
        return {};
    DWORD size = 0;
    GetTokenInformation(token, TokenUser, nullptr, 0, &size);
    std::vector<std::uint8_t> user(size);
    if (size == 0 || !GetTokenInformation(token, TokenUser, user.data(), size, &size))
        user.clear();
    CloseHandle(token);
    return user;
}

} // namespace

std::uint32_t WinProcessOwner::uid(std::uint32_t pid) {
    // The pseudo-processes "System Idle" (0) and "System" (4) are the system's.
    HANDLE process = pid > 4 ? OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, pid) : nullptr;
    if (!process)
        return OtherUid;
    const std::vector<std::uint8_t> theirs = tokenUser(process);
    CloseHandle(process);
    // Read once: this program's user does not change while it runs.
    static const std::vector<std::uint8_t> mine = tokenUser(GetCurrentProcess());
    if (theirs.empty() || mine.empty())
        return OtherUid;
    const auto* a = reinterpret_cast<const TOKEN_USER*>(theirs.data());
    const auto* b = reinterpret_cast<const TOKEN_USER*>(mine.data());
    return EqualSid(a->User.Sid, b->User.Sid) ? OwnUid : OtherUid;
}
