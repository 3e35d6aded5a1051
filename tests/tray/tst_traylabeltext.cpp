/*
 * Runs TrayLabelText over a table of download and upload rates and compares the whole label in
 * United States English and in German, so that unit, decimals and decimal mark are pinned
 * together. Rates go in as KB per second, a KB being 1024 bytes, and two helpers turn bytes or
 * bits into that measure. A second pair of slots pins the text of TrayLabelGuide, then sweeps
 * rates from below a byte to beyond the last unit and checks that no label has more characters
 * than the guide.
 */
#include "tray/TrayLabelText.h"

#include <QTest>
#include <limits>

// The label beside the tray icon in two locales, through the units of bytes and of bits; the
// guide is at least as wide as every label of its units.
class TestTrayLabelText : public QObject {
    Q_OBJECT

    static double bytes(double b) { return b / 1024; }
    // A KB is 1024 bytes of 8 bits, so 8192 bits per second come to a rate of 1.
    static double bits(double b) { return b / 8192; }

private Q_SLOTS:
    void texts_data() {
        QTest::addColumn<double>("down");
        QTest::addColumn<double>("up");
        QTest::addColumn<bool>("useBits");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("german");
        const auto row = [](const char* tag, double down, double up, bool useBits, const char* en,
                            const char* de) {
            // UTF-8 because the arrows have no place in Latin-1.
            QTest::newRow(tag) << down << up << useBits << QString::fromUtf8(en)
                               << QString::fromUtf8(de);
        };
        const double nan = std::numeric_limits<double>::quiet_NaN();
        const double inf = std::numeric_limits<double>::infinity();
        row("idle", 0, 0, false, "↓ 0 B/s ↑ 0 B/s", "↓ 0 B/s ↑ 0 B/s");
        row("the example", 1.23 * 1024, 45.6, false, "↓ 1.23 MB/s ↑ 45.6 KB/s",
            "↓ 1,23 MB/s ↑ 45,6 KB/s");
        row("whole bytes", bytes(2.5), bytes(999.4), false, "↓ 3 B/s ↑ 999 B/s",
            "↓ 3 B/s ↑ 999 B/s");
        // 999.5 would round to 1000, a fourth digit, so the next unit is taken: 999.5 / 1024 =
        // 0.976, shown as 0.98.
        row("999.5 bytes step up", bytes(999.5), bytes(1023), false, "↓ 0.98 KB/s ↑ 1.00 KB/s",
            "↓ 0,98 KB/s ↑ 1,00 KB/s");
        // 12.35 as a double lies just below the tie, yet 12.4 is wanted: rounding the bare binary
        // value to 12.3 fails here.
        row("halves away from zero", 1.235, 12.35, false, "↓ 1.24 KB/s ↑ 12.4 KB/s",
            "↓ 1,24 KB/s ↑ 12,4 KB/s");
        // Three digits are kept: 9.996 becomes 10.0 and not 10.00, 99.96 becomes 100 and not
        // 100.0.
        row("a decimal lost as the number grows", 9.996, 99.96, false, "↓ 10.0 KB/s ↑ 100 KB/s",
            "↓ 10,0 KB/s ↑ 100 KB/s");
        row("999.5 KB steps up", 999.4, 999.5, false, "↓ 999 KB/s ↑ 0.98 MB/s",
            "↓ 999 KB/s ↑ 0,98 MB/s");
        // 1,023,999 KB are 999.999 MB, which would round to 1000; the step to 0.98 GB comes first,
        // so no number gets long enough for a separator.
        row("no group separator", 1000.0 * 1024 - 1, 512, false, "↓ 0.98 GB/s ↑ 512 KB/s",
            "↓ 0,98 GB/s ↑ 512 KB/s");
        row("terabytes", 1073741824, 998.0 * 1073741824, false, "↓ 1.00 TB/s ↑ 998 TB/s",
            "↓ 1,00 TB/s ↑ 998 TB/s");
        // With no unit above TB the number stops at 999, for infinity too.
        row("beyond the last unit", 5000.0 * 1073741824, inf, false, "↓ 999 TB/s ↑ 999 TB/s",
            "↓ 999 TB/s ↑ 999 TB/s");
        row("no rate", -5, nan, false, "↓ 0 B/s ↑ 0 B/s", "↓ 0 B/s ↑ 0 B/s");
        row("bits idle", 0, 0, true, "↓ 0 bit/s ↑ 0 bit/s", "↓ 0 bit/s ↑ 0 bit/s");
        row("bits of a byte", bits(8), bits(999), true, "↓ 8 bit/s ↑ 999 bit/s",
            "↓ 8 bit/s ↑ 999 bit/s");
        row("bits step by 1000", bits(999.5), bits(1000), true, "↓ 1.00 kbit/s ↑ 1.00 kbit/s",
            "↓ 1,00 kbit/s ↑ 1,00 kbit/s");
        row("a KB in bits", 1, bits(45600), true, "↓ 8.19 kbit/s ↑ 45.6 kbit/s",
            "↓ 8,19 kbit/s ↑ 45,6 kbit/s");
        row("megabits", bits(999499), bits(12345678), true, "↓ 999 kbit/s ↑ 12.3 Mbit/s",
            "↓ 999 kbit/s ↑ 12,3 Mbit/s");
        row("gigabits", bits(999.5e6), bits(1e9), true, "↓ 1.00 Gbit/s ↑ 1.00 Gbit/s",
            "↓ 1,00 Gbit/s ↑ 1,00 Gbit/s");
        row("bits beyond the last unit", bits(5e15), bits(999e12), true,
            "↓ 999 Tbit/s ↑ 999 Tbit/s", "↓ 999 Tbit/s ↑ 999 Tbit/s");
    }
    void texts() {
        QFETCH(double, down);
        QFETCH(double, up);
        QFETCH(bool, useBits);
        QFETCH(QString, english);
        QFETCH(QString, german);
        QCOMPARE(TrayLabelText(down, up, useBits, QLocale(QLocale::English, QLocale::UnitedStates)),
                 english);
        QCOMPARE(TrayLabelText(down, up, useBits, QLocale(QLocale::German, QLocale::Germany)),
                 german);
    }

