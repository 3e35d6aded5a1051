/*
 * Shows the recorded usage of one adapter or of all of them as a chart, tables of days, months and
 * hours, a table of programs, and notes on gaps. The constructor only builds the controls;
 * Form_Load must follow, since it takes the clock and the history that the rest works from.
 * showReport turns that history into m_days, m_months and m_hours, which the tables, the programs
 * and the chart then share. The chosen table and row decide which period the programs cover, and a
 * clicked bar makes that choice too. The export reads the history afresh instead of using the copy
 * on display.
 */
#include "forms/frmUsage.h"

#include "app/ModWiretach.h"
#include "platform/MessageBoxes.h"
#include "platform/OleColor.h"
#include "platform/SaveFileDialog.h"
#include "usage/ProgramReport.h"
#include "usage/UsageAmount.h"
#include "usage/UsageChart.h"
#include "usage/UsageCsv.h"
#include "usage/UsageForecast.h"
#include "usage/UsageHour.h"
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

// Only marked for translation here; the text is looked up by tr() when Form_Load fills the adapter
// list.
const char* const kAllAdapters = QT_TRANSLATE_NOOP("frmUsage", "All adapters");

// The cells start without items, so item() returns null until setRow has filled a row. The table
// has no parent yet; the tab widget takes ownership when it is added.
QTableWidget* table(const QString& name, const QString& first, int rows) {
    auto* t = new QTableWidget(rows, 4);
    t->setObjectName(name);
    t->setHorizontalHeaderLabels(
        {first, frmUsage::tr("Download"), frmUsage::tr("Upload"), frmUsage::tr("Total")});
    t->verticalHeader()->hide();
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    // This sets the mode of every column at once, so the exception for column 0 has to come after
    // it.
    t->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // The first column as wide as its longest text (the forecast's line), the amounts share
    // the rest.
    t->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    return t;
}

// The months table holds this month's forecast in the row under it.
constexpr int kForecastRow = 1;

// texts must hold four entries, one per column. Each call puts new items in the cells and the
// table deletes the old ones, so fonts and tool tips set on a row are lost and must be set again
// afterwards.
void setRow(QTableWidget* t, int row, const QStringList& texts) {
    for (int col = 0; col < 4; ++col) {
        auto* item = new QTableWidgetItem(texts[col]);
        if (col > 0)
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        t->setItem(row, col, item);
    }
}

// skipRow: a row the lines leave free (those from it on go one lower).
void fill(QTableWidget* t, const QList<UsageTotal>& lines,
          const std::function<QString(const UsageTotal&)>& name, int skipRow = -1) {
    // A day the meter never read says so: it is no zero.
    const QString unknown = QStringLiteral("-");
    for (int line = 0; line < lines.size(); ++line) {
        const int row = skipRow >= 0 && line >= skipRow ? line + 1 : line;
        const UsageTotal& l = lines[line];
        const QStringList texts = {name(l), l.measured ? UsageAmount::text(l.download) : unknown,
                                   l.measured ? UsageAmount::text(l.upload) : unknown,
                                   l.measured ? UsageAmount::text(l.total()) : unknown};
        setRow(t, row, texts);
    }
}

} // namespace

// The dialog deletes itself when closed, so it must be created with new, and a caller's plain
// pointer to it is dangling after that.
frmUsage::frmUsage(ModWiretach& mod, UsageRecorder& recorder, SaveFileDialog& saveDialog,
                   DesktopEntrySource* desktop, QWidget* parent)
    : QDialog(parent), m_mod(mod), m_recorder(recorder), m_saveDialog(saveDialog), m_look(desktop) {
    setObjectName("frmUsage");
    setWindowTitle(tr("Wiretach Usage History"));
    setModal(false);
    setAttribute(Qt::WA_DeleteOnClose);
    buildControls();
}

