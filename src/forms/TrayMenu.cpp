/*
 * Builds the notification icon's menu, hands it to the tray and answers its clicks. Help, About
 * and the totals commands are carried out here through the services; the other actions are passed
 * on as signals for the window to handle. State flows back through the two show methods, which the
 * window calls after it has applied its settings, so the check marks follow what is in force.
 */
#include "forms/TrayMenu.h"

#include "app/AboutText.h"
#include "app/ModWiretach.h"
#include "monitor/TrafficMonitor.h"
#include "platform/MessageBoxes.h"
#include "platform/NotifyIcon.h"
#include "platform/UrlOpener.h"

#include <QFileInfo>
#include <QMenu>

// The services are held mostly by reference, so the objects behind them must outlive this menu.
// The QMenu belongs to the parent widget, not to this object.
TrayMenu::TrayMenu(Services services, QWidget* parent) : QObject(parent), m_s(services) {
    mnuFile = new QMenu(tr("File"), parent);
    mnuFile->setObjectName("mnuFile");
    auto item = [this](const char* name, const QString& caption) {
        QAction* a = mnuFile->addAction(caption);
        a->setObjectName(name);
        return a;
    };
    auto separator = [this](const char* name) { mnuFile->addSeparator()->setObjectName(name); };
    mnuRestore = item("mnuRestore", tr("Restore"));
    separator("L0");
    mnuExit = item("mnuExit", tr("Exit"));
    separator("l3");
    mnuHelp = item("mnuHelp", tr("Help"));
    separator("l1");
    mnuOptions = item("mnuOptions", tr("Options"));
    mnuReset = item("mnuReset", tr("Reset Totals"));
    mnuUseWindowsTotals = item("mnuUseWindowsTotals", tr("Use Windows Session Totals"));
    mnuUseWindowsTotals->setCheckable(true);
    mnuUsage = item("mnuUsage", tr("Usage History..."));
    mnuUsage->setEnabled(m_s.usageAvailable);
    mnuApps = item("mnuApps", tr("Applications..."));
    mnuApps->setEnabled(m_s.appsAvailable);
    mnuClickThrough = item("mnuClickThrough", tr("Let clicks pass through"));
    mnuClickThrough->setCheckable(true);
    separator("l2");
    mnuAbout = item("mnuAbout", tr("About Wiretach"));

    connect(mnuRestore, &QAction::triggered, this, &TrayMenu::restoreRequested);
    connect(mnuExit, &QAction::triggered, this, &TrayMenu::exitRequested);
    connect(mnuHelp, &QAction::triggered, this, &TrayMenu::mnuHelp_Click);
    connect(mnuOptions, &QAction::triggered, this, &TrayMenu::optionsRequested);
    connect(mnuReset, &QAction::triggered, this, &TrayMenu::mnuReset_Click);
    connect(mnuUseWindowsTotals, &QAction::triggered, this, &TrayMenu::mnuUseWindowsTotals_Click);
    connect(mnuUsage, &QAction::triggered, this, &TrayMenu::usageRequested);
    connect(mnuApps, &QAction::triggered, this, &TrayMenu::appsRequested);
    // The signal carries the action's new check state: a click on the unchecked item asks for
    // true.
    connect(mnuClickThrough, &QAction::triggered, this, &TrayMenu::clickThroughRequested);
    connect(mnuAbout, &QAction::triggered, this, &TrayMenu::mnuAbout_Click);
    m_s.tray.setMenu(mnuFile);
}

// Setting the mark from code does not emit triggered, so this cannot run mnuUseWindowsTotals_Click
// and switch the monitor again.
void TrayMenu::showTotalsMode(bool session) {
    mnuUseWindowsTotals->setChecked(session);
    mnuReset->setEnabled(!session);
}

// The window passes what it really applied: without a tray it turns a wish for true into false,
// which takes back the mark the click had set.
void TrayMenu::showClickThrough(bool on) {
    mnuClickThrough->setChecked(on);
}

void TrayMenu::mnuHelp_Click() {
    const QString path = m_s.helpFile;
    MessageBoxes& messages = m_s.mod.messages();
    // Checked before opening, so that a missing file and a missing viewer get different messages.
    if (!QFileInfo::exists(path)) {
        messages.show(tr("The help file \"%1\" was not found.").arg(path),
                      MessageBoxes::programTitle(), MessageBoxes::Buttons::Ok,
                      MessageBoxes::Icon::Information);
        return;
    }
    if (!m_s.opener.openFile(path))
        messages.show(tr("No program to show the help file \"%1\" was found.\n"
                         "Install a viewer for .chm files (for example xchm) and try again.")
                          .arg(path),
                      MessageBoxes::programTitle(), MessageBoxes::Buttons::Ok,
                      MessageBoxes::Icon::Information);
}

void TrayMenu::mnuAbout_Click() {
    m_s.mod.messages().show(AboutText::text(), tr("About Wiretach"), MessageBoxes::Buttons::Ok,
                            MessageBoxes::Icon::Information);
}

void TrayMenu::mnuReset_Click() {
    // A direct call can come while the action is greyed, which Qt only guards against for clicks;
    // session totals are then left alone.
    if (mnuReset->isEnabled())
        m_s.monitor.resetTotals();
}

void TrayMenu::mnuUseWindowsTotals_Click() {
    // The action toggles its own check mark before this runs.
    const bool on = mnuUseWindowsTotals->isChecked();
    // Keeps the same rule as showTotalsMode, which is not called on this path.
    mnuReset->setEnabled(!on);
    m_s.monitor.useSessionTotals(on);
}
