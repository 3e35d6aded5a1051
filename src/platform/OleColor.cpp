#include "platform/OleColor.h"

#include <QGuiApplication>
#include <QPalette>

QColor OleColor::toQColor(qint32 value, const QPalette& palette) {
    const quint32 v = quint32(value);
    if (v & 0x80000000u) {
        // The system colours the program meets, by index; the rest fall back to the window.
        switch (v & 0xFFu) {
        case 5:
            return palette.color(QPalette::Base); // window background
        case 8:
            return palette.color(QPalette::Text); // window text
        case 15:
            return palette.color(QPalette::Button); // button face
        case 18:
            return palette.color(QPalette::ButtonText); // button text
        default:
            return palette.color(QPalette::Window);
        }
    }
    return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
}

QColor OleColor::toQColor(qint32 value) {
    return toQColor(value, QGuiApplication::palette());
}

qint32 OleColor::fromQColor(const QColor& color) {
    return qint32(quint32(color.red()) | quint32(color.green()) << 8 | quint32(color.blue()) << 16);
}