// The signals of the adapter list, the tabs and the chart are connected at the end: adding the
// first tab already emits currentChanged, and showChart would then run before there is a report to
// draw.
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
    // One row more than there are months, for the forecast that sits under the current month.
    tblMonths = table(QStringLiteral("tblMonths"), tr("Month"), UsageReport::Months + 1);
    tblHours = table(QStringLiteral("tblHours"), tr("Hour"), HoursShown);
    tabPeriods = new QTabWidget;
    tabPeriods->setObjectName("tabPeriods");
    tabPeriods->addTab(tblDays, tr("Last 31 days"));
    tabPeriods->addTab(tblMonths, tr("Last 12 months"));
    tabPeriods->addTab(tblHours, tr("Last 24 hours"));
    // Starts with no rows because the number of programs varies; showPrograms sets the count each
    // time. Here the name column takes the spare width and the amounts fit their texts, the
    // reverse of the other tables.
    tblPrograms = new QTableWidget(0, 5);
    tblPrograms->setObjectName("tblPrograms");
    tblPrograms->setHorizontalHeaderLabels(
        {tr("Program"), tr("Download"), tr("Upload"), tr("Total"), tr("Share")});
    tblPrograms->verticalHeader()->hide();
    tblPrograms->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tblPrograms->setSelectionBehavior(QAbstractItemView::SelectRows);
    tblPrograms->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    tblPrograms->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    lblPrograms = new QLabel;
    lblPrograms->setObjectName("lblPrograms");
    lblPrograms->setWordWrap(true);
    auto* programs = new QWidget;
    auto* programsLayout = new QVBoxLayout(programs);
    programsLayout->addWidget(lblPrograms);
    programsLayout->addWidget(tblPrograms, 1);
    tabPeriods->addTab(programs, tr("Programs"));
    // A line chosen in a table is the period the programs are shown for.
    for (QTableWidget* t : {tblDays, tblMonths, tblHours})
        connect(t, &QTableWidget::currentCellChanged, this, [this, t](int row) {
            // The three tables share one choice, the one made last. The row is -1 when a table
            // loses its current cell, which showPrograms treats as no choice.
            m_chosenTable = t;
            m_chosenLine = row;
            showPrograms();
            // On the other tabs the chart depends on the tab alone, so a new row changes nothing
            // there. On the programs' tab it follows m_chosenTable, which may just have changed.
            if (tabPeriods->currentIndex() == ProgramsTab)
                showChart();
        });
    auto* tabs = tabPeriods;

    lblStatus = new QLabel;
    lblStatus->setObjectName("lblStatus");
    lblStatus->setWordWrap(true);
    cmdExport = new QPushButton(tr("Export CSV..."));
    cmdExport->setObjectName("cmdExport");
    // Buttons in a dialog are auto-default, so Enter could otherwise start an export; cmdClose
    // keeps that role.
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

    // Installing the layout on the dialog also makes the dialog the parent of the widgets created
    // above without one.
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(picChart, 1);
    layout->addWidget(tabs, 2);
    layout->addWidget(lblGaps);
    layout->addLayout(buttons);
    resize(520, 560);

    connect(cbAdapter, &QComboBox::currentIndexChanged, this, [this] { showReport(); });
    connect(tabPeriods, &QTabWidget::currentChanged, this, [this] { showChart(); });
    connect(picChart, &UsageChart::barClicked, this, &frmUsage::chooseBar);
    connect(cmdExport, &QPushButton::clicked, this, &frmUsage::cmdExport_Click);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::close);
}

