/*
 * Builds mod, the usage recorder and the main window on top of fakes and a temporary directory, so
 * a test can set the fakes, act on the window and look at what reached them. Members are
 * constructed in the order they are declared, and later ones hold on to earlier ones, so that
 * order must stay. The helpers below read and write settings through mod.store.
 */
#pragma once

#include "app/ModWiretach.h"
#include "forms/frmGraph.h"
#include "forms/frmOptions.h"
#include "platform/Twips.h"
#include "support/FakeAdapterCounters.h"
#include "support/FakeAutostart.h"
#include "support/FakeBootIdentity.h"
#include "support/FakeClock.h"
#include "support/FakeCompositorOpacity.h"
#include "support/FakeFullScreenProbe.h"
#include "support/FakeIfTable.h"
#include "support/FakeInstanceActivation.h"
#include "support/FakeInstanceGuard.h"
#include "support/FakeMessageBoxes.h"
#include "support/FakeNotifyIcon.h"
#include "support/FakeSaveFileDialog.h"
#include "support/FakeUrlOpener.h"
#include "support/FakeUsageStore.h"
#include "support/FakeWallClock.h"
#include "usage/UsageRecorder.h"

#include <QTemporaryDir>

// A whole program state with fakes for every seam, and its main window: adapters eth0 and lo, a
// usage history in memory.
struct MainWindowFixture {
    // First, so that it is destroyed last and the directory outlasts everything given its path.
    QTemporaryDir dir;
    FakeIfTable table;
    FakeMessageBoxes boxes;
    FakeClock clock;
    FakeNotifyIcon tray;
    FakeInstanceGuard instance;
    FakeInstanceActivation activation;
    FakeUrlOpener opener;
    FakeAutostart login;
    ModWiretach mod{table, boxes, clock, dir.path(), nullptr, nullptr, &login};
    QString helpFile = dir.filePath("Wiretach2.chm");
    FakeUsageStore usageStore;
    FakeWallClock wall;
    FakeAdapterCounters adapterCounters;
    FakeBootIdentity boot;
    // Needs mod and the four fakes above it, and must itself precede the window, which gets its
    // address.
    UsageRecorder usage{mod, usageStore, wall, adapterCounters, boot};
    FakeSaveFileDialog saveDialog;
    FakeFullScreenProbe fullScreen;
    FakeCompositorOpacity compositor;
    frmGraph window{{mod, tray, instance, activation, opener, helpFile, &usage, &saveDialog,
                     nullptr, nullptr, &fullScreen, &compositor}};

    // Runs after the window is constructed: these rows are there for what reads the table later,
    // not for the constructors.
    MainWindowFixture() { table.rows = {{"eth0", 1000, 2000}, {"lo", 5, 5}}; }
    ~MainWindowFixture() {
        // The destructor's body runs before any member is destroyed, so the options form goes
        // while the window and mod still exist.
        if (window.options())
            delete window.options();
    }
    void store(const QString& key, const QString& text) {
        mod.store.WriteSetting(SettingsKeys::App, SettingsKeys::Settings, key, text);
    }
    void chooseAdapter(const QString& name = "eth0") {
        mod.store.WriteSetting(SettingsKeys::App, SettingsKeys::Adapter, "InterfaceDescription",
                               name);
    }
    QString stored(const QString& key) const {
        // The default tells a key that was never written from one stored as empty text.
        return mod.store.ReadSetting(SettingsKeys::App, SettingsKeys::Settings, key, "<absent>");
    }
    static int px(double twips) { return Twips::toPixelsY(twips); }
};
