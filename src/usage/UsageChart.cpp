/*
 * Draws usage as stacked download and upload bars over a grid of round amounts, for days, months
 * or hours. dayBars(), monthBars() and hourBars() turn report lines into bars with label and tip;
 * setBars() takes them, derives the scale from the largest total and asks for a repaint. Bars are
 * kept newest first and drawn from the right, so index 0 is the rightmost. plotArea() and
 * labelStep() are shared by painting, the accessible text and, for the area, the mouse, so that
 * these agree on where things are.
 */
#include "usage/UsageChart.h"

#include "usage/UsageAmount.h"
#include "usage/UsageHour.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <algorithm>
#include <cmath>

namespace {

// FormatAmount's units: a unit is used from 1024 of the one before it.
const char* const kUnits[] = {"Bytes", "KB", "MB", "GB", "TB"};
// The index of the last entry in kUnits; larger amounts stay in that unit.
constexpr int kLastUnit = 4;
constexpr int kMostLines = 5;
constexpr int kFewestLines = 3;
constexpr double kLabelGap = 4;

// The distance between grid lines, a mantissa times 10^exponent. The exponent is kept because
// scale() takes the number of decimals from it.
struct Step {
    double size = 0; // in the unit
    int exponent = 0;
    int count = 0;
};

// From a step of at most a fifth of the amount upwards, the first of 1, 2 or 5 × 10^k that
// needs no more than five lines; the one before needed more than five and is at most 2.5 times
// smaller, so this one needs three at least. Whole bytes: a step of 1 at least.
Step roundStep(double amount, bool whole) {
    // The amount must be above 0 for the logarithm; scale() sees to that. For 7.3 the exponent is
    // floor(log10(1.46)) = 0: a step of 1 would need 8 lines, a step of 2 needs 4, so the lines
    // run up to 8.
    int exponent = int(std::floor(std::log10(amount / kMostLines)));
    // Fractions of a byte are ruled out: 1 byte starts at a step of 1 instead of 0.1 and, needing
    // one line, still gets the fewest, three.
    if (whole)
        exponent = std::max(exponent, 0);
    for (;; ++exponent)
        for (const int mantissa : {1, 2, 5}) {
            const double size = mantissa * std::pow(10.0, exponent);
            // The tolerance keeps 1 / 0.2 at five lines, not six.
            const int needed = int(std::ceil(amount / size - 1e-9));
            if (needed <= kMostLines)
                return {size, exponent, std::max(needed, kFewestLines)};
        }
}

} // namespace

UsageChart::UsageChart(QWidget* parent) : QWidget(parent) {
    setMinimumHeight(120);
}

// The order matters: describe() works out which labels fit from plotArea(), whose left margin
// depends on the labels of m_scale.
void UsageChart::setBars(const QList<Bar>& bars) {
    m_bars = bars;
    qint64 most = 0;
    for (const Bar& b : m_bars)
        most = std::max(most, b.total());
    m_scale = scale(most);
    describe();
    update();
}

// Keeps the order of the lines, which have to come newest first for slot() to put the latest on
// the right.
QList<UsageChart::Bar> UsageChart::dayBars(const QList<UsageTotal>& days, QDate today,
                                           const QLocale& locale) {
    QList<Bar> bars;
    for (const UsageTotal& d : days)
        bars.append({d.download, d.upload, d.measured, d.date == today,
                     locale.toString(d.date, tr("d MMM", "date under a day's bar")),
                     tip(locale.toString(d.date, QLocale::ShortFormat), d, locale)});
    return bars;
}

QList<UsageChart::Bar> UsageChart::monthBars(const QList<UsageTotal>& months, QDate today,
                                             const QLocale& locale) {
    QList<Bar> bars;
    // The current month is matched by year and month, since the line's date need not be today's.
    for (const UsageTotal& m : months)
        bars.append({m.download, m.upload, m.measured,
                     m.date.year() == today.year() && m.date.month() == today.month(),
                     locale.toString(m.date, tr("MMM", "month under a month's bar")),
                     tip(locale.toString(m.date, tr("MMMM yyyy", "date format of a month row")), m,
                         locale)});
    return bars;
}

