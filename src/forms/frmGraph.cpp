#include "forms/frmGraph.h"

#include "app/InstanceActivation.h"
#include "app/InstanceGuard.h"
#include "app/ModWiretach.h"
#include "forms/DragForm.h"
#include "forms/EdgeResize.h"
#include "forms/FullScreenHide.h"
#include "forms/StepRunner.h"
#include "forms/TrayMenu.h"
#include "forms/WindowFit.h"
#include "forms/WindowLayout.h"
#include "forms/frmApps.h"
#include "forms/frmOptions.h"
#include "forms/frmUsage.h"
#include "graph/GraphFormData.h"
#include "graph/SuperGraph.h"
#include "monitor/CaptionStrip.h"
#include "monitor/TrafficMonitor.h"
#include "platform/Autostart.h"
#include "platform/CompositorOpacity.h"
#include "platform/MessageBoxes.h"
#include "platform/NotifyIcon.h"
#include "platform/OleColor.h"
#include "platform/Twips.h"
#include "platform/WindowSystem.h"
#include "settings/LoadSettings.h"
#include "settings/SaveWindowGeometry.h"
#include "settings/SettingText.h"
#include "settings/SettingsTable.h"
#include "tray/TrayFeedback.h"
#include "usage/UsageRecorder.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <QShortcut>

namespace {

// The macro only marks the text for translation. tr(kHideTip) in buildContent translates it, so
// the context here must stay the class name.
const char* const kHideTip = QT_TRANSLATE_NOOP("frmGraph", "Right-click to hide");

// The window's flags with clicks passing through or not; the placement's own stay.
Qt::WindowFlags withClickThrough(Qt::WindowFlags flags, bool on) {
    flags &= ~WindowSystem::clickThroughFlags();
    return flags | WindowSystem::placementFlags() |
           (on ? WindowSystem::clickThroughFlags() : Qt::WindowFlags());
}

// Counts a strip's figures for the layout. With only the current and total figures on, 1 + 0 + 0 +
// 1 = 2; at font size 7 the strip is then 7 × 25 × 3 + 50 = 575 twips high.
int shownFigures(bool a, bool b, bool c, bool d) {
    return int(a) + int(b) + int(c) + int(d);
}

// Every screen's area without panels, as they are now (screens come and go).
WindowFit::Screens availableScreens() {
    WindowFit::Screens screens;
    const QList<QScreen*> all = QGuiApplication::screens();
    for (const QScreen* screen : all) {
        // The size is read before the append below, so it is the index the primary screen is about
        // to get.
        if (screen == QGuiApplication::primaryScreen())
            screens.primary = int(screens.available.size());
        screens.available << screen->availableGeometry();
    }
    return screens;
}

} // namespace

