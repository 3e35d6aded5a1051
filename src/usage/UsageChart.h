#pragma once

#include "usage/UsageReport.h"

#include <QColor>
#include <QLocale>
#include <QTimeZone>
#include <QWidget>

// Bars of the days (or months, or hours), oldest on the left: download from the bottom in the
// download colour, upload stacked on it in the upload colour, on the graph's background under a
// labelled scale of round amounts, with dates under the bars as far apart as they need, the
// current one marked, and a day never read hatched as unknown; hovering a bar tells its
// figures. It only draws.
class UsageChart : public QWidget {
    Q_OBJECT
public:
    // Lines at round amounts, bottom up, each with its label; the bars reach the last line.
    struct Scale {
        QList<double> lines; // bytes
        QStringList labels;
        double top() const { return lines.isEmpty() ? 1.0 : lines.last(); }
    };

    // One bar: its amounts, the text under it and the text of its tip.
    struct Bar {
        qint64 download = 0;
        qint64 upload = 0;
        bool measured = true; // false: never read, drawn as unknown
        bool current = false; // today, this month, this hour: marked
        QString label;
        QString tip;
        qint64 total() const { return download + upload; }
    };

    explicit UsageChart(QWidget* parent = nullptr);

    // bars: newest first, as the report gives them.
    void setBars(const QList<Bar>& bars);
    // The days, the months and the hours of a report as bars.
    static QList<Bar> dayBars(const QList<UsageTotal>& days, QDate today,
                              const QLocale& locale = QLocale());
    static QList<Bar> monthBars(const QList<UsageTotal>& months, QDate today,
                                const QLocale& locale = QLocale());
    static QList<Bar> hourBars(const QList<UsageTotal>& hours, const QTimeZone& zone,
                               const QLocale& locale = QLocale());
    // Every how many bars a label goes, from the newest on, so that none touches the next.
    static int labelStep(int count, double slotWidth, double widestLabel);
    // The labels drawn, newest first: what a screen reader reads as the chart's description.
    QStringList shownLabels() const;
    const QList<Bar>& bars() const { return m_bars; }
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
    // A bar's tooltip under a heading: its figures, or that it was never read.
    static QString tip(const QString& heading, const UsageTotal& line,
                       const QLocale& locale = QLocale());

Q_SIGNALS:
    // A press on the bar at index (0 newest): the user chose its day, month or hour.
    void barClicked(int index);

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void describe();
    // The band under the bars that holds their labels.
    double labelBand() const;

    QList<Bar> m_bars;
    Scale m_scale;
    QColor m_back = Qt::black;
    QColor m_download = Qt::green;
    QColor m_upload = Qt::yellow;
    QColor m_grid = Qt::darkCyan;
};
