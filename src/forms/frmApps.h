#pragma once

#include "apps/AppsMeter.h"
#include "apps/AppsTally.h"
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
// of the meter while the window is open (it reads nothing before and nothing after), sorted by
// the current rate, in the meter's units. Modeless; it is deleted when closed.
class frmApps : public QDialog {
    Q_OBJECT
public:
    // desktop: the names and icons of installed programs; none shows the executables' names.
    frmApps(ModWiretach& mod, AppsMeter::Sources sources, DesktopEntrySource* desktop = nullptr,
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
    // A desktop entry's icon: a theme's icon by name, or a file; each looked up once, not on
    // every tick (a program's image is read for it on Windows).
    QIcon iconOf(const QString& icon);

    ModWiretach& m_mod;
    AppsMeter::Sources m_sources;
    DesktopEntrySource* m_desktop;
    std::unique_ptr<AppsMeter> m_meter;
    AppsTally m_tally;
    QString m_adapter;
    QHash<QString, QIcon> m_icons;
    std::int64_t m_lastNs = 0;
};