// today and now are taken once and kept, so the tables, the forecast and the chart agree even if
// midnight passes while the dialog is open. Calling this again refreshes everything.
void frmUsage::Form_Load(const QString& reading) {
    m_today = m_recorder.today();
    m_now = m_recorder.now();
    QString problem;
    // Only the days the report needs are read. Whatever comes back is shown, with the problem's
    // text in the status label; an empty text clears an earlier one.
    m_history = m_recorder.history(UsageReport::firstDayNeeded(m_today), &problem);
    lblStatus->setText(problem);

    const AppSettings& s = m_mod.settings;
    picChart->setColors(OleColor::toQColor(s.GraphBackColor), OleColor::toQColor(s.InColor),
                        OleColor::toQColor(s.OutColor), OleColor::toQColor(s.GridColor));
    // The adapter the meter reads now comes first after "all", even before it moved a byte.
    const QString current = reading.isEmpty() ? s.InterfaceDescription : reading;
    QStringList names = UsageReport::adapters(m_history.rows);
    // Only a missing name is put in front; one already in the list keeps the place adapters() gave
    // it.
    if (!current.isEmpty() && !names.contains(current))
        names.prepend(current);
    // Clearing and refilling the list would emit currentIndexChanged and run showReport on a
    // half-filled list. With the signals blocked, the report is drawn once, by the direct call at
    // the end.
    const QSignalBlocker quiet(cbAdapter);
    cbAdapter->clear();
    // The empty data string stands for all adapters; csv and showGaps test for it with isEmpty().
    cbAdapter->addItem(tr(kAllAdapters), QString());
    for (const QString& name : names)
        cbAdapter->addItem(name, name);
    const int chosen = cbAdapter->findData(current);
    // findData gives -1 for a name that is not in the list; that and index 0 both end at "All
    // adapters".
    cbAdapter->setCurrentIndex(chosen > 0 ? chosen : 0);
    showReport();
}

// Reads the entry's data, not its text, so the translated caption of the first entry never reaches
// the report as an adapter's name.
QString frmUsage::selectedAdapter() const {
    return cbAdapter->currentData().toString();
}

// The order matters. The three lists come first because the programs and the chart read them; the
// tables are filled before showPrograms, which takes the period's name from a cell, and before
// showGaps, which puts tool tips on the new items.
void frmUsage::showReport() {
    const UsageReport report(m_history, selectedAdapter(), m_today);
    m_days = report.days();
    m_months = report.months();
    const QTimeZone zone = m_now.timeZone();
    m_hours = UsageReport::hours(m_history, selectedAdapter(), m_now.toMSecsSinceEpoch(),
                                 HoursShown, zone);
    const QLocale locale;
    fill(tblDays, m_days,
         [&](const UsageTotal& l) { return locale.toString(l.date, QLocale::ShortFormat); });
    fill(
        tblMonths, m_months,
        [&](const UsageTotal& l) {
            return locale.toString(l.date, tr("MMMM yyyy", "date format of a month row"));
        },
        kForecastRow);
    showForecast();
    // The hour a clock set back repeats: told apart by the zone's name.
    QHash<qint64, QString> hourNames;
    // Counts how often each text occurs. When clocks go back from 03:00 to 02:00, two hours with
    // different startMs both read 02:00, so that text is counted twice.
    QHash<QString, int> seen;
    for (const UsageTotal& h : std::as_const(m_hours)) {
        const QString name = locale.toString(UsageHour::local(h.startMs, zone),
                                             tr("d MMM HH:mm", "date and time of an hour's row"));
        hourNames.insert(h.startMs, name);
        ++seen[name];
    }
    // A second pass, because the first of two equal hours is known to be a repeat only once all
    // are counted. Both then get their zone's abbreviation; texts that occur once stay short.
    for (auto n = hourNames.begin(); n != hourNames.end(); ++n)
        if (seen.value(*n) > 1)
            *n += QLatin1Char(' ') + UsageHour::local(n.key(), zone).timeZoneAbbreviation();
    fill(tblHours, m_hours, [&](const UsageTotal& l) { return hourNames.value(l.startMs); });
    showPrograms();
    showChart();
    showGaps(m_days, m_hours);
}

