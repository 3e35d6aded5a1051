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
    m_sentIndex = TrayIcons::Idle;
    m_sentTip = QStringLiteral("Wire Tach");
    m_icon.Add(TrayPic[m_sentIndex], m_sentTip);
    m_added = true;
}

void TrayFeedback::remove() {
    m_added = false;
    m_sentIndex = -1;
    m_icon.Delete();
}

QString TrayFeedback::tip() const {
    QString text = tr("In: %1  Out: %2").arg(TipIn, TipOut);
    if (!Followed.isEmpty())
        text += QLatin1Char('\n') + Followed;
    if (!Usage.isEmpty())
        text += QLatin1Char('\n') + Usage;
    // The cut takes the end of the text, so the usage line is lost before the rates.
    return text.left(NotifyIcon::MaxTipLength);
}

void TrayFeedback::setRate(QString& part, ShownValue& shown, float kb, bool useBits) {
    // Compares what would be displayed, not the raw average, so a change too small to show formats
    // nothing.
    const ShownValue now = useBits ? BitRateShown(kb) : AmountShown(kb);
    if (now == shown)
        return;
    shown = now;
    part =
        useBits ? FormatBitRate(kb, true, {}) : FormatAmount(kb, true, {}) + QStringLiteral("/s");
}

void TrayFeedback::show(const TickFigures& f, const AppSettings& s) {
    // The tick the meter runs anyway looks after the icon too: no timer of its own.
    if (m_added)
        m_icon.KeepInShell();
    if (s.ShowAvrOut)
        setRate(TipOut, m_shownOut, f.AvgOut, s.UseBits);
    if (s.ShowAvrIn)
        setRate(TipIn, m_shownIn, f.AvgIn, s.UseBits);
    Followed = f.Followed;
    // Most ticks change no part of the tip: it is made again only when one did.
    if (!m_made || TipIn != m_made->in || TipOut != m_made->out || Followed != m_made->followed ||
        Usage != m_made->usage)
        m_made = MadeTip{TipIn, TipOut, Followed, Usage, tip()};
    send(TrayIcons::indexFor(f.InActive, f.OutActive), m_made->text);
}

void TrayFeedback::send(int index, const QString& text) {
    // Sending what the icon already shows would only repaint it, on every tick.
    if (index == m_sentIndex && text == m_sentTip)
        return;
    m_sentIndex = index;
    m_sentTip = text;
    m_icon.Modify(TrayPic[index], text);
}
