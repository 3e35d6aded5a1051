/*
 * Checks the main window's layout arithmetic and the about text without opening a window. The
 * layout test feeds a client size, the number of figures in each strip and the graph's visibility
 * into WindowLayout::compute, with the font size that fontSizeFor gives for the same height. Strip
 * heights follow from that font size, so a change to the font rule also moves the expected
 * rectangles.
 */
#include "app/AboutText.h"
#include "forms/WindowLayout.h"

#include <QTest>

class TestWindowLayout : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void fontSize_data() {
        QTest::addColumn<double>("clientHeight");
        QTest::addColumn<int>("size");
        // The rows agree with height / 500 rounded half to even, and at least 7: 4560 / 500 = 9.12
        // gives 9, while 300 / 500 = 0.6 is raised to 7.
        QTest::newRow("4560 gives 9") << 4560.0 << 9;
        QTest::newRow("4250: 8.5 goes to the even 8") << 4250.0 << 8;
        QTest::newRow("4750: 9.5 goes to 10") << 4750.0 << 10;
        QTest::newRow("3749 gives 7") << 3749.0 << 7;
        QTest::newRow("3750: 7.5 goes to 8") << 3750.0 << 8;
        QTest::newRow("tiny gives 7") << 300.0 << 7;
    }
    void fontSize() {
        QFETCH(double, clientHeight);
        QFETCH(int, size);
        QCOMPARE(WindowLayout::fontSizeFor(clientHeight), size);
    }

    // Client 2715 x 4560 twips, font 9: strips of 1175 twips with four figures.
    void layouts_data() {
        QTest::addColumn<int>("inFigures");
        QTest::addColumn<int>("outFigures");
        QTest::addColumn<bool>("graphVisible");
        QTest::addColumn<double>("clientHeight");
        QTest::addColumn<QRectF>("graph");
        QTest::addColumn<QRectF>("picOut");
        QTest::addColumn<QRectF>("picIn");
        // The graph gets what the strips leave: 4560 - 2 * 1175 = 2210. picOut starts 10 below it,
        // at 10 + 2210 + 10 = 2230, and picIn sits at the bottom, at 4560 - 1175 = 3385,
        // overlapping picOut by 20.
        QTest::newRow("everything shown")
            << 4 << 4 << true << 4560.0 << QRectF(0, 10, 2715, 2210) << QRectF(0, 2230, 2715, 1175)
            << QRectF(0, 3385, 2715, 1175);
        QTest::newRow("one figure each: two lines")
            << 1 << 1 << true << 4560.0 << QRectF(0, 10, 2715, 3560) << QRectF(0, 3580, 2715, 500)
            << QRectF(0, 4060, 2715, 500);
        QTest::newRow("download figures hidden: picIn at the bottom")
            << 0 << 4 << true << 4560.0 << QRectF(0, 10, 2715, 3385) << QRectF(0, 3405, 2715, 1175)
            << QRectF(0, 4560, 2715, 0);
        QTest::newRow("graph hidden") << 4 << 4 << false << 4560.0 << QRectF(0, 10, 2715, 0)
                                      << QRectF(0, 20, 2715, 1175) << QRectF(0, 1175, 2715, 1175);
        QTest::newRow("all hidden") << 0 << 0 << false << 4560.0 << QRectF(0, 10, 2715, 0)
                                    << QRectF(0, 20, 2715, 0) << QRectF(0, 0, 2715, 0);
        // Two strips of 925 at font 7 exceed 1500, so no height is left for the graph and it stays
        // at currentGraphHeight, 700.
        QTest::newRow("too small: the graph keeps its height")
            << 4 << 4 << true << 1500.0 << QRectF(0, 10, 2715, 700) << QRectF(0, 720, 2715, 925)
            << QRectF(0, 1625, 2715, 925);
    }
    void layouts() {
        QFETCH(int, inFigures);
        QFETCH(int, outFigures);
        QFETCH(bool, graphVisible);
        QFETCH(double, clientHeight);
        QFETCH(QRectF, graph);
        QFETCH(QRectF, picOut);
        QFETCH(QRectF, picIn);
        WindowLayout::Input in;
        in.clientWidth = 2715;
        in.clientHeight = clientHeight;
        in.inFigures = inFigures;
        in.outFigures = outFigures;
        in.graphVisible = graphVisible;
        in.currentGraphHeight = 700;
        const auto r = WindowLayout::compute(in, WindowLayout::fontSizeFor(clientHeight));
        QCOMPARE(r.graph, graph);
        QCOMPARE(r.picOut, picOut);
        QCOMPARE(r.picIn, picIn);
        QCOMPARE(r.picStatus.height(), 0.0);
        // The status strip has no height here but still starts where picIn ends.
        QCOMPARE(r.picStatus.top(), picIn.top() + picIn.height());
    }

    void aboutText() {
        const QStringList lines = AboutText::text().split("\r\n");
        // Seven lines each end in CR LF, and split adds an empty eighth element after the last
        // one.
        QCOMPARE(lines.size(), 8);
        QCOMPARE(lines[0], QStringLiteral("Wiretach Version 2.0.5"));
        QVERIFY(!lines[1].isEmpty());
        QCOMPARE(lines[2], QString());
        QVERIFY(lines[3].startsWith("Website : "));
        QVERIFY(lines[4].startsWith("Email      : "));
        QCOMPARE(lines[5], QString());
        QCOMPARE(lines[6], QStringLiteral("Check my website for more usefull stuff."));
        QCOMPARE(lines[7], QString()); // the text ends with CR LF
    }
};

QTEST_GUILESS_MAIN(TestWindowLayout)
#include "tst_windowlayout.moc"
