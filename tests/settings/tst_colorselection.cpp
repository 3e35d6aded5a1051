/*
 * Checks ColorSelection's conversions. One data-driven test reverses hex pairs in a text; the
 * others take the dialog's 64-byte buffer in both directions, sixteen custom colours of four bytes
 * each with the low byte first. seedBuffer() writes the colours into that buffer and
 * readCustomColors() takes them back out.
 */
#include "settings/ColorSelection.h"

#include <QTest>

class TestColorSelection : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void reverseHexPairs_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("red to blue") << "0000FF"
                                     << "FF0000";
        QTest::newRow("six digits") << "123456"
                                    << "563412";
        // Three, seven or no characters give "0" instead of a partly reversed text.
        QTest::newRow("three characters") << "ABC"
                                          << "0";
        QTest::newRow("seven characters") << "1000000"
                                          << "0";
        QTest::newRow("empty") << ""
                               << "0";
    }
    void reverseHexPairs() {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(ColorSelection::ReverseHexPairs(text), expected);
    }

    // Each seed colour and the four bytes it puts into the dialog's buffer.
    void seedBuffer_data() {
        QTest::addColumn<qint32>("seed");
        QTest::addColumn<QByteArray>("bytes");
        // The length 4 is needed because the bytes start with a NUL, where a plain C string would
        // end.
        QTest::newRow("blue FF green 80 red 00")
            << qint32(0xFF8000) << QByteArray("\x00\x80\xFF\x00", 4);
        QTest::newRow("small value padded") << qint32(0x12) << QByteArray("\x12\x00\x00\x00", 4);
        QTest::newRow("white") << qint32(0xFFFFFF) << QByteArray("\xFF\xFF\xFF\x00", 4);
        QTest::newRow("negative is black") << qint32(-5) << QByteArray(4, '\0');
        QTest::newRow("too large is black") << qint32(0x1000000) << QByteArray(4, '\0');
    }
    void seedBuffer() {
        QFETCH(qint32, seed);
        QFETCH(QByteArray, bytes);
        ColorSelection s;
        s.CustomColors.fill(0);
        s.CustomColors[3] = seed;
        const QByteArray buffer = s.seedBuffer();
        QCOMPARE(buffer.size(), 64);
        // Entry 3 starts at byte 3 * 4 = 12; the twelve bytes before it stay zero because the
        // other colours were cleared.
        QCOMPARE(buffer.mid(12, 4), bytes);
        QCOMPARE(buffer.left(12), QByteArray(12, '\0'));
    }

    void customColorsReadBackLittleEndian() {
        ColorSelection s;
        QByteArray buffer(64, '\0');
        buffer[0] = char(0x11);
        buffer[1] = char(0x22);
        buffer[2] = char(0x33);
        buffer[63] = char(0x80);
        s.readCustomColors(buffer);
        QCOMPARE(s.CustomColors[0], qint32(0x332211));
        // Byte 63 is the top byte of entry 15, so 0x80 there sets the sign bit and the colour
        // reads back negative.
        QCOMPARE(s.CustomColors[15], qint32(0x80000000));
    }
};

QTEST_GUILESS_MAIN(TestColorSelection)
#include "tst_colorselection.moc"
