#include "monitor/CaptionStrip.h"

#include "platform/Twips.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

CaptionStrip::CaptionStrip(CaptionLines::Direction direction, QWidget* parent)
    : QWidget(parent), m_direction(direction), m_header(CaptionLines::header(direction)) {
    QFont verdana = font();
    verdana.setFamilies({QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans")});
    setFont(verdana);
    setAutoFillBackground(true);
    // The name never changes; setting it again would tell screen readers it did.
    setAccessibleName(CaptionLines::header(m_direction).trimmed());
    updateAccessibleText();
}

void CaptionStrip::write(const QList<CaptionLines::Line>& lines) {
    const bool newWidth = contentsRect().width() != m_headerWidth;
    if (newWidth)
        composeHeader();
    // A tick that changes no text repaints nothing.
    if (!newWidth && lines == m_lines)
        return;
    const auto labels = [](const QList<CaptionLines::Line>& ls) {
        QStringList l;
        for (const CaptionLines::Line& line : ls)
            l << line.label;
        return l;
    };
    // The same labels in the same places: only the values that changed are painted again.
    const bool onlyValues = !newWidth && !m_backdropStale && m_placed.size() == lines.size() &&
                            labels(lines) == labels(m_lines);
    // A new value repaints where the old text was and where the new one goes, however wide
    // the strip.
    QRegion changed;
    for (qsizetype i = 0; onlyValues && i < lines.size(); ++i)
        if (lines[i].value != m_lines[i].value)
            changed +=
                inkArea(m_placed[i], m_lines[i].value) | inkArea(m_placed[i], lines[i].value);
    m_lines = lines;
    updateAccessibleText();
    if (!onlyValues) {
        m_backdropStale = true;
        changed = rect();
    }
    repaint(changed);
}

void CaptionStrip::repaint(const QRegion& area) {
    if (m_output.active())
        redrawFace(area);
    else
        update(area);
}

void CaptionStrip::redrawFace(QRegion area) {
    const bool whole = faceStale();
    const QRect box = area.boundingRect() & rect();
    if (!whole && !box.isEmpty())
        m_faceDiff.remember(faceView(box));
    area = paintFace(area);
    if (whole || box.isEmpty()) {
        for (const QRect& r : area)
            m_output.upload(r);
        m_output.present(area.boundingRect());
        return;
    }
    // Only the pixels that differ from what the copy has go to it: a figure that changes in its
    // last digits sends those digits.
    QRect changed[2];
    QRect sent;
    for (int i = 0, n = m_faceDiff.changes(faceView(box), changed); i < n; ++i) {
        const QRect r = changed[i].translated(box.topLeft());
        m_output.upload(r);
        sent |= r;
    }
    if (!sent.isEmpty())
        m_output.present(sent);
}

bool CaptionStrip::faceStale() const {
    return m_backdropStale || m_backdrop.size() != size() || m_face.size() != size();
}

QImage CaptionStrip::faceView(const QRect& area) const {
    return QImage(m_face.constScanLine(area.y()) + qsizetype(area.x()) * 4, area.width(),
                  area.height(), m_face.bytesPerLine(), m_face.format());
}

QRegion CaptionStrip::paintFace(QRegion area) {
    if (faceStale()) {
        paintBackdrop(1.0);
        m_face = QImage(size(), QImage::Format_RGB32);
        area = rect();
    }
    QPainter p(&m_face);
    p.setClipRegion(area);
    p.drawImage(QPoint(0, 0), m_backdrop);
    paintValues(p, area);
    return area;
}

void CaptionStrip::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The face is made before its copy, which is sent whole.
    if (m_output.offered()) {
        paintFace(rect());
        m_output.showOver(*this, rect(), m_face);
    }
}

void CaptionStrip::write(const TickFigures& figures, const AppSettings& settings,
                         const CaptionStrip& padStrip) {
    if (&padStrip != this && m_runs != padStrip.sharedRuns() && padStrip.font() == font())
        m_runs = padStrip.sharedRuns();
    write(CaptionLines::lines(m_direction, figures, settings, [&padStrip](const QString& t) {
        return padStrip.textWidthTwips(t);
    }));
}

void CaptionStrip::setColors(const QColor& text, const QColor& back) {
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, text);
    pal.setColor(QPalette::Window, back);
    setPalette(pal);
}

double CaptionStrip::textWidthTwips(const QString& text) const {
    return runs().width(text) * Twips::perPixelX(this);
}

void CaptionStrip::composeHeader() {
    // Measured in the main window's font.
    const QFontMetricsF measure(window()->font());
    m_headerWidth = contentsRect().width();
    m_backdropStale = true;
    const double inner = m_headerWidth;
    const QString base = CaptionLines::header(m_direction);
    m_header = base;
    const double baseWidth = measure.horizontalAdvance(base);
    const double dash = measure.horizontalAdvance(QLatin1Char('-'));
    if (baseWidth > inner || dash <= 0)
        return; // a font whose "-" has no width would never get there
    // The fewest dashes that make the header wider than the strip: counted from one dash's
    // width, then checked against the measured text, so a wide strip costs no more than a narrow.
    const auto header = [&](qsizetype n) { return base + QString(n, QLatin1Char('-')); };
    qsizetype n = qsizetype((inner - baseWidth) / dash) + 1;
    for (int i = 0; i < 4 && measure.horizontalAdvance(header(n)) <= inner; ++i)
        ++n;
    for (int i = 0; i < 4 && n > 1 && measure.horizontalAdvance(header(n - 1)) > inner; ++i)
        --n;
    m_header = header(n);
}

