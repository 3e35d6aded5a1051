#include "app/ModWiretach.h"
#include "forms/frmGraph.h"
#include "graph/SuperGraph.h"
#include "monitor/CaptionStrip.h"
#include "monitor/TrafficMonitor.h"
#include "platform/Twips.h"
#include "support/MainWindowFixture.h"

#include <QApplication>
#include <QScreen>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

// The main window at a device pixel ratio of 2 (QT_SCALE_FACTOR=2, set before the application
// starts): twice the pixels for the same stored geometry, text drawn at the finer resolution and
// lines without blending.
class TestHighDpi : public QObject {
    Q_OBJECT

    static QSet<QRgb> colours(const QImage& img, const QRect& area) {
        QSet<QRgb> set;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                set.insert(img.pixel(x, y));
        return set;
    }
    // 2 x 2 blocks whose pixels differ: detail finer than a logical pixel.
    static int finerBlocks(const QImage& img, const QRect& area) {
        int n = 0;
        for (int y = area.top() & ~1; y + 1 <= area.bottom(); y += 2)
            for (int x = area.left() & ~1; x + 1 <= area.right(); x += 2) {
                const QRgb p = img.pixel(x, y);
                n += p != img.pixel(x + 1, y) || p != img.pixel(x, y + 1) ||
                     p != img.pixel(x + 1, y + 1);
            }
        return n;
    }

private Q_SLOTS:
    void windowAtScaleTwo() {
        QCOMPARE(QGuiApplication::primaryScreen()->devicePixelRatio(), 2.0);
        const QSize room = QGuiApplication::primaryScreen()->availableSize();
        if (room.width() < 181 || room.height() < 304)
            QSKIP("the screen at scale 2 is smaller than the window, which is then fitted to it "
                  "(the minimal platform's screen on Windows is 240 x 320)");
        MainWindowFixture f;
        f.chooseAdapter();
        frmGraph& window = f.window;
        QVERIFY(window.Form_Load());
        // Twips follow the logical DPI: the stored size is the same logical size as at 96 dpi.
        QCOMPARE(Twips::perPixelX(&window), 15.0);
        QCOMPARE(window.size(), QSize(181, 304));
        window.monitor()->stop();

        const QImage twice = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(twice.size(), QSize(362, 608)); // sizes double
        QImage once(window.size(), QImage::Format_RGB32);
        window.render(&once);

        // The strips' text is drawn at the device resolution, not enlarged.
        const QRect strip(window.picIn->geometry().topLeft() * 2, window.picIn->size() * 2);
        QVERIFY2(finerBlocks(twice, strip) > 50, "strip text looks enlarged from one scale");
        // The graph's grid lines keep their exact colours: nothing blended between them.
        const QRect graph1 = window.Graph->geometry();
        const QRect graph2(graph1.topLeft() * 2, graph1.size() * 2);
        const QSet<QRgb> sharp = colours(once, graph1);
        const QSet<QRgb> seen = colours(twice, graph2);
        QVERIFY2(seen.size() > 1, "the graph shows no lines");
        QVERIFY2(sharp.contains(seen), "the graph at scale 2 has blended colours");
    }
};

int main(int argc, char** argv) {

    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    TestHighDpi test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_highdpi.moc"
