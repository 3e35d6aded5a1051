#include "usage/UsageChart.h"

#include "usage/UsageAmount.h"

#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>
#include <algorithm>
#include <cmath>

namespace {

// FormatAmount's units: a unit is used from 1024 of the one before it.
const char* const kUnits[] = {"Bytes", "KB", "MB", "GB", "TB"};
constexpr int kLastUnit = 4;
constexpr int kMostLines = 5;
constexpr int kFewestLines = 3;
constexpr double kLabelGap = 4;

struct Step {
    double size = 0; // in the unit
    int exponent = 0;
    int count = 0;
};

// From a step of at most a fifth of the amount upwards, the first of 1, 2 or 5 × 10^k that
// needs no more than five lines; the one before needed more than five and is at most 2.5 times
// smaller, so this one needs three at least. Whole bytes: a step of 1 at least.
Step roundStep(double amount, bool whole) {
    int exponent = int(std::floor(std::log10(amount / kMostLines)));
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

void UsageChart::setDays(const QList<UsageTotal>& days) {
    m_days = days;
    qint64 most = 0;
    for (const UsageTotal& d : m_days)
        most = std::max(most, d.total());
    m_scale = scale(most);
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

UsageChart::Scale UsageChart::scale(qint64 maxBytes, const QLocale& locale) {
    Scale s;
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

QRectF UsageChart::plotArea() const {
    const QFontMetricsF metrics(font());
    double labels = 0;
    for (const QString& label : m_scale.labels)
        labels = std::max(labels, metrics.horizontalAdvance(label));
    const double left = labels > 0 ? labels + 2 * kLabelGap : 0;
    const double top = m_scale.lines.isEmpty() ? 0 : std::ceil(metrics.height() / 2) + 1;
    return QRectF(left, top, std::max(0.0, width() - left), std::max(0.0, height() - top));
}

QRectF UsageChart::slot(int index, int count, const QRectF& area) {
    const double width = area.width() / std::max(count, 1);
    // Newest on the right; a gap of a fifth of the slot between bars.
    const double left = area.left() + (count - 1 - index) * width;
    return QRectF(left + width * 0.1, area.top(), width * 0.8, area.height());
}

int UsageChart::dayAt(QPointF pos) const {
    const QRectF area = plotArea();
    const int count = int(m_days.size());
    if (count == 0 || area.width() <= 0 || pos.x() < area.left() || pos.x() >= area.right())
        return -1;
    // The whole column, gaps included, so that the tip does not flicker between bars.
    const int column = int((pos.x() - area.left()) / (area.width() / count));
    return std::clamp(count - 1 - column, 0, count - 1);
}

QString UsageChart::tip(const UsageTotal& day, const QLocale& locale) {
    return tr("%1\nDownload: %2\nUpload: %3\nTotal: %4", "a day's figures: its date, then amounts")
        .arg(locale.toString(day.date, QLocale::ShortFormat),
             UsageAmount::text(day.download, locale), UsageAmount::text(day.upload, locale),
             UsageAmount::text(day.total(), locale));
}

bool UsageChart::event(QEvent* event) {
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);
    const auto* help = static_cast<QHelpEvent*>(event);
    const int day = dayAt(help->pos());
    if (day < 0)
        QToolTip::hideText();
    else
        QToolTip::showText(help->globalPos(), tip(m_days[day]), this);
    return true;
}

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
        const double y = std::round(bottom - h * m_scale.lines[i] / top);
        p.drawLine(QPointF(area.left(), y), QPointF(area.right(), y));
        const QRectF label(0, y - metrics.height() / 2, area.left() - kLabelGap, metrics.height());
        p.drawText(label, Qt::AlignRight | Qt::AlignVCenter, m_scale.labels[i]);
    }
    const int count = int(m_days.size());
    for (int i = 0; i < count; ++i) {
        const QRectF s = slot(i, count, area);
        const double down = h * double(m_days[i].download) / top;
        const double up = h * double(m_days[i].upload) / top;
        p.fillRect(QRectF(s.left(), bottom - down, s.width(), down), m_download);
        p.fillRect(QRectF(s.left(), bottom - down - up, s.width(), up), m_upload);
    }
}
