#include "graph/GraphControl.h"

#include "graph/GraphGeometry.h"
#include "graph/GraphHost.h"
#include "graph/PropertySet.h"
#include "platform/WtError.h"

#include <algorithm>

GraphControl::GraphControl(GraphHost& host) : m_host(host) {
    m_timer.setTimerType(Qt::PreciseTimer);
    // The timer is sender and context at once, so the connection ends with this member and the
    // lambda cannot run on a destroyed control.
    QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this] { Timer1_Timer(); });
}

qint64 GraphControl::widthInPixels() const {
    return GraphGeometry::toPixel(m_host.scaleWidth()).value_or(0);
}

GraphScene GraphControl::scene() const {
    GraphScene s;
    s.width = m_host.scaleWidth();
    s.height = m_host.scaleHeight();
    // Borrowed, not copied: the scene is valid while this control lives and sees later changes to
    // the samples.
    s.samples = &m_samples;
    s.min = m_min;
    s.max = m_max;
    s.drawWidth = m_surface.DrawWidth;
    s.solid = m_solid;
    s.grid = m_grid;
    s.gridMotion = m_gridMotion;
    s.gridSize = m_gridSize;
    s.gridOffset = m_gridOffset;
    s.gridColor = m_gridColor;
    s.lineColor1 = m_lineColor1;
    s.lineColor2 = m_lineColor2;
    // In design mode drawGraph ignores the samples and uses a placeholder height. With Min 0 and
    // Max 100 that is half the range, which puts both lines on the middle row.
    s.designMode = !m_host.userMode();
    return s;
}

void GraphControl::markChanged(const char* name) {
    m_host.markChanged(QString::fromLatin1(name));
}

// The field is stored first because DrawGraph reads it back through scene(). T is deduced from
// both arguments, so a 16-bit field needs a 16-bit value, which is why callers narrow or clamp
// before the call.
template <typename T> void GraphControl::setAndRedraw(T& field, T value, const char* name) {
    field = value;
    markChanged(name);
    DrawGraph();
}

// Accepts -32768 to 32767; 32768 throws. Callers convert before they store, so an overflow leaves
// the property as it was.
qint16 GraphControl::toInt16(qint32 value) {
    if (value < INT16_MIN || value > INT16_MAX)
        throw WtError(WtError::Overflow, QStringLiteral("Overflow"));
    return qint16(value);
}

void GraphControl::DrawGraph(RedrawPlanner::Cause cause) {
    // The grid needs a spacing of at least 1; raising it redraws once more, as its setter does.
    if (m_grid && m_gridSize < 1)
        setGridSize(1);
    const GraphScene s = scene();
    // The line colours went through the foreground colour, line 2 last.
    m_surface.ForeColor = m_lineColor2;
    if (m_hidden || !m_host.onScreen()) {
        // Nobody sees it: the samples move on, the picture is painted whole once shown.
        m_planner.invalidate();
        // No frame is built here, so the pen stays where the last painted one left it.
        return;
    }
    GraphDamage damage = m_planner.plan(GraphSceneKey::of(s, m_surface), cause);
    // Nothing changed since a clean frame: the picture and the pen are the same.
    if (damage.kind == GraphDamage::None)
        return;
    // When a coordinate cannot be converted, a line starts wherever the pen was left, so the
    // result depends on the columns drawn before it. Strips can stand in for the whole picture
    // only when that did not happen. The lambda reads m_frame anew at each call.
    const auto clean = [this] {
        return m_frame.allConverted && m_frame.gridComplete && m_frame.nearArea;
    };
    if (damage.kind == GraphDamage::Partial) {
        // The planner let only a clean frame through, shifted by a step at most: the columns
        // the strips need decide whether the new one is clean too.
        const auto parts = RedrawPlanner::columnsFor(damage, s.drawWidth, widthInPixels());
        // An empty list of ranges would mean all columns to drawGraph.
        GraphGeometry::drawGraph(s, m_surface.penPosition, m_frame, parts);
        if (!clean())
            damage = {GraphDamage::Whole, 0, 0, 0};
    }
    // Also reached when the strips came out unclean. The stored pen has not moved yet and
    // drawGraph empties the frame first, so this second attempt starts from the same state as the
    // first.
    if (damage.kind == GraphDamage::Whole)
        GraphGeometry::drawGraph(s, m_surface.penPosition, m_frame);
    m_planner.setClean(clean());
    m_surface.penPosition = m_frame.penEnd;
    m_host.paintFrame(m_frame, m_surface, damage);
    m_host.refresh();
}

