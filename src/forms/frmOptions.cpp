/*
 * Builds the options dialog, fills its controls from the stored settings and writes the edits
 * back. The constructor only creates and places the controls. Form_Load then reads the settings
 * into them, and it has to run before a save because saving compares against what it remembered.
 * Apply and Close go through SaveSettings, which edits a copy of the shared settings, writes the
 * listed keys to the store and asks the host to apply them last. Cancel and Escape close without
 * saving. Restore Defaults empties the stored section and runs Form_Load again, so loading must
 * cope with controls that are already filled.
 */
#include "forms/frmOptions.h"

#include "app/ModWiretach.h"
#include "forms/AdapterPreselect.h"
#include "forms/OptionsHost.h"
#include "net/IfTableSource.h"
#include "platform/Autostart.h"
#include "platform/MessageBoxes.h"
#include "platform/Twips.h"
#include "route/RouteWatcher.h"
#include "settings/ColorSwatch.h"
#include "settings/LoadSettings.h"
#include "settings/SaveWindowGeometry.h"
#include "settings/SettingText.h"
#include "settings/SettingsStore.h"
#include "settings/SettingsTable.h"
#include "settings/ShowColorDialog.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// What the first-run choice needs to know of a row of the interface table.
AdapterPreselect::Adapter adapterOf(const CInterface& rec) {
    using namespace IfTableLayout;
    const auto type = std::uint32_t(rec.InterfaceType());
    const auto status = std::uint32_t(rec.OperationalStatus());
    // Connected and operational both count as up. Loopback gets a flag of its own, while virtual
    // and tunnel types share one.
    return {rec.InterfaceDescription(),
            status == OperStatusConnected || status == OperStatusOperational,
            type == TypeSoftwareLoopback, type == TypeVirtual || type == TypeTunnel};
}

// Only marked for translation here; tr() looks the text up when the entry is added. The context
// must stay the class name, or tr() would not find the translation.
const char* const kAutomatic = QT_TRANSLATE_NOOP("frmOptions", "Automatic (active connection)");

// The order is a contract: Form_Load and SaveSettings address these rows by number. Row 4,
// "Current In", is ShowCurrIn in both, so moving an entry here means moving it there too.
const char* const kShowEntries[] = {
    QT_TRANSLATE_NOOP("frmOptions", "Current Out"), QT_TRANSLATE_NOOP("frmOptions", "Maximum Out"),
    QT_TRANSLATE_NOOP("frmOptions", "Average Out"), QT_TRANSLATE_NOOP("frmOptions", "Total Out"),
    QT_TRANSLATE_NOOP("frmOptions", "Current In"),  QT_TRANSLATE_NOOP("frmOptions", "Maximum In"),
    QT_TRANSLATE_NOOP("frmOptions", "Average In"),  QT_TRANSLATE_NOOP("frmOptions", "Total In")};

// A control of the dialog with its name; the caption, if any, goes first.
template <typename T, typename... Caption>
T* control(QWidget* parent, const QString& name, Caption&&... caption) {
    // Qt's constructors take the parent last, after the caption if there is one. The parent owns
    // the control and deletes it, so the pointers kept in the dialog are never deleted by hand.
    T* w = new T(std::forward<Caption>(caption)..., parent);
    w->setObjectName(name);
    return w;
}

} // namespace

frmOptions::frmOptions(ModWiretach& mod, OptionsHost& host, QWidget* parent)
    : QDialog(parent), m_mod(mod), m_host(host) {
    setObjectName("frmOptions");
    setWindowTitle(tr("Wiretach Options"));
    setModal(false);
    // Closing unloads the dialog, so that the next opening shows what is stored.
    setAttribute(Qt::WA_DeleteOnClose);
    // The rectangles are laid out for a small dialog font.
    QFont small = font();
    // Set before the controls are built: they inherit this font, and the fitting at the end of
    // buildControls measures captions in it. A later change of font would undo that fitting.
    small.setPointSizeF(8);
    setFont(small);
    buildControls();
}

frmOptions::~frmOptions() = default;

// Takes twips relative to the parent of w. The dialog, not w, supplies the scale, so all controls
// are converted alike. At 96 dots per inch a pixel is 15 twips, so a height of 315 becomes 21
// pixels.
void frmOptions::place(QWidget* w, int left, int top, int width, int height) {
    w->setGeometry(Twips::toPixels(QRectF(left, top, width, height), this));
}

