#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

// What a process shows of itself to the user who looks.
struct ProcessInfo {
    QString name;        // the executable's file name
    QString commandLine; // its arguments joined by spaces
};

// The running processes as the system lists them (/proc on Linux). Any process may end between
// two calls: every call answers for it with nothing rather than fail.
class ProcessSource {
public:
    virtual ~ProcessSource() = default;
    // The user this program runs as.
    virtual std::uint32_t ownUid() const = 0;
    virtual std::vector<int> pids() = 0;
    // The process's owner; none once it has ended.
    virtual std::optional<std::uint32_t> uid(int pid) = 0;
    // The inodes of the sockets it holds open; false when it has ended or hides them.
    virtual bool socketInodes(int pid, std::vector<std::uint32_t>& inodes) = 0;
    // Its name and command line; false when it has ended.
    virtual bool describe(int pid, ProcessInfo& info) = 0;
};
