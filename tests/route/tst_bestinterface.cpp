#include "support/FakeBestInterface.h"

#include <QTest>

// The adapter the Windows watcher follows, from the best interface of each family and the
// table that names the indexes.
class TestBestInterface : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void activeDescription_data() {
        QTest::addColumn<uint>("ipv4");
        QTest::addColumn<uint>("ipv6");
        QTest::addColumn<QString>("expected");
        // The table: 4 "Ethernet", 7 "Wi-Fi"; index 9 has no row (the adapter went away).
        QTest::newRow("no route") << 0u << 0u << "";
        QTest::newRow("IPv4 only") << 4u << 0u << "Ethernet";
        QTest::newRow("IPv6 only") << 0u << 7u << "Wi-Fi";
        QTest::newRow("IPv4 before IPv6") << 4u << 7u << "Ethernet";
        QTest::newRow("IPv4 adapter gone, IPv6") << 9u << 7u << "Wi-Fi";
        QTest::newRow("both gone") << 9u << 9u << "";
    }
    void activeDescription() {
        QFETCH(uint, ipv4);
        QFETCH(uint, ipv6);
        QFETCH(QString, expected);
        FakeBestInterface source;
        source.table = {{4, "Ethernet"}, {7, "Wi-Fi"}};
        source.ipv4 = ipv4;
        source.ipv6 = ipv6;
        QCOMPARE(QString::fromStdString(source.activeDescription()), expected);
    }
};

QTEST_GUILESS_MAIN(TestBestInterface)
#include "tst_bestinterface.moc"