// Creates the controls group by group. No tab order is set, so the order of creation is the order
// in which Tab visits them; a new control belongs where the user should reach it. The dialog's
// height is the top of the buttons plus their 375 twips and a margin of 105.
void frmOptions::buildControls() {
    // Taller than the first version: the groups added since stand above the buttons.
    setFixedSize(Twips::toPixelsX(6090, this), Twips::toPixelsY(ButtonsTop + 375 + 105, this));

    auto frame = [this](const char* name, const QString& caption, int l, int t, int w, int h) {
        auto* box = new QGroupBox(caption, this);
        box->setObjectName(name);
        place(box, l, t, w, h);
        return box;
    };
    auto label = [this](QWidget* parent, const QString& text, int l, int t, int w) {
        auto* lbl = new QLabel(text, parent);
        place(lbl, l, t, w, 255);
        return lbl;
    };

    QGroupBox* frame2 = frame("Frame2", tr("Select Lan Adapter:"), 60, 60, 5955, 675);
    cbAdapter = control<QComboBox>(frame2, "cbAdapter");
    // The field takes free text, and NoInsert keeps Enter from adding that text to the list. The
    // text can therefore differ from the current entry, which selectedAdapter checks for.
    cbAdapter->setEditable(true);
    cbAdapter->setInsertPolicy(QComboBox::NoInsert);
    place(cbAdapter, 120, 270, 5715, 315);

    QGroupBox* frame3 = frame("Frame3", tr("General"), 60, 780, 2415, 4815);
    label(frame3, tr("Refresh Time:"), 120, 240, 2175);
    cbRefresh = control<QComboBox>(frame3, "cbRefresh");
    place(cbRefresh, 120, 480, 2175, 315);
    label(frame3, tr("Calculate average over last:"), 120, 840, 2175);
    // The list only: typed text could not be stored as one of the five values.
    cbAverage = control<QComboBox>(frame3, "cbAverage");
    place(cbAverage, 120, 1080, 2175, 315);
    label(frame3, tr("Show Labels for:"), 120, 1440, 2175);
    lstShow = control<QListWidget>(frame3, "lstShow");
    place(lstShow, 120, 1680, 2175, 2235);
    for (const char* entry : kShowEntries) {
        auto* item = new QListWidgetItem(tr(entry), lstShow);
        // A list item draws its check box only once a check state has been set, so the flag alone
        // would not be enough.
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
        item->setCheckState(Qt::Unchecked);
    }
    chkStartMin = control<QCheckBox>(frame3, "chkStartMin", tr("Start Minimized"));
    place(chkStartMin, 120, 3990, 2175, 315);
    chkOnTop = control<QCheckBox>(frame3, "chkOnTop", tr("Always on top"));
    place(chkOnTop, 120, 4350, 2175, 315);

    QGroupBox* frame1 = frame("Frame1", tr("Graph options"), 2520, 780, 3495, 2715);
    chkShowGraph = control<QCheckBox>(frame1, "chkShowGraph", tr("Show Graph"));
    place(chkShowGraph, 120, 240, 1395, 315);
    chkShowGraphOut = control<QCheckBox>(frame1, "chkShowGraphOut", tr("Show Upload"));
    place(chkShowGraphOut, 1560, 240, 1815, 315);
    chkShowGraphIn = control<QCheckBox>(frame1, "chkShowGraphIn", tr("Show Download"));
    place(chkShowGraphIn, 1560, 540, 1815, 315);
    label(frame1, tr("Draw Type:"), 120, 930, 1395);
    // The two radio buttons exclude each other because they share a parent. Index 1 stands for
    // UseBars when loading and saving.
    OptGraphType[0] = control<QRadioButton>(frame1, "OptGraphType0", tr("Lines"));
    place(OptGraphType[0], 1560, 900, 855, 315);
    OptGraphType[1] = control<QRadioButton>(frame1, "OptGraphType1", tr("Solid"));
    place(OptGraphType[1], 2475, 900, 900, 315);
    label(frame1, tr("Update Speed:"), 120, 1350, 1395);
    cbSpeed = control<QComboBox>(frame1, "cbSpeed");
    place(cbSpeed, 1560, 1305, 1815, 315);

    // Lays out one colour row that ends at 3375 twips. With the swatch at 1560 the label is 1380
    // wide, the swatch ends at 1875, and the button runs from 1980 for 1395. The index names the
    // button and is handed to cmdColor_Click, whose array must hold the same swatch at that
    // position.
    auto swatchRow = [&](QWidget* parent, const QString& text, ColorSwatch*& swatch,
                         const QString& name, int index, int top, int swatchLeft) {
        label(parent, text, 120, top + 45, swatchLeft - 180);
        swatch = control<ColorSwatch>(parent, name);
        place(swatch, swatchLeft, top, 315, 315);
        auto* button = control<QPushButton>(parent, QStringLiteral("cmdColor%1").arg(index),
                                            tr("< Pick color"));
        place(button, swatchLeft + 420, top, 3375 - swatchLeft - 420, 315);
        cmdColor[std::size_t(index)] = button;
        // Enter in the dialog applies; it must not open a colour chooser.
        button->setAutoDefault(false);
        // The index is captured by value: the lambda runs long after this call has returned, when
        // a reference to the parameter would be dangling.
        connect(button, &QPushButton::clicked, this,
                [this, index] { cmdColor_Click(short(index)); });
    };
    swatchRow(frame1, tr("Graph backcolor:"), clrGraphBackColor, "clrGraphBackColor", 3, 1770,
              1560);
    swatchRow(frame1, tr("Grid color:"), clrGrid, "clrGrid", 2, 2205, 1560);

    QGroupBox* frame4 = frame("Frame4", tr("Label Colors"), 2520, 3540, 3495, 2055);
    swatchRow(frame4, tr("Upload :"), clrOut, "clrOut", 1, 255, 1875);
    swatchRow(frame4, tr("Upload backcolor:"), clrLabelBackColorOut, "clrLabelBackColorOut", 5, 690,
              1875);
    swatchRow(frame4, tr("Download:"), clrIn, "clrIn", 0, 1125, 1875);
    swatchRow(frame4, tr("Download backcolor:"), clrLabelBackColorIn, "clrLabelBackColorIn", 4,
              1560, 1875);

    auto* note =
        new QLabel(tr(" Note: You can resize the Wiretach window by dragging its edges !"), this);
    note->setObjectName("Label10");
    QFont bold = note->font();
    bold.setBold(true);
    note->setFont(bold);
    place(note, 60, 5640, 5955, 300);

    // What came after the first version, in groups of its own between the note and the
    // buttons, in the order a user reads (and tabs) through them.
    QGroupBox* frame5 = frame("Frame5", tr("Rates"), 60, 5985, 5955, 615);
    chkUseBits = control<QCheckBox>(frame5, "chkUseBits", tr("Show rates in bits per second"));
    place(chkUseBits, 120, 240, 3015, 315);
    lblFollowed = new QLabel(frame5);
    lblFollowed->setObjectName("lblFollowed");
    place(lblFollowed, 3180, 270, 2655, 255);
    // The groups below hold two tight rows each: the dialog still fits a 1366 x 768 screen with
    // its title bar and a panel.
    QGroupBox* frame6 = frame("Frame6", tr("Usage history"), 60, 6645, 5955, 720);
    label(frame6, tr("Monthly usage limit:"), 120, 210, 1575);
    spnUsageLimit = control<QDoubleSpinBox>(frame6, "spnUsageLimit");
    // Two decimals make steps of 10.24 MB, coarser than the whole MB of the setting. Form_Load
    // remembers the number as shown to make up for the rounding.
    spnUsageLimit->setDecimals(2);
    // Whole GB below the largest MB count a setting holds.
    spnUsageLimit->setRange(0, double(std::numeric_limits<qint32>::max() / 1024));
    spnUsageLimit->setSuffix(QStringLiteral(" GB"));
    // The spin box shows this text at its minimum, which is 0 here. Another minimum would move the
    // word "None" to that value.
    spnUsageLimit->setSpecialValueText(tr("None"));
    place(spnUsageLimit, 1740, 195, 1395, 255);
    label(frame6, tr("Month starts on day:"), 3240, 210, 1695);
    spnUsageLimitDay = control<QSpinBox>(frame6, "spnUsageLimitDay");
    spnUsageLimitDay->setRange(1, 31);
    place(spnUsageLimitDay, 4980, 195, 855, 255);
    chkProgramHistory =
        control<QCheckBox>(frame6, "chkProgramHistory", tr("Keep a history per program"));
    place(chkProgramHistory, 120, 450, 5715, 255);
    QGroupBox* frame7 = frame("Frame7", tr("Start"), 60, 7410, 5955, 615);
    chkAutostart = control<QCheckBox>(frame7, "chkAutostart", tr("Start Wiretach when I log in"));
    place(chkAutostart, 120, 240, 5715, 315);
    QGroupBox* frame8 = frame("Frame8", tr("Tray icon"), 60, 8070, 5955, 720);
    label(frame8, tr("Tray icon shows:"), 120, 210, 1575);
    cbTrayIcon = control<QComboBox>(frame8, "cbTrayIcon");
    place(cbTrayIcon, 1740, 195, 2175, 255);
    chkTrayLabel = control<QCheckBox>(
        frame8, "chkTrayLabel", tr("Show the rates beside the tray icon (panels that support it)"));
    place(chkTrayLabel, 120, 450, 5715, 255);
    QGroupBox* frame9 = frame("Frame9", tr("Window"), 60, 8835, 5955, 720);
    label(frame9, tr("Opacity"), 120, 210, 795);
    spnOpacity = control<QSpinBox>(frame9, "spnOpacity");
    // The box also clamps values set by code, so what it hands to SaveSettings lies between 20 and
    // 100.
    spnOpacity->setRange(20, 100);
    spnOpacity->setSingleStep(5);
    spnOpacity->setSuffix(QStringLiteral(" %"));
    place(spnOpacity, 960, 195, 855, 255);
    chkLockPosition = control<QCheckBox>(frame9, "chkLockPosition", tr("Lock position"));
    place(chkLockPosition, 1920, 195, 1500, 255);
    chkClickThrough = control<QCheckBox>(frame9, "chkClickThrough", tr("Let clicks pass through"));
    place(chkClickThrough, 3480, 195, 2355, 255);
    // toggled also fires when code changes the box, not just on a click. Code that only displays a
    // state therefore has to block the signal first.
    connect(chkClickThrough, &QCheckBox::toggled, this, &frmOptions::clickThroughToggled);
    chkHideFullScreen = control<QCheckBox>(frame9, "chkHideFullScreen",
                                           tr("Hide while a program is full screen on its screen"));
    place(chkHideFullScreen, 120, 450, 5715, 255);

    // A push button in a dialog is auto-default unless told otherwise: with the focus on it, Enter
    // would press it instead of Apply.
    auto button = [&](const char* name, const QString& caption, int left, int width) {
        auto* b = control<QPushButton>(this, name, caption);
        b->setAutoDefault(false);
        place(b, left, ButtonsTop, width, 375);
        return b;
    };
    connect(button("cmdRestore", tr("Restore Defaults"), 60, 1815), &QPushButton::clicked, this,
            &frmOptions::cmdRestore_Click);
    connect(button("cmdCancel", tr("Cancel"), 2520, 1095), &QPushButton::clicked, this,
            &frmOptions::cmdCancel_Click);
    QPushButton* apply = button("cmdOK", tr("Apply"), 3780, 1035);
    // Enter applies, as the default button of a dialog does, and keeps the dialog open.
    apply->setDefault(true);
    connect(apply, &QPushButton::clicked, this, &frmOptions::cmdOK_Click);
    connect(button("cmdClose", tr("Close"), 4980, 1035), &QPushButton::clicked, this,
            &frmOptions::cmdClose_Click);
    // Fonts wider than the one the rectangles were made for would cut captions off.
    for (QLabel* caption : findChildren<QLabel*>())
        shrinkToFit(caption);
    // Runs after everything has been placed, because widenToCaption looks at the neighbours'
    // rectangles. Only check boxes and radio buttons grow; push buttons keep their size.
    for (QAbstractButton* mark : findChildren<QAbstractButton*>())
        if (qobject_cast<QCheckBox*>(mark) || qobject_cast<QRadioButton*>(mark))
            widenToCaption(mark);
}

