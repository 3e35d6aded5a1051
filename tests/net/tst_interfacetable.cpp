/*
 * Checks how CIpHelper turns the raw bytes of an interface table into a collection of records,
 * with fakes standing in for the system table and the message boxes. Each test fills its table
 * first, calls Interfaces() to read and decode it, and then looks at the records, the byte sums or
 * the messages shown. The sums belong to the latest read, so they are asked for after
 * Interfaces(). The last two tests use the collection and the record directly, without a helper.
 * Every test builds its own objects, so none depends on another having run.
 */
#include "net/CIpHelper.h"
#include "net/IfTableSource.h"
#include "platform/WtError.h"
#include "support/FakeIfTable.h"
#include "support/FakeMessageBoxes.h"
#include "support/RawIfTable.h"

#include <QTest>

class TestInterfaceTable : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void emptyTable() {
        FakeIfTable table;
        FakeMessageBoxes boxes;
        CIpHelper helper(table, boxes);
        // The result is an empty collection rather than a null pointer, so callers may use it
        // unchecked.
        QCOMPARE(helper.Interfaces()->Count(), 0);
        QCOMPARE(helper.BytesReceived(), 0.0);
        QCOMPARE(helper.BytesSent(), 0.0);
        QVERIFY(boxes.shown.isEmpty());
    }

    // Row i carries i bytes received and 1000 + i sent, so a row that is decoded from the wrong
    // offset or listed out of order shows up in its own values.
    void fiftyRowsInTableOrder() {
        FakeIfTable table;
        for (int i = 1; i <= 50; ++i)
            table.rows.push_back({QByteArray("adapter ") + QByteArray::number(i), std::uint32_t(i),
                                  std::uint32_t(1000 + i)});
        // The last row starts where the decoder must look for it.
        QCOMPARE(IfTableLayout::HeaderSize + 49 * IfTableLayout::RowSize, 42144u);
        FakeMessageBoxes boxes;
        CIpHelper helper(table, boxes);
        const CInterfacesPtr all = helper.Interfaces();
        QCOMPARE(all->Count(), 50);
        int n = 0;
        for (const CInterfacePtr& rec : *all) {
            ++n;
            QCOMPARE(rec->InterfaceDescription(), QStringLiteral("adapter %1").arg(n));
            QCOMPARE(rec->OctetsReceived(), qint64(n));
            QCOMPARE(rec->OctetsSent(), qint64(1000 + n));
        }
        QCOMPARE(all->Item(50)->InterfaceDescription(), QStringLiteral("adapter 50"));
        // 1 + 2 + ... + 50 is 1275, and the sent sum adds 50 times 1000 to that.
        QCOMPARE(helper.BytesReceived(), 1275.0);
        QCOMPARE(helper.BytesSent(), 51275.0);
        // Still two after both sums were asked for: BytesReceived and BytesSent use what the read
        // left behind and do not query the table again.
        QCOMPARE(table.calls, 2); // the size query, then the read
    }

    // 3000000000 does not fit a signed 32-bit number and would come out negative if read as one.
    // The sums go past 32 bits too: 4294967295 + 6 is 4294967301, which would wrap to 5.
    void countersAreUnsigned() {
        FakeIfTable table;
        table.rows = {{"big", 3000000000u, 4294967295u}, {"small", 5, 6}};
        FakeMessageBoxes boxes;
        CIpHelper helper(table, boxes);
        const CInterfacesPtr all = helper.Interfaces();
        QCOMPARE(all->Item(1)->OctetsReceived(), qint64(3000000000));
        QCOMPARE(all->Item(1)->OctetsSent(), qint64(4294967295));
        QCOMPARE(helper.BytesReceived(), 3000000005.0);
        QCOMPARE(helper.BytesSent(), 4294967301.0);
    }

    // The length counts the closing NUL, so the text is one byte shorter than descrLen, and NULs
    // left at its end are dropped as well.
    void descriptionLength_data() {
        QTest::addColumn<QByteArray>("field");
        QTest::addColumn<qint64>("descrLen");
        QTest::addColumn<QString>("expected");
        QTest::newRow("length 0: empty") << QByteArray("eth0") << qint64(0) << QString();
        QTest::newRow("20 characters and the NUL")
            << QByteArray("Realtek PCIe GbE 123") << qint64(21)
            << QStringLiteral("Realtek PCIe GbE 123");
        // Six bytes cover "Intel(", and the last one is given up as if it were the NUL, which
        // leaves "Intel".
        QTest::newRow("length shorter than the text")
            << QByteArray("Intel(R) Wireless") << qint64(6) << QStringLiteral("Intel");
        QTest::newRow("one byte: only the NUL") << QByteArray("x") << qint64(1) << QString();
        QTest::newRow("trailing NULs dropped")
            << QByteArray("eth0") << qint64(40) << QStringLiteral("eth0");
        // The text is UTF-8 on every system (on Windows the table is made from the Unicode
        // one), whatever the ANSI code page.
        QTest::newRow("length counts bytes, not characters")
            << QByteArray("Caf\xc3\xa9 LAN") << qint64(10) << QStringLiteral("Caf\u00e9 LAN");
        // Five bytes for "WLAN ", two for the lambda, one space, three for the arrow and the NUL
        // make 12.
        QTest::newRow("outside every Western code page")
            << QByteArray("WLAN \xce\xbb \xe2\x86\x92") << qint64(12)
            << QStringLiteral("WLAN \u03bb \u2192");
        QTest::newRow("length past the field")
            << QByteArray("wlan0") << qint64(0xffffffff) << QStringLiteral("wlan0");
    }
    void descriptionLength() {
        QFETCH(QByteArray, field);
        QFETCH(qint64, descrLen);
        QFETCH(QString, expected);
        FakeIfTable table;
        // The second row shows that an odd length in the first one neither moves nor spoils the
        // row after it.
        table.rows = {{field, 1, 2, descrLen}, {"next", 3, 4}};
        FakeMessageBoxes boxes;
        CIpHelper helper(table, boxes);
        const CInterfacesPtr all = helper.Interfaces();
        QCOMPARE(all->Count(), 2); // a row without a description is still listed
        QCOMPARE(all->Item(1)->InterfaceDescription(), expected);
        QCOMPARE(all->Item(1)->OctetsReceived(), qint64(1));
        QCOMPARE(all->Item(2)->InterfaceDescription(), QStringLiteral("next"));
    }

    // A count field larger than the buffer yields only the rows the buffer holds.
    void rowCountCappedByTheBuffer_data() {
        QTest::addColumn<int>("cut"); // bytes cut off the end of a three-row table
        QTest::addColumn<int>("records");
        // A whole table is 4 + 3 * 860 = 2584 bytes. With 430 cut off, 2150 bytes follow the
        // header, which is two and a half rows, and only the two complete ones count.
        QTest::newRow("whole") << 0 << 3;
        QTest::newRow("half a row short") << 430 << 2;
        QTest::newRow("one byte short") << 1 << 2;
        QTest::newRow("header only") << 3 * 860 << 0;
        QTest::newRow("not even a header") << 3 * 860 + 2 << 0;
    }
    void rowCountCappedByTheBuffer() {
        QFETCH(int, cut);
        QFETCH(int, records);
        RawIfTable table;
        table.bytes = FakeIfTable::build({{"a", 1, 2}, {"b", 3, 4}, {"c", 5, 6}});
        table.bytes[0] = char(0xff); // a count of 0x..ff rows
        table.bytes[3] = char(0x7f);
        // The count is overwritten before the cut, because the shortest case leaves two bytes and
        // byte 3 would no longer exist.
        table.bytes.chop(cut);
        FakeMessageBoxes boxes;
        CIpHelper helper(table, boxes);
        const CInterfacesPtr all = helper.Interfaces();
        QCOMPARE(all->Count(), records);
        for (int i = 1; i <= records; ++i)
            QCOMPARE(all->Item(i)->InterfaceDescription(), QString(QChar('a' + i - 1)));
    }

    // The 64-bit counters join the rows by interface index; the 32-bit ones stay as read.
    void octets64BesideTheClassicOnes() {
        FakeIfTable table;
        table.rows = {{"eth0", 5, 6, -1, 7, 1'000'000'000}, {"wlan0", 8, 9, -1, 3}};
        table.has64 = true;
        // The low 32 bits of this value are 5, the same as the classic counter of eth0, so the two
        // agree as they would after the 32-bit one had wrapped.
        const quint64 big = (quint64(1) << 40) + 5;
        // Only index 7 is in both tables. Index 99 has no classic row to join, and wlan0, index 3,
        // finds no 64-bit row and so reports none.
        table.rows64 = {{7, big, big + 1, 10'000'000'000}, {99, 1, 1, 0}};
        FakeMessageBoxes boxes;
        CIpHelper helper(table, boxes);
        const CInterfacesPtr all = helper.Interfaces();
        const CInterfacePtr eth = all->Item(1), wlan = all->Item(2);
        QCOMPARE(eth->InterfaceIndex(), 7);
        QVERIFY(eth->HasOctets64());
        QCOMPARE(eth->OctetsReceived64(), big);
        QCOMPARE(eth->OctetsSent64(), big + 1);
        QCOMPARE(eth->OctetsReceived(), qint64(5));
        QCOMPARE(eth->LinkSpeed(), quint64(10'000'000'000)); // the 64-bit table's speed wins
        QVERIFY(!wlan->HasOctets64());
        QCOMPARE(wlan->OctetsReceived64(), quint64(0));
        // 5 + 8 from the classic rows.
        QCOMPARE(helper.BytesReceived(), 13.0); // the sums stay those of the classic table
    }

    void notSupportedSaysSoOnEveryRead() {
        FakeIfTable table;
        table.rows = {{"eth0", 1, 2}};
        table.notSupported = true;
        FakeMessageBoxes boxes;
        CIpHelper helper(table, boxes);
        QCOMPARE(helper.Interfaces()->Count(), 0);
        QCOMPARE(helper.Interfaces()->Count(), 0);
        // Two reads give two messages: the notice is repeated, not held back after the first time.
        QCOMPARE(boxes.texts(), QStringList(2, "Wiretach is not supported by this system."));
        QCOMPARE(boxes.shown.first().buttons, MessageBoxes::Buttons::Ok);
        QCOMPARE(helper.BytesReceived(), 0.0);
    }

    void failingSecondCallYieldsEmptyTableSilently() {
        FakeIfTable table;
        table.rows = {{"eth0", 1, 2}};
        FakeMessageBoxes boxes;
        CIpHelper helper(table, boxes);
        QCOMPARE(helper.Interfaces()->Count(), 1);
        table.failSecondCall = true;
        QCOMPARE(helper.Interfaces()->Count(), 0);
        // The failed read also clears the sums; the 1 byte from the good read before it is not
        // kept.
        QCOMPARE(helper.BytesReceived(), 0.0);
        QVERIFY(boxes.shown.isEmpty());
        table.failSecondCall = false; // the next read starts over
        QCOMPARE(helper.Interfaces()->Count(), 1);
    }

    void readsAreIndependentSnapshots() {
        FakeIfTable table;
        table.rows = {{"eth0", 10, 20}, {"lo", 1, 1}};
        FakeMessageBoxes boxes;
        CIpHelper helper(table, boxes);
        const CInterfacesPtr first = helper.Interfaces();
        table.setCounters("eth0", 99, 98);
        const CInterfacesPtr second = helper.Interfaces();
        QVERIFY(first != second);
        // Positions start at 1 and close up after a removal, so "lo" moves from 2 to 1 in this
        // snapshot while the other keeps both records.
        first->Remove(1);
        QCOMPARE(first->Count(), 1);
        QCOMPARE(second->Count(), 2);
        QCOMPARE(second->Item(1)->OctetsReceived(), qint64(99));
        QCOMPARE(first->Item(1)->InterfaceDescription(), QStringLiteral("lo"));
    }

    void collectionPositionsAndHandles() {
        CInterfaces list;
        CInterfacePtr handle = std::make_shared<CInterface>();
        const CInterface* firstRecord = handle.get();
        // Add takes the record over from the caller's handle and returns a pointer to that same
        // record, which is how the caller can go on using it.
        const CInterfacePtr added = list.Add(handle);
        QVERIFY(!handle); // emptied, so the next record starts fresh
        QCOMPARE(added.get(), firstRecord);
        for (int i = 0; i < 2; ++i) {
            handle = std::make_shared<CInterface>();
            list.Add(handle);
        }
        QCOMPARE(list.Count(), 3);
        QCOMPARE(list.Item(1).get(), firstRecord);
        int n = 0;
        for (const CInterfacePtr& rec : list)
            QCOMPARE(rec, list.Item(++n));
        // Item answers a position outside 1 to Count() with null, and does the same for a key that
        // is not a number, even the text "1". Remove throws in such cases instead.
        QVERIFY(!list.Item(0));
        QVERIFY(!list.Item(4));
        QVERIFY(!list.Item(QStringLiteral("1")));
        QVERIFY(!list.Item(QVariant()));
        QVERIFY_THROWS_EXCEPTION(WtError, list.Remove(0));
        QVERIFY_THROWS_EXCEPTION(WtError, list.Remove(4));
        QVERIFY_THROWS_EXCEPTION(WtError, list.Remove(QStringLiteral("x")));
        list.Remove(2);
        QCOMPARE(list.Count(), 2);
        QCOMPARE(list.Item(1).get(), firstRecord);
    }

    // The setter drops the last character whatever it is, as the place of the NUL: "ab" becomes
    // "a". An empty string has nothing to drop, so it throws and the earlier description stays.
    void descriptionSetter() {
        CInterface rec;
        QCOMPARE(rec.OctetsReceived(), qint64(0)); // never set reads 0
        QCOMPARE(rec.OctetsSent() - rec.OctetsReceived(), qint64(0));
        rec.setInterfaceDescription(QStringLiteral("eth0") + QChar(0));
        QCOMPARE(rec.InterfaceDescription(), QStringLiteral("eth0"));
        rec.setInterfaceDescription(QStringLiteral("ab"));
        QCOMPARE(rec.InterfaceDescription(), QStringLiteral("a"));
        try {
            rec.setInterfaceDescription(QString());
            QFAIL("an empty description must fail");
        } catch (const WtError& e) {
            QCOMPARE(e.number(), WtError::InvalidArgument);
        }
        QCOMPARE(rec.InterfaceDescription(), QStringLiteral("a"));
    }
};

QTEST_GUILESS_MAIN(TestInterfaceTable)
#include "tst_interfacetable.moc"
