#include "forms/TrayMenu.h"
#include "forms/frmUsage.h"
#include "platform/OleColor.h"
#include "support/MainWindowFixture.h"
#include "usage/UsageChart.h"
#include "usage/UsageRecorder.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QHelpEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QToolTip>
#include <cmath>
#include <limits>

// The Usage window offscreen, opened from the tray menu over a fixed history: table texts in
// FormatAmount's units, the chart's bars in the meter's colours, and the CSV export.
class TestFrmUsage : public QObject {
    Q_OBJECT

    // eth0 today: 3 MB down and 1 MB up; yesterday 512 bytes; wlan0 today 1 MB; in January 10.
    struct Program : MainWindowFixture {
        FakeUsageStore& store = usageStore;
        UsageRecorder& recorder = usage;
        Program() {
            chooseAdapter("eth0");
            const QDate today(2026, 12, 17);
            store.days[{today, "eth0"}] = {3 << 20, 1 << 20};
            store.days[{today.addDays(-1), "eth0"}] = {512, 0};
            store.days[{today, "wlan0"}] = {1 << 20, 0};
            store.days[{QDate(2026, 1, 5), "eth0"}] = {7, 3};
        }
        frmUsage* open() {
            window.menu()->mnuUsage->trigger();
            return window.usageWindow();
        }
    };

    static QStringList row(QTableWidget* t, int r) {
        QStringList texts;
        for (int c = 0; c < t->columnCount(); ++c)
            texts << (t->item(r, c) ? t->item(r, c)->text() : QString());
        return texts;
    }

private Q_SLOTS:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void tables_data() {
        QTest::addColumn<QString>("adapter");
        QTest::addColumn<QStringList>("today");
        QTest::addColumn<QStringList>("yesterday");
        QTest::addColumn<QStringList>("thisMonth");
        QTest::addColumn<QStringList>("january");
        const QLocale l;
        const QString d0 = l.toString(QDate(2026, 12, 17), QLocale::ShortFormat);
        const QString d1 = l.toString(QDate(2026, 12, 16), QLocale::ShortFormat);
        // eth0 today: 3 MB stored and 1 MB counted but not written yet.
        QTest::newRow("eth0") << "eth0" << QStringList{d0, "4.00 MB", "1.00 MB", "5.00 MB"}
                              << QStringList{d1, "512 Bytes", "0 Bytes", "512 Bytes"}
                              << QStringList{"December 2026", "4.00 MB", "1.00 MB", "5.00 MB"}
                              << QStringList{"January 2026", "7 Bytes", "3 Bytes", "10 Bytes"};
        QTest::newRow("all") << "" << QStringList{d0, "5.00 MB", "1.00 MB", "6.00 MB"}
                             << QStringList{d1, "512 Bytes", "0 Bytes", "512 Bytes"}
                             << QStringList{"December 2026", "5.00 MB", "1.00 MB", "6.00 MB"}
                             << QStringList{"January 2026", "7 Bytes", "3 Bytes", "10 Bytes"};
        QTest::newRow("wlan0") << "wlan0" << QStringList{d0, "1.00 MB", "0 Bytes", "1.00 MB"}
                               << QStringList{d1, "0 Bytes", "0 Bytes", "0 Bytes"}
                               << QStringList{"December 2026", "1.00 MB", "0 Bytes", "1.00 MB"}
                               << QStringList{"January 2026", "0 Bytes", "0 Bytes", "0 Bytes"};
    }
    void tables() {
        QFETCH(QString, adapter);
        QFETCH(QStringList, today);
        QFETCH(QStringList, yesterday);
        QFETCH(QStringList, thisMonth);
        QFETCH(QStringList, january);
        Program p;
        QVERIFY(p.window.Form_Load());
        p.recorder.record("eth0", 1 << 20, 0);
        frmUsage* w = p.open();
        QVERIFY(w && w->isVisible());
        // The adapter the meter reads is shown first.
        QCOMPARE(w->selectedAdapter(), QStringLiteral("eth0"));
        QCOMPARE(w->cbAdapter->count(), 3);
        w->cbAdapter->setCurrentIndex(w->cbAdapter->findData(adapter));
        QCOMPARE(w->tblDays->rowCount(), 31);
        // Twelve months and this month's forecast under its row.
        QCOMPARE(w->tblMonths->rowCount(), 13);
        QCOMPARE(row(w->tblDays, 0), today);
        QCOMPARE(row(w->tblDays, 1), yesterday);
        QCOMPARE(row(w->tblMonths, 0), thisMonth);
        QCOMPARE(row(w->tblMonths, 12), january);
    }