// Widens a control whose caption needs more room, into the free space on its right; it never
// narrows one. A control 80 wide at 100 that needs 120, with a neighbour starting at 200, has room
// for 100 and gets 100.
void frmOptions::widenToCaption(QWidget* control) {
    const int needed = control->sizeHint().width();
    if (needed <= control->width())
        return;
    // As far as the next control on its row, or its parent's edge.
    QWidget* parent = control->parentWidget();
    const QRect own = control->geometry();
    // QRect::right() is the last pixel inside the rectangle, so one is added to get the edge
    // itself.
    int limit = parent->contentsRect().right() + 1;
    // Direct children only, since their rectangles use the same coordinates as this control. A
    // neighbour counts when it starts to the right and overlaps in height; controls on other rows
    // set no limit.
    for (QWidget* other : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const QRect r = other->geometry();
        if (other != control && r.left() >= own.right() && r.top() < own.bottom() &&
            r.bottom() > own.top())
            limit = std::min(limit, r.left());
    }
    control->resize(std::clamp(needed, own.width(), limit - own.left()), own.height());
}

// Lowers the font by half a point at a time until the text fits or 6 points are reached. From 8
// points that is at most four steps: 7.5, 7, 6.5 and 6. Text still too wide at 6 stays cut off.
// The label's own font is the start, so a bold label stays bold.
void frmOptions::shrinkToFit(QLabel* label) {
    QFont f = label->font();
    while (f.pointSizeF() > 6 &&
           QFontMetricsF(f).horizontalAdvance(label->text()) > label->contentsRect().width()) {
        f.setPointSizeF(f.pointSizeF() - 0.5);
        label->setFont(f);
    }
}

