#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>

class QWidget;

// Moves a window without a title bar while the mouse buttons that were down at the press stay
// down, following the cursor's movement. Driven by the mouse events themselves: the sampling
// and everything else go on during the drag. The cursor positions used are kept within the
// screen, so the window cannot be carried off it.
class DragForm : public QObject {
    Q_OBJECT

public:
    explicit DragForm(QObject* parent = nullptr) : QObject(parent) {}

    // Starts a move of window from the cursor at globalPos with the buttons held in mask.
    void begin(QWidget* window, QPoint globalPos, Qt::MouseButtons mask);
    bool active() const { return !m_window.isNull(); }

Q_SIGNALS:
    // The buttons were let go; moved tells a drag from a plain click.
    void ended(bool moved);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPoint confined(QPoint p) const;
    void follow(QPoint globalPos);
    void end();

    QPointer<QWidget> m_window;
    QPoint m_previous;
    QRect m_screen;
    Qt::MouseButtons m_mask;
    bool m_moved = false;
};
