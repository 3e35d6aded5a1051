#include "platform/PictureDiff.h"

#include <QTest>

using Rects = QList<QRect>;

class TestPictureDiff : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The changed pixels (given as rectangles painted white on a black 40x30 picture) and the
    // areas reported for them.
    void changes_data() {
        QTest::addColumn<Rects>("painted");
        QTest::addColumn<Rects>("expected");
        QTest::newRow("nothing") << Rects{} << Rects{};
        QTest::newRow("one pixel") << Rects{{7, 9, 1, 1}} << Rects{{7, 9, 1, 1}};
        QTest::newRow("corners") << Rects{{0, 0, 1, 1}, {39, 29, 1, 1}}
                                 << Rects{{0, 0, 1, 1}, {39, 29, 1, 1}};
        // Three bands: split at the widest unchanged run (rows 6-19), the others kept in one.
        QTest::newRow("split at the widest gap")
            << Rects{{2, 3, 4, 1}, {30, 5, 2, 1}, {10, 20, 5, 2}, {12, 25, 1, 1}}
            << Rects{{2, 3, 30, 3}, {10, 20, 5, 6}};
        QTest::newRow("whole rows") << Rects{{0, 10, 40, 2}} << Rects{{0, 10, 40, 2}};
    }
    void changes() {
        QFETCH(Rects, painted);
        QFETCH(Rects, expected);
        QImage picture(40, 30, QImage::Format_RGB32);
        picture.fill(Qt::black);
        PictureDiff diff;
        diff.remember(picture);
        for (const QRect& r : painted)
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x)
                    picture.setPixel(x, y, qRgb(255, 255, 255));
        QRect areas[2];
        const int count = diff.changes(picture, areas);
        QCOMPARE(Rects(areas, areas + count), expected);
    }

    // A picture of another size, or none remembered, changed everywhere.
    void otherSizeIsWhole() {
        PictureDiff diff;
        QImage picture(12, 5, QImage::Format_RGB32);
        picture.fill(Qt::black);
        QRect areas[2];
        QCOMPARE(diff.changes(picture, areas), 1);
        QCOMPARE(areas[0], picture.rect());
        diff.remember(QImage(10, 5, QImage::Format_RGB32));
        QCOMPARE(diff.changes(picture, areas), 1);
        QCOMPARE(areas[0], picture.rect());
    }

    // The picture may be a view into a wider buffer (its rows not packed).
    void viewIntoWiderBuffer() {
        QImage buffer(64, 8, QImage::Format_RGB32);
        buffer.fill(Qt::black);
        const QImage view(buffer.bits() + 4 * 4, 20, 8, buffer.bytesPerLine(),
                          QImage::Format_RGB32);
        PictureDiff diff;
        diff.remember(view);
        buffer.setPixel(30, 2, qRgb(1, 2, 3)); // beyond the view: not a change
        QRect areas[2];
        QCOMPARE(diff.changes(view, areas), 0);
        buffer.setPixel(10, 6, qRgb(1, 2, 3)); // column 6 of the view
        QCOMPARE(diff.changes(view, areas), 1);
        QCOMPARE(areas[0], QRect(6, 6, 1, 1));
    }
};

QTEST_GUILESS_MAIN(TestPictureDiff)
#include "tst_picturediff.moc"
