#include "tray/ColourContrast.h"
#include "tray/TrayRateImage.h"

#include <QPainter>
#include <QPixmap>
#include <QTest>

// The rate icon at every size a tray asks for: each text inside its own strip, large enough,
// and standing out from its back colour whatever the panel behind the icon.
class TestTrayRateImage : public QObject {
    Q_OBJECT

    using Line = TrayRateImage::Line;
    // The caption strips' default colours: green on dark green, yellow on olive.
    static Line down(const QString& text) { return {text, QColor(0, 255, 0), QColor(0, 64, 0)}; }
    static Line up(const QString& text) { return {text, QColor(255, 255, 0), QColor(128, 128, 0)}; }

    // The widest texts of each form, in both locales' decimal marks, bytes and bits.
    static QStringList texts() {
        return {"888M", "8.8M", "1,0G", "888T", "888k", "888b", "0B", "999B", "1.0K", "45K"};
    }

    static void sizes() {
        QTest::addColumn<int>("pixels");
        for (int pixels : TrayRateImage::pixelSizes())
            QTest::addRow("%d px", pixels) << pixels;
    }

    const TrayRateImage m_painter;

private Q_SLOTS:
    // Each line drawn alone on a canvas wider than the icon, without clipping: a pixel of any
    // colour but the backs and the canvas outside its strip is a glyph the icon would cut.
    void textInsideItsStrip_data() { sizes(); }
    void textInsideItsStrip() {
        QFETCH(int, pixels);
        const int margin = pixels;
        const QColor canvas(255, 0, 255);
        const QRect square(margin, margin, pixels, pixels);
        for (const QString& text : texts())
            for (const bool upper : {true, false}) {
                QImage img(pixels + 2 * margin, pixels + 2 * margin, QImage::Format_RGB32);
                img.fill(canvas);
                QPainter p(&img);
                m_painter.paint(p, square, upper ? down(text) : down({}),
                                upper ? up({}) : up(text));
                p.end();
                const QRect own = TrayRateImage::strip(square, upper);
                const QColor back = upper ? down({}).back : up({}).back;
                const QColor otherBack = upper ? up({}).back : down({}).back;
                QRect ink;
                for (int y = 0; y < img.height(); ++y)
                    for (int x = 0; x < img.width(); ++x) {
                        const QColor c = img.pixelColor(x, y);
                        if (c == canvas || c == back || c == otherBack)
                            continue;
                        QVERIFY2(own.contains(x, y), qPrintable(QStringLiteral("%1 at %2,%3")
                                                                    .arg(text)
                                                                    .arg(x - margin)
                                                                    .arg(y - margin)));
                        ink |= QRect(x, y, 1, 1);
                    }
                // Large enough to read: as tall as two fifths of its strip.
                QVERIFY2(ink.height() * 5 >= own.height() * 2,
                         qPrintable(QStringLiteral("%1: %2 rows").arg(text).arg(ink.height())));
            }
    }

    // Composed over a light and over a dark panel the icon is the same picture, since the
    // strips cover it; in it a third of each text's ink or more stands out from its strip by the
    // contrast shapes need (the rest is the antialiased rim), also when the chosen colours are
    // too close to read.
    void contrastOnLightAndDarkPanels_data() {
        QTest::addColumn<int>("pixels");
        QTest::addColumn<QColor>("downInk");
        QTest::addColumn<QColor>("downBack");
        QTest::addColumn<QColor>("upInk");
        QTest::addColumn<QColor>("upBack");
        for (int pixels : TrayRateImage::pixelSizes()) {
            QTest::addRow("defaults, %d px", pixels)
                << pixels << QColor(0, 255, 0) << QColor(0, 64, 0) << QColor(255, 255, 0)
                << QColor(128, 128, 0);
            QTest::addRow("close colours, %d px", pixels)
                << pixels << QColor(0, 70, 0) << QColor(0, 64, 0) << QColor(250, 250, 250)
                << QColor(255, 255, 255);
        }
    }
    void contrastOnLightAndDarkPanels() {
        QFETCH(int, pixels);
        QFETCH(QColor, downInk);
        QFETCH(QColor, downBack);
        QFETCH(QColor, upInk);
        QFETCH(QColor, upBack);
        for (const QString& text : texts()) {
            const QImage icon =
                m_painter.image({text, downInk, downBack}, {text, upInk, upBack}, pixels);
            QCOMPARE(icon.width(), icon.height());
            const auto onPanel = [&](const QColor& panel) {
                QImage img(icon.size(), QImage::Format_RGB32);
                img.fill(panel);
                QPainter(&img).drawImage(0, 0, icon);
                return img;
            };
            const QImage light = onPanel(QColor(240, 240, 240));
            QCOMPARE(onPanel(QColor(32, 32, 32)), light);
            for (const bool upper : {true, false}) {
                const QRect r = TrayRateImage::strip(light.rect(), upper);
                const QColor back = upper ? downBack : upBack;
                int ink = 0, clear = 0;
                for (int y = r.top(); y <= r.bottom(); ++y)
                    for (int x = r.left(); x <= r.right(); ++x) {
                        const QColor c = light.pixelColor(x, y);
                        if (c == back)
                            continue;
                        ++ink;
                        if (ColourContrast(c, back) >= TrayRateImage::MinContrast)
                            ++clear;
                    }
                QVERIFY2(ink > 0 && clear * 3 >= ink,
                         qPrintable(QStringLiteral("%1: %2 of %3").arg(text).arg(clear).arg(ink)));
            }
        }
    }