// Starts from today, the first entry of m_days, and keeps it unless a usable row is chosen: no
// choice, a cell without an item, the forecast's row or a row past the end of the list all leave
// today in place.
void frmUsage::showPrograms() {
    QList<UsageTotal> lines = m_days.mid(0, 1);
    ProgramReport::Span span = ProgramReport::Span::Days;
    QString when = tr("today");
    if (m_chosenTable && m_chosenLine >= 0 && m_chosenTable->item(m_chosenLine, 0)) {
        const int line = m_chosenTable == tblMonths && m_chosenLine > kForecastRow
                             ? m_chosenLine - 1
                             : m_chosenLine;
        const QList<UsageTotal>& all = m_chosenTable == tblMonths  ? m_months
                                       : m_chosenTable == tblHours ? m_hours
                                                                   : m_days;
        if (!(m_chosenTable == tblMonths && m_chosenLine == kForecastRow) && line < all.size()) {
            lines = {all[line]};
            span = m_chosenTable == tblMonths  ? ProgramReport::Span::Months
                   : m_chosenTable == tblHours ? ProgramReport::Span::Hours
                                               : ProgramReport::Span::Days;
            // Taken from the cell so that the sentence names the period just as the table does,
            // with the zone's abbreviation on a repeated hour.
            when = m_chosenTable->item(m_chosenLine, 0)->text();
        }
    }
    const ProgramReport report(m_history, selectedAdapter(), lines, span);
    QString text = tr("What each program used, %1 (choose a day, a month or an hour in the "
                      "other tabs):")
                       .arg(when);
    // Why the programs may be missing: the user can act on the first, not on the second.
    if (m_mod.settings.ProgramHistory != 1)
        text += QLatin1Char('\n') +
                tr("Keeping a history per program is off in Options: nothing new is recorded.");
    else if (m_recorder.programsWithheld())
        text += QLatin1Char('\n') +
                tr("Windows gives the connections' bytes only to an administrator: what the "
                   "programs move is not attributed while Wiretach runs without those rights.");
    lblPrograms->setText(text);
    QList<std::pair<QIcon, QStringList>> rows;
    // report must outlive this lambda, which asks it for the share of each row's download and
    // upload together.
    const auto add = [&](const QIcon& icon, const QString& name, qint64 d, qint64 u) {
        rows.append({icon,
                     {name, UsageAmount::text(d), UsageAmount::text(u), UsageAmount::text(d + u),
                      report.shareText(d + u)}});
    };
    for (const ProgramReport::Program& p : report.programs()) {
        QString name;
        QIcon icon;
        m_look.find(p.executable, name, icon);
        add(icon, name, p.download, p.upload);
    }
    // These two rows are added even when their amounts are zero, so the table has at least two
    // rows. They belong to no executable and have no icon.
    add({}, ProgramReport::otherUsersName(), report.otherDownload(), report.otherUpload());
    add({}, ProgramReport::notAttributedName(), report.restDownload(), report.restUpload());
    // Setting the count first drops rows left over from a longer list and makes room for a longer
    // one.
    tblPrograms->setRowCount(int(rows.size()));
    for (int r = 0; r < rows.size(); ++r)
        for (int col = 0; col < 5; ++col) {
            auto* item = new QTableWidgetItem(rows[r].second[col]);
            if (col > 0)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            else
                item->setIcon(rows[r].first);
            tblPrograms->setItem(r, col, item);
        }
}

// Fills the row that fill left free, so it has to run again whenever the months are refilled or
// the adapter changes. The month is passed as its first day and the first day of the next one: for
// 17 May, 1 May and 1 June.
void frmUsage::showForecast() {
    const QDate month(m_today.year(), m_today.month(), 1);
    const std::optional<UsageForecast> f =
        UsageForecast::of(m_history, selectedAdapter(), month, month.addMonths(1), m_now);
    if (!f) {
        // Less than a day measured: no pace yet.
        setRow(tblMonths, kForecastRow, {tr("At this pace: known after a day"), "", "", ""});
    } else {
        setRow(
            tblMonths, kForecastRow,
            {tr("At this pace (days measured: %1)", "this month's forecast").arg(f->daysMeasured),
             UsageAmount::text(f->download), UsageAmount::text(f->upload),
             UsageAmount::text(f->total())});
    }
    const QString why = tr("Where this month is heading at the pace of the days the meter read "
                           "so far; days it did not read are left out of the pace.");
    // setRow has just put an item in each of the four cells in both cases, so item() is not null
    // here. The italics mark the row as an estimate among the measured months.
    for (int col = 0; col < tblMonths->columnCount(); ++col) {
        QTableWidgetItem* item = tblMonths->item(kForecastRow, col);
        QFont italic = item->font();
        italic.setItalic(true);
        item->setFont(italic);
        item->setToolTip(why);
    }
}