// Fills a combo whose rows carry the value to store beside the text; both lists run in parallel
// and must be equally long. The setting is looked up by value: 50 among 10, 25, 50, 75, 100
// selects row 2, while 30 is not found and selects the fallback row. Saving then stores the
// fallback's value. Clearing first matters because Form_Load can run more than once.
void frmOptions::fillValueCombo(QComboBox* box, const QStringList& texts, const QList<int>& values,
                                int setting, int fallbackIndex) {
    box->clear();
    for (int i = 0; i < texts.size(); ++i)
        box->addItem(texts[i], values[i]);
    const int match = box->findData(setting);
    box->setCurrentIndex(match >= 0 ? match : fallbackIndex);
}

// Reads the store into the shared settings and from there into the controls. False means that the
// program has been told to end and the rest of the controls were not filled, so the caller must go
// no further.
bool frmOptions::Form_Load() {
    AppSettings& s = m_mod.settings;
    LoadSettings(s, m_mod.store, float(Twips::primaryScreenWidthTwips()));

    fillValueCombo(cbSpeed, {tr("Slowest"), tr("Slow"), tr("Normal"), tr("Fast"), tr("Fastest")},
                   {1, 2, 3, 4, 5}, s.Speed, 2);
    OptGraphType[s.UseBars ? 1 : 0]->setChecked(true);
    clrIn->setColor(s.InColor);
    clrOut->setColor(s.OutColor);
    clrGrid->setColor(s.GridColor);
    clrLabelBackColorIn->setColor(s.LabelBackColorIn);
    clrLabelBackColorOut->setColor(s.LabelBackColorOut);
    clrGraphBackColor->setColor(s.GraphBackColor);

    cbAdapter->clear();
    // Data marks the entry, so that an adapter of the same description stays an adapter.
    if (m_mod.routes())
        cbAdapter->addItem(tr(kAutomatic), true);
    // The row of the first real adapter: 1 below the Automatic entry, 0 without it. The list of
    // adapters is built in step with the rows, so with Automatic present adapters[1] is row 2.
    const int first = cbAdapter->count();
    QList<AdapterPreselect::Adapter> adapters;
    for (const CInterfacePtr& rec : *m_mod.objIpHelper->Interfaces())
        if (!rec->InterfaceDescription().isEmpty()) {
            cbAdapter->addItem(rec->InterfaceDescription());
            adapters.append(adapterOf(*rec));
        }
    // Compared with first and not with zero, because the Automatic entry alone gives nothing to
    // measure.
    if (cbAdapter->count() == first) {
        m_mod.messages().show(
            tr("No enabled Lan Adapters found, You can not use Wiretach on this computer"),
            MessageBoxes::programTitle(), MessageBoxes::Buttons::Ok, MessageBoxes::Icon::None);
        m_host.endProgram();
        return false;
    }
    // The result is used directly as a row of the combo, which is why choose is told whether the
    // Automatic row exists. A negative result means no row.
    const int selected =
        AdapterPreselect::choose(s.Automatic, s.InterfaceDescription, first > 0, adapters);
    cbAdapter->setCurrentIndex(selected);
    // With an empty field selectedAdapter returns nothing, so Apply and Close ask for a choice
    // instead of saving an adapter the user never picked.
    if (selected < 0)
        cbAdapter->setEditText(QString());

    fillValueCombo(cbRefresh,
                   {tr("1 Second"), tr("2 Second"), tr("3 Second"), tr("4 Second"), tr("5 Second")},
                   {1, 2, 3, 4, 5}, s.RefTime, 1);
    fillValueCombo(cbAverage,
                   {tr("10% of total graph"), tr("25% of total graph"), tr("50% of total graph"),
                    tr("75% of total graph"), tr("100% of total graph")},
                   {10, 25, 50, 75, 100}, s.Average, 1);
    const std::array<bool, 8> shown = {s.ShowCurrOut, s.ShowMaxOut, s.ShowAvrOut, s.ShowTotOut,
                                       s.ShowCurrIn,  s.ShowMaxIn,  s.ShowAvrIn,  s.ShowTotIn};
    for (int i = 0; i < 8; ++i)
        lstShow->item(i)->setCheckState(shown[std::size_t(i)] ? Qt::Checked : Qt::Unchecked);
    chkShowGraph->setChecked(s.ShowGraph);
    chkShowGraphOut->setChecked(s.ShowGraphOut);
    chkShowGraphIn->setChecked(s.ShowGraphIn);
    chkOnTop->setChecked(s.OnTop);
    chkStartMin->setChecked(s.StartMin);
    chkUseBits->setChecked(s.UseBits);
    fillValueCombo(cbTrayIcon, {tr("Activity"), tr("Rates")}, {0, 1}, s.TrayRates, 0);
    spnOpacity->setValue(s.Opacity);
    chkLockPosition->setChecked(s.LockPosition);
    {
        // Without a tray the window does not take clicks through, so the box says it is off.
        const QSignalBlocker quiet(chkClickThrough);
        chkClickThrough->setChecked(s.ClickThrough && m_host.trayAvailable());
    }
    // The enabled state carries meaning beyond its looks: SaveSettings reads it to decide whether
    // the box speaks for the user.
    const bool known = m_host.fullScreenKnown();
    chkHideFullScreen->setEnabled(known);
    chkHideFullScreen->setChecked(known && s.HideFullScreen);
    chkHideFullScreen->setToolTip(
        known ? QString() : tr("This desktop does not tell programs which window is full screen."));
    chkTrayLabel->setChecked(s.TrayLabel);
    // What is on disk now: the entry may have been removed or switched off by hand.
    Autostart* autostart = m_mod.autostart();
    chkAutostart->setEnabled(autostart != nullptr);
    chkAutostart->setChecked(autostart && autostart->isEnabled());
    spnUsageLimit->setValue(s.UsageLimitMB / 1024.0);
    // The exact MB and the number as the box rounded it are kept as a pair. 1000 MB is 0.9765625
    // GB and shows as 0.98; converted back, that would be 1004 MB, so an untouched limit would
    // change on the first Apply.
    m_loadedLimitMB = s.UsageLimitMB;
    m_loadedLimitShown = spnUsageLimit->value();
    spnUsageLimitDay->setValue(s.UsageLimitDay);
    chkProgramHistory->setChecked(s.ProgramHistory == 1);
    showFollowed();
    // Restore Defaults runs this again on the same dialog. Without the unique connection each run
    // would add one more call to showFollowed per route change.
    if (m_mod.routes())
        connect(m_mod.routes(), &RouteWatcher::changed, this, &frmOptions::showFollowed,
                Qt::UniqueConnection);
    return true;
}

