#pragma once

#include "apps/AppsSampler.h"
#include "apps/AppsTally.h"
#include "forms/ProgramLook.h"
#include "monitor/TickFigures.h"

#include <QDialog>
#include <QHash>
#include <QIcon>
#include <memory>

class DesktopEntrySource;
class ModWiretach;
class QLabel;
class QPushButton;
class QTableWidget;

// The Applications window: which programs move the meter's adapter's bytes, read on each tick
// of the meter while the window is open (it drives the one reader of the connections, which
// the usage history listens to as well), sorted by the current rate, in the meter's units.
// Modeless; it is deleted when closed.
class frmApps : public QDialog {
    Q_OBJECT
public:
    // desktop: the names and icons of installed programs; none shows the executables' names.
    frmApps(ModWiretach& mod, AppsSampler& sampler, DesktopEntrySource* desktop = nullptr,
            QWidget* parent = nullptr);
    ~frmApps() override;

    // One tick of the meter: what its adapter moved, split by program.
    void tick(const TickFigures& figures);
    const AppsTally& tally() const { return m_tally; }

    QTableWidget* tblApps = nullptr;
    QLabel* lblStatus = nullptr;
    QPushButton* cmdClose = nullptr;
    static constexpr int ConnectionsColumn = 5;

private:
    void showRows();

    ModWiretach& m_mod;
    AppsSampler& m_sampler;
    ProgramLook m_look;
    bool m_based = false; // a read started the count
    AppsTally m_tally;
    QString m_adapter;
    std::int64_t m_lastNs = 0;
};