// Takes the first line as the current hour, so the list has to start with the newest.
QList<UsageChart::Bar> UsageChart::hourBars(const QList<UsageTotal>& hours, const QTimeZone& zone,
                                            const QLocale& locale) {
    QList<Bar> bars;
    for (int i = 0; i < hours.size(); ++i) {
        const UsageTotal& h = hours[i];
        const QDateTime start = UsageHour::local(h.startMs, zone);
        // The hour's length is added to the instant and not to the clock's reading, so an hour
        // before a clock set forward can read 01:00 to 03:00.
        const QDateTime end = UsageHour::local(h.startMs + UsageHour::HourMs, zone);
        const QString heading =
            tr("%1 to %2", "an hour: its start and end")
                .arg(locale.toString(start, tr("d MMM HH:mm", "start of an hour's tip")),
                     locale.toString(end, tr("HH:mm", "end of an hour's tip")));
        bars.append({h.download, h.upload, h.measured, i == 0,
                     locale.toString(start, tr("HH:mm", "time under an hour's bar")),
                     tip(heading, h, locale)});
    }
    return bars;
}

// Every how many bars a label is drawn. With slots 20 wide and a widest label of 45, (45 + 8) / 20
// = 2.65 gives 3, every third. The upper limit, count, leaves the newest bar's label alone.
int UsageChart::labelStep(int count, double slotWidth, double widestLabel) {
    if (count <= 0 || slotWidth <= 0)
        return 1;
    // A label takes its width and a gap of half a character's width or so.
    const int step = int(std::ceil((widestLabel + 2 * kLabelGap) / slotWidth));
    return std::clamp(step, 1, std::max(count, 1));
}

// The 5 extra pixels hold the mark under the current bar, which reaches 4 below the plot, and set
// the text off from it. Without bars no room is taken.
double UsageChart::labelBand() const {
    return m_bars.isEmpty() ? 0 : std::ceil(QFontMetricsF(font()).height()) + 5;
}

// Has to choose the labels as paintEvent() does, or the accessible text would name labels that are
// not on screen. They come newest first.
QStringList UsageChart::shownLabels() const {
    const QRectF area = plotArea();
    const int count = int(m_bars.size());
    if (count == 0)
        return {};
    // Measured in bold, as the current bar's label is drawn so and is usually the wider.
    QFont bold = font();
    bold.setBold(true);
    const QFontMetricsF metrics(bold);
    double widest = 0;
    for (const Bar& b : m_bars)
        widest = std::max(widest, metrics.horizontalAdvance(b.label));
    const int step = labelStep(count, area.width() / count, widest);
    QStringList shown;
    for (int i = 0; i < count; i += step)
        shown.append(m_bars[i].label);
    return shown;
}

// Puts into words what is otherwise only painted, for screen readers. Unmeasured bars are all
// named, also those whose label did not fit.
void UsageChart::describe() {
    QStringList unknown;
    QString current;
    for (const Bar& b : std::as_const(m_bars)) {
        if (!b.measured)
            unknown.append(b.label);
        if (b.current)
            current = b.label;
    }
    QString text = tr("Labels: %1.").arg(shownLabels().join(QStringLiteral(", ")));
    if (!current.isEmpty())
        text += QLatin1Char(' ') + tr("Marked: %1.").arg(current);
    if (!unknown.isEmpty())
        text += QLatin1Char(' ') + tr("Not measured: %1.").arg(unknown.join(QStringLiteral(", ")));
    setAccessibleDescription(text);
}

void UsageChart::setColors(const QColor& back, const QColor& download, const QColor& upload,
                           const QColor& grid) {
    m_back = back;
    m_download = download;
    m_upload = upload;
    m_grid = grid;
    update();
}