frmGraph::frmGraph(Services services) : QWidget(nullptr), m_s(services) {
    setObjectName("frmGraph");
    setWindowTitle(MessageBoxes::programTitle());
    // No title bar and no taskbar entry: the tray icon stands for the program.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | WindowSystem::placementFlags());
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAutoFillBackground(true);
    setMouseTracking(true);
    m_drag = new DragForm(this);
    m_resize = new EdgeResize(this);
    m_fullScreenHide = new FullScreenHide(*this, m_s.fullScreen, this);
    buildContent();
    m_monitor = new TrafficMonitor(m_s.mod, *Graph, this);
    m_menu = new TrayMenu({m_s.mod, m_s.tray, m_s.opener, *m_monitor, m_s.helpFile,
                           m_s.usage && m_s.saveDialog, m_s.apps != nullptr},
                          this);
    connect(m_menu, &TrayMenu::restoreRequested, this, &frmGraph::mnuRestore_Click);
    connect(m_menu, &TrayMenu::exitRequested, this, &frmGraph::mnuExit_Click);
    connect(m_menu, &TrayMenu::optionsRequested, this, &frmGraph::mnuOptions_Click);
    connect(m_menu, &TrayMenu::usageRequested, this, &frmGraph::mnuUsage_Click);
    connect(m_menu, &TrayMenu::appsRequested, this, &frmGraph::mnuApps_Click);
    connect(m_menu, &TrayMenu::clickThroughRequested, this, &frmGraph::setClickThrough);
    m_trayFeedback = new TrayFeedback(m_s.tray);
    connect(m_monitor, &TrafficMonitor::ticked, this, &frmGraph::showFigures);
    if (AppsSampler* apps = m_s.apps)
        connect(m_monitor, &TrafficMonitor::ticked, apps,
                [apps](const TickFigures& f) { apps->news(f.DeltaIn + f.DeltaOut); });
    if (UsageRecorder* usage = m_s.usage) {
        connect(usage, &UsageRecorder::limitReached, this,
                [this](const QString& title, const QString& text) {
                    m_s.tray.showMessage(title, text);
                });
        m_trayFeedback->Usage = usage->limitLine();
        connect(usage, &UsageRecorder::limitLineChanged, this,
                [this](const QString& line) { m_trayFeedback->Usage = line; });
    }
    // Without an adapter a click on the window is the way to choose one.
    connect(m_drag, &DragForm::ended, this, [this](bool moved) {
        if (!moved && m_noAdapter)
            mnuOptions_Click();
    });
    connect(&m_s.tray, &NotifyIcon::triggered, this, &frmGraph::mnuRestore_Click);
    connect(&m_s.tray, &NotifyIcon::doubleClicked, this, &frmGraph::mnuRestore_Click);
    // The tray shows the menu itself; the window comes to the front with it, so that the menu
    // gets the keyboard.
    connect(&m_s.tray, &NotifyIcon::contextRequested, this, [this] { activateWindow(); });
    connect(&m_s.activation, &InstanceActivation::activationRequested, this,
            &frmGraph::mnuRestore_Click);
    auto* help = new QShortcut(QKeySequence::HelpContents, this);
    help->setContext(Qt::ApplicationShortcut);
    connect(help, &QShortcut::activated, m_menu, &TrayMenu::mnuHelp_Click);
}

frmOptions* frmGraph::options() const {
    return m_options.data();
}

frmUsage* frmGraph::usageWindow() const {
    return m_usage.data();
}

frmApps* frmGraph::appsWindow() const {
    return m_apps.data();
}

// The tray feedback and the usage and applications windows were created without this window as
// their parent, so Qt does not delete them with it. The applications window may be gone already,
// as it deletes itself on close.
frmGraph::~frmGraph() {
    delete m_trayFeedback;
    if (m_options)
        delete m_options;
    if (m_usage)
        delete m_usage;
    if (m_apps)
        delete m_apps;
}

void frmGraph::buildContent() {
    Graph = new SuperGraph(this);
    Graph->setObjectName("Graph");
    Graph->UserControl_ReadProperties(GraphFormData::mainWindowGraph());
    picOut = new CaptionStrip(CaptionLines::Direction::Out, this);
    picOut->setObjectName("picOut");
    picIn = new CaptionStrip(CaptionLines::Direction::In, this);
    picIn->setObjectName("picIn");
    picStatus = new QWidget(this);
    picStatus->setObjectName("picStatus");
    for (QWidget* w : {static_cast<QWidget*>(Graph), static_cast<QWidget*>(picOut),
                       static_cast<QWidget*>(picIn), picStatus}) {
        w->setToolTip(tr(kHideTip));
        w->setMouseTracking(true);
        w->installEventFilter(this);
    }
    picStatus->setFont(picIn->font());
    connect(Graph, &SuperGraph::MouseDown, this, [this](short button, short, float x, float y) {
        contentMouseDown(button, Graph->mapToGlobal(QPointF(x, y)).toPoint());
    });
}

// Runs the steps in order and returns false once the program is ending. A step can itself end the
// program, as when ApplySettings runs its own lists inside a step of Form_Load, so m_ending is
// tested before each step and again after the last. A step that failed and was ignored does not
// make the result false.
bool frmGraph::runSteps(const QList<std::function<void()>>& steps) {
    StepRunner runner(m_s.mod.messages(), [this] { endProgram(); });
    for (const auto& step : steps)
        if (m_ending || !runner.run(step))
            return false;
    return !m_ending;
}

