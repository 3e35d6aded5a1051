#include "forms/WindowFit.h"

#include <QTest>

// Where a stored geometry lands, on one screen or two, with panels taking part of them.
class TestWindowFit : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void fit_data() {
        QTest::addColumn<QRectF>("wanted");
        QTest::addColumn<QList<QRect>>("screens"); // available areas, the primary first
        QTest::addColumn<QRect>("expected");
        const QList<QRect> one = {QRect(0, 0, 1024, 768)};
        // A panel of 30 px on top; a second screen to the right, lower and smaller.
        const QList<QRect> two = {QRect(0, 30, 1920, 1050), QRect(1920, 200, 1280, 1024)};
        QTest::newRow("on screen stays")
            << QRectF(100, 50, 181, 304) << one << QRect(100, 50, 181, 304);
        QTest::newRow("partly off but 32 px shown stays")
            << QRectF(-149, -272, 181, 304) << one << QRect(-149, -272, 181, 304);
        QTest::newRow("a sliver goes to the default")
            << QRectF(-170, 0, 181, 304) << one << QRect(837, 3, 181, 304);
        QTest::newRow("off every screen goes to the default")
            << QRectF(5000, 5000, 181, 304) << one << QRect(837, 3, 181, 304);
        QTest::newRow("larger than the screen shrinks inside")
            << QRectF(10, 10, 5000, 5000) << one << QRect(0, 0, 1024, 768);
        QTest::newRow("tiny grows to the minimum")
            << QRectF(10, 10, 1, 1) << one << QRect(10, 10, 60, 60);
        QTest::newRow("huge and far")
            << QRectF(1e12, -1e12, 1e12, 1e12) << one << QRect(837, 3, 181, 304);
        QTest::newRow("not a number")
            << QRectF(qQNaN(), qInf(), 181, 304) << one << QRect(0, 0, 181, 304);
        QTest::newRow("second screen keeps it")
            << QRectF(2000, 300, 181, 304) << two << QRect(2000, 300, 181, 304);
        QTest::newRow("screen unplugged: to the primary")
            << QRectF(3500, 300, 181, 304) << QList<QRect>{two.first()} << QRect(837, 30, 181, 304);
        QTest::newRow("above the second screen's top")
            << QRectF(2000, 0, 181, 180) << two << QRect(837, 30, 181, 304);
        QTest::newRow("under the panel, oversized")
            << QRectF(0, 0, 1920, 1080) << two << QRect(0, 30, 1920, 1050);
        QTest::newRow("no screens: as stored")
            << QRectF(10, 10, 181, 304) << QList<QRect>{} << QRect(10, 10, 181, 304);
    }
    void fit() {
        QFETCH(QRectF, wanted);
        QFETCH(QList<QRect>, screens);
        QFETCH(QRect, expected);
        WindowFit::Screens s;
        s.available = screens;
        // The default place: near the top right of the primary screen, maybe under a panel.
        QCOMPARE(WindowFit::fit(wanted, QRectF(837, 3, 181, 304), s), expected);
    }
};

QTEST_GUILESS_MAIN(TestWindowFit)
#include "tst_windowfit.moc"
