#include "monitor/TrayFeedback.h"

#include "monitor/FormatAmount.h"
#include "monitor/TrayIcons.h"
#include "platform/NotifyIcon.h"
#include "settings/AppSettings.h"

TrayFeedback::TrayFeedback(NotifyIcon& icon) : m_icon(icon) {
    for (int i = 0; i < 4; ++i)
        TrayPic[i] = TrayIcons::icon(i);
}

void TrayFeedback::add() {
    m_icon.Add(TrayPic[TrayIcons::Idle], QStringLiteral("Wire Tach"));
}

void TrayFeedback::remove() {
    m_icon.Delete();
}

QString TrayFeedback::tip() const {
    return (QStringLiteral("In: ") + TipIn + QStringLiteral("  Out: ") + TipOut)
        .left(NotifyIcon::MaxTipLength);
}

void TrayFeedback::show(const TickFigures& f, const AppSettings& s) {
    if (s.ShowAvrOut)
        TipOut = FormatAmount(f.AvgOut, true, {}) + QStringLiteral("/s");
    if (s.ShowAvrIn)
        TipIn = FormatAmount(f.AvgIn, true, {}) + QStringLiteral("/s");
    m_icon.Modify(TrayPic[TrayIcons::indexFor(f.InActive, f.OutActive)], tip());
}