    // The programs of the period chosen, by their total, the two rest rows last, adding up to
    // the day's (or the month's) figure.
    void programs() {
        Program p;
        const QDate today(2026, 12, 17);
        p.store.programDays = {{"eth0", today, 0, "curl", false, 1 << 20, 0},
                               {"eth0", today, 0, "firefox-esr", false, 2 << 20, 1 << 19},
                               {"eth0", today, 0, "", true, 0, 1 << 19},
                               {"eth0", today.addDays(-1), 0, "wget", false, 500, 0}};
        QVERIFY(p.window.Form_Load());
        frmUsage* w = p.open();
        QVERIFY(w);
        QTableWidget* t = w->tblPrograms;
        QCOMPARE(t->rowCount(), 4);
        QCOMPARE(row(t, 0),
                 (QStringList{"firefox-esr", "2.00 MB", "512.00 KB", "2.50 MB", "62.5 %"}));
        QCOMPARE(row(t, 1), (QStringList{"curl", "1.00 MB", "0 Bytes", "1.00 MB", "25.0 %"}));
        QCOMPARE(row(t, 2), (QStringList{"Other users' programs", "0 Bytes", "512.00 KB",
                                         "512.00 KB", "12.5 %"}));
        QCOMPARE(row(t, 3),
                 (QStringList{"Not attributed", "0 Bytes", "0 Bytes", "0 Bytes", "0.0 %"}));
        // Yesterday, chosen in the days' table.
        w->tblDays->setCurrentCell(1, 0);
        QCOMPARE(t->rowCount(), 3);
        QCOMPARE(row(t, 0), (QStringList{"wget", "500 Bytes", "0 Bytes", "500 Bytes", "97.7 %"}));
        QCOMPARE(row(t, 2)[1], QStringLiteral("12 Bytes"));
        // This month: every day of it.
        w->tblMonths->setCurrentCell(0, 0);
        QCOMPARE(t->rowCount(), 5);
        QCOMPARE(row(t, 0)[0], QStringLiteral("firefox-esr"));
        QCOMPARE(row(t, 2)[0], QStringLiteral("wget"));
        // A press on a bar of the chart chooses its period: in the programs' tab, the bars of
        // the period chosen last (months), newest on the right.
        w->tabPeriods->setCurrentIndex(frmUsage::ProgramsTab);
        w->show();
        QCOMPARE(w->picChart->bars().size(), 12);
        w->tblDays->setCurrentCell(2, 0);
        QCOMPARE(w->picChart->bars().size(), 31);
        const QRectF todayBar = UsageChart::slot(0, 31, w->picChart->plotArea());
        QTest::mouseClick(w->picChart, Qt::LeftButton, {}, todayBar.center().toPoint());
        QCOMPARE(w->tblDays->currentRow(), 0);
        QCOMPARE(row(t, 0)[0], QStringLiteral("firefox-esr"));

        // The export holds the same days by program under the adapters' days, adding up.
        UsageHistory h;
        QVERIFY(p.store.readHistory(QDate(), h).ok);
        const QStringList lines = frmUsage::csv(h, "eth0").split(QStringLiteral("\r\n"));
        const qsizetype header =
            lines.indexOf("date,adapter,program,kind,download_bytes,upload_bytes,total_bytes");
        QVERIFY(header > 0);
        QCOMPARE(lines[header - 1], QString());
        QCOMPARE(lines.mid(header + 1, 6),
                 (QStringList{"2026-01-05,eth0,,not_attributed,7,3,10",
                              "2026-12-16,eth0,wget,program,500,0,500",
                              "2026-12-16,eth0,,not_attributed,12,0,12",
                              "2026-12-17,eth0,curl,program,1048576,0,1048576",
                              "2026-12-17,eth0,firefox-esr,program,2097152,524288,2621440",
                              "2026-12-17,eth0,,other_users,0,524288,524288"}));
        QCOMPARE(lines[header + 7], QStringLiteral("2026-12-17,eth0,,not_attributed,0,0,0"));
    }

