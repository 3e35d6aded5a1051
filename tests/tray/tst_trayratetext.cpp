/*
 * Checks the very short rate text of the tray icon in two ways. A table pins the exact text for
 * rates at the edges of each unit, in United States English and in German, with bytes stepping by
 * 1024 and bits by 1000. Then 20,000 pseudo-random rates go through TrayRateText, and each text is
 * taken apart again and compared with the rate it came from. Rates are KB per second throughout,
 * so the helpers divide bytes or bits down to that.
 */
#include "tray/TrayRateText.h"

#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>
#include <cmath>
#include <limits>

// The tray icon's rate texts in two locales, through every unit of bytes and of bits.
class TestTrayRateText : public QObject {
    Q_OBJECT

    static double bytes(double b) { return b / 1024; }
    // bits(1000) is 1000 / 8192, about 0.122 KB, and has to come back as 1.0k.
    static double bits(double b) { return b / 8192; }

private Q_SLOTS:
    void texts_data() {
        QTest::addColumn<double>("kbPerSecond");
        QTest::addColumn<bool>("useBits");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("german");
        const auto row = [](const char* tag, double kb, bool useBits, const char* en,
                            const char* de) {
            QTest::newRow(tag) << kb << useBits << QString::fromLatin1(en)
                               << QString::fromLatin1(de);
        };
        const double inf = std::numeric_limits<double>::infinity();
        row("0", 0, false, "0B", "0B");
        row("1 byte", bytes(1), false, "1B", "1B");
        // 2.5 bytes are an exact tie; rounding to even would give 2B.
        row("half a byte", bytes(2.5), false, "3B", "3B");
        row("999 bytes", bytes(999.4), false, "999B", "999B");
        // As whole bytes this would be 1000, one character too many, so the unit changes: 999.5 /
        // 1024 = 0.976, which one decimal shows as 1.0.
        row("999.5 bytes steps up", bytes(999.5), false, "1.0K", "1,0K");
        row("1023 bytes", bytes(1023), false, "1.0K", "1,0K");
        row("1 KB", 1, false, "1.0K", "1,0K");
        // 1.25 is exact in binary, so this is a true tie, and rounding to even would give 1.2K.
        row("1.25 KB half away from zero", 1.25, false, "1.3K", "1,3K");
        row("9.94 KB", 9.94, false, "9.9K", "9,9K");
        // 9.96 to one decimal is 10.0, and from 10 upwards the decimal goes, to keep the number
        // within three characters.
        row("9.96 KB loses the decimal", 9.96, false, "10K", "10K");
        row("45 KB", 45.3, false, "45K", "45K");
        row("999.4 KB", 999.4, false, "999K", "999K");
        row("999.5 KB steps up", 999.5, false, "1.0M", "1,0M");
        row("1.2 MB", 1.2 * 1024, false, "1.2M", "1,2M");
        row("123 MB", 123.0 * 1024, false, "123M", "123M");
        row("999.5 MB steps up", 999.5 * 1024, false, "1.0G", "1,0G");
        row("1 GB", 1048576, false, "1.0G", "1,0G");
        row("1 TB", 1073741824, false, "1.0T", "1,0T");
        row("999 TB", 999.0 * 1073741824, false, "999T", "999T");
        // After T there is no unit to step to, so the number stays at 999, for infinity as well.
        row("beyond the last unit", 5000.0 * 1073741824, false, "999T", "999T");
        row("infinite", inf, false, "999T", "999T");
        row("negative", -5, false, "0B", "0B");
        row("not a number", std::numeric_limits<double>::quiet_NaN(), false, "0B", "0B");
        row("bits 0", 0, true, "0b", "0b");
        row("bits of a byte", bits(8), true, "8b", "8b");
        row("999 bits", bits(999), true, "999b", "999b");
        row("999.5 bits steps up", bits(999.5), true, "1.0k", "1,0k");
        row("1000 bits", bits(1000), true, "1.0k", "1,0k");
        // 1024 bytes are 8192 bits, 8.192 thousands of them, hence 8.2k with the small k of the
        // bit units.
        row("1 KB in bits", 1, true, "8.2k", "8,2k");
        row("9960 bits loses the decimal", bits(9960), true, "10k", "10k");
        row("45 kbit", bits(45000), true, "45k", "45k");
        row("999.499 kbit", bits(999499), true, "999k", "999k");
        row("999.5 kbit steps up", bits(999500), true, "1.0M", "1,0M");
        row("100 Mbit", bits(100e6), true, "100M", "100M");
        row("1 Gbit", bits(1e9), true, "1.0G", "1,0G");
        row("1 Tbit", bits(1e12), true, "1.0T", "1,0T");
        row("bits beyond the last unit", bits(2.5e15), true, "999T", "999T");
        row("bits negative", -1, true, "0b", "0b");
    }
    void texts() {
        QFETCH(double, kbPerSecond);
        QFETCH(bool, useBits);
        QFETCH(QString, english);
        QFETCH(QString, german);
        const QLocale en(QLocale::English, QLocale::UnitedStates);
        const QLocale de(QLocale::German, QLocale::Germany);
        QCOMPARE(TrayRateText(kbPerSecond, useBits, en), english);
        QCOMPARE(TrayRateText(kbPerSecond, useBits, de), german);
    }

