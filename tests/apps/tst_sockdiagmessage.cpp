/*
 * Builds netlink answers in memory, as the kernel's socket dump would send them, and checks what
 * SockDiagMessage::parse() makes of each. answer() writes the fixed header, then an optional
 * tcp_info attribute, and last shortens the message if asked. Two results are kept apart: whether
 * a row was parsed at all, which depends on the fixed header and the family, and whether it is
 * counted, which needs the byte counters to be complete. parse() compares the fields with the
 * constants set in answer(), so both must change together.
 */
#include "apps/SockDiagMessage.h"

#include <QTest>
#include <cstddef>
#include <libmnl/libmnl.h>
#include <linux/inet_diag.h>
#include <linux/sock_diag.h>
#include <linux/tcp.h>
#include <netinet/in.h>

// One answer of the kernel's dump read into a row, the answer cut at every length that matters:
// the kernel's message is untrusted input.
class TestSockDiagMessage : public QObject {
    Q_OBJECT

    // An answer with a tcp_info block of infoSize bytes (-1: none); payloadSize cuts the fixed
    // header.
    static std::vector<char> answer(int family, int infoSize, int payloadSize = -1) {
        // The libmnl calls below write into this buffer without checking its size; they raise
        // nlmsg_len as they add parts.
        std::vector<char> buf(4096, 0);
        nlmsghdr* nlh = mnl_nlmsg_put_header(buf.data());
        nlh->nlmsg_type = SOCK_DIAG_BY_FAMILY;
        auto* msg =
            static_cast<inet_diag_msg*>(mnl_nlmsg_put_extra_header(nlh, sizeof(inet_diag_msg)));
        msg->idiag_family = std::uint8_t(family);
        msg->idiag_state = 1;
        msg->idiag_uid = 1000;
        msg->idiag_inode = 4242;
        // The cookie comes as two 32-bit words, the low one first: 0x55 shifted up by 32 bits plus
        // 0x11223344 gives the 0x5511223344 expected below.
        msg->id.idiag_cookie[0] = 0x11223344;
        msg->id.idiag_cookie[1] = 0x55;
        // Ports travel in network byte order; the parsed row must hold them in the host's order.
        msg->id.idiag_sport = htons(40000);
        msg->id.idiag_dport = htons(443);
        if (family == AF_INET6) {
            const std::uint8_t local[16] = {0x20, 0x01, 0x0d, 0xb8, 0, 0, 0, 0,
                                            0,    0,    0,    0,    0, 0, 0, 1};
            std::memcpy(msg->id.idiag_src, local, 16);
        } else {
            const std::uint8_t local[4] = {10, 0, 0, 1};
            std::memcpy(msg->id.idiag_src, local, 4);
        }
        if (infoSize >= 0) {
            tcp_info info{};
            info.tcpi_bytes_acked = 1234;
            info.tcpi_bytes_received = 567890;
            // One spare byte, so that an empty block still has an address to copy from.
            std::vector<char> block(std::size_t(infoSize) + 1, 0);
            // The copy stops at the smaller size. A block longer than tcp_info keeps zeros at its
            // end, like fields this build does not know.
            std::memcpy(block.data(), &info, std::min(sizeof info, std::size_t(infoSize)));
            mnl_attr_put(nlh, INET_DIAG_INFO, std::size_t(infoSize), block.data());
        }
        // Only the length of the message changes. The attribute still claims its full size, which
        // is the contradiction the parser has to notice.
        if (payloadSize >= 0)
            nlh->nlmsg_len = std::uint32_t(MNL_NLMSG_HDRLEN + payloadSize);
        buf.resize(nlh->nlmsg_len);
        return buf;
    }

private Q_SLOTS:
    void parse_data() {
        QTest::addColumn<int>("family");
        QTest::addColumn<int>("infoSize");
        QTest::addColumn<int>("payloadSize");
        QTest::addColumn<bool>("parsed");
        QTest::addColumn<bool>("counted");
        const int full = int(sizeof(tcp_info));
        // The offset plus the 8 bytes of the counter is the shortest block that holds both
        // counters, as bytes_acked lies before bytes_received.
        const int toReceived = int(offsetof(tcp_info, tcpi_bytes_received) + 8);
        QTest::newRow("IPv4, the whole tcp_info") << AF_INET << full << -1 << true << true;
        QTest::newRow("IPv6, the whole tcp_info") << AF_INET6 << full << -1 << true << true;
        QTest::newRow("a longer tcp_info of a newer kernel")
            << AF_INET << full + 64 << -1 << true << true;
        QTest::newRow("cut right after the byte counters")
            << AF_INET << toReceived << -1 << true << true;
        // One byte short makes both counters invalid: bytesAcked is expected as 0 too, although
        // its own 8 bytes are all there.
        QTest::newRow("cut inside bytes_received")
            << AF_INET << toReceived - 1 << -1 << true << false;
        // 104 bytes end before either byte counter begins.
        QTest::newRow("an old kernel's short tcp_info") << AF_INET << 104 << -1 << true << false;
        QTest::newRow("no tcp_info") << AF_INET << -1 << -1 << true << false;
        QTest::newRow("an empty tcp_info") << AF_INET << 0 << -1 << true << false;
        // Of the 40 bytes left, 4 are the attribute's header and 36 its data, far less than it
        // claims. The row is still parsed from the fixed header, only without counters.
        QTest::newRow("the attribute cut by the message's end")
            << AF_INET << full << int(sizeof(inet_diag_msg)) + 40 << true << false;
        QTest::newRow("the fixed header cut")
            << AF_INET << -1 << int(sizeof(inet_diag_msg)) - 1 << false << false;
        QTest::newRow("no payload at all") << AF_INET << -1 << 0 << false << false;
        // Everything else in this answer is complete, so the family alone causes the refusal.
        QTest::newRow("a family that is not IP") << AF_UNIX << full << -1 << false << false;
    }
    void parse() {
        QFETCH(int, family);
        QFETCH(int, infoSize);
        QFETCH(int, payloadSize);
        QFETCH(bool, parsed);
        QFETCH(bool, counted);
        const std::vector<char> buf = answer(family, infoSize, payloadSize);
        TcpSocket s;
        QCOMPARE(SockDiagMessage::parse(reinterpret_cast<const nlmsghdr*>(buf.data()), s), parsed);
        // A refused message promises nothing about the row, so its fields are not compared.
        if (!parsed)
            return;
        QCOMPARE(s.cookie, 0x5511223344ULL);
        QCOMPARE(s.inode, 4242u);
        QCOMPARE(s.uid, 1000u);
        QCOMPARE(s.localPort, 40000);
        QCOMPARE(s.remotePort, 443);
        QCOMPARE(s.local.family,
                 family == AF_INET6 ? IpAddress::Family::V6 : IpAddress::Family::V4);
        QCOMPARE(s.local.bytes[0], family == AF_INET6 ? 0x20 : 10);
        QCOMPARE(s.counted, counted);
        QCOMPARE(s.bytesReceived, counted ? 567890u : 0u);
        QCOMPARE(s.bytesAcked, counted ? 1234u : 0u);
    }
};

QTEST_GUILESS_MAIN(TestSockDiagMessage)
#include "tst_sockdiagmessage.moc"
