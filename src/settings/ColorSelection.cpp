/*
 * Converts the custom colours between integers and the colour dialog's byte buffer, going out
 * through hex text and coming back by shifts.
 */
#include "settings/ColorSelection.h"

QString ColorSelection::ReverseHexPairs(const QString& text) {
    if (text.size() != 6)
        return QStringLiteral("0");
    return text.mid(4, 2) + text.mid(2, 2) + text.mid(0, 2);
}

QByteArray ColorSelection::seedBuffer() const {
    QByteArray buffer;
    for (const qint32 v : CustomColors) {
        QString t;
        if (v <= -1) {
            t = QStringLiteral("000000");
        } else {
            // 255 becomes "FF", is padded to "0000FF" and reversed to "FF0000", giving the bytes
            // FF 00 00 00. Seven or more digits make ReverseHexPairs() return "0", hence black.
            t = QString::number(v, 16).toUpper();
            if (t.size() < 6)
                t = t.rightJustified(6, QLatin1Char('0'));
            t = ReverseHexPairs(t);
        }
        // Pairs at positions 1, 3 and 5; a missing pair counts as 0.
        for (int pos = 0; pos < 6; pos += 2) {
            bool ok = false;
            const uint byte = t.mid(pos, 2).toUInt(&ok, 16);
            buffer.append(char(ok ? byte : 0));
        }
        buffer.append('\0');
    }
    return buffer;
}

void ColorSelection::readCustomColors(const QByteArray& buffer) {
    for (int j = 0; j < 16; ++j) {
        quint32 v = 0;
        for (int b = 0; b < 4; ++b) {
            // Bytes beyond the end of a short buffer count as 0.
            const int at = j * 4 + b;
            if (at < buffer.size())
                v |= quint32(quint8(buffer[at])) << (8 * b);
        }
        CustomColors[std::size_t(j)] = qint32(v);
    }
}
