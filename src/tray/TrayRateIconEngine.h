#pragma once

#include "tray/TrayRateImage.h"

#include <QIconEngine>
#include <map>

// The rates' icon drawn when a size of it is asked for, and kept: a tray shows one size (Qt's
// XEmbed and Windows trays) or a few (a StatusNotifier host), so a change of the figures draws
// only those, not every size the icon offers.
class TrayRateIconEngine : public QIconEngine {
public:
    TrayRateIconEngine(const TrayRateImage& image, TrayRateImage::Line down,
                       TrayRateImage::Line up);

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    QIconEngine* clone() const override;
    QString key() const override;

private:
    // The drawn size for a square of side pixels: the largest not larger, else the smallest.
    static int drawnSize(int pixels);

    TrayRateImage m_image; // a copy (its measurements shared): the icon may outlive its maker
    TrayRateImage::Line m_down, m_up;
    std::map<int, QPixmap> m_drawn;
};
