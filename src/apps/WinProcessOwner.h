#pragma once

#include <cstdint>

// Whose a Windows process is. Windows has no users' ids: the process's token names its user,
// which is compared with this program's. Plain C++ with no Qt, so that the wine probe builds it
// alone.
class WinProcessOwner {
public:
    // 0 stands for this user's processes, 1 for other users' and the system's (those whose
    // token this user may not read).
    static constexpr std::uint32_t OwnUid = 0;
    static constexpr std::uint32_t OtherUid = 1;

    static std::uint32_t uid(std::uint32_t pid);
};
