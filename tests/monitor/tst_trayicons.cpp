/*
 * Draws each of the four activity pictures at 16, 32 and 48 pixels onto a plain panel colour and
 * measures the contrast in the result. The data function pairs every picture index with a light
 * and a dark panel, so the test body runs eight times. Contrast is taken after blending, so a
 * partly transparent pixel counts as it would look on that panel.
 */
#include "monitor/TrayIcons.h"
#include "tray/ColourContrast.h"

#include <QPainter>
#include <QTest>

// The activity pictures on a light and on a dark panel: each screen stands out, by itself or
// by its outline, and the picture as a whole is mostly ink the panel does not swallow; what
// the screens show still says which direction moved.
class TestTrayIcons : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void readableOnLightAndDarkPanels_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<QColor>("panel");
        const char* names[] = {"idle", "download", "upload", "both"};
        for (int index = 0; index < 4; ++index) {
            QTest::addRow("%s, light panel", names[index]) << index << QColor(240, 240, 240);
            QTest::addRow("%s, dark panel", names[index]) << index << QColor(32, 32, 32);
        }
    }
    void readableOnLightAndDarkPanels() {
        QFETCH(int, index);
        QFETCH(QColor, panel);
        // Slot 0 is the left screen, upload, and slot 1 the right one, download; litColour must
        // keep the same order.
        const bool lit[2] = {index == TrayIcons::Upload || index == TrayIcons::Both,
                             index == TrayIcons::Download || index == TrayIcons::Both};
        const QColor litColour[2] = {TrayIcons::uploadScreen(), TrayIcons::downloadScreen()};
        for (int scale = 1; scale <= 3; ++scale) {
            const QImage icon = TrayIcons::image(index, 16 * scale);
            QImage img(icon.size(), QImage::Format_RGB32);
            img.fill(panel);
            // The painter is a temporary, so it has finished with img before the pixels are read.
            QPainter(&img).drawImage(0, 0, icon);
            for (int m = 0; m < 2; ++m) {
                // Points are given for the 16-pixel picture and scaled: at scale 2, screen 1 is
                // read at (24, 12) and its outline at (16, 12).
                const QColor screen = img.pixelColor((m * 8 + 4) * scale, 6 * scale);
                const QColor ring = img.pixelColor(m * 8 * scale, 6 * scale);
                QCOMPARE(screen, lit[m] ? litColour[m] : TrayIcons::idleScreen());
                QVERIFY(ColourContrast(screen, ring) >= 3);
                QVERIFY2(std::max(ColourContrast(screen, panel), ColourContrast(ring, panel)) >= 3,
                         qPrintable(QStringLiteral("screen %1").arg(m)));
            }
            int ink = 0, clear = 0;
            for (int y = 0; y < icon.height(); ++y)
                for (int x = 0; x < icon.width(); ++x)
                    if (icon.pixelColor(x, y).alpha() > 0) {
                        ++ink;
                        clear += ColourContrast(img.pixelColor(x, y), panel) >= 3 ? 1 : 0;
                    }
            // At least two fifths of the inked pixels must reach a contrast of 3: 100 inked pixels
            // need 40 clear ones.
            QVERIFY2(clear * 5 >= ink * 2,
                     qPrintable(QStringLiteral("%1 of %2").arg(clear).arg(ink)));
        }
    }
};

QTEST_MAIN(TestTrayIcons)
#include "tst_trayicons.moc"
