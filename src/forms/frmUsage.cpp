#include "forms/frmUsage.h"

#include "app/ModWiretach.h"
#include "platform/MessageBoxes.h"
#include "platform/OleColor.h"
#include "platform/SaveFileDialog.h"
#include "usage/UsageAmount.h"
#include "usage/UsageChart.h"
#include "usage/UsageCsv.h"
#include "usage/UsageRecorder.h"
#include "usage/UsageReport.h"

#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSaveFile>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

const char* const kAllAdapters = QT_TRANSLATE_NOOP("frmUsage", "All adapters");

QTableWidget* table(const QString& name, const QString& first, int rows) {
    auto* t = new QTableWidget(rows, 4);
    t->setObjectName(name);
    t->setHorizontalHeaderLabels(
        {first, frmUsage::tr("Download"), frmUsage::tr("Upload"), frmUsage::tr("Total")});
    t->verticalHeader()->hide();
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    return t;
}

void fill(QTableWidget* t, const QList<UsageTotal>& lines,
          const std::function<QString(QDate)>& name) {
    // A day the meter never read says so: it is no zero.
    const QString unknown = QStringLiteral("-");
    for (int row = 0; row < lines.size(); ++row) {
        const UsageTotal& l = lines[row];
        const QStringList texts = {name(l.date),
                                   l.measured ? UsageAmount::text(l.download) : unknown,
                                   l.measured ? UsageAmount::text(l.upload) : unknown,
                                   l.measured ? UsageAmount::text(l.total()) : unknown};
        for (int col = 0; col < 4; ++col) {
            auto* item = new QTableWidgetItem(texts[col]);
            if (col > 0)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            t->setItem(row, col, item);
        }
    }
}

} // namespace

frmUsage::frmUsage(ModWiretach& mod, UsageRecorder& recorder, SaveFileDialog& saveDialog,
                   QWidget* parent)
    : QDialog(parent), m_mod(mod), m_recorder(recorder), m_saveDialog(saveDialog) {
    setObjectName("frmUsage");
    setWindowTitle(tr("Wiretach Usage History"));
    setModal(false);
    setAttribute(Qt::WA_DeleteOnClose);
    buildControls();
}

void frmUsage::buildControls() {
    auto* top = new QHBoxLayout;
    auto* label = new QLabel(tr("Adapter:"));
    cbAdapter = new QComboBox;
    cbAdapter->setObjectName("cbAdapter");
    cbAdapter->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    label->setBuddy(cbAdapter);
    top->addWidget(label);
    top->addWidget(cbAdapter, 1);

    picChart = new UsageChart;
    picChart->setObjectName("picChart");
    picChart->setAccessibleName(tr("Usage of the last 31 days"));
    tblDays = table(QStringLiteral("tblDays"), tr("Day"), UsageReport::Days);
    tblMonths = table(QStringLiteral("tblMonths"), tr("Month"), UsageReport::Months);
    auto* tabs = new QTabWidget;
    tabs->addTab(tblDays, tr("Last 31 days"));
    tabs->addTab(tblMonths, tr("Last 12 months"));

    lblStatus = new QLabel;
    lblStatus->setObjectName("lblStatus");
    lblStatus->setWordWrap(true);
    cmdExport = new QPushButton(tr("Export CSV..."));
    cmdExport->setObjectName("cmdExport");
    cmdExport->setAutoDefault(false);
    cmdClose = new QPushButton(tr("Close"));
    cmdClose->setObjectName("cmdClose");
    // Bytes that passed while nothing read the counters (the meter closed, the system asleep).
    lblGaps = new QLabel;
    lblGaps->setObjectName("lblGaps");
    lblGaps->setWordWrap(true);
    lblGaps->hide();
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(lblStatus, 1);
    buttons->addWidget(cmdExport);
    buttons->addWidget(cmdClose);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(picChart, 1);
    layout->addWidget(tabs, 2);
    layout->addWidget(lblGaps);
    layout->addLayout(buttons);
    resize(520, 560);

    connect(cbAdapter, &QComboBox::currentIndexChanged, this, [this] { showReport(); });
    connect(cmdExport, &QPushButton::clicked, this, &frmUsage::cmdExport_Click);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::close);
}