    // Over rates of every size the text keeps to three characters and a unit letter, and read
    // back it is the rate within the rounding of its last digit.
    void shortAndClose_data() {
        QTest::addColumn<bool>("useBits");
        QTest::newRow("bytes") << false;
        QTest::newRow("bits") << true;
    }
    void shortAndClose() {
        QFETCH(bool, useBits);
        const QLocale en(QLocale::English, QLocale::UnitedStates);
        // The order counts: a letter's position is the power of the step. M at position 2 stands
        // for 1024 * 1024 bytes or 1000 * 1000 bits.
        const QString letters = useBits ? QStringLiteral("bkMGT") : QStringLiteral("BKMGT");
        const double step = useBits ? 1000 : 1024;
        // Group 1 is the number, group 2 its optional decimal and group 3 the letter. A decimal is
        // accepted after a single digit only, so 10.0K fails.
        const QRegularExpression form(
            QStringLiteral("^(\\d(\\.\\d)?|\\d{2,3})([%1])$").arg(letters));
        // A fixed seed gives the same rates in each run, so a failure can be repeated.
        QRandomGenerator random(11);
        for (int i = 0; i < 20000; ++i) {
            // Spread evenly over the powers of ten from 1e-4 to 1e11 KB. The top is about 93 TB or
            // 819 Tbit, below the cap of 999, where reading back would no longer match.
            const double kb = std::pow(10.0, random.bounded(15.0) - 4);
            const QString text = TrayRateText(kb, useBits, en);
            const QRegularExpressionMatch m = form.match(text);
            QVERIFY2(m.hasMatch(), qPrintable(text));
            const double unit = std::pow(step, double(letters.indexOf(m.captured(3))));
            const double read = m.captured(1).toDouble() * unit;
            // The rate in bytes or bits, like the value read back. For 1.25 KB, 1.3K reads 1331.2
            // against 1280: 51.2 off, with 64 allowed.
            const double rate = kb * 1024 * (useBits ? 8 : 1);
            // Half the last digit: 0.05 of 1.0, 0.5 of 10, or half a byte.
            QVERIFY2(std::abs(read - rate) <= std::max(0.05 * rate, 0.5),
                     qPrintable(QStringLiteral("%1 reads %2").arg(rate).arg(text)));
        }
    }
};

// Formatting text needs no GUI application, so the test runs without a display.
QTEST_GUILESS_MAIN(TestTrayRateText)
#include "tst_trayratetext.moc"
