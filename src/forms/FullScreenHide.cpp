/*
 * Hides a window while the probe reports a full screen at the window's place, and shows it again
 * afterwards. A timer drives look(), which passes the probe's answer to the rule; apply() then
 * brings the window in line with the rule. m_hiding marks a hide made here, and apply() undoes
 * only such a hide.
 */
#include "forms/FullScreenHide.h"

#include "platform/FullScreenProbe.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

FullScreenHide::FullScreenHide(QWidget& window, FullScreenProbe* probe, QObject* parent)
    : QObject(parent), m_window(window), m_probe(probe) {
    m_timer.setInterval(IntervalMs);
    connect(&m_timer, &QTimer::timeout, this, &FullScreenHide::look);
}

void FullScreenHide::setEnabled(bool on) {
    if (!m_probe || on == m_timer.isActive())
        return;
    if (on) {
        m_timer.start();
        look();
        return;
    }
    m_timer.stop();
    // With the timer stopped no later look would clear the rule, so a window hidden here is
    // brought back now.
    m_rule.fullScreen(false);
    apply();
}

void FullScreenHide::userShows(bool shown) {
    m_rule.userShows(shown);
    m_hiding = false;
}

void FullScreenHide::look() {
    if (m_window.isVisible())
        m_place = m_window.geometry();
    m_rule.fullScreen(m_probe->fullScreenAt(nativeCentre()));
    apply();
}

QPoint FullScreenHide::nativeCentre() const {
    const QRect place = m_place.isValid() ? m_place : m_window.geometry();
    const QPoint centre = place.center();
    const QScreen* screen = QGuiApplication::screenAt(centre);
    if (!screen)
        screen = m_window.screen();
    if (!screen)
        return centre;
    // Qt keeps a screen's origin in native pixels and scales what lies within it.
    const QPoint origin = screen->geometry().topLeft();
    // With origin (1920, 0), ratio 2 and centre (2420, 300) this gives (2920, 600).
    return origin + (centre - origin) * screen->devicePixelRatio();
}

void FullScreenHide::apply() {
    const bool shown = m_rule.shown();
    if (!shown && m_window.isVisible()) {
        m_place = m_window.geometry();
        m_hiding = true;
        m_window.hide();
    } else if (shown && m_hiding) {
        m_hiding = false;
        if (m_place.isValid())
            m_window.setGeometry(m_place);
        m_window.show();
    }
}
