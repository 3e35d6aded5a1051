#include "monitor/FormatAmount.h"
#include "monitor/TextRuns.h"

#include <QPainter>
#include <QTest>

// The table's widths and pictures against plain shaping, for figures in several locales and for
// texts the table must leave to shaping (kerning, ligatures, other scripts, missing glyphs).
class TestTextRuns : public QObject {
    Q_OBJECT

    static QImage drawn(const QFont& font, const QString& text, bool plain, QPointF origin) {
        QImage image(QSize(360, 40), QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter p(&image);
        p.setPen(QColor(0x33, 0x66, 0x99));
        p.setFont(font);
        if (plain)
            p.drawText(origin, text);
        else
            TextRuns(font).draw(p, origin, text);
        return image;
    }

    static QStringList texts() {
        QStringList t;
        const QList<QLocale> locales{QLocale(QLocale::English, QLocale::UnitedStates),
                                     QLocale(QLocale::German, QLocale::Germany),
                                     QLocale(QLocale::French, QLocale::France),
                                     QLocale(QLocale::German, QLocale::Switzerland),
                                     QLocale(QLocale::Arabic, QLocale::Egypt)};
        const auto spaces = [](const QString& s) { return 60.0 * s.size(); };
        for (const QLocale& l : locales)
            for (double kb : {0.0, 0.4, 999.0 / 1024, 12.345, 1023.999, 2048.5, 9.9e6})
                t << FormatAmount(kb, false, spaces, l) + QStringLiteral("/s")
                  << FormatBitRate(kb, true, {}, l);
        // Left to shaping: kerning, a ligature, right to left, a mark, a surrogate pair, a glyph
        // from another face, a control character.
        t << QStringLiteral("AVATAR To Wa") << QStringLiteral("office flow")
          << QStringLiteral("\u05e9\u05dc\u05d5\u05dd 12") << QStringLiteral("e\u0301t\u00e9")
          << QStringLiteral("\U0001F600 1.00 KB") << QStringLiteral("\u4e2d\u6587 KB")
          << QStringLiteral("a\u200db") << QString();
        return t;
    }

private Q_SLOTS:
    void matchesShaping_data() {
        QTest::addColumn<QFont>("font");
        QTest::addColumn<QString>("text");
        for (const char* family : {"Verdana", "DejaVu Serif", "Nimbus Sans"})
            for (int size : {7, 9, 13}) {
                QFont f(QString::fromLatin1(family), size);
                f.setFamilies({QString::fromLatin1(family), QStringLiteral("DejaVu Sans")});
                f.setBold(size == 13);
                for (const QString& text : texts())
                    QTest::addRow("%s %d: %s", family, size, qPrintable(text)) << f << text;
            }
    }
    void matchesShaping() {
        QFETCH(QFont, font);
        QFETCH(QString, text);
        const TextRuns runs(font);
        // Twice: the second answer comes from the table the first one filled.
        for (int round = 0; round < 2; ++round) {
            QCOMPARE(runs.width(text), QFontMetricsF(font).horizontalAdvance(text));
            // Whole and fractional origins both land where drawText puts the glyphs.
            for (QPointF origin : {QPointF(4, 28), QPointF(7.5, 27.25)})
                QCOMPARE(drawn(font, text, false, origin), drawn(font, text, true, origin));
        }
    }

    // Figures come from the table once their characters are known; texts whose glyphs move or
    // change when shaped together do not.
    void tableServesFiguresOnly_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("fromTable");
        QTest::newRow("rate") << QStringLiteral("   97.31 MB/s") << true;
        QTest::newRow("bytes, German") << QStringLiteral("1.000 Bytes") << true;
        QTest::newRow("bits") << QStringLiteral("835.38 kbit/s") << true;
        QTest::newRow("right to left") << QStringLiteral("\u05e9\u05dc\u05d5\u05dd") << false;
        QTest::newRow("surrogate pair") << QStringLiteral("\U0001F600") << false;
        QTest::newRow("combining mark") << QStringLiteral("e\u0301") << false;
        QTest::newRow("another face") << QStringLiteral("\u4e2d KB") << false;
        QTest::newRow("empty") << QString() << false;
    }
    void tableServesFiguresOnly() {
        QFETCH(QString, text);
        QFETCH(bool, fromTable);
        const QFont f(QStringLiteral("DejaVu Sans"), 9);
        QCOMPARE(TextRuns(f).fromTable(text), fromTable);
        // A kerned pair is shaped, whatever the font does with it.
        const QFontMetricsF m(f);
        const bool kerned =
            m.horizontalAdvance(QStringLiteral("AV")) !=
            m.horizontalAdvance(QStringLiteral("A")) + m.horizontalAdvance(QStringLiteral("V"));
        QCOMPARE(TextRuns(f).fromTable(QStringLiteral("AV")), !kerned);
    }
};

QTEST_MAIN(TestTextRuns)
#include "tst_textruns.moc"
