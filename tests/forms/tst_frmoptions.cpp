/*
 * The tests drive the options dialog without a real network, tray or login entry: a Fixture puts
 * fakes around one settings store in a temporary directory and opens the dialog on it. A test
 * usually seeds the store first, calls Form_Load() to fill the controls, changes some of them,
 * calls cmdOK_Click(), then reads back the stored text, the counters of the fake host and the
 * recorded message boxes. Seeding must come before Form_Load(), since that is where stored values
 * reach the controls. Several tests then open a second dialog on the same mod and host, to prove
 * that a value survived in the store and not just in a control.
 */
#include "app/ModWiretach.h"
#include "forms/OptionsHost.h"
#include "forms/frmOptions.h"
#include "platform/OleColor.h"
#include "settings/ColorSwatch.h"
#include "support/FakeAutostart.h"
#include "support/FakeClock.h"
#include "support/FakeIfTable.h"
#include "support/FakeMessageBoxes.h"
#include "support/FakeRouteWatcher.h"

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

// Stands in for the program behind the dialog. It counts calls instead of acting on them, so a
// test can tell one Apply from two, and an unchanged adapter from a changed one.
class FakeHost : public OptionsHost {
public:
    // In twips, 15 to a pixel at 96 dpi: 2715 x 4560 is a window of 181 x 304 pixels.
    QRectF geometry{1000, 2000, 2715, 4560};
    int applied = 0;
    int adapterChanges = 0;
    int ended = 0;
    // What the desktop can do. Tests turn these off before Form_Load(), and one turns the tray
    // back on while the dialog is open.
    bool tray = true;
    bool fullScreen = true;
    QRectF mainWindowTwips() const override { return geometry; }
    void ApplySettings() override { ++applied; }
    void adapterChanged() override { ++adapterChanges; }
    void endProgram() override { ++ended; }
    bool trayAvailable() const override { return tray; }
    bool fullScreenKnown() const override { return fullScreen; }
};

// Member order matters here: members are built from top to bottom and destroyed in reverse. mod
// takes the fakes above it and dialog takes mod and host, so moving either of them up would hand
// it objects that do not exist yet.
struct Fixture {
    // A fresh directory for each Fixture keeps stored settings from leaking from one test, or data
    // row, into the next. It is removed again with the Fixture.
    QTemporaryDir dir;
    FakeIfTable table;
    FakeMessageBoxes boxes;
    FakeClock clock;
    FakeHost host;
    // Where the system follows the default route; none: no Automatic entry.
    FakeRouteWatcher* routes;
    FakeAutostart login;
    ModWiretach mod{table, boxes, clock, dir.path(), nullptr, routes, &login};
    frmOptions dialog{mod, host};

    // routes is declared above mod, so this initialiser runs before mod is built with the pointer.
    // The watcher belongs to the caller and has to outlive the Fixture.
    explicit Fixture(FakeRouteWatcher* routeWatcher = nullptr) : routes(routeWatcher) {
        // The rows are filled in after the dialog has been constructed, which is early enough
        // because the adapters are listed by Form_Load(). A test may therefore replace them until
        // it makes that call. eth0 stands here twice on purpose.
        table.rows = {{"eth0", 1, 2}, {"wlan0", 3, 4}, {"eth0", 5, 6}, {"lo", 7, 8}};
        dialog.setAttribute(Qt::WA_DeleteOnClose, false); // it lives on the stack here
    }

    // Writes straight to the store, as if an earlier run had saved the value, without passing
    // through any control.
    void store(const QString& key, const QString& text) {
        mod.store.WriteSetting(SettingsKeys::App, SettingsKeys::Settings, key, text);
    }
    // The adapter has a section of its own, apart from the other settings; restoreDefaults()
    // relies on it outliving a reset of those.
    void storeAdapter(const QString& text) {
        mod.store.WriteSetting(SettingsKeys::App, SettingsKeys::Adapter, "InterfaceDescription",
                               text);
    }
    // The default "<absent>" lets a test tell a key that was never written, or was removed, from
    // one that holds a value.
    QString stored(const QString& key) const {
        return mod.store.ReadSetting(SettingsKeys::App, SettingsKeys::Settings, key, "<absent>");
    }
    QString storedAdapter() const {
        return mod.store.ReadSetting(SettingsKeys::App, SettingsKeys::Adapter,
                                     "InterfaceDescription", "<absent>");
    }
    // Finds a control by object name and type. A wrong name or type ends the whole run through
    // qFatal, so callers use the result without a null check.
    template <typename T> T* child(const char* name) {
        T* w = dialog.findChild<T*>(name);
        if (!w)
            qFatal("no control %s", name);
        return w;
    }
    // The dialog opened over a file that holds key=True; the box of that key.
    QCheckBox* openedWithOn(const QString& key, const char* box) {
        store(key, "True");
        // QVERIFY cannot be used here: on failure it returns without a value, which does not
        // compile in a function that returns a pointer.
        if (!dialog.Form_Load())
            qFatal("the dialog did not open");
        return child<QCheckBox>(box);
    }
    QString comboText(const char* name) { return child<QComboBox>(name)->currentText(); }
    qint32 swatch(const char* name) { return child<ColorSwatch>(name)->color(); }
};

} // namespace