bool frmGraph::Form_Load() {
    AppSettings& s = m_s.mod.settings;
    if (!m_s.instance.claim()) {
        m_s.activation.activateRunningCopy();
        m_s.mod.messages().show(tr("Wiretach is already running!\n"
                                   "Click on the icon in the taskbar to activate"),
                                MessageBoxes::programTitle(), MessageBoxes::Buttons::Ok,
                                MessageBoxes::Icon::Information);
        return false;
    }
    m_s.activation.listen();
    // The login start still names where this program was before it moved.
    if (Autostart* login = m_s.mod.autostart())
        login->followMovedProgram();
    const QList<std::function<void()>> steps = {
        [&] {
            SettingsTable::load(s, m_s.mod.store, float(Twips::primaryScreenWidthTwips()),
                                SettingsTable::Key::OnTop);
            SettingsTable::load(s, m_s.mod.store, float(Twips::primaryScreenWidthTwips()),
                                SettingsTable::Key::ClickThrough);
        },
        [&] {
            setWindowFlag(Qt::WindowStaysOnTopHint, s.OnTop);
            // Before the first show, so that the window is not made twice.
            setWindowFlags(withClickThrough(windowFlags(), s.ClickThrough && trayAvailable()));
            // Placed before it is first shown, so that it never flashes up elsewhere.
            LoadSettings(s, m_s.mod.store, float(Twips::primaryScreenWidthTwips()));
            placeTwips(s.Left, s.Top, s.Width, s.Height);
            show();
        },
        [&] { m_trayFeedback->add(); },
        [&] { ApplySettings(); },
        [&] {
            if (m_s.usage)
                m_s.usage->start();
        },
    };
    runSteps(steps);
    return !m_ending;
}

void frmGraph::placeTwips(double left, double top, double width, double height) {
    // Whatever the settings say, the window lands on a screen at a size that shows it.
    const QRectF fallback = DefaultWindowTwips(float(Twips::primaryScreenWidthTwips()));
    // WindowFit works in pixels, so both rectangles are converted first. With a single screen of
    // 1920 × 1040 at 0,0, a stored window 200 pixels wide at x = 5000 overlaps it by 0 pixels,
    // less than the 32 required, so the default rectangle is used and moved inside the screen.
    setGeometry(WindowFit::fit(Twips::toPixelsF(QRectF(left, top, width, height), this),
                               Twips::toPixelsF(fallback, this), availableScreens()));
}

// Also called when an adapter was found: the strips are then emptied until the first tick.
// Dropping m_figures keeps writeStrips from bringing back the figures of the previous adapter.
void frmGraph::showNoAdapter(bool missing) {
    m_noAdapter = missing;
    m_figures.reset();
    if (missing) {
        picOut->write(QList<CaptionLines::Line>{{tr("No adapter selected"), {}}});
        picIn->write(QList<CaptionLines::Line>{{tr("Click to choose one"), {}}});
    } else {
        picOut->write(QList<CaptionLines::Line>{});
        picIn->write(QList<CaptionLines::Line>{});
    }
}

