/*
 * Checks the texts for data amounts and bit rates: unit choice, rounding, separators, sign and
 * padding, in US English and German. The value handed in is in KB, or KB per second for rates, so
 * 0.5 stands for 512 bytes. Two table-driven tests compare short and padded texts with fixed
 * strings, using a measure of 100 per character. The padding test compares the result with a slow
 * loop that adds one space at a time. The random walk holds the comparable "shown" values against
 * the texts themselves, so the two ways of deciding whether a display changed cannot drift apart.
 */
#include "monitor/FormatAmount.h"

#include <QRandomGenerator>
#include <QTest>
#include <cmath>
#include <iterator>
#include <limits>

// Amount texts in two locales, short and padded.
class TestFormatAmount : public QObject {
    Q_OBJECT

    // A stand-in measure: 100 twips per character.
    static double width(const QString& text) { return 100.0 * text.size(); }

private Q_SLOTS:
    void texts_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("german");
        QTest::newRow("0") << 0.0 << "0 Bytes"
                           << "0 Bytes";
        QTest::newRow("0.5") << 0.5 << "512 Bytes"
                             << "512 Bytes";
        // 1000 / 1024 KB is 1000 bytes, still under 1 KB, so the text stays in whole bytes. The
        // byte figures carry the locale's group separator, unlike the scaled units below.
        QTest::newRow("1000 bytes") << 1000.0 / 1024 << "1,000 Bytes"
                                    << "1.000 Bytes";
        QTest::newRow("1") << 1.0 << "1.00 KB"
                           << "1,00 KB";
        QTest::newRow("1024") << 1024.0 << "1.00 MB"
                              << "1,00 MB";
        QTest::newRow("1048576") << 1048576.0 << "1.00 GB"
                                 << "1,00 GB";
        QTest::newRow("1073741824") << 1073741824.0 << "1.00 TB"
                                    << "1,00 TB";
        // The unit is chosen from the value before rounding: 1023.999 is under 1024 and stays in
        // KB, though two decimals round it up to 1024.00.
        QTest::newRow("1023.999") << 1023.999 << "1024.00 KB"
                                  << "1024,00 KB";
        QTest::newRow("1.5") << 1.5 << "1.50 KB"
                             << "1,50 KB";
        // TB is the last unit, so larger values just grow: 1.5e12 / 1024^3 is 1396.98, written
        // without a group separator.
        QTest::newRow("1.5e12") << 1.5e12 << "1396.98 TB"
                                << "1396,98 TB";
        // A negative value is under the 1 KB limit whatever its size, so -5 KB comes out as -5 *
        // 1024 = -5,120 bytes.
        QTest::newRow("-5") << -5.0 << "-5,120 Bytes"
                            << "-5.120 Bytes";
        // 1.125 is exact in binary and so a true tie; rounding half to even would give 1.12.
        QTest::newRow("half away from zero") << 1.125 << "1.13 KB"
                                             << "1,13 KB";
        QTest::newRow("half byte") << 2.5 / 1024 << "3 Bytes"
                                   << "3 Bytes";
    }
    void texts() {
        QFETCH(double, value);
        QFETCH(QString, english);
        QFETCH(QString, german);
        const QLocale en(QLocale::English, QLocale::UnitedStates);
        const QLocale de(QLocale::German, QLocale::Germany);
        QCOMPARE(FormatAmount(value, true, width, en), english);
        QCOMPARE(FormatAmount(value, true, width, de), german);

        // Padded: leading spaces until the number is 630 twips wide, nothing else differs.
        const QString padded = FormatAmount(value, false, width, en);
        QVERIFY(padded.endsWith(english));
        QVERIFY(padded.left(padded.size() - english.size()).trimmed().isEmpty());
        // The last space divides number and unit, because padding stands in front of the number.
        // What is cut off here therefore still holds the padding.
        const QString number = padded.left(padded.lastIndexOf(QLatin1Char(' ')));
        const QString bare = english.left(english.lastIndexOf(QLatin1Char(' ')));
        // At 100 twips per character, 630 needs seven characters: "1.00" gets three spaces, while
        // "1024.00" has seven already and gets none.
        QCOMPARE(number.size(), std::max<qsizetype>(7, bare.size()));
    }

    // The padding counts the spaces from one space's width and checks the count: the result
    // is the one a space at a time gives, with a handful of measures, also with widths that
    // are not whole multiples and a font whose space is narrow.
    void paddingMatchesOneSpaceAtATime_data() {
        QTest::addColumn<double>("digit");
        QTest::addColumn<double>("space");
        QTest::newRow("even") << 100.0 << 100.0;
        QTest::newRow("narrow space") << 91.7 << 37.5;
        // Lands exactly on the limit: "1.00" is 360 wide and nine spaces of 30 make 630, where a
        // tenth space would be wrong. With the narrow space above, 366.8 needs 263.2 more, or 7.02
        // spaces, so eight.
        QTest::newRow("space of a third") << 90.0 << 30.0;
        // A single digit is wider than 630 here, so no space may be added.
        QTest::newRow("wide digits") << 700.0 << 40.0;
    }
    void paddingMatchesOneSpaceAtATime() {
        QFETCH(double, digit);
        QFETCH(double, space);
        const QLocale en(QLocale::English, QLocale::UnitedStates);
        int calls = 0;
        // Counts its calls, so the test can limit how often the formatter measures as well as
        // check what it returns.
        const TextWidthTwips measure = [&](const QString& t) {
            ++calls;
            double w = 0;
            for (QChar c : t)
                w += c == QLatin1Char(' ') ? space : digit;
            return w;
        };
        for (double value : {0.0, 0.001, 1.0, 12.34, 999.99, 123456.0, 5e9}) {
            QString bare = FormatAmount(value, true, {}, en);
            bare.truncate(bare.lastIndexOf(QLatin1Char(' ')));
            QString reference = bare;
            while (measure(reference) < 630)
                reference.prepend(QLatin1Char(' '));
            // The reference loop used the same measure, so its calls must be cleared before the
            // formatter's are counted.
            calls = 0;
            const QString text = FormatAmount(value, false, measure, en);
            QCOMPARE(text.left(text.lastIndexOf(QLatin1Char(' '))), reference);
            QVERIFY2(calls <= 4, qPrintable(QString::number(calls)));
        }
    }

    // Bit rates: the same rules in decimal units; the value is a rate in KB per second.
    void bitRates_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("german");
        // Turns bits per second into the KB per second the function takes. The factor is 8 * 1024
        // = 8192, which is why 1 KB/s reads 8.19 kbit/s below.
        const auto bitsPerSecond = [](double bits) { return bits / 8 / 1024; };
        QTest::newRow("0") << 0.0 << "0 bit/s"
                           << "0 bit/s";
        QTest::newRow("1 byte") << bitsPerSecond(8) << "8 bit/s"
                                << "8 bit/s";
        // 999.5 is under 1000, so the unit stays bit/s, and rounding to whole bits then gives
        // 1,000 with a group separator.
        QTest::newRow("999.5 bit") << bitsPerSecond(999.5) << "1,000 bit/s"
                                   << "1.000 bit/s";
        QTest::newRow("1000 bit") << bitsPerSecond(1000) << "1.00 kbit/s"
                                  << "1,00 kbit/s";
        QTest::newRow("1 KB") << 1.0 << "8.19 kbit/s"
                              << "8,19 kbit/s";
        QTest::newRow("half away from zero") << bitsPerSecond(1125) << "1.13 kbit/s"
                                             << "1,13 kbit/s";
        QTest::newRow("999999 bit") << bitsPerSecond(999999) << "1000.00 kbit/s"
                                    << "1000,00 kbit/s";
        QTest::newRow("1e6 bit") << bitsPerSecond(1e6) << "1.00 Mbit/s"
                                 << "1,00 Mbit/s";
        QTest::newRow("100 Mbit") << bitsPerSecond(100e6) << "100.00 Mbit/s"
                                  << "100,00 Mbit/s";
        QTest::newRow("1e9 bit") << bitsPerSecond(1e9) << "1.00 Gbit/s"
                                 << "1,00 Gbit/s";
        // Gbit/s is the last unit, so 2.5e12 bits stay 2500.00 Gbit/s.
        QTest::newRow("2.5e12 bit") << bitsPerSecond(2.5e12) << "2500.00 Gbit/s"
                                    << "2500,00 Gbit/s";
        QTest::newRow("-5") << -5.0 << "-40,960 bit/s"
                            << "-40.960 bit/s";
    }
    void bitRates() {
        QFETCH(double, value);
        QFETCH(QString, english);
        QFETCH(QString, german);
        const QLocale en(QLocale::English, QLocale::UnitedStates);
        const QLocale de(QLocale::German, QLocale::Germany);
        QCOMPARE(FormatBitRate(value, true, width, en), english);
        QCOMPARE(FormatBitRate(value, true, width, de), german);

        const QString padded = FormatBitRate(value, false, width, en);
        QVERIFY(padded.endsWith(english));
        const QString number = padded.left(padded.lastIndexOf(QLatin1Char(' ')));
        const QString bare = english.left(english.lastIndexOf(QLatin1Char(' ')));
        QCOMPARE(number.trimmed(), bare);
        QCOMPARE(number.size(), std::max<qsizetype>(7, bare.size()));
    }

    // What a text shows is equal for two values exactly when their texts are, on a random walk
    // of neighbouring values through every unit, both signs, the edges and what is no number.
    void shownMatchesText_data() {
        QTest::addColumn<bool>("useBits");
        QTest::addColumn<QLocale>("locale");
        const QLocale en(QLocale::English, QLocale::UnitedStates);
        const QLocale de(QLocale::German, QLocale::Germany);
        QTest::newRow("bytes, English") << false << en;
        QTest::newRow("bytes, German") << false << de;
        QTest::newRow("bits, English") << true << en;
        QTest::newRow("bits, German") << true << de;
    }
    void shownMatchesText() {
        QFETCH(bool, useBits);
        QFETCH(QLocale, locale);
        const auto text = [&](double v) {
            return useBits ? FormatBitRate(v, true, {}, locale) : FormatAmount(v, true, {}, locale);
        };
        // Must pick the same family as the text lambda above, or the walk would compare bytes with
        // bits.
        const auto shown = [&](double v) { return useBits ? BitRateShown(v) : AmountShown(v); };
        // Unit limits of both families sit here: 1000, 1e6 and 1e9 bits divided by 8192, and 1,
        // 1024^4 and the rounding edge near 1024.00 for bytes.
        const double edges[] = {0.0,
                                -0.0,
                                1000.0 / 8192,
                                1.0,
                                1023.995,
                                1e6 / 8192,
                                1e9 / 8192,
                                1099511627776.0,
                                -1e30,
                                std::numeric_limits<double>::infinity(),
                                -std::numeric_limits<double>::infinity(),
                                std::numeric_limits<double>::quiet_NaN()};
        // The fixed seed repeats the same walk on each run, so a failing step can be found again.
        QRandomGenerator random(7);
        const auto between = [&](double low, double high) {
            return low + random.bounded(high - low);
        };
        double v = 0;
        int changes = 0;
        // Every 500th step takes an edge, which makes 40 in all, so each of the twelve comes up at
        // least three times. Infinity and NaN survive the small steps; the jump at the next
        // multiple of 50 brings the walk back to a finite value.
        for (int i = 0; i < 20000; ++i) {
            // Mostly small steps, as an average takes from tick to tick; now and then a jump.
            const double next = i % 500 == 0 ? edges[(i / 500) % std::size(edges)]
                                : i % 50 == 0
                                    ? std::pow(10.0, between(-3, 13))
                                    : v * (1 + between(-0.002, 0.002)) + between(-0.001, 0.001);
            const bool sameText = text(v) == text(next);
            // Checked both ways: equal texts with different shown values would cause needless
            // updates, and different texts with equal shown values would leave an old text
            // standing. Two NaN values have the same text, so their shown values must compare
            // equal too.
            QVERIFY2((shown(v) == shown(next)) == sameText,
                     qPrintable(QStringLiteral("%1 -> %2").arg(v).arg(next)));
            changes += sameText ? 0 : 1;
            v = next;
        }
        // A walk whose texts never changed, or always did, would prove little.
        QVERIFY(changes > 1000 && changes < 19000);
    }

    // With a measure of 0 the width never reaches 630, so a loop that waits for it would not end.
    // The call must return, here with one leading space.
    void brokenMeasureStillEnds() {
        const QLocale en(QLocale::English, QLocale::UnitedStates);
        QCOMPARE(FormatAmount(
                     1, false, [](const QString&) { return 0.0; }, en),
                 QStringLiteral(" 1.00 KB"));
    }
};

QTEST_GUILESS_MAIN(TestFormatAmount)
#include "tst_formatamount.moc"
