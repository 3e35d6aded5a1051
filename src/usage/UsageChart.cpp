#include "usage/UsageChart.h"

#include <QPainter>
#include <algorithm>

UsageChart::UsageChart(QWidget* parent) : QWidget(parent) {
    setMinimumHeight(120);
}

void UsageChart::setDays(const QList<UsageTotal>& days) {
    m_days = days;
    update();
}

void UsageChart::setColors(const QColor& back, const QColor& download, const QColor& upload,
                           const QColor& grid) {
    m_back = back;
    m_download = download;
    m_upload = upload;
    m_grid = grid;
    update();
}

QRectF UsageChart::slot(int index, int count, QSizeF size) {
    const double width = size.width() / std::max(count, 1);
    // Newest on the right; a gap of a fifth of the slot between bars.
    const double left = (count - 1 - index) * width;
    return QRectF(left + width * 0.1, 0, width * 0.8, size.height());
}

void UsageChart::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), m_back);
    qint64 top = 0;
    for (const UsageTotal& d : m_days)
        top = std::max(top, d.total());
    // Ten per cent of headroom, as the meter's graph has.
    const double scale = top > 0 ? double(top) * 1.1 : 1.0;
    const double h = height();
    p.setPen(m_grid);
    for (int q = 1; q < 4; ++q) {
        const int y = int(h * q / 4);
        p.drawLine(0, y, width(), y);
    }
    const int count = int(m_days.size());
    for (int i = 0; i < count; ++i) {
        const QRectF s = slot(i, count, size());
        const double down = h * double(m_days[i].download) / scale;
        const double up = h * double(m_days[i].upload) / scale;
        p.fillRect(QRectF(s.left(), h - down, s.width(), down), m_download);
        p.fillRect(QRectF(s.left(), h - down - up, s.width(), up), m_upload);
    }
}