void frmGraph::ApplySettings() {
    ModWiretach& mod = m_s.mod;
    AppSettings& s = mod.settings;
    bool found = false;
    const QList<std::function<void()>> head = {
        [&] { m_monitor->stop(); },
        [&] { mod.renewIpHelper(); },
        [&] { LoadSettings(s, mod.store, float(Twips::primaryScreenWidthTwips())); },
        [&] {
            // The programs' history is kept whatever adapter the window follows.
            if (m_s.apps)
                m_s.apps->setBackground(m_s.usage && s.ProgramHistory == 1);
        },
        [&] {
            // Automatic needs no adapter of its own: without a default route it reads 0.
            found = s.Automatic && mod.routes();
            if (found)
                return;
            const CInterfacesPtr all = mod.objIpHelper->Interfaces();
            for (const CInterfacePtr& rec : *all)
                if (!rec->InterfaceDescription().isEmpty() &&
                    rec->InterfaceDescription() == s.InterfaceDescription) {
                    found = true;
                    break;
                }
        },
    };
    if (!runSteps(head))
        return;

    showNoAdapter(!found);
    if (!found) {
        const QList<std::function<void()>> missing = {
            [&] {
                mod.messages().show(tr("No adapter selected or adapter is no longer available"),
                                    tr("Please select LAN adapter"), MessageBoxes::Buttons::Ok,
                                    MessageBoxes::Icon::Information);
            },
            [&] {
                placeTwips(s.Left, s.Top, s.Width, s.Height);
                Form_Resize();
            },
            [&] { mnuOptions_Click(); },
        };
        runSteps(missing);
        return;
    }

    const QList<std::function<void()>> configure = {
        [&] { placeTwips(s.Left, s.Top, s.Width, s.Height); },
        [&] { m_menu->showTotalsMode(s.UseWindowsTotals); },
        [&] {
            Graph->setSolid(s.UseBars);
            Graph->setVisible(s.ShowGraph);
            Graph->setBackColor(s.GraphBackColor);
        },
        [&] {
            QPalette p = palette();
            p.setColor(QPalette::Window, OleColor::toQColor(s.LabelBackColorOut));
            setPalette(p);
            picOut->setColors(OleColor::toQColor(s.OutColor),
                              OleColor::toQColor(s.LabelBackColorOut));
            picIn->setColors(OleColor::toQColor(s.InColor), OleColor::toQColor(s.LabelBackColorIn));
        },
        [&] {
            // A hidden line is drawn in the background colour.
            Graph->setLineColor1(s.ShowGraphOut ? s.OutColor : Graph->BackColor());
            Graph->setLineColor2(s.ShowGraphIn ? s.InColor : Graph->BackColor());
        },
        [&] { Graph->setGridColor(s.GridColor); },
        [&] {
            placeTwips(s.Left, s.Top, s.Width, s.Height);
            Form_Resize();
        },
        [&] { applyWindowWays(); },
        [&] {
            // Without a tray nothing could bring a hidden window back.
            if (s.StartMin && trayAvailable()) {
                m_fullScreenHide->userShows(false);
                hide();
            }
        },
        [&] { m_monitor->setInterval(s.RefTime * 1000); }, // 1 to 5 s once loaded
        [&] {
            Graph->setAutoupdateInterval(
                qint32(SettingText::roundHalfEven(double(m_monitor->interval()) / s.Speed)));
            Graph->setAutomove(true);
        },
        // Started right after the graph's timer (its interval restarts it), so that the two
        // share their wakeups; the graph keeps those moments while it is hidden.
        [&] { m_monitor->start(m_monitor->interval()); },
    };
    runSteps(configure);
}

bool frmGraph::trayAvailable() const {
    return m_s.tray.isAvailable();
}

bool frmGraph::fullScreenKnown() const {
    return m_fullScreenHide->available();
}

void frmGraph::applyWindowWays() {
    const AppSettings& s = m_s.mod.settings;
    setWindowOpacity(s.Opacity / 100.0);
    applyCompositorOpacity();
    applyClickThrough(s.ClickThrough);
    m_fullScreenHide->setEnabled(s.HideFullScreen);
}

void frmGraph::applyCompositorOpacity() {
    if (m_s.opacity && isVisible())
        m_s.opacity->setOpacity(QCoreApplication::applicationPid(), windowTitle(),
                                m_s.mod.settings.Opacity / 100.0);
}

void frmGraph::applyClickThrough(bool on) {
    // A window that takes no clicks could only come back through the tray's menu.
    on = on && trayAvailable();
    m_menu->showClickThrough(on);
    const Qt::WindowFlags flags = withClickThrough(windowFlags(), on);
    if (flags == windowFlags())
        return;
    const bool shown = isVisible();
    setWindowFlags(flags);
    // New window flags hide the window.
    if (shown)
        show();
}

void frmGraph::setClickThrough(bool on) {
    AppSettings& s = m_s.mod.settings;
    s.ClickThrough = on;
    SettingsTable::write(m_s.mod.store, s, {SettingsTable::Key::ClickThrough});
    m_s.mod.store.save();
    applyClickThrough(on);
    // An open Options dialog shows it too, so that its Apply does not write the old choice.
    if (m_options)
        m_options->showClickThrough(on);
}

