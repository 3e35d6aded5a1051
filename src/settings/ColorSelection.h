#pragma once

#include <QByteArray>
#include <QString>
#include <array>

// A chosen colour (or -1) and the sixteen custom colours of the colour dialog, 0x00BBGGRR.
struct ColorSelection {
    qint32 Color = 0;
    std::array<qint32, 16> CustomColors{};

    // "0000FF" gives "FF0000"; any text not six characters long gives "0".
    static QString ReverseHexPairs(const QString& text);
    // The dialog's 64-byte custom-colour buffer: each colour as red, green, blue, 0; a negative
    // value or one of 2^24 or more enters as black.
    QByteArray seedBuffer() const;
    // Reads the sixteen 4-byte groups back, little-endian.
    void readCustomColors(const QByteArray& buffer);
};
