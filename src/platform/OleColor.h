#pragma once

#include <QColor>

class QPalette;

// Colours as the settings keep them: 0x00BBGGRR; the top bit names a system colour.
class OleColor {
public:
    static QColor toQColor(qint32 value, const QPalette& palette);
    static QColor toQColor(qint32 value);
    static qint32 fromQColor(const QColor& color);
};