// Tells which interface the Automatic entry would follow, whichever entry is selected now. Runs on
// loading and again whenever the route watcher reports a change.
void frmOptions::showFollowed() {
    RouteWatcher* routes = m_mod.routes();
    if (!routes) {
        lblFollowed->clear();
        return;
    }
    const QString now = routes->activeInterface();
    lblFollowed->setText(now.isEmpty() ? tr("Automatic: no default route")
                                       : tr("Automatic follows: %1").arg(now));
}

// Shows a state without asking about it: with the signal blocked, clickThroughToggled does not run
// and no message appears.
void frmOptions::showClickThrough(bool on) {
    const QSignalBlocker quiet(chkClickThrough);
    chkClickThrough->setChecked(on);
}

// Refuses the tick while there is no tray icon, since a window that lets clicks through could then
// not be reached with the mouse. Removing the tick is always accepted.
void frmOptions::clickThroughToggled(bool on) {
    if (!on || m_host.trayAvailable())
        return;
    m_mod.messages().show(tr("Clicks can pass through the window only while a notification area "
                             "shows Wiretach's icon: its menu is the way back to the window."),
                          MessageBoxes::programTitle(), MessageBoxes::Buttons::Ok,
                          MessageBoxes::Icon::Information);
    // This fires toggled again, now with false, and the nested call returns at the first test.
    chkClickThrough->setChecked(false);
}

