#include "forms/TrayMenu.h"
#include "forms/frmUsage.h"
#include "platform/OleColor.h"
#include "support/MainWindowFixture.h"
#include "usage/UsageChart.h"
#include "usage/UsageRecorder.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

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
        QCOMPARE(w->tblMonths->rowCount(), 12);
        QCOMPARE(row(w->tblDays, 0), today);
        QCOMPARE(row(w->tblDays, 1), yesterday);
        QCOMPARE(row(w->tblMonths, 0), thisMonth);
        QCOMPARE(row(w->tblMonths, 11), january);
    }

    // Today's bar: download from the bottom in the download colour, upload on it in the upload
    // colour, the scale's headroom in the background; a day without traffic is background.
    void chart() {
        Program p;
        QVERIFY(p.window.Form_Load());
        frmUsage* w = p.open();
        w->picChart->resize(310, 110);
        const QImage img = w->picChart->grab().toImage();
        const AppSettings& s = p.mod.settings;
        const QColor down = OleColor::toQColor(s.InColor);
        const QColor up = OleColor::toQColor(s.OutColor);
        const QColor back = OleColor::toQColor(s.GraphBackColor);
        const QRectF today = UsageChart::slot(0, 31, img.size());
        const int x = int(today.center().x());
        // eth0 today: 3 MB down, 1 MB up, scale 4.4 MB over 110 pixels (75 and 25 pixels).
        QCOMPARE(img.pixelColor(x, 109), down);
        QCOMPARE(img.pixelColor(x, 110 - 70), down);
        QCOMPARE(img.pixelColor(x, 110 - 80), up);
        QCOMPARE(img.pixelColor(x, 110 - 98), up);
        QCOMPARE(img.pixelColor(x, 2), back);
        const int empty = int(UsageChart::slot(5, 31, img.size()).center().x());
        QCOMPARE(img.pixelColor(empty, 109), back);
        QCOMPARE(img.pixelColor(int(today.left()) - 1, 109), back); // the gap between bars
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
};

QTEST_MAIN(TestFrmUsage)
#include "tst_frmusage.moc"
