#pragma once

#include "usage/UsageReport.h"

#include <QColor>
#include <QLocale>
#include <QWidget>

// Bars of the days, oldest on the left: download from the bottom in the download colour, upload
// stacked on it in the upload colour, on the graph's background under a labelled scale of round
// amounts; hovering a day tells its figures. It only draws.
class UsageChart : public QWidget {
    Q_OBJECT
public:
    // Lines at round amounts, bottom up, each with its label; the bars reach the last line.
    struct Scale {
        QList<double> lines; // bytes
        QStringList labels;
        double top() const { return lines.isEmpty() ? 1.0 : lines.last(); }
    };

    explicit UsageChart(QWidget* parent = nullptr);

    // days: newest first, as the report gives them.
    void setDays(const QList<UsageTotal>& days);
    void setColors(const QColor& back, const QColor& download, const QColor& upload,
                   const QColor& grid);

    // Three to five lines at a step of 1, 2 or 5 × 10^k in the unit FormatAmount gives
    // maxBytes, the first at one step; none without traffic.
    static Scale scale(qint64 maxBytes, const QLocale& locale = QLocale());
    // Where the bars are drawn: right of the labels, below half a line of text for the top one.
    QRectF plotArea() const;
    // The bar's rectangle of the day at index (0 newest) in a plot area: the widget and its
    // tests share one geometry.
    static QRectF slot(int index, int count, const QRectF& area);
    // The day (0 newest) whose column holds pos, or -1.
    int dayAt(QPointF pos) const;
    // A day's tooltip: its date and its download, upload and total.
    static QString tip(const UsageTotal& day, const QLocale& locale = QLocale());

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QList<UsageTotal> m_days;
    Scale m_scale;
    QColor m_back = Qt::black;
    QColor m_download = Qt::green;
    QColor m_upload = Qt::yellow;
    QColor m_grid = Qt::darkCyan;
};
