#pragma once

#include "forms/WindowFit.h"

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>

class QWidget;

// Resizes a window without a frame by dragging its edges, with any window manager or none.
class EdgeResize : public QObject {
    Q_OBJECT

public:
    explicit EdgeResize(QObject* parent = nullptr) : QObject(parent) {}

    static constexpr int Margin = 5; // pixels from an edge that grip it
    // The same floor as a stored size gets at start.
    static constexpr QSize MinimumSize = WindowFit::MinimumSize;

    // The edges of window under a point in the window's coordinates.
    static Qt::Edges edgesAt(const QWidget* window, QPoint pos);
    static Qt::CursorShape cursorFor(Qt::Edges edges);
    // The geometry after moving the gripped edges by delta.
    static QRect resized(QRect start, Qt::Edges edges, QPoint delta);

    void begin(QWidget* window, QPoint globalPos, Qt::Edges edges);
    bool active() const { return !m_window.isNull(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void end();

    QPointer<QWidget> m_window;
    QPoint m_start;
    QRect m_startGeometry;
    Qt::Edges m_edges;
};
