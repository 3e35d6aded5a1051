/*
 * Resizes a window by working out its geometry from the cursor's whole way since the press.
 * edgesAt tells which edges a point grips, and begin takes these edges and notes the starting
 * cursor and geometry. From then on an application-wide event filter applies resized to each mouse
 * move or release that reaches a widget, until the left button is up.
 */
#include "forms/EdgeResize.h"

#include "platform/WindowSystem.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

Qt::Edges EdgeResize::edgesAt(const QWidget* window, QPoint pos) {
    // In a window 200 pixels wide, x from 0 to 4 grips the left edge and 195 to 199 the right one.
    // A corner gives two edges.
    Qt::Edges edges;
    if (pos.x() < Margin)
        edges |= Qt::LeftEdge;
    if (pos.x() >= window->width() - Margin)
        edges |= Qt::RightEdge;
    if (pos.y() < Margin)
        edges |= Qt::TopEdge;
    if (pos.y() >= window->height() - Margin)
        edges |= Qt::BottomEdge;
    return edges;
}

Qt::CursorShape EdgeResize::cursorFor(Qt::Edges edges) {
    const bool horizontal = edges & (Qt::LeftEdge | Qt::RightEdge);
    const bool vertical = edges & (Qt::TopEdge | Qt::BottomEdge);
    if (horizontal && vertical) {
        const bool falling = (edges & Qt::LeftEdge) == bool(edges & Qt::TopEdge);
        return falling ? Qt::SizeFDiagCursor : Qt::SizeBDiagCursor;
    }
    if (horizontal)
        return Qt::SizeHorCursor;
    return vertical ? Qt::SizeVerCursor : Qt::ArrowCursor;
}

QRect EdgeResize::resized(QRect g, Qt::Edges edges, QPoint d) {
    // The opposite edge stays put and stops the gripped one at the minimum size. QRect's right()
    // is left + width - 1, hence the 1: with right at 299 and a minimum width of 100, left goes no
    // further than 200.
    if (edges & Qt::LeftEdge)
        g.setLeft(std::min(g.left() + d.x(), g.right() + 1 - MinimumSize.width()));
    if (edges & Qt::RightEdge)
        g.setRight(std::max(g.right() + d.x(), g.left() - 1 + MinimumSize.width()));
    if (edges & Qt::TopEdge)
        g.setTop(std::min(g.top() + d.y(), g.bottom() + 1 - MinimumSize.height()));
    if (edges & Qt::BottomEdge)
        g.setBottom(std::max(g.bottom() + d.y(), g.top() - 1 + MinimumSize.height()));
    return g;
}

void EdgeResize::begin(QWidget* window, QPoint globalPos, Qt::Edges edges) {
    if (!window || !edges)
        return;
    // On Wayland only the compositor can move an edge it does not report.
    if (!WindowSystem::placesWindows() && window->windowHandle() &&
        window->windowHandle()->startSystemResize(edges))
        return;
    m_window = window;
    m_start = globalPos;
    // Kept for the whole drag: each step starts from here and not from the last size, so a cursor
    // that went past the minimum and comes back meets the edge where it gripped it.
    m_startGeometry = window->geometry();
    m_edges = edges;
    qApp->installEventFilter(this);
}

void EdgeResize::end() {
    qApp->removeEventFilter(this);
    m_window.clear();
}

bool EdgeResize::eventFilter(QObject* watched, QEvent* event) {
    if (!m_window || !watched->isWidgetType())
        return false;
    if (event->type() != QEvent::MouseMove && event->type() != QEvent::MouseButtonRelease)
        return false;
    auto* me = static_cast<QMouseEvent*>(event);
    // A release is applied like a move, before end() clears the window.
    m_window->setGeometry(
        resized(m_startGeometry, m_edges, me->globalPosition().toPoint() - m_start));
    if (!(me->buttons() & Qt::LeftButton))
        end();
    // Moves are kept from the widgets; the release goes on to the one that got the press.
    return event->type() == QEvent::MouseMove;
}
