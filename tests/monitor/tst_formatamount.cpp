#include "monitor/FormatAmount.h"

#include <QTest>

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
        QTest::newRow("1023.999") << 1023.999 << "1024.00 KB"
                                  << "1024,00 KB";
        QTest::newRow("1.5") << 1.5 << "1.50 KB"
                             << "1,50 KB";
        QTest::newRow("1.5e12") << 1.5e12 << "1396.98 TB"
                                << "1396,98 TB";
        QTest::newRow("-5") << -5.0 << "-5,120 Bytes"
                            << "-5.120 Bytes";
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
        const QString number = padded.left(padded.lastIndexOf(QLatin1Char(' ')));
        const QString bare = english.left(english.lastIndexOf(QLatin1Char(' ')));
        QCOMPARE(number.size(), std::max<qsizetype>(7, bare.size()));
    }

    void brokenMeasureStillEnds() {
        const QLocale en(QLocale::English, QLocale::UnitedStates);
        QCOMPARE(FormatAmount(
                     1, false, [](const QString&) { return 0.0; }, en),
                 QStringLiteral(" 1.00 KB"));
    }
};

QTEST_GUILESS_MAIN(TestFormatAmount)
#include "tst_formatamount.moc"
