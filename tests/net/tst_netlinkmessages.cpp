#include "net/NetlinkMessages.h"
#include "net/RtnlLinkEvents.h"
#include "net/RtnlLinks.h"
#include "net/RtnlStats.h"

#include <QTest>
#include <cstring>
#include <libmnl/libmnl.h>
#include <linux/if_link.h>
#include <linux/rtnetlink.h>
#include <vector>

// One read of a netlink socket is untrusted input: only whole messages reach libmnl, whose walk
// would step on the spot for ever at a length of 2 GiB or more.
class TestNetlinkMessages : public QObject {
    Q_OBJECT

    // One answer about link 3 of the given type (RTM_NEWLINK or RTM_NEWSTATS) with its counters,
    // followed by a header whose length field is next (0: none), as the kernel's buffer holds it.
    static std::vector<std::uint32_t> read(std::uint16_t type, quint32 next, std::size_t& size) {
        std::vector<std::uint32_t> buf(1024, 0);
        nlmsghdr* nlh = mnl_nlmsg_put_header(buf.data());
        nlh->nlmsg_type = type;
        if (type == RTM_NEWLINK) {
            auto* ifm = static_cast<ifinfomsg*>(mnl_nlmsg_put_extra_header(nlh, sizeof(ifinfomsg)));
            ifm->ifi_index = 3;
            mnl_attr_put_strz(nlh, IFLA_IFNAME, "wt0");
        } else {
            auto* ifsm =
                static_cast<if_stats_msg*>(mnl_nlmsg_put_extra_header(nlh, sizeof(if_stats_msg)));
            ifsm->ifindex = 3;
        }
        rtnl_link_stats64 s{};
        s.rx_bytes = 1000;
        s.tx_bytes = 200;
        mnl_attr_put(nlh, type == RTM_NEWLINK ? int(IFLA_STATS64) : int(IFLA_STATS_LINK_64),
                     sizeof s, &s);
        size = nlh->nlmsg_len;
        if (next) {
            auto* tail = reinterpret_cast<char*>(buf.data()) + size;
            std::memcpy(tail, &next, sizeof next);
            size += 40;
        }
        return buf;
    }

    // Link 3 with the counters of read().
    template <typename Row> static bool isLink3(const Row& row) {
        return row.index == 3 && row.rxBytes == 1000 && row.txBytes == 200;
    }

private Q_SLOTS:
    void wholeMessages_data() {
        QTest::addColumn<QList<quint32>>("lengths"); // nlmsg_len of each header in turn
        QTest::addColumn<int>("size");               // the buffer's size
        QTest::addColumn<int>("whole");
        QTest::newRow("one") << QList<quint32>{20} << 20 << 20;
        QTest::newRow("two, the first padded") << QList<quint32>{18, 16} << 36 << 36;
        QTest::newRow("the last unaligned") << QList<quint32>{16, 18} << 34 << 34;
        QTest::newRow("a length beyond the buffer") << QList<quint32>{20, 40} << 40 << 20;
        QTest::newRow("a length of 2 GiB") << QList<quint32>{20, 0x80000000u} << 60 << 20;
        QTest::newRow("the largest length") << QList<quint32>{20, 0xffffffffu} << 60 << 20;
        QTest::newRow("a length under a header") << QList<quint32>{20, 8} << 40 << 20;
        QTest::newRow("a header cut") << QList<quint32>{20} << 30 << 20;
        QTest::newRow("nothing") << QList<quint32>{} << 0 << 0;
    }
    void wholeMessages() {
        QFETCH(QList<quint32>, lengths);
        QFETCH(int, size);
        QFETCH(int, whole);
        std::vector<std::uint32_t> buf(std::size_t(size + 3) / 4 + 1, 0);
        auto* bytes = reinterpret_cast<std::uint8_t*>(buf.data());
        std::size_t at = 0;
        for (quint32 l : lengths) {
            if (at + 4 <= std::size_t(size))
                std::memcpy(bytes + at, &l, 4);
            at += (std::size_t(l) + 3) & ~std::size_t(3);
            if (at > std::size_t(size))
                break;
        }
        QCOMPARE(NetlinkMessages::whole(buf.data(), std::size_t(size)), std::size_t(whole));
    }

    // Every reader of link answers and news refuses a read that is not whole messages, at once
    // and without taking anything from it.
    void parsers_data() {
        QTest::addColumn<quint32>("next");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("one answer") << 0u << true;
        QTest::newRow("then a length of 2 GiB") << 0x80000000u << false;
        QTest::newRow("then a length that aligns to 0") << 0xfffffffdu << false;
        QTest::newRow("then the largest length") << 0xffffffffu << false;
        QTest::newRow("then a length under a header") << 8u << false;
        QTest::newRow("then a length beyond the read") << 44u << false;
    }
    void parsers() {
        QFETCH(quint32, next);
        QFETCH(bool, accepted);
        std::size_t size = 0;
        const auto links = read(RTM_NEWLINK, next, size);
        std::vector<RtnlLinks::Link> l;
        QCOMPARE(RtnlLinks::parse(links.data(), size, l), accepted);
        QCOMPARE(l.size(), accepted ? 1u : 0u);
        QVERIFY(l.empty() || (isLink3(l[0]) && l[0].name == "wt0"));
        std::vector<std::uint32_t> indexes;
        QCOMPARE(RtnlLinkEvents::parse(links.data(), size, indexes), accepted);
        QCOMPARE(indexes, accepted ? std::vector<std::uint32_t>{3} : std::vector<std::uint32_t>{});

        const auto stats = read(RTM_NEWSTATS, next, size);
        std::vector<RtnlStats::LinkCounters> c;
        QCOMPARE(RtnlStats::parse(stats.data(), size, c), accepted);
        QCOMPARE(c.size(), accepted ? 1u : 0u);
        QVERIFY(c.empty() || (isLink3(c[0]) && c[0].known));
    }
};

QTEST_GUILESS_MAIN(TestNetlinkMessages)
#include "tst_netlinkmessages.moc"