    // A day never read reads "-", not 0; All adapters leaves out what is no network card; bytes
    // counted after a gap are noted under the tables and on their day's row.
    void daysNotMeasuredAndGaps() {
        Program p;
        const QDate today(2026, 12, 17);
        p.store.measured = {today, today.addDays(-1)};
        p.store.days[{today, "br0"}] = {9 << 20, 9 << 20};
        p.store.virtualAdapters = {"br0"};
        const auto at = [](QDate d, QTime t) { return QDateTime(d, t).toMSecsSinceEpoch(); };
        p.store.gaps = {
            {"eth0", today, at(today.addDays(-1), QTime(22, 10)), at(today, QTime(8, 2)), 1 << 20,
             1 << 20},
            {"br0", today, at(today.addDays(-1), QTime(22, 10)), at(today, QTime(8, 2)), 5, 5}};
        QVERIFY(p.window.Form_Load());
        frmUsage* w = p.open();
        QVERIFY(w);
        w->cbAdapter->setCurrentIndex(0); // All adapters
        const QLocale l;
        QCOMPARE(row(w->tblDays, 0), (QStringList{l.toString(today, QLocale::ShortFormat),
                                                  "4.00 MB", "1.00 MB", "5.00 MB"}));
        QCOMPARE(row(w->tblDays, 7),
                 (QStringList{l.toString(today.addDays(-7), QLocale::ShortFormat), "-", "-", "-"}));
        QCOMPARE(row(w->tblMonths, 2).mid(1), (QStringList{"-", "-", "-"}));
        // Two days read, today half gone: 5 MB (the bridge is no card) in 1.5 days, and 14.5
        // days to go at that pace.
        QCOMPARE(row(w->tblMonths, 1), (QStringList{"At this pace (days measured: 2)", "42.67 MB",
                                                    "10.67 MB", "53.34 MB"}));
        const QString note = l.toString(today, QLocale::ShortFormat) +
                             " includes 2.00 MB counted after a gap from 16 Dec 22:10 to 17 Dec "
                             "08:02";
        QVERIFY(!w->lblGaps->isHidden());
        QCOMPARE(w->lblGaps->text(), note);
        QCOMPARE(w->tblDays->item(0, 2)->toolTip(), note);
        QVERIFY(w->tblDays->item(1, 0)->toolTip().isEmpty());
    }

    // Today's bar: download from the bottom in the download colour, upload on it in the upload
    // colour, reaching the scale's top line, and marked under it; a day without traffic is
    // background, a day never read is hatched, and the scale's labels are drawn left of the
    // bars in the grid's colour, the dates under them as far apart as they need.
    void chart() {
        Program p;
        const QDate day(2026, 12, 17);
        for (int i = 0; i < 31; ++i)
            if (i != 9)
                p.store.measured.insert(day.addDays(-i));
        QVERIFY(p.window.Form_Load());
        frmUsage* w = p.open();
        w->picChart->resize(310, 130);
        const QImage img = w->picChart->grab().toImage();
        const AppSettings& s = p.mod.settings;
        const QColor down = OleColor::toQColor(s.InColor);
        const QColor up = OleColor::toQColor(s.OutColor);
        const QColor back = OleColor::toQColor(s.GraphBackColor);
        const QColor grid = OleColor::toQColor(s.GridColor);
        const QRectF area = w->picChart->plotArea();
        QVERIFY(area.left() > 20 && area.top() > 2);
        QCOMPARE(img.height(), 130);
        // The band under the bars holds a line of text.
        QVERIFY(area.bottom() <= 130 - QFontMetrics(w->picChart->font()).height());
        const int H = int(area.bottom());
        const QRectF today = UsageChart::slot(0, 31, area);
        const int x = int(today.center().x());
        // eth0 today: 3 MB down, 1 MB up; lines at 1, 2, 3 and 4 MB, the bar up to the last.
        const double h = area.height();
        QCOMPARE(img.pixelColor(x, H - 1), down);
        QCOMPARE(img.pixelColor(x, int(H - h * 0.7)), down);
        QCOMPARE(img.pixelColor(x, int(H - h * 0.8)), up);
        QCOMPARE(img.pixelColor(x, int(area.top()) + 2), up);
        QCOMPARE(img.pixelColor(x, int(area.top()) - 2), back);
        const int empty = int(UsageChart::slot(5, 31, area).center().x());
        QCOMPARE(img.pixelColor(empty, H - 1), back);
        QCOMPARE(img.pixelColor(int(today.left()) - 1, H - 1), back); // the gap between bars
        // The 2 MB line across an empty day, and text in the label margin beside it.
        QCOMPARE(img.pixelColor(empty, int(std::round(H - h / 2))), grid);
        int inked = 0;
        for (int lx = 0; lx < int(area.left()); ++lx)
            for (int ly = int(H - h / 2) - 4; ly <= int(H - h / 2) + 4; ++ly)
                inked += img.pixelColor(lx, ly) != back;
        QVERIFY2(inked > 5, qPrintable(QString::number(inked)));

        // The day never read: hatched in the grid's colour, not empty.
        const QRectF unknown = UsageChart::slot(9, 31, area);
        int hatched = 0;
        for (int ux = int(unknown.left()) + 1; ux < int(unknown.right()); ++ux)
            for (int uy = H - 20; uy < H; ++uy)
                hatched += img.pixelColor(ux, uy) == grid;
        QVERIFY2(hatched > 10, qPrintable(QString::number(hatched)));
        // Today's mark under its bar.
        QCOMPARE(img.pixelColor(x, H + 3), grid);
        QCOMPARE(img.pixelColor(empty, H + 3), back);
        // Today labelled, then every few days; no two labels overlap, and a screen reader
        // reads them.
        const QStringList labels = w->picChart->shownLabels();
        QVERIFY2(labels.size() >= 3 && labels.size() < 31, qPrintable(labels.join(',')));
        QCOMPARE(labels.first(), QStringLiteral("17 Dec"));
        QFont bold = w->picChart->font();
        bold.setBold(true);
        const int step = 30 / (int(labels.size()) - 1);
        QVERIFY(step * area.width() / 31 >= QFontMetricsF(bold).horizontalAdvance("30 Nov"));
        const QString description = w->picChart->accessibleDescription();
        QVERIFY2(description.startsWith("Labels: 17 Dec, ") &&
                     description.contains("Marked: 17 Dec.") &&
                     description.contains("Not measured: 8 Dec."),
                 qPrintable(description));
        int labelInk = 0;
        for (int lx = int(today.left()) - 10; lx < int(today.right()); ++lx)
            for (int ly = H + 4; ly < 130; ++ly)
                labelInk += img.pixelColor(lx, ly) == grid;
        QVERIFY(labelInk > 10);
    }

