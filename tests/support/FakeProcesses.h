#pragma once

#include "apps/ProcessSource.h"

#include <map>

// A process list as the test sets it. A process marked hidden refuses its descriptors, as
// another user's does; one marked vanishing ends between the listing and its description.
class FakeProcesses : public ProcessSource {
public:
    struct Process {
        std::uint32_t uid = 1000;
        ProcessInfo info;
        std::vector<std::uint32_t> sockets;
        bool hidden = false;
        bool vanishing = false;
    };
    std::map<int, Process> processes;
    std::uint32_t own = 1000;
    int listings = 0;

    std::uint32_t ownUid() const override { return own; }
    std::vector<int> pids() override {
        ++listings;
        std::vector<int> out;
        for (const auto& [pid, p] : processes)
            out.push_back(pid);
        return out;
    }
    std::optional<std::uint32_t> uid(int pid) override {
        const auto it = processes.find(pid);
        return it == processes.end() ? std::nullopt : std::optional(it->second.uid);
    }
    bool socketInodes(int pid, std::vector<std::uint32_t>& inodes) override {
        inodes.clear();
        const auto it = processes.find(pid);
        if (it == processes.end() || it->second.hidden)
            return false;
        inodes = it->second.sockets;
        return true;
    }
    bool describe(int pid, ProcessInfo& info) override {
        const auto it = processes.find(pid);
        if (it == processes.end() || it->second.vanishing)
            return false;
        info = it->second.info;
        return true;
    }
};
