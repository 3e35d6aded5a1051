#pragma once

#include "forms/ProgramLook.h"
#include "usage/UsageReport.h"
#include "usage/UsageStore.h"

#include <QDialog>

class MessageBoxes;
class ModWiretach;
class QComboBox;
class QLabel;
class QPushButton;
class QTabWidget;
class QTableWidget;
class SaveFileDialog;
class UsageChart;
class UsageRecorder;

// The Usage window: the last 31 days, 12 months and 24 hours of the current adapter or of all,
// as tables and as a bar chart of the table shown, this month's forecast under its row, and the
// export of the whole history as CSV. Modeless; it reads the history when it loads.
class frmUsage : public QDialog {
    Q_OBJECT
public:
    // desktop: the names and icons of installed programs; none shows the executables' names.
    frmUsage(ModWiretach& mod, UsageRecorder& recorder, SaveFileDialog& saveDialog,
             DesktopEntrySource* desktop = nullptr, QWidget* parent = nullptr);

    // Reads the history and shows first the adapter the meter reads now (reading; empty when it
    // reads none, then the chosen one).
    void Form_Load(const QString& reading = QString());
    void cmdExport_Click();
    // What the export writes: the adapter's days (all adapters' with none), and under them the
    // same days by program.
    static QString csv(const UsageHistory& history, const QString& adapter);
    // The adapter chosen, empty for all.
    QString selectedAdapter() const;

    static constexpr int HoursShown = 24;
    static constexpr int ProgramsTab = 3;

    QComboBox* cbAdapter = nullptr;
    QTableWidget* tblDays = nullptr;
    QTableWidget* tblMonths = nullptr;
    QTableWidget* tblHours = nullptr;
    // What each program used of the adapter's bytes on the day, month or hour chosen in the
    // other tables (today while none is).
    QTableWidget* tblPrograms = nullptr;
    QLabel* lblPrograms = nullptr;
    QTabWidget* tabPeriods = nullptr;
    UsageChart* picChart = nullptr;
    QPushButton* cmdExport = nullptr;
    QPushButton* cmdClose = nullptr;
    QLabel* lblStatus = nullptr;
    QLabel* lblGaps = nullptr;

private:
    void buildControls();
    void showReport();
    void showForecast();
    void showChart();
    void showGaps(const QList<UsageTotal>& days, const QList<UsageTotal>& hours);

    ModWiretach& m_mod;
    UsageRecorder& m_recorder;
    SaveFileDialog& m_saveDialog;
    UsageHistory m_history;
    QDate m_today;
    QDateTime m_now;
    QList<UsageTotal> m_days, m_months, m_hours;
    ProgramLook m_look;
    void showPrograms();
    // The table whose period the chart shows, and the choice of one of its lines by its bar.
    QTableWidget* chartTable() const;
    void chooseBar(int index);
    // The period the programs are shown for: a table and its line (none: today).
    QTableWidget* m_chosenTable = nullptr;
    int m_chosenLine = -1;
};