// Qt Test runs each private slot as a test, except those ending in _data, which supply rows for
// the slot of the same name. Each test builds its own Fixture, so the tests do not depend on their
// order.
class TestFrmOptions : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Opens over an empty store and pins down the defaults. Later tests lean on these values, for
    // instance Slow for an absent Speed and 8421376 for the grid colour.
    void nothingStoredShowsTheDefaults() {
        Fixture f;
        QVERIFY(f.dialog.Form_Load());
        QCOMPARE(f.dialog.windowTitle(), QStringLiteral("Wiretach Options"));
        auto* adapters = f.child<QComboBox>("cbAdapter");
        QCOMPARE(adapters->count(), 4); // a description twice is listed twice
        QCOMPARE(adapters->currentIndex(), 0);
        QCOMPARE(f.comboText("cbSpeed"), QStringLiteral("Slow"));
        QCOMPARE(f.comboText("cbRefresh"), QStringLiteral("1 Second"));
        QCOMPARE(f.comboText("cbAverage"), QStringLiteral("25% of total graph"));
        QVERIFY(!f.child<QComboBox>("cbAverage")->isEditable());
        QVERIFY(f.child<QRadioButton>("OptGraphType0")->isChecked());
        auto* list = f.child<QListWidget>("lstShow");
        for (int i = 0; i < 8; ++i)
            QCOMPARE(list->item(i)->checkState(), Qt::Checked);
        for (const char* name : {"chkShowGraph", "chkShowGraphIn", "chkShowGraphOut", "chkOnTop"})
            QVERIFY2(f.child<QCheckBox>(name)->isChecked(), name);
        QVERIFY(!f.child<QCheckBox>("chkStartMin")->isChecked());
        // Colours are stored with red in the lowest byte, then green, then blue. 65280 is
        // 0x00FF00, pure green; 65535 is 0x00FFFF, red and green, so yellow; 8421376 is 0x808000,
        // green and blue at half strength.
        QCOMPARE(f.swatch("clrIn"), 65280);
        QCOMPARE(f.swatch("clrOut"), 65535);
        QCOMPARE(f.swatch("clrGrid"), 8421376);
        QCOMPARE(f.swatch("clrLabelBackColorIn"), 16384);
        QCOMPARE(f.swatch("clrLabelBackColorOut"), 32896);
        QCOMPARE(f.swatch("clrGraphBackColor"), 0);
        // The swatch shows its colour.
        QWidget* sw = f.child<ColorSwatch>("clrIn");
        // grab() renders the widget although the dialog was not shown. The middle is taken from
        // the size of the image itself, which counts device pixels, so the sample also lands right
        // on a scaled display and stays clear of the edge.
        const QImage img = sw->grab().toImage();
        QCOMPARE(img.pixelColor(img.width() / 2, img.height() / 2), QColor(0, 255, 0));
    }

    // A value outside the list is not treated like a missing one. An absent Speed shows Slow, but
    // 7 shows Normal; an absent RefTime shows 1 Second, but 0 shows 2 Second. For Average both
    // cases end at 25.
    void outOfListValuesShowAndStoreTheFallbacks() {
        Fixture f;
        f.store("Speed", "7");
        f.store("RefTime", "0");
        f.store("Average", "33");
        QVERIFY(f.dialog.Form_Load());
        QCOMPARE(f.comboText("cbSpeed"), QStringLiteral("Normal"));
        QCOMPARE(f.comboText("cbRefresh"), QStringLiteral("2 Second"));
        QCOMPARE(f.comboText("cbAverage"), QStringLiteral("25% of total graph"));
        // Apply stores what the boxes show, so the unusable values in the file are replaced by the
        // fallbacks: Speed 7 becomes 3 and RefTime 0 becomes 2.
        f.dialog.cmdOK_Click();
        QCOMPARE(f.stored("Speed"), QStringLiteral("3"));
        QCOMPARE(f.stored("RefTime"), QStringLiteral("2"));
        QCOMPARE(f.stored("Average"), QStringLiteral("25"));
        QCOMPARE(f.host.applied, 1);
    }

    void applyStoresEveryKeyAndTheGeometry() {
        Fixture f;
        f.storeAdapter("wlan0");
        QVERIFY(f.dialog.Form_Load());
        f.child<QCheckBox>("chkStartMin")->setChecked(true);
        f.child<QRadioButton>("OptGraphType1")->setChecked(true);
        // Row 7 of the list belongs to ShowTotIn. Unchecking this one row must leave its
        // neighbours alone, which the check of ShowCurrOut below samples.
        f.child<QListWidget>("lstShow")->item(7)->setCheckState(Qt::Unchecked);
        f.child<QComboBox>("cbAverage")->setCurrentIndex(4);
        // Moved after the dialog was opened: the stored Left and Top must come from the host at
        // the moment of Apply, not from a copy taken on loading.
        f.host.geometry = QRectF(12560, 50, 2715, 4560);
        f.dialog.cmdOK_Click();
        QCOMPARE(f.storedAdapter(), QStringLiteral("wlan0"));
        QCOMPARE(f.stored("StartMin"), QStringLiteral("True"));
        QCOMPARE(f.stored("UseBars"), QStringLiteral("True"));
        QCOMPARE(f.stored("ShowTotIn"), QStringLiteral("False"));
        QCOMPARE(f.stored("ShowCurrOut"), QStringLiteral("True"));
        QCOMPARE(f.stored("Average"), QStringLiteral("100"));
        // The colour was not touched in this test. Apply still writes it, so a file that had no
        // such key holds the default afterwards.
        QCOMPARE(f.stored("InColor"), QStringLiteral("65280"));
        QCOMPARE(f.stored("Left"), QStringLiteral("12560"));
        QCOMPARE(f.stored("Top"), QStringLiteral("50"));
        QCOMPARE(f.stored("Width"), QStringLiteral("2715"));
        QCOMPARE(f.stored("Height"), QStringLiteral("4560"));
        QCOMPARE(f.host.applied, 1);
        QCOMPARE(f.host.adapterChanges, 0); // the same adapter clears nothing
        QVERIFY(f.boxes.shown.isEmpty());
    }

    // The settings added since the first version stand in groups between the note and the
    // buttons; the first groups keep their places; nothing overlaps; Tab goes down the
    // columns, through the new groups, then along the buttons.
    void additionsInOrderAboveTheButtons() {
        Fixture f;
        QVERIFY(f.dialog.Form_Load());
        // Controls inside a group box have positions relative to that box. Mapping them to the
        // dialog gives one common coordinate system for the comparisons below.
        const auto rect = [&](const char* name) {
            auto* w = f.child<QWidget>(name);
            return QRect(w->mapTo(&f.dialog, QPoint(0, 0)), w->size());
        };
        const int buttons = rect("cmdRestore").top();
        const int note = rect("Label10").bottom();
        for (const char* name : {"chkUseBits", "lblFollowed", "spnUsageLimit", "spnUsageLimitDay",
                                 "chkAutostart", "cbTrayIcon", "chkTrayLabel", "spnOpacity",
                                 "chkLockPosition", "chkClickThrough", "chkHideFullScreen"}) {
            const QRect r = rect(name);
            QVERIFY2(r.top() > note && r.bottom() < buttons, name);
            QVERIFY(f.dialog.rect().contains(r));
        }
        QCOMPARE(f.child<QGroupBox>("Frame5")->title(), QStringLiteral("Rates"));
        QCOMPARE(f.child<QGroupBox>("Frame6")->title(), QStringLiteral("Usage history"));
        QCOMPARE(f.child<QGroupBox>("Frame7")->title(), QStringLiteral("Start"));
        QCOMPARE(f.child<QGroupBox>("Frame8")->title(), QStringLiteral("Tray icon"));
        QCOMPARE(f.child<QGroupBox>("Frame9")->title(), QStringLiteral("Window"));
        // The first groups where they were (twips at 96 dpi: 15 a pixel).
        QCOMPARE(rect("Frame3").topLeft(), QPoint(4, 52));
        // 168 and 236 pixels are 2520 and 3540 twips.
        QCOMPARE(rect("Frame4").topLeft(), QPoint(168, 236));
        // No two named controls overlap, nor two groups (by more than the pixel the first
        // version's graph check boxes share).
        QList<QWidget*> controls, groups;
        for (QWidget* w : f.dialog.findChildren<QWidget*>()) {
            // Unnamed widgets and those whose names begin with qt_ are inner parts that Qt makes
            // itself, such as the edit field of a spin box. They lie inside their owner and would
            // be reported as overlaps.
            if (w->objectName().isEmpty() || w->objectName().startsWith("qt_"))
                continue;
            // Groups are compared with groups and controls with controls, because a control is
            // meant to lie inside its group. Only direct children of the dialog or of a group box
            // count as controls, which leaves out the inner parts of combo boxes and lists.
            if (qobject_cast<QGroupBox*>(w))
                groups.append(w);
            else if (w->parentWidget() == &f.dialog || qobject_cast<QGroupBox*>(w->parentWidget()))
                controls.append(w);
        }
        // Each rectangle is shrunk by a pixel on every side, so neighbours that share an edge
        // pass: spans 0 to 9 and 9 to 18 become 1 to 8 and 10 to 17, which no longer meet.
        const auto onDialog = [&](QWidget* w) {
            return QRect(w->mapTo(&f.dialog, QPoint()), w->size()).adjusted(1, 1, -1, -1);
        };
        for (const QList<QWidget*>& set : {controls, groups})
            for (QWidget* a : set)
                for (QWidget* b : set)
                    if (a != b)
                        QVERIFY2(!onDialog(a).intersects(onDialog(b)),
                                 qPrintable(a->objectName() + " " + b->objectName()));
        // Tab order: each after the one before.
        const QStringList order = {
            "cbAdapter",       "cbRefresh",         "cbAverage",         "lstShow",
            "chkStartMin",     "chkOnTop",          "chkShowGraph",      "cbSpeed",
            "cmdColor3",       "cmdColor1",         "cmdColor4",         "chkUseBits",
            "spnUsageLimit",   "spnUsageLimitDay",  "chkProgramHistory", "chkAutostart",
            "cbTrayIcon",      "chkTrayLabel",      "spnOpacity",        "chkLockPosition",
            "chkClickThrough", "chkHideFullScreen", "cmdRestore",        "cmdCancel",
            "cmdOK",           "cmdClose"};
        QStringList chain;
        QWidget* w = f.child<QWidget>("cbAdapter");
        // The focus chain is a ring, so the walk ends when it is back at cbAdapter. The test for
        // an empty chain lets the first step through, as the walk also starts there, and the limit
        // of 200 ends it should the ring never lead back.
        for (int i = 0; i < 200 && (chain.isEmpty() || w != f.child<QWidget>("cbAdapter")); ++i) {
            // The ring also holds widgets that Tab does not stop at, such as labels. Names outside
            // the list are skipped, so the test fixes the relative order of the listed controls
            // and not what stands between them.
            if (order.contains(w->objectName()))
                chain << w->objectName();
            w = w->nextInFocusChain();
        }
        QCOMPARE(chain, order);
    }

    // Bits: off in a file without the key, stored by Apply, shown again on reopening.
    void bitsCheckBoxStoredAndReloaded() {
        Fixture f;
        f.store("UseBars", "True"); // a file of its own, without the key
        QVERIFY(f.dialog.Form_Load());
        QVERIFY(!f.mod.settings.UseBits);
        auto* bits = f.child<QCheckBox>("chkUseBits");
        QCOMPARE(bits->text(), QStringLiteral("Show rates in bits per second"));
        QVERIFY(!bits->isChecked());
        bits->setChecked(true);
        f.dialog.cmdOK_Click();
        QCOMPARE(f.stored("UseBits"), QStringLiteral("True"));
        // A second dialog on the same mod and host. Its controls start from the store, so a
        // checked box here proves that the value was written and read back.
        frmOptions again(f.mod, f.host);
        again.setAttribute(Qt::WA_DeleteOnClose, false);
        QVERIFY(again.Form_Load());
        QVERIFY(f.mod.settings.UseBits);
        QVERIFY(again.findChild<QCheckBox*>("chkUseBits")->isChecked());
    }

    // The label beside the tray icon: on in a file without the key, in the tray icon's group,
    // stored off by Apply and shown off on reopening.
    void trayLabelCheckBoxStoredAndReloaded() {
        // This setting is on by default, so the test stores the opposite. Storing True would look
        // the same on reopening as storing nothing.
        Fixture f;
        f.store("UseBars", "True");
        QVERIFY(f.dialog.Form_Load());
        auto* label = f.child<QCheckBox>("chkTrayLabel");
        QCOMPARE(label->text(),
                 QStringLiteral("Show the rates beside the tray icon (panels that support it)"));
        QCOMPARE(label->parentWidget(), f.child<QGroupBox>("Frame8"));
        QVERIFY(label->isChecked());
        label->setChecked(false);
        f.dialog.cmdOK_Click();
        QCOMPARE(f.stored("TrayLabel"), QStringLiteral("False"));
        frmOptions again(f.mod, f.host);
        again.setAttribute(Qt::WA_DeleteOnClose, false);
        QVERIFY(again.Form_Load());
        QVERIFY(!f.mod.settings.TrayLabel);
        QVERIFY(!again.findChild<QCheckBox*>("chkTrayLabel")->isChecked());
    }

    // What the tray icon shows: the stored choice selected on opening (anything else shows the
    // activity pictures), the other one stored by Apply as its number and shown on reopening.
    void trayChoiceStoredAndReloaded_data() {
        // stored is the text in the file before opening, shown the entry selected on opening,
        // chosen the entry picked by the test, and written the text in the file after Apply.
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("written");
        QTest::newRow("no key") << "<absent>"
                                << "Activity"
                                << "Rates"
                                << "1";
        QTest::newRow("rates") << "1"
                               << "Rates"
                               << "Activity"
                               << "0";
        QTest::newRow("unknown choice") << "7"
                                        << "Activity"
                                        << "Rates"
                                        << "1";
    }
    void trayChoiceStoredAndReloaded() {
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        QFETCH(QString, chosen);
        QFETCH(QString, written);
        Fixture f;
        // "<absent>" is only a marker in the data: the key is left out of the file, not written
        // with that text.
        if (stored != "<absent>")
            f.store("TrayRates", stored);
        QVERIFY(f.dialog.Form_Load());
        auto* box = f.child<QComboBox>("cbTrayIcon");
        QCOMPARE(box->count(), 2);
        QCOMPARE(box->currentText(), shown);
        // Picked by its text, so the check below ties the words to the stored numbers, Activity to
        // 0 and Rates to 1, whatever order the box lists them in.
        box->setCurrentIndex(box->findText(chosen));
        f.dialog.cmdOK_Click();
        QCOMPARE(f.stored("TrayRates"), written);
        frmOptions again(f.mod, f.host);
        again.setAttribute(Qt::WA_DeleteOnClose, false);
        QVERIFY(again.Form_Load());
        QCOMPARE(f.mod.settings.TrayRates, written.toInt());
        QCOMPARE(again.findChild<QComboBox*>("cbTrayIcon")->currentText(), chosen);
    }

    // The group "Window": what the file holds shows on opening (an opacity out of range as the
    // nearest end, a word as fully opaque), the changed controls are stored by Apply and shown
    // again on reopening.
    void windowGroupStoredAndReloaded_data() {
        QTest::addColumn<QString>("opacity");
        // One text is used for all three keys of a row. Just "True" counts as on; "yes?" must read
        // as off.
        QTest::addColumn<QString>("flags"); // ClickThrough, HideFullScreen, LockPosition
        QTest::addColumn<int>("shownOpacity");
        QTest::addColumn<int>("chosenOpacity");
        QTest::newRow("nothing stored") << "<absent>"
                                        << "<absent>" << 100 << 50;
        QTest::newRow("all on") << "35"
                                << "True" << 35 << 100;
        // The range is 20 to 100, so 3 shows as 20 and 400 in the next row as 100, while a word
        // that is no number shows as 100. The chosen values differ from the shown ones, so that
        // storing them is a real change.
        QTest::newRow("too low") << "3"
                                 << "False" << 20 << 75;
        QTest::newRow("too high") << "400"
                                  << "True" << 100 << 20;
        QTest::newRow("a word") << "half"
                                << "yes?" << 100 << 60;
    }
    void windowGroupStoredAndReloaded() {
        QFETCH(QString, opacity);
        QFETCH(QString, flags);
        QFETCH(int, shownOpacity);
        QFETCH(int, chosenOpacity);
        Fixture f;
        const QStringList keys = {"ClickThrough", "HideFullScreen", "LockPosition"};
        if (opacity != "<absent>")
            f.store("Opacity", opacity);
        if (flags != "<absent>")
            for (const QString& key : keys)
                f.store(key, flags);
        QVERIFY(f.dialog.Form_Load());
        const bool on = flags == "True";
        auto* spin = f.child<QSpinBox>("spnOpacity");
        QCOMPARE(spin->value(), shownOpacity);
        QCOMPARE(spin->minimum(), 20);
        QCOMPARE(spin->maximum(), 100);
        // The text carries the unit after a space, for example "35 %" for 35.
        QCOMPARE(spin->text(), QStringLiteral("%1 %").arg(shownOpacity));
        const QList<QCheckBox*> boxes = {f.child<QCheckBox>("chkClickThrough"),
                                         f.child<QCheckBox>("chkHideFullScreen"),
                                         f.child<QCheckBox>("chkLockPosition")};
        QCOMPARE(boxes[0]->text(), QStringLiteral("Let clicks pass through"));
        QCOMPARE(boxes[1]->text(),
                 QStringLiteral("Hide while a program is full screen on its screen"));
        QCOMPARE(boxes[2]->text(), QStringLiteral("Lock position"));
        // Each box is turned to the opposite of what it showed. The rows together thus cover both
        // directions: "all on" must store False three times, "nothing stored" must store True
        // three times.
        for (QCheckBox* box : boxes) {
            QCOMPARE(box->isChecked(), on);
            box->setChecked(!on);
        }
        spin->setValue(chosenOpacity);
        f.dialog.cmdOK_Click();
        QVERIFY(f.boxes.shown.isEmpty());
        QCOMPARE(f.stored("Opacity"), QString::number(chosenOpacity));
        for (const QString& key : keys)
            QCOMPARE(f.stored(key), on ? QStringLiteral("False") : QStringLiteral("True"));
        QCOMPARE(f.host.applied, 1);
        frmOptions again(f.mod, f.host);
        again.setAttribute(Qt::WA_DeleteOnClose, false);
        QVERIFY(again.Form_Load());
        QCOMPARE(f.mod.settings.Opacity, chosenOpacity);
        QCOMPARE(f.mod.settings.LockPosition, !on);
        QCOMPARE(again.findChild<QSpinBox*>("spnOpacity")->value(), chosenOpacity);
        for (const char* name : {"chkClickThrough", "chkHideFullScreen", "chkLockPosition"})
            QCOMPARE(again.findChild<QCheckBox*>(name)->isChecked(), !on);
    }

    // Without a tray nothing could bring back a window that takes no clicks: checking the box
    // says why and leaves it off, and a stored "on" shows (and is stored) as off.
    void clickThroughRefusedWithoutATray() {
        // The tray is taken away before the dialog opens, so the stored True is already overruled
        // on loading. Opening stays silent; the message comes only when the user asks for the
        // setting.
        Fixture f;
        f.host.tray = false;
        QCheckBox* box = f.openedWithOn("ClickThrough", "chkClickThrough");
        QVERIFY(!box->isChecked());
        QVERIFY(f.boxes.shown.isEmpty());
        // click() behaves like the user's mouse and emits clicked(), which setChecked() would not
        // do.
        box->click();
        QVERIFY(!box->isChecked());
        QCOMPARE(f.boxes.shown.size(), 1);
        QVERIFY(f.boxes.shown[0].text.contains("notification area"));
        QCOMPARE(f.boxes.shown[0].title, QStringLiteral("Wiretach2"));
        f.dialog.cmdOK_Click();
        QCOMPARE(f.stored("ClickThrough"), QStringLiteral("False"));
        // With a tray the same click is taken.
        f.host.tray = true;
        // The dialog is still the one opened without a tray. The click is taken now, so the host
        // must be asked at the time of the click and not just once on opening. No second message
        // may appear.
        box->click();
        QVERIFY(box->isChecked());
        QCOMPARE(f.boxes.shown.size(), 1);
        f.dialog.cmdOK_Click();
        QCOMPARE(f.stored("ClickThrough"), QStringLiteral("True"));
    }

    // Where the desktop does not say which window is full screen the box is greyed, says why,
    // and Apply leaves the stored choice for a desktop that tells.
    void hideFullScreenUnknownIsGreyed() {
        Fixture f;
        f.host.fullScreen = false;
        QCheckBox* box = f.openedWithOn("HideFullScreen", "chkHideFullScreen");
        QVERIFY(!box->isEnabled());
        QVERIFY(!box->isChecked());
        QVERIFY(!box->toolTip().isEmpty());
        // The box shows unchecked, yet Apply must not write that over the stored True. This
        // differs from ChkClickThrough without a tray, where the stored value does become False.
        f.dialog.cmdOK_Click();
        QCOMPARE(f.stored("HideFullScreen"), QStringLiteral("True"));
    }

    // A first run opens on what carries traffic: Automatic where a watcher follows the default
    // route, else the first link that is up and neither the loopback nor made in software.
    void firstRunChoosesALinkThatCarriesTraffic_data() {
        QTest::addColumn<bool>("watcher");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("watcher") << true << "Automatic (active connection)";
        QTest::newRow("no watcher") << false << "eth0";
    }
    void firstRunChoosesALinkThatCarriesTraffic() {
        QFETCH(bool, watcher);
        QFETCH(QString, chosen);
        FakeRouteWatcher routes;
        // routes is declared before the Fixture, so it outlives the mod that holds a pointer to
        // it.
        Fixture f(watcher ? &routes : nullptr);
        FakeIfTable::Row down{"ifb0", 0, 0};
        down.up = false;
        FakeIfTable::Row lo{"lo", 0, 0};
        lo.loopback = true;
        FakeIfTable::Row bridge{"docker0", 0, 0};
        bridge.virtualDevice = true;
        // Each row ahead of eth0 fails one condition: ifb0 is down, lo is the loopback, docker0 is
        // made in software. Simply taking the first row, or dropping one of the conditions, would
        // select the wrong one. No adapter is stored, which makes this a first run.
        f.table.rows = {down, lo, bridge, {"eth0", 1, 2}};
        QVERIFY(f.dialog.Form_Load());
        QCOMPARE(f.comboText("cbAdapter"), chosen);
    }

    // The box shows the entry on disk when the dialog opens; Apply writes or removes it only
    // when the box differs, and a failure is told once, after which the box shows the disk.
    void loginStart_data() {
        QTest::addColumn<bool>("onDisk");
        QTest::addColumn<bool>("failing");
        QTest::addColumn<bool>("ticked");
        // Counts attempts, including those that fail, so the unwritable row expects 1 although no
        // entry appears.
        QTest::addColumn<int>("changes");
        QTest::addColumn<int>("messages");
        QTest::addColumn<bool>("after");
        QTest::newRow("ticked: entry written") << false << false << true << 1 << 0 << true;
        QTest::newRow("unticked: entry removed") << true << false << false << 1 << 0 << false;
        QTest::newRow("left as it was: nothing written") << true << false << true << 0 << 0 << true;
        QTest::newRow("unwritable: one message") << false << true << true << 1 << 1 << false;
        // Traced through: the entry exists and the box opens ticked; the user unticks it, Apply
        // tries once and fails, one message appears, and the box is ticked again because the entry
        // is still there.
        QTest::newRow("not removable: one message") << true << true << false << 1 << 1 << true;
    }
    void loginStart() {
        QFETCH(bool, onDisk);
        QFETCH(bool, failing);
        QFETCH(bool, ticked);
        QFETCH(int, changes);
        QFETCH(int, messages);
        QFETCH(bool, after);
        Fixture f;
        // Set before Form_Load(), because the box takes its state from the login entry on opening.
        f.login.enabled = onDisk;
        f.login.failing = failing;
        QVERIFY(f.dialog.Form_Load());
        auto* box = f.child<QCheckBox>("chkAutostart");
        QCOMPARE(box->text(), QStringLiteral("Start Wiretach when I log in"));
        QCOMPARE(box->isChecked(), onDisk);
        box->setChecked(ticked);
        f.dialog.cmdOK_Click();
        QCOMPARE(f.login.changes, changes);
        QCOMPARE(f.login.enabled, after);
        // The same expected value is used for the entry and the box: after Apply the two must
        // agree, even when the change failed.
        QCOMPARE(box->isChecked(), after);
        QCOMPARE(f.boxes.shown.size(), messages);
        if (messages)
            QVERIFY(f.boxes.shown[0].text.contains(f.login.location()));
        QCOMPARE(f.host.applied, 1); // the other settings are applied all the same
    }

    // The monthly limit: none in a file without the keys, stored in MB by Apply, shown again.
    void usageLimitStoredAndReloaded() {
        Fixture f;
        f.store("UseBars", "True");
        QVERIFY(f.dialog.Form_Load());
        auto* limit = f.child<QDoubleSpinBox>("spnUsageLimit");
        auto* day = f.child<QSpinBox>("spnUsageLimitDay");
        QCOMPARE(limit->text(), QStringLiteral("None"));
        QCOMPARE(day->value(), 1);
        limit->setValue(2.5);
        day->setValue(15);
        f.dialog.cmdOK_Click();
        // The control counts in GB and the file in MB, 1024 to a GB: 2.5 becomes 2560.
        QCOMPARE(f.stored("UsageLimitMB"), QStringLiteral("2560"));
        QCOMPARE(f.stored("UsageLimitDay"), QStringLiteral("15"));
        frmOptions again(f.mod, f.host);
        again.setAttribute(Qt::WA_DeleteOnClose, false);
        QVERIFY(again.Form_Load());
        QCOMPARE(f.mod.settings.UsageLimitMB, 2560);
        QCOMPARE(again.findChild<QDoubleSpinBox*>("spnUsageLimit")->value(), 2.5);
        QCOMPARE(again.findChild<QSpinBox*>("spnUsageLimitDay")->value(), 15);

        // A limit that GB with two decimals cannot show exactly is kept when left alone.
        f.store("UsageLimitMB", "300");
        // Form_Load() may be called again on a dialog that is already filled; it reads the store
        // anew, including the value just written.
        QVERIFY(again.Form_Load());
        // 300 / 1024 is 0.29297, which two decimals show as 0.29.
        QCOMPARE(again.findChild<QDoubleSpinBox*>("spnUsageLimit")->value(), 0.29);
        // Converting the shown 0.29 back would give 296.96 MB, so an Apply that always stored the
        // control would change the limit a little without the user touching it.
        again.cmdOK_Click();
        QCOMPARE(f.stored("UsageLimitMB"), QStringLiteral("300"));
    }

    // Automatic: a first entry stored as a key of its own; the description keeps the adapter it
    // followed last, and the dialog says which one it follows now.
    void automaticStoredAndReloaded() {
        FakeRouteWatcher routes;
        routes.active = QStringLiteral("wlan0");
        Fixture f(&routes);
        f.storeAdapter("eth0");
        QVERIFY(f.dialog.Form_Load());
        QVERIFY(!f.mod.settings.Automatic); // a file without the key
        auto* adapters = f.child<QComboBox>("cbAdapter");
        // The four rows of the table and the Automatic entry in front of them. That entry moves
        // each adapter down by one, so eth0, the first row, is at index 1.
        QCOMPARE(adapters->count(), 5);
        QCOMPARE(adapters->itemText(0), QStringLiteral("Automatic (active connection)"));
        QCOMPARE(adapters->currentIndex(), 1); // eth0, as before
        auto* followed = f.child<QLabel>("lblFollowed");
        QCOMPARE(followed->text(), QStringLiteral("Automatic follows: wlan0"));
        // The route changes while the dialog is open, and the label has to follow without another
        // Form_Load().
        routes.set(QString());
        QCOMPARE(followed->text(), QStringLiteral("Automatic: no default route"));

        adapters->setCurrentIndex(0);
        f.dialog.cmdOK_Click();
        // Going from a fixed eth0 to Automatic counts as a change of adapter, although the stored
        // description stays eth0.
        QCOMPARE(f.host.adapterChanges, 1);
        QVERIFY(f.mod.settings.Automatic);
        QCOMPARE(f.mod.store.ReadSetting(SettingsKeys::App, SettingsKeys::Adapter, "Automatic",
                                         "<absent>"),
                 QStringLiteral("True"));
        QCOMPARE(f.storedAdapter(), QStringLiteral("eth0"));

        frmOptions again(f.mod, f.host);
        again.setAttribute(Qt::WA_DeleteOnClose, false);
        QVERIFY(again.Form_Load());
        QCOMPARE(again.findChild<QComboBox*>("cbAdapter")->currentIndex(), 0);
        // Back to a fixed adapter.
        again.findChild<QComboBox*>("cbAdapter")->setCurrentIndex(2);
        // Index 2 is wlan0, after Automatic and the first eth0. Apply must clear the Automatic
        // flag as well as store the new description, or the choice would not hold.
        again.cmdOK_Click();
        // Both dialogs report to the same host, so the count goes on from the 1 above.
        QCOMPARE(f.host.adapterChanges, 2);
        QVERIFY(!f.mod.settings.Automatic);
        QCOMPARE(f.storedAdapter(), QStringLiteral("wlan0"));
    }

    void noSelectedAdapterBlocksApplyAndClose() {
        Fixture f;
        // Matches none of the rows, as when an adapter was taken out since the last run. The
        // dialog then selects nothing rather than guessing another one.
        f.storeAdapter("Removed NIC");
        // Shown so that isVisible() below means something: it proves that Close was refused along
        // with Apply.
        f.dialog.show();
        QVERIFY(f.dialog.Form_Load());
        QCOMPARE(f.child<QComboBox>("cbAdapter")->currentIndex(), -1);
        f.dialog.cmdOK_Click();
        f.dialog.cmdClose_Click();
        // One message from Apply and one from Close. Neither may write a setting or tell the host
        // to apply.
        QCOMPARE(f.boxes.shown.size(), 2);
        for (const auto& box : f.boxes.shown) {
            QCOMPARE(box.text, QStringLiteral("Please select an adapter first"));
            QCOMPARE(box.title, QStringLiteral("No adapter selected!"));
            QCOMPARE(box.icon, MessageBoxes::Icon::Information);
        }
        QVERIFY(f.dialog.isVisible());
        QCOMPARE(f.stored("Speed"), QStringLiteral("<absent>"));
        QCOMPARE(f.host.applied, 0);
        // Typing into the edit field also leaves no entry selected.
        f.child<QComboBox>("cbAdapter")->setCurrentIndex(1);
        // Index 1 is a valid selection, which makes sure that it is the typed letter that takes
        // the selection away.
        QVERIFY(f.dialog.selectedAdapter());
        QTest::keyClicks(f.child<QComboBox>("cbAdapter")->lineEdit(), "x");
        QVERIFY(!f.dialog.selectedAdapter());
    }

    // "lan" is part of wlan0 and of no other row, so wlan0 is preselected. Apply then compares the
    // stored "lan" with the full "wlan0", reports a change and stores the full name. The second
    // Apply finds both equal and reports nothing, so the count stays at 1.
    void partialDescriptionPreselectsAndCountsAsAChange() {
        Fixture f;
        f.storeAdapter("lan");
        QVERIFY(f.dialog.Form_Load());
        QCOMPARE(f.comboText("cbAdapter"), QStringLiteral("wlan0"));
        f.dialog.cmdOK_Click();
        QCOMPARE(f.host.adapterChanges, 1);
        QCOMPARE(f.storedAdapter(), QStringLiteral("wlan0"));
        QCOMPARE(f.mod.settings.InterfaceDescription, QStringLiteral("wlan0"));
        f.dialog.cmdOK_Click();
        QCOMPARE(f.host.adapterChanges, 1);
    }

    void restoreDefaults() {
        Fixture f;
        f.storeAdapter("wlan0");
        f.store("Speed", "5");
        f.store("UseWindowsTotals", "True");
        QVERIFY(f.dialog.Form_Load());
        // The answer must be in place before the click, since the question is asked and answered
        // within the call. After No, the stored 5 has to be untouched.
        f.boxes.answers = {MessageBoxes::Answer::No};
        f.dialog.cmdRestore_Click();
        QCOMPARE(f.stored("Speed"), QStringLiteral("5"));
        QCOMPARE(f.boxes.shown.last().text,
                 QStringLiteral("Do you want to restore the default settings?"));
        QCOMPARE(f.boxes.shown.last().buttons, MessageBoxes::Buttons::YesNo);

        f.boxes.answers = {MessageBoxes::Answer::Yes};
        f.dialog.cmdRestore_Click();
        // Restoring removes the keys instead of writing the defaults into them, so the next
        // reading falls back to the defaults.
        QCOMPARE(f.stored("Speed"), QStringLiteral("<absent>"));
        QCOMPARE(f.stored("UseWindowsTotals"), QStringLiteral("<absent>"));
        QCOMPARE(f.mod.settings.Speed, 2); // the tick follows at once
        QCOMPARE(f.comboText("cbSpeed"), QStringLiteral("Slow"));
        // The chosen adapter is no default to be restored; both the box and the stored description
        // keep wlan0.
        QCOMPARE(f.comboText("cbAdapter"), QStringLiteral("wlan0"));
        QCOMPARE(f.boxes.shown.last().text,
                 QStringLiteral(
                     "Default Settings have been restored\nClick 'Apply' to commit the changes"));
        // The keys were removed when the question was answered with Yes, so Cancel does not bring
        // the old values back. The host has not been told to apply anything either.
        f.dialog.cmdCancel_Click();
        QCOMPARE(f.stored("Speed"), QStringLiteral("<absent>"));
        QCOMPARE(f.storedAdapter(), QStringLiteral("wlan0"));
        QCOMPARE(f.host.applied, 0);
    }

    void colourPick_data() {
        QTest::addColumn<bool>("accept");
        QTest::addColumn<qint32>("expected");
        // Cancelling must leave the default grid colour as it was.
        QTest::newRow("cancelled") << false << qint32(8421376);
        QTest::newRow("chosen") << true << qint32(0x0080FF); // red FF, green 80, blue 00
    }
    void colourPick() {
        QFETCH(bool, accept);
        QFETCH(qint32, expected);
        Fixture f;
        QVERIFY(f.dialog.Form_Load());
        // The custom colours are shared by the whole process. Starting from white makes sure that
        // the black found later was set by the pick itself.
        QColorDialog::setCustomColor(0, Qt::white);
        // Three outcomes: -1 if the colour dialog was never found, 0 if its first custom colour
        // was not black, 1 if it was.
        int customBlack = -1;
        // cmdColor_Click() does not return until the colour dialog is closed. The timer is queued
        // beforehand and fires inside the event loop of that dialog, where the lambda can answer
        // it. Called directly after the click, this code would never be reached.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
            if (!box)
                return;
            customBlack = QColorDialog::customColor(0) == QColor(Qt::black);
            box->setCurrentColor(QColor(0xFF, 0x80, 0x00));
            accept ? box->accept() : box->reject();
        });
        // Index 2 is the grid colour, as the swatch and the key checked below show.
        f.dialog.cmdColor_Click(2);
        QCOMPARE(customBlack, 1); // every pick starts from black custom colours
        QCOMPARE(f.swatch("clrGrid"), expected);
        f.dialog.cmdOK_Click();
        // The key holds a decimal number: 0x0080FF is written as 33023.
        QCOMPARE(f.stored("GridColor"), QString::number(expected));
    }

    void reopeningShowsWhatIsStored() {
        Fixture f;
        QVERIFY(f.dialog.Form_Load());
        f.child<QComboBox>("cbSpeed")->setCurrentIndex(4);
        f.child<QCheckBox>("chkOnTop")->setChecked(false);
        // Cancel drops the changed controls, so the second dialog must show the defaults again and
        // the store must still lack the key.
        f.dialog.cmdCancel_Click();
        frmOptions again(f.mod, f.host);
        again.setAttribute(Qt::WA_DeleteOnClose, false);
        QVERIFY(again.Form_Load());
        QCOMPARE(again.findChild<QComboBox*>("cbSpeed")->currentText(), QStringLiteral("Slow"));
        QVERIFY(again.findChild<QCheckBox*>("chkOnTop")->isChecked());
        QCOMPARE(f.stored("Speed"), QStringLiteral("<absent>"));
    }

    void escapeUnloadsTheDialog() {
        Fixture f;
        // On the heap and with delete on close left as the dialog sets it, unlike the Fixture's
        // own dialog. The test needs the dialog to delete itself.
        auto* dialog = new frmOptions(f.mod, f.host);
        QPointer<frmOptions> alive(dialog);
        dialog->show();
        QVERIFY(dialog->Form_Load());
        QTest::keyClick(dialog, Qt::Key_Escape);
        // Closing only queues the deletion. Sending the deferred deletes by hand carries it out
        // now, after which the QPointer turns null.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(alive.isNull());
        QCOMPARE(f.stored("Speed"), QStringLiteral("<absent>"));
    }

    // Enter applies wherever the focus is, even on a "< Pick color" button, and opens no
    // colour chooser.
    void enterApplies() {
        Fixture f;
        f.dialog.show();
        QVERIFY(f.dialog.Form_Load());
        f.child<QComboBox>("cbSpeed")->setCurrentIndex(4);
        // In a Qt dialog a focused push button normally takes Enter as a click on itself, so this
        // is the place where Enter could open the colour chooser.
        f.child<QWidget>("cmdColor3")->setFocus();
        QTest::keyClick(&f.dialog, Qt::Key_Return);
        // Index 4 of the speed box is stored as 5, so the key press did reach Apply.
        QCOMPARE(f.stored("Speed"), QStringLiteral("5"));
        QCOMPARE(f.host.applied, 1);
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(f.dialog.isVisible());
    }

    // With no adapter to offer, Form_Load() shows one message, asks the host to end the program
    // and returns false, and no setting is written. A caller has to check the result before using
    // the dialog.
    void noAdapterAtAllEndsTheProgram() {
        Fixture f;
        f.table.rows = {{"", 1, 2, 0}};
        QVERIFY(!f.dialog.Form_Load());
        QCOMPARE(f.boxes.texts(),
                 QStringList{
                     "No enabled Lan Adapters found, You can not use Wiretach on this computer"});
        QCOMPARE(f.boxes.shown.first().icon, MessageBoxes::Icon::None);
        QCOMPARE(f.host.ended, 1);
        QCOMPARE(f.stored("Speed"), QStringLiteral("<absent>"));
    }
};

// Supplies main() with the QApplication that widgets need. The moc output is included below
// because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestFrmOptions)
#include "tst_frmoptions.moc"
