/*
 * Keeps a window-system copy of the owner's picture and shows it in a child view. Changes reach
 * the screen in two steps: scroll() or upload() alters the copy, present() shows an area of it.
 * Without a copy these calls do nothing.
 */
#include "platform/PictureOutput.h"

#include "platform/PictureView.h"
#include "platform/SystemScrollingPicture.h"

#include <QImage>
#include <QWidget>

PictureOutput::PictureOutput() {
    if (systemScrollsPictures())
        m_factory = makeSystemScrollingPicture;
}

PictureOutput::~PictureOutput() {
    // Before the copy goes, so that no expose reaches it.
    delete m_view;
}

void PictureOutput::showOver(QWidget& owner, const QRect& area, const QImage& picture) {
    if (m_view || !m_factory)
        return;
    m_picture = &picture;
    m_view = new PictureView(&owner, [this](const QRect& exposed) { present(exposed); });
    m_view->setGeometry(area);
    remake();
    if (!m_copy) {
        // Nothing to keep the copy in: the owner paints through Qt from now on.
        delete m_view;
        m_view = nullptr;
        // With the factory gone, offered() turns false and later calls of showOver() return at
        // once, until setFactory() supplies another.
        m_factory = nullptr;
        return;
    }
    // Connected only after the first copy is made, so a change of window id during that step does
    // not start remake() a second time.
    QObject::connect(m_view, &PictureView::windowChanged, m_view, [this] { remake(); });
    m_view->show();
}

void PictureOutput::remake() {
    // The old copy is released before the factory runs, so two copies never exist for the view at
    // once.
    m_copy.reset();
    m_copy = m_factory(*m_view);
    sendWhole();
}

void PictureOutput::sendWhole() {
    if (!m_copy)
        return;
    m_copy->resize(m_picture->size());
    m_copy->upload(*m_picture, m_picture->rect());
}

void PictureOutput::setArea(const QRect& area) {
    if (!m_view)
        return;
    m_view->setGeometry(area);
    sendWhole();
    present(m_picture->rect());
}

void PictureOutput::scroll(int columns) {
    if (m_copy)
        m_copy->scroll(columns);
}

void PictureOutput::upload(const QRect& area) {
    if (m_copy)
        m_copy->upload(*m_picture, area);
}

void PictureOutput::present(const QRect& area) {
    if (m_copy)
        m_copy->present(area);
}