// Lays out the children in twips and converts the result back to pixels. The fonts are set before
// the geometry, since the strips' heights depend on the size their font reports.
void frmGraph::Form_Resize() {
    const AppSettings& s = m_s.mod.settings;
    const double tx = Twips::perPixelX(this);
    const double ty = Twips::perPixelY(this);
    WindowLayout::Input in;
    in.clientWidth = width() * tx;
    in.clientHeight = height() * ty;
    in.inFigures = shownFigures(s.ShowCurrIn, s.ShowMaxIn, s.ShowAvrIn, s.ShowTotIn);
    in.outFigures = shownFigures(s.ShowCurrOut, s.ShowMaxOut, s.ShowAvrOut, s.ShowTotOut);
    // isHidden, not isVisible: a graph that is switched on counts as shown even while the window
    // itself is hidden.
    in.graphVisible = !Graph->isHidden();
    in.currentGraphHeight = Graph->height() * ty;

    // A client height of 6000 twips gives 6000 / 500 = 12; 3000 gives 6, which is below 8 and
    // becomes 7.
    const int size = WindowLayout::fontSizeFor(in.clientHeight);
    for (QWidget* w : {static_cast<QWidget*>(picIn), static_cast<QWidget*>(picOut), picStatus}) {
        QFont f = w->font();
        f.setPointSize(size);
        w->setFont(f);
    }
    // All strips were just given the same size, so what picIn's font reports stands for both
    // heights.
    const WindowLayout::Result r = WindowLayout::compute(in, picIn->font().pointSize());
    Graph->setGeometry(Twips::toPixels(r.graph, this));
    picOut->setGeometry(Twips::toPixels(r.picOut, this));
    picIn->setGeometry(Twips::toPixels(r.picIn, this));
    picStatus->setGeometry(Twips::toPixels(r.picStatus, this));
    // The download strip is drawn over the upload strip where they overlap.
    picIn->raise();
    picIn->update();
    picOut->update();
    picStatus->update();
}

void frmGraph::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Form_Resize();
}

QRectF frmGraph::mainWindowTwips() const {
    QRectF r = Twips::fromPixels(geometry(), this);
    // Where the window system keeps the position to itself, the stored one stays.
    if (!WindowSystem::placesWindows())
        r.moveTopLeft(QPointF(m_s.mod.settings.Left, m_s.mod.settings.Top));
    return r;
}

void frmGraph::saveGeometry() {
    SaveWindowGeometry(m_s.mod.store, mainWindowTwips());
}

void frmGraph::Form_Unload() {
    saveGeometry();
    m_fullScreenHide->userShows(false);
    hide();
}

// Until m_ending is set a close request is refused and turned into hiding. While the program ends
// it is accepted, so that this window does not hold up the quit.
void frmGraph::closeEvent(QCloseEvent* event) {
    if (m_ending) {
        event->accept();
        return;
    }
    event->ignore();
    Form_Unload();
}

void frmGraph::endProgram() {
    if (m_ending)
        return;
    // Set before anything else, so that a second call returns at once, the close event is accepted
    // and runSteps stops before its next step.
    m_ending = true;
    m_monitor->stop();
    // What was counted since the last write goes to the history now; nobody could answer a
    // message any more.
    if (m_s.usage) {
        m_s.usage->stop();
        m_s.usage->flush(true);
    }
    m_trayFeedback->remove();
    hide();
    // The windows are only closed here; the destructor deletes those that still exist.
    if (m_options)
        m_options->close();
    if (m_usage)
        m_usage->close();
    if (m_apps)
        m_apps->close();
    // A message box waiting for an answer (a signal may end the program at any moment) would
    // keep its own event loop, and the program, running.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<QDialog*>(w);
            dialog && dialog->isModal() && dialog->isVisible())
            dialog->done(QDialog::Rejected);
    // Through the event loop, also when the loop has not started yet.
    QMetaObject::invokeMethod(QCoreApplication::instance(), "quit", Qt::QueuedConnection);
}

void frmGraph::mnuRestore_Click() {
    m_fullScreenHide->userShows(true);
    showNormal();
    raise();
    activateWindow();
    Form_Resize();
}

// The geometry is stored here because endProgram does not do it.
void frmGraph::mnuExit_Click() {
    saveGeometry();
    endProgram();
}

