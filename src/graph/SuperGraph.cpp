#include "graph/SuperGraph.h"

#include "platform/PictureView.h"
#include "platform/SystemScrollingPicture.h"

#include <QHideEvent>
#include <chrono>

#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <qdrawutil.h>

namespace {

constexpr int BorderPixels = 2;

Qt::CursorShape cursorFor(qint16 pointer) {
    switch (pointer) {
    case 1:
        return Qt::ArrowCursor;
    case 2:
        return Qt::CrossCursor;
    case 3:
        return Qt::IBeamCursor;
    case 5:
    case 15:
        return Qt::SizeAllCursor;
    case 6:
        return Qt::SizeBDiagCursor;
    case 7:
        return Qt::SizeVerCursor;
    case 8:
        return Qt::SizeFDiagCursor;
    case 9:
        return Qt::SizeHorCursor;
    case 10:
        return Qt::UpArrowCursor;
    case 11:
        return Qt::WaitCursor;
    case 12:
        return Qt::ForbiddenCursor;
    case 13:
        return Qt::BusyCursor;
    case 14:
        return Qt::WhatsThisCursor;
    default:
        return Qt::ArrowCursor;
    }
}

} // namespace

SuperGraph::SuperGraph(QWidget* parent) : QWidget(parent), m_control(*this) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    capWidth();
}

void SuperGraph::capWidth() {
    // The width cap as the window's own limit: it holds at once, also while the window is
    // hidden and its resize event waits until it is shown.
    const QMargins m = contentsMargins();
    setMaximumWidth(m.left() + GraphControl::MaxWidth + m.right());
}

void SuperGraph::setScaleWidth(int width) {
    resize(this->width() - contentsRect().width() + width, height());
}

void SuperGraph::surfaceChanged() {
    const int margin = m_control.BorderStyle() == 1 ? BorderPixels : 0;
    if (contentsMargins().left() != margin) {
        setContentsMargins(margin, margin, margin, margin);
        capWidth();
        m_surface.resize(contentsRect().size(), m_control.surface(), palette());
        m_output.setArea(contentsRect());
        m_control.invalidatePicture();
    }
    const qint16 pointer = m_control.MousePointer();
    // Decoded only for a custom pointer: reading an image loads every image format plugin.
    const QByteArray iconData =
        pointer == SurfaceProperties::MousePointerCustom ? m_control.MouseIcon() : QByteArray();
    const QPixmap icon =
        iconData.isEmpty() ? QPixmap() : QPixmap::fromImage(QImage::fromData(iconData));
    if (!icon.isNull())
        setCursor(QCursor(icon));
    else if (pointer == 0)
        unsetCursor();
    else
        setCursor(cursorFor(pointer));
}

void SuperGraph::paintFrame(const GraphFrame& frame, const SurfaceProperties& surface,
                            const GraphDamage& damage) {
    // The window system's copy takes only what changed; Qt's painting takes the whole area.
    m_surface.setReportChanges(m_output.active());
    const PictureChange change = m_surface.paint(frame, surface, damage, palette());
    if (change.scrolled) {
        m_output.scroll(change.scrolled);
        m_unshown = m_surface.image().rect();
    }
    for (int i = 0; i < change.count; ++i) {
        m_output.upload(change.areas[i]);
        m_unshown |= change.areas[i];
    }
}

void SuperGraph::refresh() {
    if (m_output.active()) {
        // The copy's window already shows the rest (an expose shows it again by itself).
        if (!m_unshown.isEmpty())
            m_output.present(m_unshown);
    } else {
        update(contentsRect());
    }
    m_unshown = QRect();
}

void SuperGraph::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (m_control.BorderStyle() == 1)
        qDrawShadePanel(&painter, rect(), palette(), true, BorderPixels);
    // With a window-system copy the picture is shown by the view above this area.
    if (!m_output.active())
        painter.drawImage(contentsRect().topLeft(), m_surface.image());
}

bool SuperGraph::onScreen() const {
    // A graph that was never shown still paints (it may be rendered off screen); one whose
    // window was hidden waits until it is shown.
    return isVisible() || !window()->testAttribute(Qt::WA_WState_ExplicitShowHide);
}

void SuperGraph::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    m_output.showOver(*this, contentsRect(), m_surface.image());
    // The samples kept moving while it was hidden: one whole redraw brings the picture up.
    m_control.shown();
}

void SuperGraph::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    // Hidden, or minimised or unmapped by the window system (a spontaneous hide, which a
    // spontaneous show ends).
    m_control.hidden();
}

qint64 SuperGraph::nowNs() const {
    // The clock QTimer runs on.
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void SuperGraph::resizeEvent(QResizeEvent*) {
    m_surface.resize(contentsRect().size(), m_control.surface(), palette());
    m_output.setArea(contentsRect());
    m_control.invalidatePicture();
    m_control.UserControl_Resize();
}

void SuperGraph::changeEvent(QEvent* event) {
    // System colours come from the palette.
    if (event->type() == QEvent::PaletteChange)
        m_control.invalidatePicture();
    QWidget::changeEvent(event);
}

short SuperGraph::buttonCode(Qt::MouseButtons buttons) {
    short code = 0;
    if (buttons & Qt::LeftButton)
        code |= LeftButton;
    if (buttons & Qt::RightButton)
        code |= RightButton;
    if (buttons & Qt::MiddleButton)
        code |= MiddleButton;
    return code;
}

short SuperGraph::shiftCode(Qt::KeyboardModifiers modifiers) {
    short code = 0;
    if (modifiers & Qt::ShiftModifier)
        code |= ShiftMask;
    if (modifiers & Qt::ControlModifier)
        code |= CtrlMask;
    if (modifiers & Qt::AltModifier)
        code |= AltMask;
    return code;
}

void SuperGraph::emitMouse(QMouseEvent* event,
                           void (SuperGraph::*signal)(short, short, float, float), short button) {
    const QPointF at = event->position() - QPointF(contentsRect().topLeft());
    (this->*signal)(button, shiftCode(event->modifiers()), float(at.x()), float(at.y()));
}

void SuperGraph::mousePressEvent(QMouseEvent* event) {
    emitMouse(event, &SuperGraph::MouseDown, buttonCode(event->button()));
}

void SuperGraph::mouseReleaseEvent(QMouseEvent* event) {
    emitMouse(event, &SuperGraph::MouseUp, buttonCode(event->button()));
}

void SuperGraph::mouseMoveEvent(QMouseEvent* event) {
    emitMouse(event, &SuperGraph::MouseMove, buttonCode(event->buttons()));
}
