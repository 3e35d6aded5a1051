/*
 * Shows the colour by filling the frame with its palette's Window colour, and repeats it as text
 * for assistive tools.
 */
#include "settings/ColorSwatch.h"

#include "platform/OleColor.h"

ColorSwatch::ColorSwatch(QWidget* parent) : QFrame(parent) {
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    setColor(0);
}

void ColorSwatch::setColor(qint32 color) {
    m_color = color;
    QPalette p = palette();
    p.setColor(QPalette::Window, OleColor::toQColor(color));
    setPalette(p);
    setAccessibleDescription(OleColor::toQColor(color).name());
}
