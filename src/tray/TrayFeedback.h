#pragma once

#include "monitor/FormatAmount.h"
#include "monitor/TickFigures.h"
#include "tray/TrayRateImage.h"

#include <QCoreApplication>
#include <QIcon>
#include <QString>
#include <optional>
#include <utility>

struct AppSettings;
class NotifyIcon;

// The notification icon's share of a tick: the image by the activity, or the current rates as
// text when TrayRates asks for them, and the tooltip with the average rates, sent through Modify;
// the current rates as the label beside the icon while TrayLabel asks for it, sent only when its
// text changes; and, while the icon is added, a look each tick that the shell still has it.
class TrayFeedback {
    Q_DECLARE_TR_FUNCTIONS(TrayFeedback)

public:
    explicit TrayFeedback(NotifyIcon& icon);

    // At start-up: the idle image and "Wire Tach".
    void add();
    void show(const TickFigures& figures, const AppSettings& settings);
    void remove();

    QString tip() const;

    // The download and upload parts of the tooltip; a part whose average line is off keeps
    // its last text.
    QString TipIn;
    QString TipOut;
    // The interface Automatic follows, on a line of its own; empty otherwise.
    QString Followed;
    // The month's use against the monthly limit and its forecast, on the last line; empty
    // without a limit. Shown from the next tick on.
    QString Usage;

private:
    // What m_sentIndex holds while the icon shows the rates.
    static constexpr int RatesShown = 4;
    // Draws the rate icon again when one of its texts or colours changed, and says so.
    bool rateIconChanged(const TickFigures& figures, const AppSettings& settings);
    // Sends the label (empty while TrayLabel is off) when it or its guide changed.
    void sendLabel(const TickFigures& figures, const AppSettings& settings);
    // Sends unless the icon shows this already; a redrawn image always goes.
    void send(int index, const QIcon& image, const QString& tip, bool redrawn);
    // Sets a part of the tooltip from an average, made only when what it shows changed.
    void setRate(QString& part, ShownValue& shown, float kb, bool useBits);

    NotifyIcon& m_icon;
    // Between add() and remove().
    bool m_added = false;
    QIcon TrayPic[4];
    // What the icon shows now; -1: nothing known.
    int m_sentIndex = -1;
    QString m_sentTip;
    // What TipIn and TipOut show.
    ShownValue m_shownIn;
    ShownValue m_shownOut;
    // The tooltip made last, and the parts it was made of.
    struct MadeTip {
        QString in, out, followed, usage, text;
    };
    std::optional<MadeTip> m_made;
    // Made on the first tick that shows the rates: it measures its fonts once.
    std::optional<TrayRateImage> m_rateImage;
    TrayRateImage::Line m_down, m_up;
    QIcon m_rateIcon;
    // The label and guide sent last; none sent yet.
    std::optional<std::pair<QString, QString>> m_sentLabel;
    // The guide of the units it was made for, made again only when they change.
    QString m_guide;
    bool m_guideBits = false;
};