    // The chart shows the table of the tab chosen: month names, and hours with the current
    // one marked; the hours tab lists the last 24 hours, newest first.
    void chartFollowsTheTab() {
        Program p;
        const QTimeZone berlin("Europe/Berlin");
        const qint64 hour =
            QDateTime(QDate(2026, 12, 17), QTime(11, 0), berlin).toMSecsSinceEpoch();
        p.store.hours[{hour, "eth0"}] = {2048, 1024};
        p.store.measuredHours = {hour};
        p.wall.at = QDateTime(QDate(2026, 12, 17), QTime(12, 30), berlin);
        QVERIFY(p.window.Form_Load());
        frmUsage* w = p.open();
        w->picChart->resize(400, 130);
        w->tabPeriods->setCurrentWidget(w->tblMonths);
        QCOMPARE(w->picChart->accessibleName(), QStringLiteral("Usage of the last 12 months"));
        QCOMPARE(w->picChart->bars().size(), 12);
        QCOMPARE(w->picChart->bars().first().label, QStringLiteral("Dec"));
        QVERIFY(w->picChart->bars().first().current);
        w->tabPeriods->setCurrentWidget(w->tblHours);
        QCOMPARE(w->picChart->accessibleName(), QStringLiteral("Usage of the last 24 hours"));
        QCOMPARE(w->tblHours->rowCount(), 24);
        QCOMPARE(row(w->tblHours, 1),
                 (QStringList{"17 Dec 11:00", "2.00 KB", "1.00 KB", "3.00 KB"}));
        QCOMPARE(row(w->tblHours, 2), (QStringList{"17 Dec 10:00", "-", "-", "-"}));
        const QList<UsageChart::Bar>& bars = w->picChart->bars();
        QCOMPARE(bars.size(), 24);
        QCOMPARE(bars[1].label, QStringLiteral("11:00"));
        QVERIFY(bars[0].current && !bars[2].measured);
        QVERIFY(w->picChart->accessibleDescription().contains("Marked: 12:00."));
    }