// Only the Automatic entry carries data; for an adapter the data is empty and reads as false.
// Asking selectedAdapter first matters because typed text can leave the current row on Automatic.
bool frmOptions::automaticSelected() const {
    return selectedAdapter() && cbAdapter->currentData().toBool();
}

// Empty unless the text in the field is that of the current row. After row 2 has been picked and
// its text edited, the index is still 2 but the texts differ.
std::optional<QString> frmOptions::selectedAdapter() const {
    const int i = cbAdapter->currentIndex();
    // Text typed into the edit field selects no entry.
    if (i < 0 || cbAdapter->currentText() != cbAdapter->itemText(i))
        return std::nullopt;
    return cbAdapter->itemText(i);
}

// Returns silently without a selected adapter; the buttons' handlers show the message before they
// call this.
void frmOptions::SaveSettings() {
    const std::optional<QString> adapter = selectedAdapter();
    if (!adapter)
        return;
    AppSettings& s = m_mod.settings;
    const bool automatic = automaticSelected();
    // Compared while the shared settings still hold the old choice. The description counts only
    // for a named adapter: under Automatic it is the adapter last followed, so staying on
    // Automatic reports no change.
    if (automatic != s.Automatic || (!automatic && *adapter != s.InterfaceDescription))
        m_host.adapterChanged();

    // The dialog's values, written through the settings table; the totals mode and the window's
    // place are not the dialog's.
    AppSettings v = s;
    v.Automatic = automatic;
    // Automatic keeps the last adapter it followed as the description.
    if (!automatic)
        v.InterfaceDescription = *adapter;
    auto checked = [this](int i) { return lstShow->item(i)->checkState() == Qt::Checked; };
    // The combos give the value stored with the row, not its number: the first row of cbAverage
    // gives 10, not 0.
    v.Speed = cbSpeed->currentData().toInt();
    v.Average = cbAverage->currentData().toInt();
    v.UseBars = OptGraphType[1]->isChecked();
    v.InColor = clrIn->color();
    v.OutColor = clrOut->color();
    v.GridColor = clrGrid->color();
    v.LabelBackColorIn = clrLabelBackColorIn->color();
    v.LabelBackColorOut = clrLabelBackColorOut->color();
    v.GraphBackColor = clrGraphBackColor->color();
    v.RefTime = cbRefresh->currentData().toInt();
    v.ShowGraph = chkShowGraph->isChecked();
    v.ShowGraphIn = chkShowGraphIn->isChecked();
    v.ShowGraphOut = chkShowGraphOut->isChecked();
    v.OnTop = chkOnTop->isChecked();
    v.StartMin = chkStartMin->isChecked();
    v.UseBits = chkUseBits->isChecked();
    v.TrayRates = cbTrayIcon->currentData().toInt();
    v.Opacity = spnOpacity->value();
    v.ClickThrough = chkClickThrough->isChecked();
    // Unknown here, the stored choice stays for a desktop that tells.
    if (chkHideFullScreen->isEnabled())
        v.HideFullScreen = chkHideFullScreen->isChecked();
    v.LockPosition = chkLockPosition->isChecked();
    v.TrayLabel = chkTrayLabel->isChecked();
    // Both sides of the comparison come from the same box, so equality is exact. An edited 1.5 GB
    // becomes 1536 MB. The upper limit of 2097151 GB gives 2147482624 MB, which still fits into 32
    // bits.
    v.UsageLimitMB = spnUsageLimit->value() == m_loadedLimitShown
                         ? m_loadedLimitMB
                         : qint32(std::llround(spnUsageLimit->value() * 1024));
    v.UsageLimitDay = spnUsageLimitDay->value();
    // Loading ticks the box for 1 alone, so any other number in the settings shows as off and is
    // saved as 0.
    v.ProgramHistory = chkProgramHistory->isChecked() ? 1 : 0;
    v.ShowCurrOut = checked(0);
    v.ShowMaxOut = checked(1);
    v.ShowAvrOut = checked(2);
    v.ShowTotOut = checked(3);
    v.ShowCurrIn = checked(4);
    v.ShowMaxIn = checked(5);
    v.ShowAvrIn = checked(6);
    v.ShowTotIn = checked(7);
    // Only the adapter choice is copied into the shared settings directly; the other edits stay in
    // v and go to the store below.
    s.Automatic = v.Automatic;
    s.InterfaceDescription = v.InterfaceDescription;

    using Key = SettingsTable::Key;
    SettingsStore& store = m_mod.store;
    // Under Automatic the description is not the user's choice, so the dialog leaves the stored
    // one alone.
    if (!automatic)
        SettingsTable::write(store, v, {Key::InterfaceDescription});
    // Only the keys listed here are written. A new control needs its value set in v above and its
    // key in this list, or the edit is lost.
    SettingsTable::write(
        store, v,
        {Key::Automatic,         Key::Speed,          Key::Average,       Key::UseBars,
         Key::InColor,           Key::OutColor,       Key::GridColor,     Key::LabelBackColorIn,
         Key::LabelBackColorOut, Key::GraphBackColor, Key::RefTime,       Key::ShowGraph,
         Key::ShowGraphIn,       Key::ShowGraphOut,   Key::OnTop,         Key::StartMin,
         Key::UseBits,           Key::UsageLimitMB,   Key::UsageLimitDay, Key::ProgramHistory,
         Key::ShowCurrOut,       Key::ShowMaxOut,     Key::ShowAvrOut,    Key::ShowTotOut,
         Key::ShowCurrIn,        Key::ShowMaxIn,      Key::ShowAvrIn,     Key::ShowTotIn,
         Key::TrayRates,         Key::Opacity,        Key::ClickThrough,  Key::HideFullScreen,
         Key::LockPosition,      Key::TrayLabel});
    SaveWindowGeometry(store, m_host.mainWindowTwips());
    applyAutostart();

    // Last, so that the host finds the store, the adapter choice and the login entry already up to
    // date.
    m_host.ApplySettings();
}

