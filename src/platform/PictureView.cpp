#include "platform/PictureView.h"

#include <QPaintEvent>

PictureView::PictureView(QWidget* parent, std::function<void(const QRect&)> exposed)
    : QWidget(parent), m_exposed(std::move(exposed)) {
    setAttribute(Qt::WA_DontCreateNativeAncestors);
    setAttribute(Qt::WA_NativeWindow);
    setAttribute(Qt::WA_PaintOnScreen);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    // Clicks and moves go to the graph beneath, as if this window were not there.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void PictureView::paintEvent(QPaintEvent* event) {
    m_exposed(event->rect());
}

bool PictureView::event(QEvent* event) {
    if (event->type() == QEvent::WinIdChange)
        Q_EMIT windowChanged();
    return QWidget::event(event);
}
