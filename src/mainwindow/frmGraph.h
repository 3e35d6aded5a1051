#pragma once

#include "monitor/GraphFeed.h"
#include "monitor/TickFigures.h"
#include "settings/OptionsHost.h"

#include <QPointer>
#include <QWidget>
#include <functional>
#include <optional>

class CaptionStrip;
class DragForm;
class EdgeResize;
class InstanceActivation;
class InstanceGuard;
class ModWiretach;
class NotifyIcon;
class QAction;
class QMenu;
class SuperGraph;
class TrafficMonitor;
class TrayFeedback;
class SaveFileDialog;
class UrlOpener;
class UsageRecorder;
class frmOptions;
class frmUsage;

// The main window: a frameless meter with the graph on top and the upload and download strips
// below, and the notification icon with its menu.
class frmGraph : public QWidget, public OptionsHost, public GraphFeed {
    Q_OBJECT

public:
    struct Services {
        ModWiretach& mod;
        NotifyIcon& tray;
        InstanceGuard& instance;
        InstanceActivation& activation; // a second start shows this copy's window
        UrlOpener& opener;
        QString helpFile; // the help file's full path
        // The usage history and where its export is saved; without them the menu item is off.
        UsageRecorder* usage = nullptr;
        SaveFileDialog* saveDialog = nullptr;
    };

    explicit frmGraph(Services services);
    ~frmGraph() override;

    // Start-up; false when the program must end now (another copy runs).
    bool Form_Load();
    void ApplySettings() override;
    // The layout pass.
    void Form_Resize();
    // Saves the geometry and hides the window; the program goes on in the tray.
    void Form_Unload();
    // Writes the window's place and size to the settings.
    void saveGeometry();

    void mnuRestore_Click();
    void mnuExit_Click();
    void mnuHelp_Click();
    void mnuOptions_Click();
    void mnuReset_Click();
    void mnuUseWindowsTotals_Click();
    void mnuUsage_Click();
    void mnuAbout_Click();
    // A mouse press on the graph or a strip: 1 drags the window, 2 hides it (or, with no tray
    // to bring it back, opens the menu there).
    void contentMouseDown(short button, QPoint globalPos);

    // OptionsHost
    QRectF mainWindowTwips() const override;
    void adapterChanged() override;
    void endProgram() override;

    // GraphFeed
    double graphWidthPixels() const override;
    void setValue2(double value) override;
    void setValue1(double value) override;
    void setMax(qint32 value) override;
    void setGridSize(qint16 value) override;

    SuperGraph* Graph = nullptr;
    CaptionStrip* picOut = nullptr;
    CaptionStrip* picIn = nullptr;
    QWidget* picStatus = nullptr;
    QMenu* mnuFile = nullptr;
    QAction* mnuRestore = nullptr;
    QAction* mnuExit = nullptr;
    QAction* mnuHelp = nullptr;
    QAction* mnuOptions = nullptr;
    QAction* mnuReset = nullptr;
    QAction* mnuUseWindowsTotals = nullptr;
    QAction* mnuUsage = nullptr;
    QAction* mnuAbout = nullptr;
    TrafficMonitor* monitor() const { return m_monitor; }
    frmOptions* options() const;
    frmUsage* usageWindow() const;

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Runs the steps of start-up or configuration in order; false when the program is ending.
    bool runSteps(const QList<std::function<void()>>& steps);
    void buildMenu();
    void buildContent();
    void placeTwips(double left, double top, double width, double height);
    // The strips say that no adapter is measured, and a click opens the options.
    void showNoAdapter(bool missing);
    void showFigures(const TickFigures& figures);
    // The strips show the last tick's figures.
    void writeStrips();
    bool trayAvailable() const;

    Services m_s;
    TrafficMonitor* m_monitor = nullptr;
    TrayFeedback* m_trayFeedback = nullptr;
    DragForm* m_drag = nullptr;
    EdgeResize* m_resize = nullptr;
    QPointer<frmOptions> m_options;
    QPointer<frmUsage> m_usage;
    bool m_ending = false;
    bool m_noAdapter = false;
    std::optional<TickFigures> m_figures; // the last tick's, for strips written when shown
};