void GraphControl::MakeGrid() {
    if (m_gridSize < 1)
        setGridSize(1);
    GraphFrame frame;
    // makeGrid moves penEnd only when it adds a line; without this start value a grid with no
    // lines would lose the pen.
    frame.penEnd = m_surface.penPosition;
    GraphGeometry::makeGrid(scene(), frame);
    m_surface.penPosition = frame.penEnd;
    // The picture now carries lines the planner did not plan, so the next redraw cannot build on
    // it.
    m_planner.invalidate();
    m_host.paintFrame(frame, m_surface, {GraphDamage::Overlay, 0, 0, 0});
}

void GraphControl::Reset() {
    // The steps due before the reset scroll the old samples away, not the emptied ones.
    catchUp();
    m_samples.reset(widthInPixels());
    m_planner.invalidate();
}

void GraphControl::MoveGraph() {
    step(widthInPixels());
}

void GraphControl::step(qint64 width) {
    ++m_gridOffset;
    if (m_gridOffset >= m_gridSize)
        m_gridOffset = 0;
    m_samples.step(width, m_value1, m_value2);
    DrawGraph(RedrawPlanner::Cause::Step);
}

void GraphControl::setValue1(double value) {
    if (!m_host.userMode())
        throw WtError(SetNotPermitted, QStringLiteral("Set not permitted"));
    // The steps due so far take the value they would have taken on time.
    catchUp();
    m_value1 = value;
    markChanged("Value1");
    // With Automove on, the timer makes the steps, so the value goes into the newest sample and
    // shows at the next redraw. With it off, each write is a step of its own: writing Value2 and
    // then Value1 scrolls by two columns.
    if (m_automove) {
        m_planner.newestChanged();
        m_samples.setNewest1(value);
    } else {
        MoveGraph();
    }
}

void GraphControl::setValue2(double value) {
    // Whatever was stored before a failure stays: if the redraw throws, m_value2 already holds the
    // new value.
    try {
        if (!m_host.userMode())
            return;
        catchUp();
        m_value2 = value;
        markChanged("Value2");
        if (m_automove) {
            m_planner.newestChanged();
            m_samples.setNewest2(value);
        } else {
            MoveGraph();
        }
    } catch (const std::exception&) {
        // This setter reports nothing.
    }
}

void GraphControl::setBorderStyle(qint32 value) {
    const qint16 v = toInt16(value);
    SurfaceProperties::checkBorderStyle(v);
    m_surface.BorderStyle = v;
    // The host hears of the new border between the store and the redraw, which setAndRedraw has no
    // place for.
    m_host.surfaceChanged();
    markChanged("BorderStyle");
    DrawGraph();
}

void GraphControl::setMin(qint32 value) {
    setAndRedraw(m_min, value, "Min");
}
void GraphControl::setMax(qint32 value) {
    setAndRedraw(m_max, value, "Max");
}
void GraphControl::setAutoRedraw(bool value) {
    setAndRedraw(m_surface.AutoRedraw, value, "AutoRedraw");
}
void GraphControl::setBackColor(qint32 value) {
    setAndRedraw(m_surface.BackColor, value, "BackColor");
}
void GraphControl::setForeColor(qint32 value) {
    setAndRedraw(m_surface.ForeColor, value, "ForeColor");
}

void GraphControl::setDrawMode(qint32 value) {
    const qint16 v = toInt16(value);
    SurfaceProperties::checkDrawMode(v);
    setAndRedraw(m_surface.DrawMode, v, "DrawMode");
}

void GraphControl::setDrawStyle(qint32 value) {
    const qint16 v = toInt16(value);
    SurfaceProperties::checkDrawStyle(v);
    setAndRedraw(m_surface.DrawStyle, v, "DrawStyle");
}

void GraphControl::setDrawWidth(qint16 value) {
    // Values below 1 are raised to 1, not refused.
    setAndRedraw(m_surface.DrawWidth, std::max<qint16>(value, 1), "DrawWidth");
}