// The login entry itself is the truth, not a setting: the box is compared with it, and nothing is
// written when they agree. Without autostart support the null test comes first and ends the call.
void frmOptions::applyAutostart() {
    Autostart* autostart = m_mod.autostart();
    const bool on = chkAutostart->isChecked();
    if (!autostart || on == autostart->isEnabled())
        return;
    QString why;
    if (autostart->setEnabled(on, &why))
        return;
    const QString text = on ? tr("The login start entry \"%1\" could not be written: %2")
                            : tr("The login start entry \"%1\" could not be removed: %2");
    // Both arguments go in with one call, which replaces them in a single pass. Chained calls
    // would also replace a "%2" that happened to be in the location.
    m_mod.messages().show(text.arg(autostart->location(), why), MessageBoxes::programTitle(),
                          MessageBoxes::Buttons::Ok, MessageBoxes::Icon::Critical);
    // The box says what is on disk.
    chkAutostart->setChecked(autostart->isEnabled());
}

bool frmOptions::adapterSelectedOrSay() {
    if (selectedAdapter())
        return true;
    m_mod.messages().show(tr("Please select an adapter first"), tr("No adapter selected!"),
                          MessageBoxes::Buttons::Ok, MessageBoxes::Icon::Information);
    return false;
}

void frmOptions::cmdOK_Click() {
    if (adapterSelectedOrSay())
        SaveSettings();
}