void frmGraph::mnuOptions_Click() {
    if (m_options) {
        m_options->show();
        m_options->raise();
        m_options->activateWindow();
        return;
    }
    auto* dialog = new frmOptions(m_s.mod, *this);
    // Stored before Form_Load, so options() and endProgram find the dialog while it is still
    // loading. After the delete below m_options must read as null, or the next click would use a
    // dead dialog.
    m_options = dialog;
    if (!dialog->Form_Load()) {
        delete dialog;
        return;
    }
    dialog->show();
    dialog->raise();
}

void frmGraph::mnuUsage_Click() {
    if (!m_s.usage || !m_s.saveDialog)
        return;
    if (!m_usage) {
        m_usage = new frmUsage(m_s.mod, *m_s.usage, *m_s.saveDialog, m_s.desktop);
        m_usage->Form_Load(m_monitor->readingAdapter());
    }
    m_usage->show();
    m_usage->raise();
    m_usage->activateWindow();
}

void frmGraph::mnuApps_Click() {
    if (!m_s.apps)
        return;
    if (!m_apps) {
        // The window reads the connections on the meter's ticks while it lives; closed, it is
        // deleted and nothing reads them.
        m_apps = new frmApps(m_s.mod, *m_s.apps, m_s.desktop);
        // Qt removes this connection when the window is deleted, so closing it needs no
        // disconnect.
        connect(m_monitor, &TrafficMonitor::ticked, m_apps, &frmApps::tick);
    }
    m_apps->show();
    m_apps->raise();
    m_apps->activateWindow();
}

void frmGraph::contentMouseDown(short button, QPoint globalPos) {
    if (button == 1 && m_s.mod.settings.LockPosition) {
        // Neither moved nor resized; a click still chooses an adapter when there is none.
        if (m_noAdapter)
            mnuOptions_Click();
    } else if (button == 1) {
        const Qt::Edges edges = EdgeResize::edgesAt(this, mapFromGlobal(globalPos));
        if (edges)
            m_resize->begin(this, globalPos, edges);
        else
            m_drag->begin(this, globalPos, QGuiApplication::mouseButtons() | Qt::LeftButton);
    } else if (button == 2) {
        // Without a tray a hidden window could not come back: the menu keeps Exit in reach.
        if (trayAvailable())
            close();
        else
            m_menu->mnuFile->popup(globalPos);
    }
}

bool frmGraph::eventFilter(QObject* watched, QEvent* event) {
    auto* w = qobject_cast<QWidget*>(watched);
    if (!w || w->window() != this)
        return QWidget::eventFilter(watched, event);
    if (event->type() == QEvent::MouseMove && !m_drag->active() && !m_resize->active()) {
        auto* me = static_cast<QMouseEvent*>(event);
        const Qt::Edges edges =
            m_s.mod.settings.LockPosition
                ? Qt::Edges()
                : EdgeResize::edgesAt(this, mapFromGlobal(me->globalPosition().toPoint()));
        w->setCursor(EdgeResize::cursorFor(edges));
    }
    // The graph reports its own presses through MouseDown.
    if (event->type() == QEvent::MouseButtonPress && watched != Graph) {
        auto* me = static_cast<QMouseEvent*>(event);
        const short button = me->button() == Qt::LeftButton     ? 1
                             : me->button() == Qt::RightButton  ? 2
                             : me->button() == Qt::MiddleButton ? 4
                                                                : 0;
        contentMouseDown(button, me->globalPosition().toPoint());
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void frmGraph::adapterChanged() {
    m_monitor->adapterChanged();
    Graph->Reset();
}

void frmGraph::showFigures(const TickFigures& figures) {
    const AppSettings& s = m_s.mod.settings;
    // Kept even while the window is hidden, so that showEvent can write the latest figures; the
    // tray is updated in either case.
    m_figures = figures;
    // Nobody reads hidden strips: their texts are made when the window is shown again.
    if (isVisible())
        writeStrips();
    m_trayFeedback->show(figures, s);
}

void frmGraph::writeStrips() {
    // Nothing has been measured since the last ApplySettings, so the strips keep what
    // showNoAdapter wrote.
    if (!m_figures)
        return;
    const AppSettings& s = m_s.mod.settings;
    picOut->write(*m_figures, s, *picIn);
    picIn->write(*m_figures, s, *picIn);
}

void frmGraph::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!m_noAdapter)
        writeStrips();
    applyCompositorOpacity();
}
