#pragma once

#include <QObject>
#include <QString>

class ModWiretach;
class NotifyIcon;
class QAction;
class QMenu;
class QWidget;
class TrafficMonitor;
class UrlOpener;

// The notification icon's menu. It carries out the commands that leave the window alone (help,
// About, the totals) and asks the window for the rest through its signals. The tray shows it;
// without a tray the window pops it up.
class TrayMenu : public QObject {
    Q_OBJECT
public:
    struct Services {
        ModWiretach& mod;
        NotifyIcon& tray;
        UrlOpener& opener;
        TrafficMonitor& monitor;
        QString helpFile; // the help file's full path
        bool usageAvailable = false;
        bool appsAvailable = false; // the system tells programs' connections apart
    };
    TrayMenu(Services services, QWidget* parent);

    // The totals mode's check mark; Reset Totals is greyed while the session totals show.
    void showTotalsMode(bool session);
    // The check mark of "Let clicks pass through": the way back to a window that takes no clicks.
    void showClickThrough(bool on);

    void mnuHelp_Click();
    void mnuAbout_Click();
    void mnuReset_Click();
    void mnuUseWindowsTotals_Click();

    QMenu* mnuFile = nullptr;
    QAction* mnuRestore = nullptr;
    QAction* mnuExit = nullptr;
    QAction* mnuHelp = nullptr;
    QAction* mnuOptions = nullptr;
    QAction* mnuReset = nullptr;
    QAction* mnuUseWindowsTotals = nullptr;
    QAction* mnuUsage = nullptr;
    QAction* mnuApps = nullptr;
    QAction* mnuClickThrough = nullptr;
    QAction* mnuAbout = nullptr;

Q_SIGNALS:
    void restoreRequested();
    void exitRequested();
    void optionsRequested();
    void usageRequested();
    void appsRequested();
    void clickThroughRequested(bool on);

private:
    Services m_s;
};
