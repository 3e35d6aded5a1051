#pragma once

#include "net/IfCounterReader.h"

// One adapter's 64-bit counters from sysfs, read with pread on descriptors kept open. The name
// (the description on Linux) is checked against the kernel's index on every read, one ioctl, so
// that a rename, a removal or a re-creation is seen at once; the files are opened again when
// the index changes. Where sysfs shows another network namespace than the caller's (a process
// that changed namespace without mounting sysfs anew), the counters come from rtnetlink.
class LinuxIfCounterReader : public IfCounterReader {
public:
    explicit LinuxIfCounterReader(std::string sysClassNet = "/sys/class/net");
    ~LinuxIfCounterReader() override;
    LinuxIfCounterReader(const LinuxIfCounterReader&) = delete;
    LinuxIfCounterReader& operator=(const LinuxIfCounterReader&) = delete;

    IfCounters read(const std::string& description) override;
    // Whether the adapter is read through open sysfs files (else through rtnetlink).
    bool readsSysfs() const { return m_rx >= 0; }

private:
    std::uint32_t indexOf(const std::string& name);
    void openFiles(const std::string& name, std::uint32_t index);
    void closeFiles();

    std::string m_root;
    std::string m_name;
    std::uint32_t m_index = 0; // the index the open files (or the netlink reads) belong to
    int m_rx = -1;
    int m_tx = -1;
    int m_socket = -1; // for the index query; made in the namespace of the first read
};