    // Every label is no longer than the guide, and where it is as long, no character of it is
    // wider in a monospaced sense: the guide's numbers and unit are the longest there are.
    void guideIsTheLongest_data() {
        QTest::addColumn<bool>("useBits");
        QTest::addColumn<QString>("guide");
        QTest::newRow("bytes") << false << QString::fromUtf8("↓ 88.8 MB/s ↑ 88.8 MB/s");
        QTest::newRow("bits") << true << QString::fromUtf8("↓ 88.8 Mbit/s ↑ 88.8 Mbit/s");
    }
    void guideIsTheLongest() {
        QFETCH(bool, useBits);
        QFETCH(QString, guide);
        const QLocale en(QLocale::English, QLocale::UnitedStates);
        QCOMPARE(TrayLabelGuide(useBits, en), guide);
        QCOMPARE(TrayLabelGuide(useBits, QLocale(QLocale::German, QLocale::Germany)),
                 QString(guide).replace(QLatin1Char('.'), QLatin1Char(',')));
        // Steps of 7 percent give about 34 rates to each power of ten; the last, near 1e13 KB, is
        // some 9000 TB, well past the cap of 999.
        for (double kb = 0.0001; kb < 1e13; kb *= 1.07) {
            // The same rate on both sides puts the longest number and unit there twice in one
            // label.
            const QString text = TrayLabelText(kb, kb, useBits, en);
            QVERIFY2(text.size() <= guide.size(), qPrintable(text));
        }
    }
};

QTEST_MAIN(TestTrayLabelText)
#include "tst_traylabeltext.moc"
