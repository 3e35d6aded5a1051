#pragma once

#include "forms/FullScreenRule.h"

#include <QObject>
#include <QRect>
#include <QTimer>

class FullScreenProbe;
class QWidget;

// Hides the window while a program is full screen on its screen and brings it back, where it
// was, within a second after. Looks twice a second, only while switched on; the window tells it
// of the user's own hides and shows.
class FullScreenHide : public QObject {
    Q_OBJECT

public:
    static constexpr int IntervalMs = 500;

    // Without a probe (the window system does not say) it never hides anything.
    FullScreenHide(QWidget& window, FullScreenProbe* probe, QObject* parent = nullptr);

    bool available() const { return m_probe != nullptr; }
    void setEnabled(bool on);
    void userShows(bool shown);
    // Hidden now for a full-screen program.
    bool hiding() const { return m_hiding; }

private:
    void look();
    // The centre of the window's place, in the window system's pixels.
    QPoint nativeCentre() const;
    void apply();

    QWidget& m_window;
    FullScreenProbe* m_probe;
    FullScreenRule m_rule;
    QTimer m_timer;
    QRect m_place; // where the window was when it was last seen
    bool m_hiding = false;
};