    void scale_data() {
        QTest::addColumn<qint64>("maxBytes");
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<double>("top");
        const qint64 kb = 1024, mb = kb * kb, tb = mb * mb;
        QTest::newRow("no traffic") << qint64(0) << QStringList{} << 1.0;
        QTest::newRow("one byte") << qint64(1) << QStringList{"1 Bytes", "2 Bytes", "3 Bytes"}
                                  << 3.0;
        QTest::newRow("7 bytes") << qint64(7)
                                 << QStringList{"2 Bytes", "4 Bytes", "6 Bytes", "8 Bytes"} << 8.0;
        QTest::newRow("1,000 bytes")
            << qint64(1000)
            << QStringList{"200 Bytes", "400 Bytes", "600 Bytes", "800 Bytes", "1,000 Bytes"}
            << 1000.0;
        QTest::newRow("exactly 1 MB")
            << mb << QStringList{"0.2 MB", "0.4 MB", "0.6 MB", "0.8 MB", "1.0 MB"} << double(mb);
        QTest::newRow("exactly 4 MB")
            << 4 * mb << QStringList{"1 MB", "2 MB", "3 MB", "4 MB"} << double(4 * mb);
        QTest::newRow("just above 4 MB")
            << 4 * mb + 1 << QStringList{"1 MB", "2 MB", "3 MB", "4 MB", "5 MB"} << double(5 * mb);
        QTest::newRow("just above 10 KB")
            << 10 * kb + 1 << QStringList{"5 KB", "10 KB", "15 KB"} << double(15 * kb);
        QTest::newRow("just below 1 GB")
            << mb * kb - 1 << QStringList{"0.2 GB", "0.4 GB", "0.6 GB", "0.8 GB", "1.0 GB"}
            << double(mb * kb);
        QTest::newRow("1,010 bytes: a top line in KB")
            << qint64(1010) << QStringList{"0.2 KB", "0.4 KB", "0.6 KB", "0.8 KB", "1.0 KB"}
            << double(kb);
        QTest::newRow("huge") << std::numeric_limits<qint64>::max()
                              << QStringList{"2000000 TB", "4000000 TB", "6000000 TB", "8000000 TB",
                                             "10000000 TB"}
                              << 1e7 * double(tb);
    }
    void scale() {
        QFETCH(qint64, maxBytes);
        QFETCH(QStringList, labels);
        QFETCH(double, top);
        const UsageChart::Scale s = UsageChart::scale(maxBytes);
        QCOMPARE(s.labels, labels);
        QCOMPARE(s.lines.size(), labels.size());
        QCOMPARE(s.top(), top);
        for (int i = 0; i < s.lines.size(); ++i)
            QCOMPARE(s.lines[i], top * (i + 1) / s.lines.size());
        if (maxBytes > 0)
            QVERIFY(s.top() >= double(maxBytes));
    }

    // Hovering a day's column tells its date and figures; outside the bars nothing is told.
    void tooltip() {
        Program p;
        QVERIFY(p.window.Form_Load());
        frmUsage* w = p.open();
        UsageChart* chart = w->picChart;
        chart->resize(310, 130);
        const QRectF area = chart->plotArea();
        const QPoint yesterday = UsageChart::slot(1, 31, area).center().toPoint();
        QCOMPARE(chart->dayAt(yesterday), 1);
        QCOMPARE(chart->dayAt(QPointF(area.left() - 1, 50)), -1);
        const QString d1 = QLocale().toString(QDate(2026, 12, 16), QLocale::ShortFormat);
        QHelpEvent hover(QEvent::ToolTip, yesterday, chart->mapToGlobal(yesterday));
        QVERIFY(QCoreApplication::sendEvent(chart, &hover));
        QCOMPARE(QToolTip::text(), d1 + "\nDownload: 512 Bytes\nUpload: 0 Bytes\nTotal: 512 Bytes");
        const QString d0 = QLocale().toString(QDate(2026, 12, 17), QLocale::ShortFormat);
        QCOMPARE(UsageChart::tip({QDate(2026, 12, 17), 3 << 20, 1 << 20}),
                 d0 + "\nDownload: 3.00 MB\nUpload: 1.00 MB\nTotal: 4.00 MB");
    }