void CaptionStrip::updateAccessibleText() {
    QStringList text;
    for (const CaptionLines::Line& line : m_lines)
        text << (line.label.trimmed() + QLatin1Char(' ') + line.value.trimmed()).trimmed();
    setAccessibleDescription(text.join(QLatin1Char('\n')));
}

void CaptionStrip::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    composeHeader();
    if (m_output.active()) {
        paintFace(rect());
        m_output.setArea(rect());
    }
}

void CaptionStrip::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) {
        m_fonts.reset();
        m_runs.reset();
        m_laidOut.clear();
    }
    if (event->type() == QEvent::FontChange || event->type() == QEvent::PaletteChange) {
        m_backdropStale = true;
        if (m_output.active())
            redrawFace(rect());
    }
    QWidget::changeEvent(event);
}

const CaptionStrip::Fonts& CaptionStrip::fonts() {
    if (!m_fonts) {
        QFont bold = font();
        bold.setBold(true);
        const QFontMetricsF plain(font());
        m_fonts.emplace(
            Fonts{font(), bold, plain, QFontMetricsF(bold), std::max(0.0, -plain.minLeftBearing()),
                  std::max(0.0, -plain.minRightBearing()), plain.height(), plain.ascent()});
    }
    return *m_fonts;
}

const TextRuns& CaptionStrip::runs() const {
    return *sharedRuns();
}

const std::shared_ptr<const TextRuns>& CaptionStrip::sharedRuns() const {
    if (!m_runs)
        m_runs = std::make_shared<const TextRuns>(font());
    return m_runs;
}

const CaptionStrip::Laid& CaptionStrip::laidOut(const QString& text) {
    auto it = m_laidOut.find(text);
    if (it == m_laidOut.end()) {
        // Headers of earlier widths and labels of earlier settings are not kept for ever.
        if (m_laidOut.size() > 64)
            m_laidOut.clear();
        Laid laid{QStaticText(text), fonts().plainMetrics.horizontalAdvance(text)};
        laid.text.setTextFormat(Qt::PlainText);
        it = m_laidOut.insert(text, laid);
    }
    return *it;
}

void CaptionStrip::paintBackdrop(qreal pixelRatio) {
    // Opaque: drawing it is a plain copy.
    m_backdrop = QImage(size() * pixelRatio, QImage::Format_RGB32);
    m_backdrop.setDevicePixelRatio(pixelRatio);
    m_backdrop.fill(palette().color(backgroundRole()));
    QPainter p(&m_backdrop);
    p.setPen(palette().color(foregroundRole()));
    const QRect area = contentsRect();
    const Fonts& f = fonts();
    // Static text is placed by its top-left corner, plain text by its baseline.
    p.setFont(f.bold);
    double y = area.top();
    p.drawStaticText(QPointF(area.left(), y), laidOut(m_header).text);
    y += f.boldMetrics.height();

    p.setFont(f.plain);
    const QFontMetricsF& metrics = f.plainMetrics;
    const double column = valueColumn();
    m_placed.clear();
    for (const CaptionLines::Line& line : m_lines) {
        const Laid& label = laidOut(line.label);
        p.drawStaticText(QPointF(area.left(), y), label.text);
        if (area.left() + label.advance > column)
            y += metrics.height();
        m_placed.append({QPointF(column, y)});
        y += metrics.height();
    }
    m_backdropStale = false;
}

double CaptionStrip::valueColumn() {
    const QFontMetricsF& metrics = fonts().plainMetrics;
    const double left = contentsRect().left();
    // A print column is the font's average character width; column 13 is 12 of them in. A
    // language whose labels reach it moves the values one space past its longest label.
    const double column13 = left + 12 * metrics.averageCharWidth();
    double widest = 0;
    for (const QString& label : CaptionLines::labels())
        widest = std::max(widest, laidOut(label).advance);
    return std::max(column13, left + widest + metrics.horizontalAdvance(QLatin1Char(' ')));
}

QRect CaptionStrip::inkArea(const Placed& place, const QString& text) {
    const Fonts& f = fonts();
    const QRectF ink(place.value.x() - f.inkBefore, place.value.y(),
                     f.inkBefore + runs().width(text) + f.inkAfter, f.lineHeight);
    // Hinting and antialiasing may reach a pixel or two further.
    return ink.toAlignedRect().adjusted(-2, -2, 2, 2) & rect();
}

void CaptionStrip::paintEvent(QPaintEvent* event) {
    // With a window-system copy the strip is shown by the view above it.
    if (m_output.active())
        return;
    const qreal ratio = devicePixelRatioF();
    if (m_backdropStale || m_backdrop.size() != size() * ratio)
        paintBackdrop(ratio);
    QPainter p(this);
    p.drawImage(QPoint(0, 0), m_backdrop);
    paintValues(p, event->region());
}

void CaptionStrip::paintValues(QPainter& p, const QRegion& area) {
    p.setPen(palette().color(foregroundRole()));
    const Fonts& f = fonts();
    p.setFont(f.plain);
    for (qsizetype i = 0; i < m_lines.size() && i < m_placed.size(); ++i)
        if (area.intersects(inkArea(m_placed[i], m_lines[i].value)))
            runs().draw(p, m_placed[i].value + QPointF(0, f.ascent), m_lines[i].value);
}
