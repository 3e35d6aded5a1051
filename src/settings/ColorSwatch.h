#pragma once

#include <QFrame>

// A plain coloured square whose background is the colour it stands for (0x00BBGGRR).
class ColorSwatch : public QFrame {
    Q_OBJECT

public:
    explicit ColorSwatch(QWidget* parent = nullptr);
    qint32 color() const { return m_color; }
    void setColor(qint32 color);

private:
    qint32 m_color = 0;
};
