/*
 * Moves a window by watching the whole application's mouse events from begin until the held
 * buttons are up. Each event's cursor position is confined to the screen noted at the start, and
 * the window moves by the difference from the previous one. When the window system takes the move
 * over, the filter is not installed and active() stays false.
 */
#include "forms/DragForm.h"

#include "platform/WindowSystem.h"

#include <QApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

void DragForm::begin(QWidget* window, QPoint globalPos, Qt::MouseButtons mask) {
    if (!window || !mask)
        return;
    // A drag still going on is closed first, with its own ended signal.
    end();
    // A Wayland client cannot move itself: the compositor moves it with the pointer.
    if (!WindowSystem::placesWindows() && window->windowHandle() &&
        window->windowHandle()->startSystemMove())
        return;
    m_window = window;
    m_mask = mask;
    m_moved = false;
    const QScreen* screen = window->screen();
    m_screen = screen ? screen->geometry() : QRect();
    m_previous = confined(globalPos);
    qApp->installEventFilter(this);
}

QPoint DragForm::confined(QPoint p) const {
    if (!m_screen.isValid())
        return p;
    return QPoint(std::clamp(p.x(), m_screen.left(), m_screen.right()),
                  std::clamp(p.y(), m_screen.top(), m_screen.bottom()));
}

void DragForm::follow(QPoint globalPos) {
    const QPoint cursor = confined(globalPos);
    // A cursor that has not moved leaves m_moved false, which makes the press a plain click.
    if (cursor == m_previous)
        return;
    // On a screen with x from 0 to 1919, a cursor going from 1900 to 2000 moves the window by 19,
    // and it rests until the cursor is back below 1919.
    m_window->move(m_window->pos() + (cursor - m_previous));
    m_previous = cursor;
    m_moved = true;
}

void DragForm::end() {
    qApp->removeEventFilter(this);
    // Noted before the window is cleared, so that ending twice emits once. The signal comes last,
    // when a slot may already begin a new drag.
    const bool wasActive = !m_window.isNull();
    m_window.clear();
    m_mask = {};
    if (wasActive)
        Q_EMIT ended(m_moved);
}

bool DragForm::eventFilter(QObject* watched, QEvent* event) {
    if (!m_window)
        return QObject::eventFilter(watched, event);
    // Only the widgets' own events: a window receives each mouse event once.
    if (!watched->isWidgetType())
        return false;
    switch (event->type()) {
    case QEvent::MouseMove: {
        auto* me = static_cast<QMouseEvent*>(event);
        // The buttons went up without a release seen here: the drag ends and this movement is not
        // applied.
        if (!(me->buttons() & m_mask)) {
            end();
            return false;
        }
        follow(me->globalPosition().toPoint());
        return true;
    }
    case QEvent::MouseButtonRelease: {
        auto* me = static_cast<QMouseEvent*>(event);
        follow(me->globalPosition().toPoint());
        // With two buttons in the mask, the drag lasts until both are up.
        if (!(me->buttons() & m_mask))
            end();
        return false;
    }
    default:
        return false;
    }
}