void GraphControl::setPicture(const QByteArray& value) {
    setAndRedraw(m_surface.Picture, value, "Picture");
}
void GraphControl::setFillColor(qint32 value) {
    setAndRedraw(m_surface.FillColor, value, "FillColor");
}
void GraphControl::setMaskPicture(const QByteArray& value) {
    setAndRedraw(m_surface.MaskPicture, value, "MaskPicture");
}
void GraphControl::setMaskColor(qint32 value) {
    setAndRedraw(m_surface.MaskColor, value, "MaskColor");
}

void GraphControl::setAutomove(bool value) {
    m_automove = value;
    markChanged("Automove");
    // Outside user mode the setting is only stored; the timer is left alone.
    if (m_host.userMode())
        setTimerEnabled(value);
    DrawGraph();
}

void GraphControl::setSolid(bool value) {
    setAndRedraw(m_solid, value, "Solid");
}
void GraphControl::setGrid(bool value) {
    setAndRedraw(m_grid, value, "Grid");
}
void GraphControl::setGridSize(qint16 value) {
    // The steps due so far turn the grid's phase at the old spacing.
    catchUp();
    setAndRedraw(m_gridSize, std::max<qint16>(value, 1), "GridSize");
}
void GraphControl::setGridColor(qint32 value) {
    setAndRedraw(m_gridColor, value, "GridColor");
}
void GraphControl::setLineColor1(qint32 value) {
    setAndRedraw(m_lineColor1, value, "LineColor1");
}
void GraphControl::setLineColor2(qint32 value) {
    setAndRedraw(m_lineColor2, value, "LineColor2");
}
void GraphControl::setGridMotion(bool value) {
    setAndRedraw(m_gridMotion, value, "GridMotion");
}

void GraphControl::setAutoupdateInterval(qint32 value) {
    // Must run before the interval changes, since catchUp divides the elapsed time by it. The next
    // step is then due one new interval from now.
    catchUp();
    m_interval = value;
    restartHiddenSchedule();
    syncTimer(true);
    markChanged("AutoupdateInterval");
}

void GraphControl::setMousePointer(qint16 value) {
    SurfaceProperties::checkMousePointer(value);
    m_surface.MousePointer = value;
    m_host.surfaceChanged();
    markChanged("MousePointer");
}

void GraphControl::setMouseIcon(const QByteArray& value) {
    m_surface.MouseIcon = value;
    m_host.surfaceChanged();
    markChanged("MouseIcon");
}

// An interval of 0 (or less) means the timer never fires, enabled or not.
void GraphControl::syncTimer(bool restart) {
    if (!stepping() || m_hidden) {
        m_timer.stop();
        return;
    }
    if (restart || !m_timer.isActive()) {
        m_timer.start(m_interval);
        m_nextDueNs = m_host.nowNs() + intervalNs();
    }
}

void GraphControl::setTimerEnabled(bool enabled) {
    // Before the flag changes, because catchUp takes no steps once stepping() is false; steps due
    // up to a switch-off would be lost.
    catchUp();
    if (enabled && !m_timerEnabled)
        restartHiddenSchedule();
    m_timerEnabled = enabled;
    syncTimer(false);
}

void GraphControl::restartHiddenSchedule() {
    m_hiddenFirstDueNs = m_host.nowNs() + intervalNs();
    m_hiddenSteps = 0;
}

void GraphControl::hidden() {
    if (m_hidden)
        return;
    m_hidden = true;
    restartHiddenSchedule();
    // A running timer's next step keeps its moment.
    if (m_timer.isActive())
        m_hiddenFirstDueNs = m_nextDueNs;
    m_hiddenWidth = widthInPixels();
    m_timer.stop();
}

void GraphControl::catchUp() {
    if (!m_hidden)
        return;
    const qint64 now = m_host.nowNs();
    if (stepping() && now >= m_hiddenFirstDueNs) {
        const qint64 due = (now - m_hiddenFirstDueNs) / intervalNs() + 1;
        // Beyond a picture's width of steps with one value, further steps change only the
        // grid's place; the samples are all that value by then.
        const qint64 widthSteps = m_hiddenWidth + 2;
        while (m_hiddenSteps < due) {
            if (due - m_hiddenSteps > widthSteps && m_gridOffset >= 0 &&
                m_gridOffset < m_gridSize) {
                const qint64 skipped = due - m_hiddenSteps - widthSteps;
                m_gridOffset = qint32((m_gridOffset + skipped) % m_gridSize);
                m_hiddenSteps += skipped;
            }
            // Counted first: a property set inside the step (its redraw) catches up from here.
            ++m_hiddenSteps;
            try {
                step(m_hiddenWidth);
            } catch (const std::exception&) {
            }
        }
    }
    // The steps due so far ran at the width they were due at; a size change that the host did
    // not report at once (a hidden window reports it when shown) counts from now on.
    m_hiddenWidth = widthInPixels();
}

