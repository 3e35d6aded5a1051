#pragma once

#include <QString>

// The in-memory copy of every persisted setting, one field per key.
struct AppSettings {
    qint32 Speed = 0;
    qint32 RefTime = 0;
    qint32 Average = 0;
    bool OnTop = false;
    // The window's see-through share in percent (20 to 100), and the ways it keeps out of the way:
    // clicks go to the window below, it hides while a program is full screen on its screen, and
    // it stays where it is.
    qint32 Opacity = 100;
    bool ClickThrough = false;
    bool HideFullScreen = false;
    bool LockPosition = false;
    bool StartMin = false;
    qint32 InColor = 0;
    qint32 OutColor = 0;
    qint32 GridColor = 0;
    qint32 GraphBackColor = 0;
    qint32 LabelBackColorIn = 0;
    qint32 LabelBackColorOut = 0;
    bool ShowCurrIn = false;
    bool ShowMaxIn = false;
    bool ShowAvrIn = false;
    bool ShowTotIn = false;
    bool ShowCurrOut = false;
    bool ShowMaxOut = false;
    bool ShowAvrOut = false;
    bool ShowTotOut = false;
    bool ShowGraph = false;
    bool ShowGraphIn = false;
    bool ShowGraphOut = false;
    QString InterfaceDescription;
    // Follow the interface of the default route; InterfaceDescription is the last one followed.
    bool Automatic = false;
    bool UseBars = false;
    qint32 Left = 0;
    qint32 Top = 0;
    qint32 Width = 0;
    qint32 Height = 0;
    bool UseWindowsTotals = false;
    // Rates (not totals) in bits per second with decimal units.
    bool UseBits = false;
    // What the tray icon shows: 0 the activity pictures, 1 the current rates as text.
    qint32 TrayRates = 0;
    // The current rates as a label beside the tray icon, where the panel shows labels.
    bool TrayLabel = true;
    // A monthly data limit in MB (1 MB = 1024 KB), 0 for none, and the day its month starts.
    qint32 UsageLimitMB = 0;
    qint32 UsageLimitDay = 1;
    // 1: what each program moves is kept in the usage history; 0: nothing of the programs' is
    // read while the Applications window is closed.
    qint32 ProgramHistory = 1;
    // The share of the monthly limit already announced, and for which month: "2026-12-01 90".
    QString LimitAnnounced;
};

namespace SettingsKeys {
inline const QString App = QStringLiteral("Wiretach2");
inline const QString Settings = QStringLiteral("Settings");
inline const QString Adapter = QStringLiteral("Adapter");
} // namespace SettingsKeys