UsageChart::Scale UsageChart::scale(qint64 maxBytes, const QLocale& locale) {
    Scale s;
    // Nothing to measure against: the scale stays without lines, and plotArea() then reserves no
    // margin for them.
    if (maxBytes <= 0)
        return s;
    int unit = 0;
    double divisor = 1;
    while (unit < kLastUnit && double(maxBytes) >= divisor * 1024) {
        divisor *= 1024;
        ++unit;
    }
    // A top line of 1024 units or more reads better in the next unit: 1.0 GB, not 1500 MB.
    Step step = roundStep(double(maxBytes) / divisor, unit == 0);
    if (step.size * step.count >= 1024 && unit < kLastUnit) {
        divisor *= 1024;
        ++unit;
        step = roundStep(double(maxBytes) / divisor, false);
    }
    const int count = step.count;
    // A step of 0.5 has exponent -1 and needs one decimal; steps of 1 or more need none.
    const int decimals = std::max(0, -step.exponent);
    QLocale loc = locale;
    // As FormatAmount: thousands separators only in whole bytes.
    if (unit == 0)
        loc.setNumberOptions(loc.numberOptions() & ~QLocale::OmitGroupSeparator);
    else
        loc.setNumberOptions(loc.numberOptions() | QLocale::OmitGroupSeparator);
    for (int i = 1; i <= count; ++i) {
        s.lines.append(i * step.size * divisor);
        s.labels.append(loc.toString(i * step.size, 'f', decimals) + QLatin1Char(' ') +
                        QLatin1String(kUnits[unit]));
    }
    return s;
}

// What is left for the bars beside the amounts and above the labels. It depends on the font,
// m_scale and m_bars, so it is worked out anew at each use. In a very small widget the sizes stop
// at 0 and do not turn negative.
QRectF UsageChart::plotArea() const {
    const QFontMetricsF metrics(font());
    double labels = 0;
    for (const QString& label : m_scale.labels)
        labels = std::max(labels, metrics.horizontalAdvance(label));
    const double left = labels > 0 ? labels + 2 * kLabelGap : 0;
    // Half a line of text is kept free above, because the top amount is centred on its grid line
    // and would be cut off.
    const double top = m_scale.lines.isEmpty() ? 0 : std::ceil(metrics.height() / 2) + 1;
    return QRectF(left, top, std::max(0.0, width() - left),
                  std::max(0.0, height() - top - labelBand()));
}

// With 5 bars over a width of 100 each slot is 20 wide: index 0 starts at 80 and its bar runs from
// 82 to 98, index 4 has the slot at 0.
QRectF UsageChart::slot(int index, int count, const QRectF& area) {
    const double width = area.width() / std::max(count, 1);
    // Newest on the right; a gap of a fifth of the slot between bars.
    const double left = area.left() + (count - 1 - index) * width;
    return QRectF(left + width * 0.1, area.top(), width * 0.8, area.height());
}

// The reverse of slot(): with 5 bars over 100, x = 85 lies in column 4, which is index 0. Only x
// is tested, so the labels under a bar count as part of it. Returns -1 outside the plot's width.
int UsageChart::dayAt(QPointF pos) const {
    const QRectF area = plotArea();
    const int count = int(m_bars.size());
    if (count == 0 || area.width() <= 0 || pos.x() < area.left() || pos.x() >= area.right())
        return -1;
    // The whole column, gaps included, so that the tip does not flicker between bars.
    const int column = int((pos.x() - area.left()) / (area.width() / count));
    // The clamp keeps a rounding error at the right edge from giving an index outside the list.
    return std::clamp(count - 1 - column, 0, count - 1);
}

QString UsageChart::tip(const UsageTotal& day, const QLocale& locale) {
    return tip(locale.toString(day.date, QLocale::ShortFormat), day, locale);
}

// A line that was not measured gets the reason in place of amounts, as zeros would read as no
// traffic.
QString UsageChart::tip(const QString& heading, const UsageTotal& line, const QLocale& locale) {
    if (!line.measured)
        return tr("%1\nNot measured: the meter did not read the counters then.",
                  "a bar's heading, then why it has no figures")
            .arg(heading);
    return tr("%1\nDownload: %2\nUpload: %3\nTotal: %4", "a day's figures: its date, then amounts")
        .arg(heading, UsageAmount::text(line.download, locale),
             UsageAmount::text(line.upload, locale), UsageAmount::text(line.total(), locale));
}

void UsageChart::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // How many labels fit depends on the width.
    describe();
}