    void exportCsv() {
        Program p;
        QVERIFY(p.window.Form_Load());
        p.recorder.record("eth0", 1 << 20, 0);
        frmUsage* w = p.open();
        const QString path = p.dir.filePath("out.csv");

        p.saveDialog.answer.clear(); // cancelled
        w->cmdExport->click();
        QVERIFY(!QFile::exists(path));
        QVERIFY(p.saveDialog.suggested.last().endsWith("wiretach-usage-2026-12-17.csv"));

        p.saveDialog.answer = path;
        w->cmdExport->click();
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(f.readAll()),
                 QStringLiteral("date,adapter,download_bytes,upload_bytes,total_bytes\r\n"
                                "2026-01-05,eth0,7,3,10\r\n"
                                "2026-12-16,eth0,512,0,512\r\n"
                                "2026-12-17,eth0,4194304,1048576,5242880\r\n"));
        f.close();

        w->cbAdapter->setCurrentIndex(0); // all adapters
        w->cmdExport->click();
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(f.readAll().endsWith("2026-12-17,wlan0,1048576,0,1048576\r\n"));
        QVERIFY(p.boxes.shown.isEmpty());

        // A place that cannot be written is told, not taken for done.
        p.saveDialog.answer = p.dir.filePath("out.csv/inside.csv");
        w->cmdExport->click();
        QCOMPARE(p.boxes.shown.size(), 1);
        QVERIFY(p.boxes.shown[0].text.contains("could not be written"));
    }

    // The menu item sits after the totals switch; a second choice brings the open window up.
    void menuItem() {
        Program p;
        const QList<QAction*> items = p.window.menu()->mnuFile->actions();
        QCOMPARE(items.indexOf(p.window.menu()->mnuUsage),
                 items.indexOf(p.window.menu()->mnuUseWindowsTotals) + 1);
        frmUsage* w = p.open();
        QVERIFY(w);
        QCOMPARE(p.open(), w);
        w->close();
        QVERIFY(p.window.usageWindow() == nullptr || !p.window.usageWindow()->isVisible());
    }

    // Exit writes what was counted since the last write.
    void exitWritesTheHistory() {
        Program p;
        QVERIFY(p.window.Form_Load());
        p.recorder.record("eth0", 10, 20);
        p.window.mnuExit_Click();
        QCOMPARE(p.store.days.at({QDate(2026, 12, 17), "eth0"}),
                 std::make_pair(qint64(3 << 20) + 10, qint64(1 << 20) + 20));
    }

    // A limit reached shows one balloon beside the tray icon.
    void limitBalloon() {
        Program p;
        p.mod.store.WriteSetting(SettingsKeys::App, SettingsKeys::Settings, "UsageLimitMB", "5");
        QVERIFY(p.window.Form_Load());
        QCOMPARE(p.mod.settings.UsageLimitMB, 5);
        p.recorder.record("eth0", 1, 0); // 5 MB and 513 bytes this month: over the limit
        p.recorder.flush();
        p.recorder.flush();
        QCOMPARE(p.tray.messages.size(), 1);
        QCOMPARE(p.tray.messages[0].first, QStringLiteral("Monthly limit reached"));
    }

    // With the programs kept, the limit's notice and the tray's month line name the two that
    // used most of the network cards' bytes this month (the loopback's do not count).
    void limitNamesThePrograms() {
        Program p;
        const QDate today(2026, 12, 17);
        p.store.virtualAdapters = {"lo"};
        p.store.programDays = {{"eth0", today, 0, "curl", false, 1 << 20, 0},
                               {"eth0", today.addDays(-1), 0, "curl", false, 1 << 20, 0},
                               {"eth0", today, 0, "firefox-esr", false, 1 << 19, 1 << 19},
                               {"eth0", today, 0, "wget", false, 1 << 10, 0},
                               {"eth0", today, 0, "", true, 3 << 20, 0},
                               {"lo", today, 0, "sshd", false, 9 << 20, 0}};
        p.mod.store.WriteSetting(SettingsKeys::App, SettingsKeys::Settings, "UsageLimitMB", "5");
        QVERIFY(p.window.Form_Load());
        p.recorder.record("eth0", 1, 0);
        p.recorder.flush();
        QCOMPARE(p.tray.messages.size(), 1);
        QVERIFY2(p.tray.messages[0].second.endsWith("\nMost: curl 2.00 MB, firefox-esr 1.00 MB"),
                 qPrintable(p.tray.messages[0].second));
        QVERIFY2(p.recorder.limitLine().endsWith("\nMost: curl 2.00 MB, firefox-esr 1.00 MB"),
                 qPrintable(p.recorder.limitLine()));
    }
};

QTEST_MAIN(TestFrmUsage)
#include "tst_frmusage.moc"
