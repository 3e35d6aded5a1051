#pragma once

#include "usage/UsageReport.h"

#include <QColor>
#include <QWidget>

// Bars of the days, oldest on the left: download from the bottom in the download colour, upload
// stacked on it in the upload colour, on the graph's background with grid lines at quarters of
// the scale. It only draws.
class UsageChart : public QWidget {
    Q_OBJECT
public:
    explicit UsageChart(QWidget* parent = nullptr);

    // days: newest first, as the report gives them.
    void setDays(const QList<UsageTotal>& days);
    void setColors(const QColor& back, const QColor& download, const QColor& upload,
                   const QColor& grid);
    // The bar's rectangle of the day at index (0 newest) for a given size: the widget and its
    // tests share one geometry.
    static QRectF slot(int index, int count, QSizeF size);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QList<UsageTotal> m_days;
    QColor m_back = Qt::black;
    QColor m_download = Qt::green;
    QColor m_upload = Qt::yellow;
    QColor m_grid = Qt::darkCyan;
};