bool GraphControl::shown() {
    bool resumed = false;
    if (m_hidden) {
        catchUp();
        m_hidden = false;
        resumed = stepping();
        if (resumed) {
            // The timer goes on with the moments it had all along, so that its steps keep
            // falling on the host's ticks: the first comes after what is left of an interval.
            m_nextDueNs = m_hiddenFirstDueNs + m_hiddenSteps * intervalNs();
            const qint64 leftNs = std::max<qint64>(m_nextDueNs - m_host.nowNs(), 0);
            m_timer.start(int((leftNs + 999999) / 1000000));
        } else {
            m_timer.stop();
        }
    }
    DrawGraph();
    return resumed;
}

void GraphControl::Timer1_Timer() {
    // The next step is due an interval after this one was, or an interval from now when the
    // timer fell so far behind that it missed steps, as the timer itself reckons.
    const qint64 now = m_host.nowNs();
    m_nextDueNs += intervalNs();
    if (m_nextDueNs < now)
        m_nextDueNs = now + intervalNs();
    if (m_timer.isActive() && m_timer.interval() != m_interval)
        m_timer.start(m_interval); // after the rest of an interval, whole intervals again
    try {
        MoveGraph();
    } catch (const std::exception&) {
        // Nothing may leave the event loop's tick; the next tick tries again.
    }
    // Off screen without being told (a window hidden before it was ever shown): the timer
    // stops here, and the steps go on as for a hidden graph.
    if (!m_host.onScreen())
        hidden();
}

void GraphControl::UserControl_Resize() {
    // The steps due before the size changed take the width they were due at.
    catchUp();
    if (!m_host.userMode())
        setTimerEnabled(false);
    else if (m_automove != m_timerEnabled)
        setTimerEnabled(m_automove);
    if (m_host.scaleWidth() > float(MaxWidth))
        m_host.setScaleWidth(MaxWidth);
    DrawGraph();
}

void GraphControl::UserControl_InitProperties() {
    // Fields are set directly, so no change is marked and nothing is drawn.
    m_gridMotion = true;
    m_grid = true;
    m_value1 = 0;
    m_value2 = 0;
    m_min = 0;
    m_max = 100;
    m_automove = false;
    m_gridSize = 10;
    m_gridColor = GraphColors::Teal;
    m_lineColor1 = GraphColors::Green;
    m_lineColor2 = GraphColors::Yellow;
    m_solid = false;
    Reset();
}

namespace StoredDefault {
// Shared by reading and writing. A value equal to its default is not stored, so changing one of
// these changes what already stored controls load as.
constexpr qint16 DrawMode = 13;
constexpr qint16 DrawWidth = 5;
constexpr qint16 GridSize = 10;
} // namespace StoredDefault

