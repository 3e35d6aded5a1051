/*
 * On each tick, show() refreshes the tooltip's parts, joins them again if one differs, then passes
 * the label and the image to the notification icon. Each stage keeps its last result and stops
 * early when nothing changed, so steady rates cost little. Usage is the one tooltip part that
 * show() reads without setting it.
 */
#include "tray/TrayFeedback.h"

#include "monitor/FormatAmount.h"
#include "monitor/TrayIcons.h"
#include "platform/NotifyIcon.h"
#include "platform/OleColor.h"
#include "settings/AppSettings.h"
#include "tray/TrayLabelText.h"
#include "tray/TrayRateText.h"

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
    // Without this, a label equal to the last one would not be sent after the icon is added again.
    m_sentLabel.reset();
    m_icon.Delete();
}

QString TrayFeedback::tip() const {
    QString text = tr("In: %1  Out: %2").arg(TipIn, TipOut);
    if (!Followed.isEmpty())
        text += QLatin1Char('\n') + Followed;
    if (!Usage.isEmpty())
        text += QLatin1Char('\n') + Usage;
    // The cut is at the end, so an overlong tip loses its last line before the rates.
    return text.left(NotifyIcon::MaxTipLength);
}

void TrayFeedback::setRate(QString& part, ShownValue& shown, float kb, bool useBits) {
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
    sendLabel(f, s);
    // RatesShown lies outside TrayPic's indices 0 to 3, so switching between rates and activity
    // pictures changes the index, and send() replaces the image even when the tip is the same.
    if (s.TrayRates == 1) {
        // m_rateIcon is passed by reference, so send() sees the icon rateIconChanged() has just
        // drawn, in whatever order the arguments are evaluated.
        send(RatesShown, m_rateIcon, m_made->text, rateIconChanged(f, s));
        return;
    }
    const int index = TrayIcons::indexFor(f.InActive, f.OutActive);
    send(index, TrayPic[index], m_made->text, false);
}

bool TrayFeedback::rateIconChanged(const TickFigures& f, const AppSettings& s) {
    const TrayRateImage::Line down{TrayRateText(f.RateIn, s.UseBits), OleColor::toQColor(s.InColor),
                                   OleColor::toQColor(s.LabelBackColorIn)};
    const TrayRateImage::Line up{TrayRateText(f.RateOut, s.UseBits), OleColor::toQColor(s.OutColor),
                                 OleColor::toQColor(s.LabelBackColorOut)};
    // The null check forces the first drawing, when m_down and m_up describe no icon yet.
    if (!m_rateIcon.isNull() && down == m_down && up == m_up)
        return false;
    if (!m_rateImage)
        m_rateImage.emplace();
    m_down = down;
    m_up = up;
    m_rateIcon = m_rateImage->icon(down, up);
    return true;
}

void TrayFeedback::sendLabel(const TickFigures& f, const AppSettings& s) {
    // Stays a pair of empty texts while TrayLabel is off. An unset m_sentLabel equals no pair, so
    // even the empty label is sent once, on the first tick and again after remove().
    std::pair<QString, QString> label;
    if (s.TrayLabel) {
        // An empty guide marks the first use; m_guideBits starts as false and could not tell that
        // from a guide made for bytes.
        if (m_guide.isEmpty() || s.UseBits != m_guideBits) {
            m_guide = TrayLabelGuide(s.UseBits);
            m_guideBits = s.UseBits;
        }
        label = {TrayLabelText(f.RateIn, f.RateOut, s.UseBits), m_guide};
    }
    // A panel told the same label again would only redraw it.
    if (m_sentLabel == label)
        return;
    m_sentLabel = label;
    m_icon.setLabel(label.first, label.second);
}

void TrayFeedback::send(int index, const QIcon& image, const QString& text, bool redrawn) {
    // Sending what the icon already shows would only repaint it, on every tick.
    if (!redrawn && index == m_sentIndex && text == m_sentTip)
        return;
    m_sentIndex = index;
    m_sentTip = text;
    m_icon.Modify(image, text);
}
