/*
 * Moves the process into its own network and mount namespaces, builds the veth pair there by
 * running ip and sysctl, and sends counted traffic through plain sockets. setUp() must succeed
 * first, since the senders use whatever namespace their thread is in. The commands go through
 * run(), which keeps the reason of a failure in m_error; the two senders only return false.
 */
#include "support/TestNetns.h"

#include <QProcess>
#include <QTemporaryFile>
#include <algorithm>
#include <arpa/inet.h>
#include <iterator>
#include <linux/if_packet.h>
#include <net/ethernet.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

// Succeeds only on a normal exit with code 0. A later success does not clear m_error, so it is
// meaningful only right after a failure.
bool TestNetns::run(const QString& program, const QStringList& args, int timeoutMs) {
    QProcess p;
    p.start(program, args);
    const QString late = SystemWait::finish(p, timeoutMs);
    if (!late.isEmpty()) {
        m_error = late;
        return false;
    }
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        m_error = program + QLatin1Char(' ') + args.join(QLatin1Char(' ')) + QStringLiteral(": ") +
                  QString::fromLocal8Bit(p.readAllStandardError()).trimmed();
        return false;
    }
    return true;
}

bool TestNetns::batch(const QString& commands) {
    QTemporaryFile f;
    const QByteArray text = commands.toUtf8();
    // The flush matters: ip opens the file by name and would miss bytes still in the buffer. The
    // file is removed when f goes out of scope, after run() has waited for ip.
    if (!f.open() || f.write(text) != text.size() || !f.flush()) {
        m_error = QStringLiteral("cannot write the ip batch file");
        return false;
    }
    // Each line is a step of the kernel's: deleting hundreds of links takes tens of seconds.
    const int steps = int(text.count('\n')) + 1;
    // For 300 lines without a final newline, 299 newlines + 1 give 300 steps: 120 s + 300 * 2 s =
    // 720 s.
    return run(QStringLiteral("ip"), {QStringLiteral("-batch"), f.fileName()},
               SystemWait::Ms + steps * SystemWait::PerStepMs);
}

bool TestNetns::setUp() {
    if (geteuid() != 0) {
        m_error = QStringLiteral("needs root for network namespaces");
        return false;
    }
    // Affects the calling thread and the children it starts later, so the sockets must be opened
    // from this thread as well. Nothing here moves it back, even when a later step fails.
    if (unshare(CLONE_NEWNET | CLONE_NEWNS) != 0) {
        m_error = QStringLiteral("unshare(CLONE_NEWNET | CLONE_NEWNS) failed");
        return false;
    }
    // sysfs shows the network namespace of whoever mounted it: mount it anew, privately.
    if (mount(nullptr, "/", nullptr, MS_REC | MS_SLAVE, nullptr) != 0 ||
        umount2("/sys", MNT_DETACH) != 0 || mount("sysfs", "/sys", "sysfs", 0, nullptr) != 0) {
        m_error = QStringLiteral("cannot mount sysfs for the new namespace");
        return false;
    }
    // The process id keeps test programs running side by side apart. Set before the first command,
    // so the destructor also cleans up after a setup that stops halfway.
    m_peerNs = QStringLiteral("wt-peer-%1").arg(getpid());
    const QString ip = QStringLiteral("ip");
    const QString sysctl = QStringLiteral("sysctl");
    // The chain stops at the first failure. IPv6 is turned off on each end before that end comes
    // up, so it sends no traffic of its own; wt1 is set up from inside the peer namespace because
    // it is no longer visible here after the move. The permanent neighbour entry spares ARP, which
    // wt1, having no IPv4 address, would not answer.
    return run(ip, {"netns", "add", m_peerNs}) && run(ip, {"link", "set", "lo", "up"}) &&
           run(ip, {"link", "add", "wt0", "address", "02:00:00:00:00:01", "type", "veth", "peer",
                    "name", "wt1", "address", "02:00:00:00:00:02"}) &&
           run(sysctl, {"-qw", "net.ipv6.conf.wt0.disable_ipv6=1"}) &&
           run(ip, {"link", "set", "wt1", "netns", m_peerNs}) &&
           run(ip,
               {"netns", "exec", m_peerNs, "sysctl", "-qw", "net.ipv6.conf.wt1.disable_ipv6=1"}) &&
           run(ip, {"netns", "exec", m_peerNs, "ip", "link", "set", "wt1", "up"}) &&
           run(ip, {"addr", "add", "10.99.0.1/24", "dev", "wt0"}) &&
           run(ip, {"link", "set", "wt0", "up"}) &&
           run(ip, {"neigh", "replace", "10.99.0.2", "lladdr", "02:00:00:00:00:02", "dev", "wt0",
                    "nud", "permanent"});
}

TestNetns::~TestNetns() {
    // An empty name means setUp() never got as far as the peer namespace.
    if (!m_peerNs.isEmpty())
        run(QStringLiteral("ip"), {"netns", "del", m_peerNs});
}

bool TestNetns::sendUdp(int count, int size) {
    const int fd = socket(AF_INET, SOCK_DGRAM, 0);
    if (fd < 0)
        return false;
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(9);
    inet_pton(AF_INET, "10.99.0.2", &to.sin_addr);
    const std::vector<char> payload(std::size_t(size), 'x');
    bool ok = true;
    // Stops at the first datagram not taken whole. With an MTU of 1500, a size up to 1472 goes
    // unfragmented (1472 + 8 + 20 = 1500).
    for (int i = 0; i < count && ok; ++i)
        ok = sendto(fd, payload.data(), payload.size(), 0, reinterpret_cast<sockaddr*>(&to),
                    sizeof to) == ssize_t(size);
    close(fd);
    return ok;
}

// The size counts the 14 header bytes, so it must be at least 14: a size of 100 carries 86 zero
// bytes after the header.
bool TestNetns::sendFrames(const QString& interfaceName, int count, int size) {
    // Protocol 0 keeps this socket from receiving any frames; it only sends.
    const int fd = socket(AF_PACKET, SOCK_RAW, 0);
    if (fd < 0)
        return false;
    sockaddr_ll to{};
    to.sll_family = AF_PACKET;
    to.sll_ifindex = int(if_nametoindex(interfaceName.toLocal8Bit().constData()));
    to.sll_halen = ETH_ALEN;
    // To a locally administered address, with an experimental EtherType nobody answers.
    std::vector<unsigned char> frame(std::size_t(size), 0);
    // Destination address, source address, then the EtherType in network byte order.
    const unsigned char head[14] = {2, 0, 0, 0, 0, 0x7e, 2, 0, 0, 0, 0, 0x7f, 0x88, 0xb5};
    std::copy(std::begin(head), std::end(head), frame.begin());
    std::copy(head, head + ETH_ALEN, to.sll_addr);
    // if_nametoindex gives 0 for an unknown name; then no frame is sent and the result is false.
    bool ok = to.sll_ifindex != 0;
    for (int i = 0; i < count && ok; ++i)
        ok = sendto(fd, frame.data(), frame.size(), 0, reinterpret_cast<sockaddr*>(&to),
                    sizeof to) == ssize_t(size);
    close(fd);
    return ok;
}

bool TestNetns::setMtu(int mtu) {
    const QString m = QString::number(mtu);
    // Both ends must agree, as a frame larger than the receiving end's MTU is dropped. At 9000, a
    // datagram may carry 8972 bytes.
    return run(QStringLiteral("ip"), {"link", "set", "wt0", "mtu", m}) &&
           run(QStringLiteral("ip"),
               {"netns", "exec", m_peerNs, "ip", "link", "set", "wt1", "mtu", m});
}