// The tip depends on the bar under the pointer, so it is shown from here instead of through the
// widget's single toolTip(). Off the bars a tip still open is hidden.
bool UsageChart::event(QEvent* event) {
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);
    const auto* help = static_cast<QHelpEvent*>(event);
    const int day = dayAt(help->pos());
    if (day < 0)
        QToolTip::hideText();
    else
        QToolTip::showText(help->globalPos(), m_bars[day].tip, this);
    return true;
}

// The signal carries the index in the order given to setBars(), newest first. Other buttons and
// clicks beside the plot only go on to the base class.
void UsageChart::mousePressEvent(QMouseEvent* event) {
    const int bar = event->button() == Qt::LeftButton ? dayAt(event->position()) : -1;
    if (bar >= 0)
        Q_EMIT barClicked(bar);
    QWidget::mousePressEvent(event);
}

// Paints from back to front: background, grid with its amounts, then for each bar its fill, the
// mark and the label, so the bars cover the grid lines.
void UsageChart::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), m_back);
    const QRectF area = plotArea();
    const double bottom = area.bottom();
    const double h = area.height();
    const double top = m_scale.top();
    // The labels in the grid's colour, which the user chose to stand out from the background.
    p.setPen(m_grid);
    const QFontMetricsF metrics(font());
    for (int i = 0; i < m_scale.lines.size(); ++i) {
        // Rounded to a whole pixel so that the line stays sharp.
        const double y = std::round(bottom - h * m_scale.lines[i] / top);
        p.drawLine(QPointF(area.left(), y), QPointF(area.right(), y));
        const QRectF label(0, y - metrics.height() / 2, area.left() - kLabelGap, metrics.height());
        p.drawText(label, Qt::AlignRight | Qt::AlignVCenter, m_scale.labels[i]);
    }
    const int count = int(m_bars.size());
    QFont bold = font();
    bold.setBold(true);
    double widest = 0;
    for (const Bar& b : std::as_const(m_bars))
        widest = std::max(widest, QFontMetricsF(bold).horizontalAdvance(b.label));
    // The same step as in shownLabels(); a change to one has to be made in the other.
    const int step = labelStep(count, area.width() / std::max(count, 1), widest);
    const QRectF band(area.left(), bottom, area.width(), labelBand());
    for (int i = 0; i < count; ++i) {
        const Bar& b = m_bars[i];
        const QRectF s = slot(i, count, area);
        if (!b.measured) {
            // Unknown is not nothing: hatched in the grid's colour over the whole height.
            p.fillRect(s, QBrush(m_grid, Qt::BDiagPattern));
        } else {
            // Heights are shares of the top line, which is at least the largest total, so a stack
            // stays inside the plot. With a height of 200 and a top of 1536, 768 bytes become 100
            // pixels. Upload stands on top of download.
            const double down = h * double(b.download) / top;
            const double up = h * double(b.upload) / top;
            p.fillRect(QRectF(s.left(), bottom - down, s.width(), down), m_download);
            p.fillRect(QRectF(s.left(), bottom - down - up, s.width(), up), m_upload);
        }
        if (b.current) {
            // A small mark under the current bar, and its label in bold.
            const double cx = s.center().x();
            const QPointF mark[] = {{cx, bottom + 1}, {cx - 3, bottom + 4}, {cx + 3, bottom + 4}};
            p.setPen(Qt::NoPen);
            p.setBrush(m_grid);
            p.drawPolygon(mark, 3);
            p.setBrush(Qt::NoBrush);
        }
        // Leaves out the label alone; fill and mark are already drawn. Index 0 passes with any
        // step, so the newest bar keeps its label.
        if (i % step != 0)
            continue;
        p.setPen(m_grid);
        p.setFont(b.current ? bold : font());
        // A label may be wider than its slot. Near the edges its box is pushed back inside the
        // widget, so the text there can stand off its bar's centre but is not cut.
        const double w = std::max(s.width(), widest + kLabelGap);
        const QRectF label(std::clamp(s.center().x() - w / 2, 0.0, std::max(0.0, width() - w)),
                           band.top() + 4, w, band.height() - 4);
        p.drawText(label, Qt::AlignHCenter | Qt::AlignTop, b.label);
    }
    p.setFont(font());
}