void frmUsage::Form_Load(const QString& reading) {
    m_today = m_recorder.today();
    QString problem;
    m_history = m_recorder.history(UsageReport::firstDayNeeded(m_today), &problem);
    lblStatus->setText(problem);

    const AppSettings& s = m_mod.settings;
    picChart->setColors(OleColor::toQColor(s.GraphBackColor), OleColor::toQColor(s.InColor),
                        OleColor::toQColor(s.OutColor), OleColor::toQColor(s.GridColor));
    // The adapter the meter reads now comes first after "all", even before it moved a byte.
    const QString current = reading.isEmpty() ? s.InterfaceDescription : reading;
    QStringList names = UsageReport::adapters(m_history.rows);
    if (!current.isEmpty() && !names.contains(current))
        names.prepend(current);
    const QSignalBlocker quiet(cbAdapter);
    cbAdapter->clear();
    cbAdapter->addItem(tr(kAllAdapters), QString());
    for (const QString& name : names)
        cbAdapter->addItem(name, name);
    const int chosen = cbAdapter->findData(current);
    cbAdapter->setCurrentIndex(chosen > 0 ? chosen : 0);
    showReport();
}

QString frmUsage::selectedAdapter() const {
    return cbAdapter->currentData().toString();
}

void frmUsage::showReport() {
    const UsageReport report(m_history, selectedAdapter(), m_today);
    const QLocale locale;
    fill(tblDays, report.days(), [&](QDate d) { return locale.toString(d, QLocale::ShortFormat); });
    fill(tblMonths, report.months(), [&](QDate d) {
        return locale.toString(d, tr("MMMM yyyy", "date format of a month row"));
    });
    picChart->setDays(report.days());
    showGaps(report.days());
}

void frmUsage::showGaps(const QList<UsageTotal>& days) {
    // One note per gap: the bytes of the adapters shown that passed across it.
    struct Gap {
        qint64 from = 0, until = 0, bytes = 0;
        QDate day;
    };
    QList<Gap> gaps;
    const QString adapter = selectedAdapter();
    const QDate oldest = days.isEmpty() ? m_today : days.last().date;
    for (const UsageGap& g : std::as_const(m_history.gaps)) {
        const bool shown = adapter.isEmpty() ? !m_history.virtualAdapters.contains(g.adapter)
                                             : g.adapter == adapter;
        if (!shown || g.day < oldest)
            continue;
        auto same = std::find_if(gaps.begin(), gaps.end(), [&](const Gap& x) {
            return x.from == g.fromMs && x.until == g.untilMs;
        });
        if (same == gaps.end())
            same = gaps.insert(gaps.end(), Gap{g.fromMs, g.untilMs, 0, g.day});
        same->bytes += g.download + g.upload;
    }
    const QLocale locale;
    const auto when = [&](qint64 ms) {
        return locale.toString(QDateTime::fromMSecsSinceEpoch(ms),
                               tr("d MMM HH:mm", "date and time of a gap's start and end"));
    };
    QStringList notes;
    for (const Gap& g : std::as_const(gaps)) {
        const QString note = tr("%1 includes %2 counted after a gap from %3 to %4")
                                 .arg(locale.toString(g.day, QLocale::ShortFormat),
                                      UsageAmount::text(g.bytes), when(g.from), when(g.until));
        notes << note;
        const qint64 row = g.day.daysTo(m_today);
        if (row >= 0 && row < tblDays->rowCount())
            for (int col = 0; col < tblDays->columnCount(); ++col)
                tblDays->item(int(row), col)->setToolTip(note);
    }
    lblGaps->setText(notes.join(QLatin1Char('\n')));
    lblGaps->setVisible(!notes.isEmpty());
}

void frmUsage::cmdExport_Click() {
    const QString adapter = selectedAdapter();
    const QString suggested = QDir::home().filePath(
        QStringLiteral("wiretach-usage-%1.csv").arg(m_today.toString(Qt::ISODate)));
    const QString path =
        m_saveDialog.askSaveFileName(this, tr("Export CSV"), suggested, tr("CSV files (*.csv)"));
    if (path.isEmpty())
        return;
    QString problem;
    const UsageRows all = m_recorder.rows(QDate(), &problem);
    if (!problem.isEmpty()) {
        m_mod.messages().show(problem, MessageBoxes::programTitle(), MessageBoxes::Buttons::Ok,
                              MessageBoxes::Icon::Critical);
        return;
    }
    // Written whole or not at all: an export cut short would look complete.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(UsageCsv::text(UsageReport::only(all, adapter)).toUtf8()) < 0 || !file.commit())
        m_mod.messages().show(tr("The file %1 could not be written: %2")
                                  .arg(QDir::toNativeSeparators(path), file.errorString()),
                              MessageBoxes::programTitle(), MessageBoxes::Buttons::Ok,
                              MessageBoxes::Icon::Critical);
}
