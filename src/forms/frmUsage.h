#pragma once

#include "usage/UsageReport.h"
#include "usage/UsageStore.h"

#include <QDialog>

class MessageBoxes;
class ModWiretach;
class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;
class SaveFileDialog;
class UsageChart;
class UsageRecorder;

// The Usage window: the last 31 days and 12 months of the current adapter or of all, as tables
// and as a bar chart of the days, and the export of the whole history as CSV. Modeless; it
// reads the history when it loads.
class frmUsage : public QDialog {
    Q_OBJECT
public:
    frmUsage(ModWiretach& mod, UsageRecorder& recorder, SaveFileDialog& saveDialog,
             QWidget* parent = nullptr);

    // Reads the history and shows first the adapter the meter reads now (reading; empty when it
    // reads none, then the chosen one).
    void Form_Load(const QString& reading = QString());
    void cmdExport_Click();
    // The adapter chosen, empty for all.
    QString selectedAdapter() const;

    QComboBox* cbAdapter = nullptr;
    QTableWidget* tblDays = nullptr;
    QTableWidget* tblMonths = nullptr;
    UsageChart* picChart = nullptr;
    QPushButton* cmdExport = nullptr;
    QPushButton* cmdClose = nullptr;
    QLabel* lblStatus = nullptr;
    QLabel* lblGaps = nullptr;

private:
    void buildControls();
    void showReport();
    void showGaps(const QList<UsageTotal>& days);

    ModWiretach& m_mod;
    UsageRecorder& m_recorder;
    SaveFileDialog& m_saveDialog;
    UsageHistory m_history;
    QDate m_today;
};