void GraphControl::UserControl_ReadProperties(const PropertySet& set) {
    m_value1 = set.readDouble("Value1", 0);
    m_value2 = set.readDouble("Value2", 0);
    const qint16 border = set.readInt16("BorderStyle", 0);
    // Checked in a local first, so a refused value never reaches the surface; keys read before it
    // stay loaded.
    SurfaceProperties::checkBorderStyle(border);
    m_surface.BorderStyle = border;
    m_host.surfaceChanged();
    m_min = set.readInt32("Min", 0);
    m_max = set.readInt32("Max", 100);
    m_surface.AutoRedraw = set.readBool("AutoRedraw", true);
    m_surface.BackColor = set.readInt32("BackColor", GraphColors::Black);
    m_surface.ForeColor = set.readInt32("ForeColor", GraphColors::Red);
    const qint16 drawMode = set.readInt16("DrawMode", StoredDefault::DrawMode);
    SurfaceProperties::checkDrawMode(drawMode);
    m_surface.DrawMode = drawMode;
    const qint16 drawStyle = set.readInt16("DrawStyle", 0);
    SurfaceProperties::checkDrawStyle(drawStyle);
    m_surface.DrawStyle = drawStyle;
    const qint16 drawWidth = set.readInt16("DrawWidth", StoredDefault::DrawWidth);
    SurfaceProperties::checkDrawWidth(drawWidth);
    m_surface.DrawWidth = drawWidth;
    const qint32 foreColor = m_surface.ForeColor;
    setPicture(set.readPicture("Picture"));
    m_surface.FillColor = set.readInt32("FillColor", GraphColors::Black);
    setMaskPicture(set.readPicture("MaskPicture"));
    // Those redraws ran before the line colours were loaded; the loaded colour stands.
    m_surface.ForeColor = foreColor;
    m_surface.MaskColor = set.readInt32("MaskColor", GraphColors::ButtonFace);
    m_automove = set.readBool("Automove", false);
    m_grid = set.readBool("Grid", true);
    // Stored as read; a size below 1 is raised when the grid is next drawn.
    m_gridSize = set.readInt16("GridSize", StoredDefault::GridSize);
    m_gridColor = set.readInt32("GridColor", GraphColors::Teal);
    m_lineColor1 = set.readInt32("LineColor1", GraphColors::Green);
    m_lineColor2 = set.readInt32("LineColor2", GraphColors::Yellow);
    m_gridMotion = set.readBool("GridMotion", true);
    m_interval = set.readInt32("AutoupdateInterval", 0);
    // Applies the loaded interval to a timer that is already enabled; it does not enable one.
    syncTimer(true);
    m_solid = set.readBool("Solid", false);
    const qint16 pointer = set.readInt16("MousePointer", 0);
    SurfaceProperties::checkMousePointer(pointer);
    m_surface.MousePointer = pointer;
    setMouseIcon(set.readPicture("MouseIcon"));
}

void GraphControl::UserControl_WriteProperties(PropertySet& set) const {
    // A plain qint16 would become an int in a QVariant; this keeps value and default 16-bit, to
    // match readInt16.
    const auto i16 = [](qint16 v) { return QVariant::fromValue(v); };
    set.WriteProperty("Value1", m_value1, 0.0);
    set.WriteProperty("Value2", m_value2, 0.0);
    set.WriteProperty("BorderStyle", i16(m_surface.BorderStyle), i16(0));
    set.WriteProperty("Min", m_min, 0);
    set.WriteProperty("Max", m_max, 100);
    set.WriteProperty("AutoRedraw", m_surface.AutoRedraw, true);
    set.WriteProperty("BackColor", m_surface.BackColor, GraphColors::Black);
    set.WriteProperty("ForeColor", m_surface.ForeColor, GraphColors::Red);
    set.WriteProperty("DrawMode", i16(m_surface.DrawMode), i16(StoredDefault::DrawMode));
    set.WriteProperty("DrawStyle", i16(m_surface.DrawStyle), i16(0));
    set.WriteProperty("DrawWidth", i16(m_surface.DrawWidth), i16(StoredDefault::DrawWidth));
    set.WriteProperty("Picture", m_surface.Picture, QByteArray());
    set.WriteProperty("FillColor", m_surface.FillColor, GraphColors::Black);
    set.WriteProperty("MaskPicture", m_surface.MaskPicture, QByteArray());
    set.WriteProperty("MaskColor", m_surface.MaskColor, GraphColors::ButtonFace);
    set.WriteProperty("Automove", m_automove, false);
    set.WriteProperty("Grid", m_grid, true);
    set.WriteProperty("GridSize", i16(m_gridSize), i16(StoredDefault::GridSize));
    set.WriteProperty("GridColor", m_gridColor, GraphColors::Teal);
    set.WriteProperty("LineColor1", m_lineColor1, GraphColors::Green);
    set.WriteProperty("LineColor2", m_lineColor2, GraphColors::Yellow);
    set.WriteProperty("GridMotion", m_gridMotion, true);
    set.WriteProperty("AutoupdateInterval", m_interval, 0);
    set.WriteProperty("Solid", m_solid, false);
    set.WriteProperty("MousePointer", i16(m_surface.MousePointer), i16(0));
    set.WriteProperty("MouseIcon", m_surface.MouseIcon, QByteArray());
}
