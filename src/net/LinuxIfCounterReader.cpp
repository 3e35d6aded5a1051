#include "net/LinuxIfCounterReader.h"

#include "net/RtnlLinks.h"

#include <charconv>
#include <cstring>
#include <fcntl.h>
#include <net/if.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// A decimal number at the start of a sysfs file, read afresh from offset 0.
bool readNumber(int fd, std::uint64_t& value) {
    char buf[32];
    const ssize_t n = pread(fd, buf, sizeof buf, 0);
    if (n <= 0)
        return false; // ENODEV: the interface is gone
    return std::from_chars(buf, buf + n, value).ec == std::errc();
}

bool readFile(const std::string& path, std::uint64_t& value) {
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = readNumber(fd, value);
    close(fd);
    return ok;
}

// A name the kernel could have given an interface, safe to put in a path.
bool plausibleName(const std::string& name) {
    return !name.empty() && name.size() < IFNAMSIZ && name != "." && name != ".." &&
           name.find('/') == std::string::npos && name.find('\0') == std::string::npos;
}

} // namespace

LinuxIfCounterReader::LinuxIfCounterReader(std::string sysClassNet)
    : m_root(std::move(sysClassNet)) {}

LinuxIfCounterReader::~LinuxIfCounterReader() {
    closeFiles();
    if (m_socket >= 0)
        close(m_socket);
}

std::uint32_t LinuxIfCounterReader::indexOf(const std::string& name) {
    if (m_socket < 0)
        m_socket = socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    ifreq req{};
    std::memcpy(req.ifr_name, name.data(), name.size());
    if (m_socket < 0 || ioctl(m_socket, SIOCGIFINDEX, &req) != 0)
        return 0;
    return std::uint32_t(req.ifr_ifindex);
}

void LinuxIfCounterReader::openFiles(const std::string& name, std::uint32_t index) {
    closeFiles();
    m_index = index;
    const std::string dir = m_root + '/' + name;
    m_rx = open((dir + "/statistics/rx_bytes").c_str(), O_RDONLY | O_CLOEXEC);
    m_tx = open((dir + "/statistics/tx_bytes").c_str(), O_RDONLY | O_CLOEXEC);
    // Opened first and checked after: files of a device that was replaced in between fail the
    // check or fail their next read.
    std::uint64_t shown = 0;
    if (m_rx < 0 || m_tx < 0 || !readFile(dir + "/ifindex", shown) || shown != index) {
        const std::uint32_t keep = m_index;
        closeFiles();
        m_index = keep; // read this index through rtnetlink
    }
}

void LinuxIfCounterReader::closeFiles() {
    if (m_rx >= 0)
        close(m_rx);
    if (m_tx >= 0)
        close(m_tx);
    m_rx = m_tx = -1;
    m_index = 0;
}

IfCounters LinuxIfCounterReader::read(const std::string& description) {
    if (description != m_name) {
        closeFiles();
        m_name = description;
    }
    if (!plausibleName(description))
        return {};
    // Two tries: the interface can be replaced between the index query and the read.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const std::uint32_t index = indexOf(description);
        if (index == 0) {
            closeFiles();
            return {}; // gone or renamed
        }
        if (index != m_index)
            openFiles(description, index);
        IfCounters c;
        c.present = true;
        c.index = index;
        c.wide = true;
        if (m_rx >= 0) {
            if (readNumber(m_rx, c.inOctets) && readNumber(m_tx, c.outOctets))
                return c;
        } else if (RtnlLinks::Link l; RtnlLinks::get(index, l) && l.name == description) {
            c.inOctets = l.rxBytes;
            c.outOctets = l.txBytes;
            c.wide = l.wide;
            return c;
        }
        closeFiles();
    }
    return {};
}