// The case numbers follow the order in which buildControls adds the tabs; moving a tab means
// changing them here too.
QTableWidget* frmUsage::chartTable() const {
    switch (tabPeriods->currentIndex()) {
    case 0:
        return tblDays;
    case 1:
        return tblMonths;
    case 2:
        return tblHours;
    default:
        // The programs' tab shows the bars of the period chosen last.
        return m_chosenTable ? m_chosenTable : tblDays;
    }
}

// Bars count periods, not table rows, so the months need the same shift as in fill: bar 0 chooses
// row 0, bar 1 chooses row 2. Setting the current cell triggers the table's handler, which updates
// the programs.
void frmUsage::chooseBar(int index) {
    QTableWidget* t = chartTable();
    // The months' table holds the forecast under this month's row.
    const int row = t == tblMonths && index >= kForecastRow ? index + 1 : index;
    if (row < t->rowCount())
        t->setCurrentCell(row, 0);
}

void frmUsage::showChart() {
    const QLocale locale;
    QTableWidget* t = chartTable();
    // A switch cannot work on pointers, so the table is turned into a number first; the days'
    // table is the default.
    switch (t == tblMonths ? 1 : t == tblHours ? 2 : 0) {
    case 1:
        // The accessible name changes with the bars, so that a screen reader announces the period
        // on display.
        picChart->setAccessibleName(tr("Usage of the last 12 months"));
        picChart->setBars(UsageChart::monthBars(m_months, m_today, locale));
        break;
    case 2:
        picChart->setAccessibleName(tr("Usage of the last 24 hours"));
        picChart->setBars(UsageChart::hourBars(m_hours, m_now.timeZone(), locale));
        break;
    default:
        picChart->setAccessibleName(tr("Usage of the last 31 days"));
        picChart->setBars(UsageChart::dayBars(m_days, m_today, locale));
        break;
    }
}

// Expects the days' and hours' tables to be filled from these same lists, since it sets tool tips
// on their existing items.
void frmUsage::showGaps(const QList<UsageTotal>& days, const QList<UsageTotal>& hours) {
    // One note per gap: the bytes of the adapters shown that passed across it.
    struct Gap {
        qint64 from = 0, until = 0, bytes = 0;
        QDate day;
    };
    QList<Gap> gaps;
    const QString adapter = selectedAdapter();
    // The days run from the newest to the oldest, so the last entry sets the limit; a gap booked
    // on an earlier day has no row to mark.
    const QDate oldest = days.isEmpty() ? m_today : days.last().date;
    for (const UsageGap& g : std::as_const(m_history.gaps)) {
        // Virtual adapters are left out only under "All adapters"; one chosen by name shows its
        // own gaps.
        const bool shown = adapter.isEmpty() ? !m_history.virtualAdapters.contains(g.adapter)
                                             : g.adapter == adapter;
        if (!shown || g.day < oldest)
            continue;
        // Entries with the same start and end are one gap seen by several adapters. If one counted
        // 3 MB and another 5 MB across it, a single note says 8 MB.
        auto same = std::find_if(gaps.begin(), gaps.end(), [&](const Gap& x) {
            return x.from == g.fromMs && x.until == g.untilMs;
        });
        if (same == gaps.end())
            same = gaps.insert(gaps.end(), Gap{g.fromMs, g.untilMs, 0, g.day});
        // same is valid in both cases: insert returns the position of the new entry, even if the
        // list had to move its storage.
        same->bytes += g.download + g.upload;
    }
    const QLocale locale;
    const auto when = [&](qint64 ms) {
        return locale.toString(QDateTime::fromMSecsSinceEpoch(ms),
                               tr("d MMM HH:mm", "date and time of a gap's start and end"));
    };
    QStringList notes;
    for (const Gap& g : std::as_const(gaps)) {
        // The four values go into one arg() call, so a percent sign inside a value is not mistaken
        // for a placeholder.
        const QString note = tr("%1 includes %2 counted after a gap from %3 to %4")
                                 .arg(locale.toString(g.day, QLocale::ShortFormat),
                                      UsageAmount::text(g.bytes), when(g.from), when(g.until));
        notes << note;
        // The distance to today is the row itself: 0 for today, 3 for three days ago. This holds
        // only while the table has one line per day, newest first and without holes.
        const qint64 row = g.day.daysTo(m_today);
        if (row >= 0 && row < tblDays->rowCount())
            for (int col = 0; col < tblDays->columnCount(); ++col)
                tblDays->item(int(row), col)->setToolTip(note);
        // In the hours: on the hour of the read after the gap.
        const qint64 hour = UsageHour::startOf(
            g.until, UsageHour::local(g.until, m_now.timeZone()).offsetFromUtc());
        // The hours have no reserved row, so the index in the list is also the table's row. A gap
        // that ended before the oldest hour shown matches nothing and appears only in the other
        // places.
        for (int r = 0; r < hours.size(); ++r)
            if (hours[r].startMs == hour)
                for (int col = 0; col < tblHours->columnCount(); ++col)
                    tblHours->item(r, col)->setToolTip(note);
    }
    lblGaps->setText(notes.join(QLatin1Char('\n')));
    // Hides the label again when the newly chosen adapter has no gaps.
    lblGaps->setVisible(!notes.isEmpty());
}

