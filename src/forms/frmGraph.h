#pragma once

#include "apps/AppsSampler.h"
#include "forms/OptionsHost.h"
#include "monitor/TickFigures.h"

#include <QPointer>
#include <QWidget>
#include <functional>
#include <optional>

class CaptionStrip;
class CompositorOpacity;
class DesktopEntrySource;
class DragForm;
class EdgeResize;
class FullScreenHide;
class FullScreenProbe;
class InstanceActivation;
class InstanceGuard;
class ModWiretach;
class NotifyIcon;
class SuperGraph;
class TrafficMonitor;
class TrayFeedback;
class TrayMenu;
class SaveFileDialog;
class UrlOpener;
class UsageRecorder;
class frmApps;
class frmOptions;
class frmUsage;

// The main window: a frameless meter with the graph on top and the upload and download strips
// below. It starts the tick, applies the settings, lays itself out and forwards the mouse.
class frmGraph : public QWidget, public OptionsHost {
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
        // The connections of programs and the desktop's names for them; without the first the
        // Applications item is off.
        AppsSampler* apps = nullptr;
        DesktopEntrySource* desktop = nullptr;
        // Who is full screen; without it the window never hides for a full-screen program.
        FullScreenProbe* fullScreen = nullptr;
        // The compositor's opacity where the toolkit's does nothing (sway); else none.
        CompositorOpacity* opacity = nullptr;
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

    // The menu's commands that concern the window and the program.
    void mnuRestore_Click();
    void mnuExit_Click();
    void mnuOptions_Click();
    void mnuUsage_Click();
    void mnuApps_Click();
    // A mouse press on the graph or a strip: 1 drags the window, 2 hides it (or, with no tray
    // to bring it back, opens the menu there).
    void contentMouseDown(short button, QPoint globalPos);

    // OptionsHost
    QRectF mainWindowTwips() const override;
    void adapterChanged() override;
    void endProgram() override;
    bool trayAvailable() const override;
    bool fullScreenKnown() const override;

    // "Let clicks pass through" from the tray menu: stored and applied at once.
    void setClickThrough(bool on);

    SuperGraph* Graph = nullptr;
    CaptionStrip* picOut = nullptr;
    CaptionStrip* picIn = nullptr;
    QWidget* picStatus = nullptr;
    TrafficMonitor* monitor() const { return m_monitor; }
    TrayMenu* menu() const { return m_menu; }
    frmOptions* options() const;
    frmUsage* usageWindow() const;
    frmApps* appsWindow() const;

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Runs the steps of start-up or configuration in order; false when the program is ending.
    bool runSteps(const QList<std::function<void()>>& steps);
    void buildContent();
    void placeTwips(double left, double top, double width, double height);
    // The strips say that no adapter is measured, and a click opens the options.
    void showNoAdapter(bool missing);
    void showFigures(const TickFigures& figures);
    // The strips show the last tick's figures.
    void writeStrips();
    // Opacity, clicks and full-screen hiding as the settings say.
    void applyWindowWays();
    // The compositor gives each mapping of the window a container of its own: told again on
    // every show.
    void applyCompositorOpacity();
    void applyClickThrough(bool on);

    Services m_s;
    TrafficMonitor* m_monitor = nullptr;
    TrayMenu* m_menu = nullptr;
    TrayFeedback* m_trayFeedback = nullptr;
    DragForm* m_drag = nullptr;
    EdgeResize* m_resize = nullptr;
    FullScreenHide* m_fullScreenHide = nullptr;
    QPointer<frmOptions> m_options;
    QPointer<frmUsage> m_usage;
    QPointer<frmApps> m_apps;
    bool m_ending = false;
    bool m_noAdapter = false;
    std::optional<TickFigures> m_figures; // the last tick's, for strips written when shown
};