    // Every size and device pixel ratio a tray asks for has a picture drawn at its own pixels:
    // none is a scaled copy of another.
    void everyTraySizeDrawnAtItsPixels_data() {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("ratio");
        for (int size : TrayRateImage::traySizes())
            for (int ratio = 1; ratio <= 3; ++ratio)
                QTest::addRow("%d px at %dx", size, ratio) << size << ratio;
    }
    void everyTraySizeDrawnAtItsPixels() {
        QFETCH(int, size);
        QFETCH(int, ratio);
        const QIcon icon = m_painter.icon(down("1.2M"), up("45K"));
        const QPixmap pixmap = icon.pixmap(QSize(size, size), qreal(ratio));
        QCOMPARE(pixmap.size(), QSize(size * ratio, size * ratio));
        QImage drawn = pixmap.toImage().convertToFormat(QImage::Format_RGB32);
        drawn.setDevicePixelRatio(1);
        QCOMPARE(drawn, m_painter.image(down("1.2M"), up("45K"), size * ratio));
    }

    // A picture put together from strips drawn earlier for other icons is the one the two lines
    // paint on a square of their own: each strip in its place, none kept for another text,
    // colour or size.
    void keptStripsMakeThePaintedPicture_data() { sizes(); }
    void keptStripsMakeThePaintedPicture() {
        QFETCH(int, pixels);
        const TrayRateImage painter;
        const Line otherInk{"45K", QColor(255, 0, 0), QColor(128, 128, 0)};
        const QList<std::pair<Line, Line>> icons = {
            {down("1.2M"), up("45K")}, {down("1.2M"), up("46K")}, {down("999B"), up("45K")},
            {down("1.2M"), otherInk},  {up("45K"), down("1.2M")}, {down("1.2M"), up("45K")},
        };
        for (const auto& [d, u] : icons) {
            QImage whole(pixels, pixels, QImage::Format_RGB32);
            QPainter p(&whole);
            painter.paint(p, whole.rect(), d, u);
            p.end();
            QCOMPARE(painter.image(d, u, pixels), whole);
        }
    }

    // Colours too close to read give way to black or white, whichever stands out more.
    void readableInk_data() {
        QTest::addColumn<QColor>("ink");
        QTest::addColumn<QColor>("back");
        QTest::addColumn<QColor>("drawn");
        QTest::newRow("defaults kept")
            << QColor(0, 255, 0) << QColor(0, 64, 0) << QColor(0, 255, 0);
        QTest::newRow("dark on dark") << QColor(0, 70, 0) << QColor(0, 64, 0) << QColor(Qt::white);
        QTest::newRow("light on light")
            << QColor(250, 250, 250) << QColor(Qt::white) << QColor(Qt::black);
        QTest::newRow("same colour")
            << QColor(128, 128, 0) << QColor(128, 128, 0) << QColor(Qt::black);
    }
    void readableInk() {
        QFETCH(QColor, ink);
        QFETCH(QColor, back);
        QFETCH(QColor, drawn);
        QCOMPARE(TrayRateImage::readableInk(ink, back), drawn);
    }
};

QTEST_MAIN(TestTrayRateImage)
#include "tst_trayrateimage.moc"
