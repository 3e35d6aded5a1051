#include "platform/PictureOutput.h"
#include "platform/PictureView.h"
#include "platform/XcbScrollingPicture.h"
#include "support/SystemWait.h"

#include <QGuiApplication>
#include <QRandomGenerator>
#include <QScreen>
#include <QTest>

#include <cstring>

namespace {

// What the window shows, read back from the X server.
QImage shown(const PictureView& view) {
    return view.screen()
        ->grabWindow(view.winId(), 0, 0, view.width(), view.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

void randomise(QImage& image, const QRect& area, QRandomGenerator& random) {
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            image.setPixel(x, y, random.generate() | 0xff000000u);
    }
}

// The picture moved left by n columns; the new columns on the right are still the old ones.
void scrollLeft(QImage& image, int n) {
    for (int y = 0; y < image.height(); ++y) {
        uchar* row = image.scanLine(y);
        std::memmove(row, row + n * 4, size_t(image.width() - n) * 4);
    }
}

// The pixels of the image in a buffer with spare columns on the right, as the graph keeps its
// picture: rows do not lie packed then.
QImage withSpareColumns(const QImage& image, QImage& buffer) {
    buffer = QImage(image.size() + QSize(64, 0), QImage::Format_RGB32);
    QImage view(buffer.bits(), image.width(), image.height(), buffer.bytesPerLine(),
                QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        std::memcpy(view.scanLine(y), image.constScanLine(y), size_t(image.width()) * 4);
    return view;
}

// A top-level window with the picture's view inside, shown and exposed.
struct Window {
    QWidget top;
    QImage picture;
    std::unique_ptr<ScrollingPicture> copy;
    PictureView* view;

    explicit Window(QSize size) {
        view = new PictureView(&top, [this](const QRect& area) {
            if (copy)
                copy->present(area);
        });
        top.resize(size + QSize(20, 20));
        view->setGeometry(QRect(QPoint(10, 10), size));
        top.show();
        if (!QTest::qWaitForWindowExposed(&top, SystemWait::Ms))
            return;
        copy = XcbScrollingPicture::create(*view);
        picture = QImage(size, QImage::Format_RGB32);
        picture.fill(Qt::black);
        if (copy) {
            copy->resize(size);
            copy->upload(picture, picture.rect());
        }
    }

    // Random pixels sent whole with the ring's start moved on, so that the picture's rows
    // wrap around the ring's end.
    void showRandomPicture(quint32 seed, int start) {
        QRandomGenerator random(seed);
        randomise(picture, picture.rect(), random);
        copy->scroll(start);
        copy->upload(picture, picture.rect());
        copy->present(picture.rect());
    }
};

} // namespace

class TestXcbScrollingPicture : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb")); }

    // Steps of random widths, random areas sent and shown, and sizes changed: the window shows
    // exactly the picture kept beside it.
    void windowShowsThePicture_data() {
        QTest::addColumn<quint32>("seed");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("spare");
        QTest::newRow("small") << 1u << QSize(181, 150) << false;
        QTest::newRow("wide") << 2u << QSize(1600, 150) << false;
        QTest::newRow("one column") << 3u << QSize(1, 40) << false;
        QTest::newRow("small, rows not packed") << 4u << QSize(181, 150) << true;
        QTest::newRow("wide, rows not packed") << 5u << QSize(1600, 150) << true;
    }
    void windowShowsThePicture() {
        QFETCH(quint32, seed);
        QFETCH(QSize, size);
        QFETCH(bool, spare);
        Window w(size);
        QVERIFY(w.copy);
        QRandomGenerator random(seed);
        QImage& picture = w.picture;
        QImage buffer;
        randomise(picture, picture.rect(), random);
        if (spare)
            picture = withSpareColumns(picture, buffer);
        w.copy->upload(picture, picture.rect());
        w.copy->present(picture.rect());
        QCOMPARE(shown(*w.view), picture);
        for (int op = 0; op < 60; ++op) {
            const int width = picture.width();
            if (op % 20 == 19) {
                // A new size: the copy starts empty and is sent whole.
                const QSize next(std::max(1, width + random.bounded(-30, 30)), picture.height());
                picture = picture.copy(QRect(QPoint(0, 0), next));
                randomise(picture, picture.rect(), random);
                if (spare)
                    picture = withSpareColumns(picture, buffer);
                w.top.resize(next + QSize(20, 20));
                w.view->resize(next);
                w.copy->resize(next);
                w.copy->upload(picture, picture.rect());
            } else if (width > 1) {
                const int n = random.bounded(1, std::min(width, 4));
                scrollLeft(picture, n);
                w.copy->scroll(n);
                // The newest columns and a few on the left change, as on a graph's step.
                const QRect right(width - n - 2, 0, n + 2, picture.height());
                const QRect left(0, 0, random.bounded(0, 3), picture.height());
                randomise(picture, right & picture.rect(), random);
                randomise(picture, left, random);
                w.copy->upload(picture, right);
                w.copy->upload(picture, left);
            }
            w.copy->present(picture.rect());
            QCOMPARE(shown(*w.view), picture);
        }
    }

    // A picture bigger than one X request goes in bands of rows.
    void bigPictureInBands() {
        Window w(QSize(4000, 1200));
        QVERIFY(w.copy);
        w.showRandomPicture(7, 1234);
        QCOMPARE(shown(*w.view), w.picture);
    }

    // Covered by another window and uncovered: the expose shows the picture again.
    void exposeShowsItAgain() {
        Window w(QSize(200, 100));
        QVERIFY(w.copy);
        w.showRandomPicture(9, 77);
        {
            QWidget cover;
            cover.setAutoFillBackground(true);
            cover.setPalette(QPalette(Qt::red));
            cover.setGeometry(QRect(w.top.mapToGlobal(QPoint(30, 30)), QSize(100, 50)));
            cover.setWindowFlag(Qt::X11BypassWindowManagerHint);
            cover.show();
            QVERIFY(QTest::qWaitForWindowExposed(&cover, SystemWait::Ms));
            QTRY_VERIFY(shown(*w.view) != w.picture);
        }
        QTRY_COMPARE(shown(*w.view), w.picture);
    }

    // The system's output, made on the first show over the owner's area: what shows is the
    // picture, and a change sent later shows too.
    void outputShowsThePicture() {
        QWidget top;
        top.resize(220, 120);
        QImage picture(200, 100, QImage::Format_RGB32);
        QRandomGenerator random(11);
        randomise(picture, picture.rect(), random);
        PictureOutput output;
        top.show();
        QVERIFY(QTest::qWaitForWindowExposed(&top, SystemWait::Ms));
        output.showOver(top, QRect(QPoint(10, 10), picture.size()), picture);
        QVERIFY(output.active());
        const auto* view = top.findChild<PictureView*>();
        QVERIFY(view);
        QCOMPARE(view->geometry(), QRect(QPoint(10, 10), picture.size()));
        QTRY_COMPARE(shown(*view), picture);
        randomise(picture, QRect(0, 0, 50, 100), random);
        output.upload(QRect(0, 0, 50, 100));
        output.present(QRect(0, 0, 50, 100));
        QCOMPARE(shown(*view), picture);
    }
};

QTEST_MAIN(TestXcbScrollingPicture)
#include "tst_xcbscrollingpicture.moc"