// Works only on its arguments, not on the history on display, so the export can pass a longer one.
// The same adapter filter applies to both tables, and an empty name keeps every program row.
QString frmUsage::csv(const UsageHistory& history, const QString& adapter) {
    const UsageRows days = UsageReport::only(history.rows, adapter);
    ProgramUsageRows programs;
    for (const ProgramUsageRow& p : history.programDays)
        if (adapter.isEmpty() || p.adapter == adapter)
            programs.append(p);
    // The programs' table under the adapters', after an empty line, where a history has them.
    return programs.isEmpty()
               ? UsageCsv::text(days)
               : UsageCsv::text(days) + QStringLiteral("\r\n") + UsageCsv::programs(days, programs);
}

// Exports the adapter chosen in the list, but over the whole recorded history and not just the
// periods shown.
void frmUsage::cmdExport_Click() {
    const QString adapter = selectedAdapter();
    // The ISO form of the day contains no slashes, so it can be part of a file name, and exports
    // sort by day.
    const QString suggested = QDir::home().filePath(
        QStringLiteral("wiretach-usage-%1.csv").arg(m_today.toString(Qt::ISODate)));
    const QString path =
        m_saveDialog.askSaveFileName(this, tr("Export CSV"), suggested, tr("CSV files (*.csv)"));
    // An empty path means the user cancelled; nothing is read or written.
    if (path.isEmpty())
        return;
    QString problem;
    // The null date sets no first day, unlike the read in Form_Load.
    const UsageHistory all = m_recorder.history(QDate(), &problem);
    // A failed read ends here, before any file is opened, so a partial history does not replace an
    // earlier export.
    if (!problem.isEmpty()) {
        m_mod.messages().show(problem, MessageBoxes::programTitle(), MessageBoxes::Buttons::Ok,
                              MessageBoxes::Icon::Critical);
        return;
    }
    // Written whole or not at all: an export cut short would look complete.
    QSaveFile file(path);
    // The steps run in this order and stop at the first failure. QSaveFile writes to a temporary
    // file and puts it in place only on commit, so after a failure a file already at that path
    // keeps its content, and errorString() gives the reason.
    if (!file.open(QIODevice::WriteOnly) || file.write(csv(all, adapter).toUtf8()) < 0 ||
        !file.commit())
        m_mod.messages().show(tr("The file %1 could not be written: %2")
                                  .arg(QDir::toNativeSeparators(path), file.errorString()),
                              MessageBoxes::programTitle(), MessageBoxes::Buttons::Ok,
                              MessageBoxes::Icon::Critical);
}