// Close saves as well. Without a selected adapter the dialog stays open, and Cancel is the way
// out.
void frmOptions::cmdClose_Click() {
    if (!adapterSelectedOrSay())
        return;
    SaveSettings();
    close();
}

void frmOptions::cmdCancel_Click() {
    close();
}

// Does not call QDialog's handler, which closes a visible dialog through reject(). As reject()
// here calls close(), the two would call each other.
void frmOptions::closeEvent(QCloseEvent* event) {
    event->accept();
}

void frmOptions::reject() {
    // Escape closes like Cancel: the edits are dropped and the dialog unloads.
    close();
}

void frmOptions::cmdRestore_Click() {
    if (m_mod.messages().show(tr("Do you want to restore the default settings?"),
                              MessageBoxes::programTitle(), MessageBoxes::Buttons::YesNo,
                              MessageBoxes::Icon::Question) != MessageBoxes::Answer::Yes)
        return;
    // With the section gone, the load that follows finds no stored values and fills the controls
    // with the defaults.
    m_mod.store.DeleteSection(SettingsKeys::App, SettingsKeys::Settings);
    // On false the program is ending, so the message about restored settings would be out of
    // place.
    if (!Form_Load())
        return;
    m_mod.messages().show(tr("Default Settings have been restored\n"
                             "Click 'Apply' to commit the changes"),
                          MessageBoxes::programTitle(), MessageBoxes::Buttons::Ok,
                          MessageBoxes::Icon::Information);
}

// Changes only the swatch; the colour reaches the settings when the dialog is saved. Numbers
// outside 0 to 5 have no swatch and are ignored before the chooser opens.
void frmOptions::cmdColor_Click(short index) {
    if (index < 0 || index > 5)
        return;
    // Every pick starts from sixteen black custom colours; those returned are not kept.
    const ColorSelection picked = ShowColorDialog(clrIn, ColorSelection{}, 0);
    if (picked.Color < 0)
        return;
    // Ordered by the numbers given to swatchRow: 0 download, 1 upload, 2 grid, 3 graph background,
    // 4 download background, 5 upload background.
    ColorSwatch* swatches[] = {
        clrIn, clrOut, clrGrid, clrGraphBackColor, clrLabelBackColorIn, clrLabelBackColorOut};
    swatches[index]->setColor(picked.Color);
}
