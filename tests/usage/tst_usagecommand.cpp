/*
 * Checks the usage report from a history file to its output bytes and exit code. Most tests let
 * SqliteUsageStore write a file into a temporary folder, then call UsageCommand::run with a
 * request, that folder and a fixed time, and compare out, err and exitCode. Others prepare the
 * file by hand: locked by a second connection, missing, filled with junk or of an older layout, to
 * show that reporting does not change it. The last test starts the built program itself, which
 * uses the real date and finds its data folder through the environment.
 */
#include "apps/DesktopEntrySource.h"
#include "support/FakeWallClock.h"
#include "support/SystemWait.h"
#include "usage/SqliteUsageReader.h"
#include "usage/SqliteUsageStore.h"
#include "usage/UsageCommand.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

// Makes the request a meta type, so that it can be a column of the data tables and be fetched like
// the other values.
Q_DECLARE_METATYPE(CommandLine::UsageRequest)

// `wiretach2 --usage` over a history file the store wrote: the table, JSON and CSV of a fixed
// history across a month's end, the sums of all adapters, a file held by a writer, a missing
// and a broken file, and the real program run without a display.
class TestUsageCommand : public QObject {
    Q_OBJECT

    using Request = CommandLine::UsageRequest;
    // The second day of a year: three days or two months back already cross into the year before.
    const QDate m_today{2027, 1, 2};
    // Built from m_today, so it must stay declared after it. Noon matters to the forecast, which
    // counts the part of today that has passed.
    const QDateTime m_now{m_today, QTime(12, 0), QTimeZone::utc()};

    // eth0 and wlan0 over the turn of the year, and an adapter named like a formula.
    static UsageRows history() {
        // Neither in order of days nor grouped by adapter, so sorting and summing are up to the
        // report. The shifts make whole megabytes: 3 << 20 is 3,145,728.
        return {{"eth0", QDate(2027, 1, 2), 1000, 24},
                {"wlan0", QDate(2027, 1, 2), 2048, 0},
                {"eth0", QDate(2026, 12, 31), 3 << 20, 1 << 20},
                {"wlan0", QDate(2027, 1, 1), 500, 12},
                {"=SUM(1)", QDate(2027, 1, 1), 10, 0},
                {"eth0", QDate(2026, 12, 1), 7, 3},
                {"eth0", QDate(2026, 11, 30), 100, 0}};
    }

    // A data folder with the history written by the store, as the meter writes it.
    static bool write(const QString& dataDir, const UsageRows& rows) {
        // The store is local, so its connection is closed before the report opens the file.
        FakeWallClock wall;
        SqliteUsageStore store(dataDir, wall);
        return store.add(rows).ok;
    }

    // An empty adapter asks for all of them together.
    static Request request(Request::Period period, int count, const QString& adapter,
                           Request::Format format) {
        return {.period = period, .count = count, .adapter = adapter, .format = format};
    }

    // Another program's connection in the middle of a write: BEGIN IMMEDIATE and a row not yet
    // committed.
    class Writer {
    public:
        // Uses a connection name of its own, since Qt keeps connections by name and the store has
        // its own.
        explicit Writer(const QString& file) {
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", kName);
            db.setDatabaseName(file);
            QSqlQuery q(db);
            // BEGIN IMMEDIATE takes SQLite's write lock at once, not at the first change. eth0
            // already has 1000 bytes on this day, so the open transaction holds 1005, a figure no
            // report may show.
            m_holding = db.open() && q.exec("BEGIN IMMEDIATE") &&
                        q.exec("INSERT INTO usage_day VALUES ('eth0', '2027-01-02', 5, 5) ON "
                               "CONFLICT DO UPDATE SET download = download + 5");
        }
        ~Writer() {
            {
                // The inner block ends the life of db and of the query before removeDatabase(),
                // which otherwise warns that the connection is still in use.
                QSqlDatabase db = QSqlDatabase::database(kName);
                QSqlQuery(db).exec("ROLLBACK");
                db.close();
            }
            QSqlDatabase::removeDatabase(kName);
        }
        bool holding() const { return m_holding; }

    private:
        // A fixed name means one Writer at a time; a second would replace the first one's
        // connection.
        static constexpr const char* kName = "writer";
        bool m_holding = false;
    };

private Q_SLOTS:
    void initTestCase() {
        // A skip in initTestCase() skips the whole class, so the tests below can rely on the
        // driver.
        if (!QSqlDatabase::isDriverAvailable("QSQLITE"))
            QSKIP("Qt's SQLite driver is not installed (libqt6sql6-sqlite)");
        // The tables are written with the default locale; without this, 2.98 KB and 1,000 Bytes
        // would depend on the machine.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    void formats_data() {
        QTest::addColumn<Request>("request");
        QTest::addColumn<QByteArray>("out");
        const auto Days = Request::Period::Days, Months = Request::Period::Months;
        // On 2 January eth0 and wlan0 add up to 1000 + 2048 = 3048 bytes, 2.98 KB, and with 24 up
        // to 3072, exactly 3.00 KB. The day after New Year's Eve includes the 10 bytes of the
        // third adapter.
        QTest::newRow("table, all adapters, 3 days")
            << request(Days, 3, "", Request::Format::Table)
            << QByteArray("Usage of all adapters by day, newest first:\n"
                          "Day          Download    Upload      Total\n"
                          "2027-01-02    2.98 KB  24 Bytes    3.00 KB\n"
                          "2027-01-01  510 Bytes  12 Bytes  522 Bytes\n"
                          "2026-12-31    3.00 MB   1.00 MB    4.00 MB\n");
        // The apostrophe before the name keeps a spreadsheet from running it as a formula when the
        // table is pasted. On 2 January this adapter has no row, and the line shows 0 Bytes rather
        // than being left out.
        QTest::newRow("table, a formula's name, 2 days")
            << request(Days, 2, "=SUM(1)", Request::Format::Table)
            << QByteArray("Usage of '=SUM(1) by day, newest first:\n"
                          "Day         Download   Upload     Total\n"
                          "2027-01-02   0 Bytes  0 Bytes   0 Bytes\n"
                          "2027-01-01  10 Bytes  0 Bytes  10 Bytes\n");
        // 1000 bytes stay in bytes with a group separator, since a KB starts at 1024; the total of
        // 1000 + 24 just reaches it. The 7 and 3 bytes of 1 December vanish in the rounding to
        // 3.00 MB.
        QTest::newRow("table, eth0, 3 months")
            << request(Months, 3, "eth0", Request::Format::Table)
            << QByteArray("Usage of eth0 by calendar month, newest first:\n"
                          "Month       Download    Upload      Total\n"
                          "2027-01  1,000 Bytes  24 Bytes    1.00 KB\n"
                          "2026-12      3.00 MB   1.00 MB    4.00 MB\n"
                          "2026-11    100 Bytes   0 Bytes  100 Bytes\n");
        // The forecast scales January's bytes so far to 31 days. At noon on the 2nd, 1.5 days have
        // passed: 1000 / 1.5 * 31 = 20,667 and 24 / 1.5 * 31 = 496. The keys come in alphabetical
        // order because QJsonObject keeps them so.
        QTest::newRow("json, eth0, 3 months") << request(Months, 3, "eth0", Request::Format::Json)
                                              << QByteArray("{\n"
                                                            "    \"adapter\": \"eth0\",\n"
                                                            "    \"forecast\": {\n"
                                                            "        \"days_measured\": 2,\n"
                                                            "        \"download\": 20667,\n"
                                                            "        \"month\": \"2027-01\",\n"
                                                            "        \"total\": 21163,\n"
                                                            "        \"upload\": 496\n"
                                                            "    },\n"
                                                            "    \"months\": [\n"
                                                            "        {\n"
                                                            "            \"download\": 1000,\n"
                                                            "            \"month\": \"2027-01\",\n"
                                                            "            \"total\": 1024,\n"
                                                            "            \"upload\": 24\n"
                                                            "        },\n"
                                                            "        {\n"
                                                            "            \"download\": 3145735,\n"
                                                            "            \"month\": \"2026-12\",\n"
                                                            "            \"total\": 4194314,\n"
                                                            "            \"upload\": 1048579\n"
                                                            "        },\n"
                                                            "        {\n"
                                                            "            \"download\": 100,\n"
                                                            "            \"month\": \"2026-11\",\n"
                                                            "            \"total\": 100,\n"
                                                            "            \"upload\": 0\n"
                                                            "        }\n"
                                                            "    ],\n"
                                                            "    \"unit\": \"bytes\"\n"
                                                            "}\n");
        // All adapters are a null name, not an empty one. The forecast is for the month even in a
        // report by days: 3558 / 1.5 * 31 = 73,532 down and 36 / 1.5 * 31 = 744 up.
        QTest::newRow("json, all adapters, 2 days")
            << request(Days, 2, "", Request::Format::Json)
            << QByteArray("{\n"
                          "    \"adapter\": null,\n"
                          "    \"days\": [\n"
                          "        {\n"
                          "            \"date\": \"2027-01-02\",\n"
                          "            \"download\": 3048,\n"
                          "            \"total\": 3072,\n"
                          "            \"upload\": 24\n"
                          "        },\n"
                          "        {\n"
                          "            \"date\": \"2027-01-01\",\n"
                          "            \"download\": 510,\n"
                          "            \"total\": 522,\n"
                          "            \"upload\": 12\n"
                          "        }\n"
                          "    ],\n"
                          "    \"forecast\": {\n"
                          "        \"days_measured\": 2,\n"
                          "        \"download\": 73532,\n"
                          "        \"month\": \"2027-01\",\n"
                          "        \"total\": 74276,\n"
                          "        \"upload\": 744\n"
                          "    },\n"
                          "    \"unit\": \"bytes\"\n"
                          "}\n");
        // CSV has plain byte counts without separators or units, and lines end in CR LF. January
        // is 1000 + 2048 + 500 + 10 = 3558 down and 24 + 12 = 36 up.
        QTest::newRow("csv, all adapters, 2 months")
            << request(Months, 2, "", Request::Format::Csv)
            << QByteArray("month,download,upload,total\r\n"
                          "2027-01,3558,36,3594\r\n"
                          "2026-12,3145735,1048579,4194314\r\n");
        // wlan0 has no row on 31 December, but eth0 has, and the line reads 0,0,0; fields are left
        // empty for days without any measurement.
        QTest::newRow("csv, wlan0, 3 days") << request(Days, 3, "wlan0", Request::Format::Csv)
                                            << QByteArray("date,download,upload,total\r\n"
                                                          "2027-01-02,2048,0,2048\r\n"
                                                          "2027-01-01,500,12,512\r\n"
                                                          "2026-12-31,0,0,0\r\n");
    }
    void formats() {
        QFETCH(Request, request);
        QFETCH(QByteArray, out);
        QTemporaryDir dir;
        QVERIFY(write(dir.path(), history()));
        // Runs inside the test process and hands back the output as values, so no standard streams
        // need capturing.
        const UsageCommand::Outcome o = UsageCommand::run(request, dir.path(), m_now);
        QCOMPARE(o.exitCode, 0);
        QCOMPARE(o.out, out);
        // Nothing may go to err on success, or a script would take the report for one with a note.
        QCOMPARE(o.err, QString());
    }

    // "All adapters" is the sum of every adapter's line, day by day, as in the window.
    void allAdaptersSum() {
        QTemporaryDir dir;
        QVERIFY(write(dir.path(), history()));
        UsageRows rows;
        QCOMPARE(SqliteUsageReader(dir.path()).read(QDate(), rows).status,
                 SqliteUsageReader::Status::Read);
        // 40 days back from 2 January reach 24 November, so every row of the history falls inside.
        const Request all = request(Request::Period::Days, 40, "", Request::Format::Table);
        // The lines behind the formats, taken before rounding to KB or MB could hide a difference.
        const QList<UsageTotal> sum = UsageCommand::lines(all, rows, m_today);
        QCOMPARE(sum.size(), 40);
        // A copy of the sum with its figures set to zero keeps the 40 lines, ready to be filled
        // adapter by adapter.
        QList<UsageTotal> added = sum;
        for (UsageTotal& t : added)
            t.download = t.upload = 0;
        for (const QString& adapter : UsageReport::adapters(rows)) {
            Request one = all;
            one.adapter = adapter;
            const QList<UsageTotal> lines = UsageCommand::lines(one, rows, m_today);
            for (int i = 0; i < lines.size(); ++i) {
                // The adding goes by position, which is right only while both lists have the same
                // day at the same place.
                QCOMPARE(lines[i].date, sum[i].date);
                added[i].download += lines[i].download;
                added[i].upload += lines[i].upload;
            }
        }
        for (int i = 0; i < sum.size(); ++i) {
            QCOMPARE(added[i].download, sum[i].download);
            QCOMPARE(added[i].upload, sum[i].upload);
        }
        // A fixed figure as well, 3048 + 24: two sides that were both zero would agree with each
        // other too.
        QCOMPARE(sum[0].total(), 3072);
    }

    // Hours by the instant they start: the two 02:00 of a clock set back are two lines, each
    // with its offset; an hour never read is empty, not 0.
    void hours() {
        QTemporaryDir dir;
        FakeWallClock wall;
        // Midnight UTC is 02:00 in Berlin with two hours' offset. One hour later the clock has
        // gone back, and it is 02:00 again with one hour's offset.
        const qint64 cest =
            QDateTime(QDate(2026, 10, 25), QTime(0, 0), Qt::UTC).toMSecsSinceEpoch();
        const qint64 cet = cest + UsageHour::HourMs;
        {
            SqliteUsageStore store(dir.path(), wall);
            UsageWrite w;
            w.hours = {{"eth0", cest, 10, 1}, {"eth0", cet, 20, 2}};
            // Names the hours that were read at all. The hour before them is not listed, and that
            // is what makes its line empty instead of 0.
            w.measuredHours = {cest, cet};
            QVERIFY(store.write(w).ok);
        }
        // Half an hour into the second 02:00. The zone comes with the time given, so the result
        // does not depend on the machine's own zone.
        const QDateTime now =
            QDateTime::fromMSecsSinceEpoch(cet + 1'800'000, QTimeZone("Europe/Berlin"));
        const UsageCommand::Outcome o = UsageCommand::run(
            request(Request::Period::Hours, 3, "", Request::Format::Csv), dir.path(), now);
        QCOMPARE(o.exitCode, 0);
        QCOMPARE(o.out, QByteArray("hour,download,upload,total\r\n"
                                   "2026-10-25T02:00:00+01:00,20,2,22\r\n"
                                   "2026-10-25T02:00:00+02:00,10,1,11\r\n"
                                   "2026-10-25T01:00:00+02:00,,,\r\n"));
        const UsageCommand::Outcome j = UsageCommand::run(
            request(Request::Period::Hours, 1, "eth0", Request::Format::Json), dir.path(), now);
        // The newest hour comes first, the one with 20 down and 2 up.
        const QJsonObject report = QJsonDocument::fromJson(j.out).object();
        QCOMPARE(report.value("hours").toArray().first().toObject().value("total").toInteger(), 22);
        // isNull() is false for a key that is absent, so the report must hold the key forecast
        // with the value null.
        QVERIFY(report.value("forecast").isNull()); // nothing measured by the day
    }

    // A meter in the middle of a write neither blocks the report nor shows it half done; a
    // meter that keeps its file open (rows still in the WAL) is read with them.
    void busyFile() {
        QTemporaryDir dir;
        FakeWallClock wall;
        // Stays open to the end of the test, unlike the store in write(): closing the last
        // connection would normally move the WAL into the main file and delete it.
        SqliteUsageStore running(dir.path(), wall);
        QVERIFY(running.add(history()).ok);
        // Makes sure of the situation under test: rows are still beside the main file, and a
        // reader of that file alone would miss them.
        QVERIFY(QFile::exists(running.filePath() + "-wal"));
        // Declared after the store, so it rolls back and disconnects before the store closes.
        const Writer writer(running.filePath());
        QVERIFY(writer.holding());
        QElapsedTimer clock;
        clock.start();
        const UsageCommand::Outcome o = UsageCommand::run(
            request(Request::Period::Days, 1, "eth0", Request::Format::Csv), dir.path(), m_now);
        // Waiting for the lock would show up here as time, even if the report came out right in
        // the end.
        QVERIFY2(clock.elapsed() < 500, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(o.exitCode, 0);
        // 1000 is the committed figure; 1005 would be the writer's unfinished one.
        QCOMPARE(o.out, QByteArray("date,download,upload,total\r\n2027-01-02,1000,24,1024\r\n"));
    }

    // No file: nothing recorded yet, a report of days never measured (empty fields, not zeros)
    // and a note; the folder is not made.
    void missingFile() {
        QTemporaryDir dir;
        // Two levels that do not exist yet, so creating the folder on the way would leave a trace.
        const QString data = dir.filePath("share/Wiretach2");
        const UsageCommand::Outcome o = UsageCommand::run(
            request(Request::Period::Days, 2, "", Request::Format::Csv), data, m_now);
        // Nothing recorded is no error: the report still has its header and a line for each day,
        // and the note goes to err, out of the way of whatever reads the CSV.
        QCOMPARE(o.exitCode, 0);
        QCOMPARE(o.out,
                 QByteArray("date,download,upload,total\r\n2027-01-02,,,\r\n2027-01-01,,,\r\n"));
        QVERIFY2(o.err.startsWith("No usage has been recorded yet"), qPrintable(o.err));
        // Looks for the upper folder, which would be there even if just part of the path had been
        // made.
        QVERIFY(!QDir(dir.filePath("share")).exists());
    }

    // A broken file is told and left as it is: the meter moves it aside when it next writes.
    void corruptFile() {
        QTemporaryDir dir;
        const QString file = dir.filePath("usage.sqlite");
        // 21 characters 300 times, 6300 bytes: longer than the 100-byte header of an SQLite file,
        // so it is refused for its content and not for being short.
        const QByteArray junk = QByteArray("this is no database, ").repeated(300);
        {
            // The block closes the file, which writes out what is buffered before the report reads
            // it.
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly) && f.write(junk) == junk.size());
        }
        const UsageCommand::Outcome o = UsageCommand::run(
            request(Request::Period::Days, 31, "", Request::Format::Json), dir.path(), m_now);
        QCOMPARE(o.exitCode, 1);
        // No half report on the standard output: a script that reads JSON gets nothing at all, and
        // exit code 1.
        QVERIFY(o.out.isEmpty());
        // The path has to be in the message in the form the platform shows it; the reason after
        // the colon is left open.
        QVERIFY2(o.err.startsWith("The usage history " + QDir::toNativeSeparators(file) +
                                  " could not be read: "),
                 qPrintable(o.err));
        // One file in the folder means that no copy was put aside and no journal or WAL was left
        // next to it.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"usage.sqlite"});
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), junk);
    }

    // An old file is read as it is, not brought up to the store's schema.
    void oldFileNotMigrated() {
        QTemporaryDir dir;
        const QString file = dir.filePath("usage.sqlite");
        {
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "old");
            db.setDatabaseName(file);
            QVERIFY(db.open());
            QSqlQuery q(db);
            // Just the table of days, without a key and without tables for hours or programs, so
            // the report has to cope with their absence.
            QVERIFY(q.exec("CREATE TABLE usage_day (adapter TEXT, day TEXT, download INTEGER, "
                           "upload INTEGER)"));
            QVERIFY(q.exec("INSERT INTO usage_day VALUES ('eth0', '2027-01-02', 3, 4)"));
            db.close();
        }
        // Comes after the block, when db and its query are gone and the connection is no longer in
        // use.
        QSqlDatabase::removeDatabase("old");
        // The bytes before the report. A failed read gives an empty array, which the comparison at
        // the end would notice.
        const QByteArray before = [&] {
            QFile f(file);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        }();
        const UsageCommand::Outcome o = UsageCommand::run(
            request(Request::Period::Days, 1, "", Request::Format::Csv), dir.path(), m_now);
        QCOMPARE(o.out, QByteArray("date,download,upload,total\r\n2027-01-02,3,4,7\r\n"));
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // Compares bytes, so an added table, a changed version number or a switch of journal mode
        // would all fail.
        QCOMPARE(f.readAll(), before);
    }

    // An adapter that moved nothing in the report's time is told, in case it is misspelt.
    void unknownAdapter() {
        QTemporaryDir dir;
        QVERIFY(write(dir.path(), history()));
        // Two letters swapped, as in a typing error.
        const UsageCommand::Outcome o = UsageCommand::run(
            request(Request::Period::Days, 1, "eht0", Request::Format::Csv), dir.path(), m_now);
        QCOMPARE(o.exitCode, 0);
        QCOMPARE(o.out, QByteArray("date,download,upload,total\r\n2027-01-02,0,0,0\r\n"));
        // The adapters named are those with usage in the one day asked for; the third one last
        // moved something on 1 January and is not offered.
        QCOMPARE(o.err, QStringLiteral("The history has no usage of eht0 in this time; it has "
                                       "usage of eth0, wlan0.\n"));
    }

    // --programs: the programs summed over the time asked, largest first, the two rest rows
    // last, adding up to --usage's figure for the same time.
    void programs_data() {
        QTest::addColumn<Request>("request");
        QTest::addColumn<QByteArray>("out");
        // Always eth0, so that the rows of wlan0 below must stay out of each report.
        const auto programs = [](Request::Period period, int count, Request::Format format) {
            return Request{.period = period,
                           .count = count,
                           .adapter = "eth0",
                           .format = format,
                           .programs = true};
        };
        // eth0 moved 1000/24 today. curl has 600/20 of it and other users 300/0, which leaves 1000
        // - 600 - 300 = 100 down and 24 - 20 = 4 up without a program. The 2000 bytes curl moved
        // over wlan0 do not appear.
        QTest::newRow("today, JSON")
            << programs(Request::Period::Days, 1, Request::Format::Json) << QByteArray(R"({
    "adapter": "eth0",
    "download": 1000,
    "from": "2027-01-02",
    "not_attributed": {
        "download": 100,
        "upload": 4
    },
    "other_users": {
        "download": 300,
        "upload": 0
    },
    "programs": [
        {
            "download": 600,
            "executable": "curl",
            "name": "curl",
            "total": 620,
            "upload": 20
        }
    ],
    "to": "2027-01-02",
    "unit": "bytes",
    "upload": 24
}
)");
        // December and January of eth0 are 3,146,735 down and 1,048,603 up; less the programs and
        // the other users, 107 and 7 remain. The comma in the first name forces the quotes, and
        // the two rest rows have no executable.
        QTest::newRow("two months, CSV")
            << programs(Request::Period::Months, 2, Request::Format::Csv)
            << QByteArray("program,executable,download,upload,total\r\n"
                          "\"firefox, the browser\",firefox-esr,3145728,1048576,4194304\r\n"
                          "curl,curl,600,20,620\r\n"
                          "Other users' programs,,300,0,300\r\n"
                          "Not attributed,,107,7,114\r\n");
        // The hours have no row for other users, so the 300 bytes known by the day count as not
        // attributed here: 1000 - 600 = 400. Shares are of the total of 1024: 620 is 60.5 % and
        // 404 is 39.5 %. The heading names the starts of the first and the last hour.
        QTest::newRow("the last hours, a table")
            << programs(Request::Period::Hours, 3, Request::Format::Table)
            << QByteArray(
                   "Usage of eth0 by program, 2027-01-02T10:00:00+00:00 to "
                   "2027-01-02T12:00:00+00:00:\n"
                   "Program                 Download    Upload      Total   Share\n"
                   "curl                   600 Bytes  20 Bytes  620 Bytes  60.5 %\n"
                   "Other users' programs    0 Bytes   0 Bytes    0 Bytes   0.0 %\n"
                   "Not attributed         400 Bytes   4 Bytes  404 Bytes  39.5 %\n");
    }
    void programs() {
        QFETCH(Request, request);
        QFETCH(QByteArray, out);
        QTemporaryDir dir;
        FakeWallClock wall;
        SqliteUsageStore store(dir.path(), wall);
        // The same instant as m_now, so this is the newest of the three hours asked for.
        const qint64 hour = QDateTime(m_today, QTime(12, 0), QTimeZone::utc()).toMSecsSinceEpoch();
        UsageWrite w;
        w.rows = history();
        w.hours = {{"eth0", hour, 1000, 24}};
        // Day rows carry a day and 0 for the hour, while the hour row further down has a null day
        // and the instant. Other users' traffic has an empty program name and is told by the flag.
        w.programDays = {{"eth0", m_today, 0, "curl", false, 600, 20},
                         {"eth0", m_today, 0, "", true, 300, 0},
                         {"eth0", QDate(2026, 12, 31), 0, "firefox-esr", false, 3 << 20, 1 << 20},
                         {"wlan0", m_today, 0, "curl", false, 2000, 0}};
        w.programHours = {{"eth0", {}, hour, "curl", false, 600, 20}};
        QVERIFY(store.write(w).ok);
        // Stands in for the desktop entries of the machine, so that the names do not depend on
        // what is installed.
        struct Names : DesktopEntrySource {
            std::optional<DesktopEntry> find(const QString& executable) override {
                if (executable == QLatin1String("firefox-esr"))
                    return DesktopEntry{QStringLiteral("firefox, the browser"), QString()};
                // No entry: the report falls back to the executable, which is why curl has the
                // same text as name and executable.
                return std::nullopt;
            }
        } names;
        const UsageCommand::Outcome o = UsageCommand::run(request, dir.path(), m_now, &names);
        QCOMPARE(o.exitCode, 0);
        QCOMPARE(o.out, out);
    }

    // The real program with no display and no platform chosen: JSON of today's history, and a
    // bad option refused with 2.
    void program_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("exitCode");
        QTest::newRow("json") << QStringList{"--usage", "--json"} << 0;
        // Zero days is below what the option accepts, so the command line fails before any history
        // is needed.
        QTest::newRow("bad count") << QStringList{"--usage", "--days", "0"} << 2;
    }
    void program() {
        QFETCH(QStringList, args);
        QFETCH(int, exitCode);
#ifdef Q_OS_WIN
        // The case of the bad option needs no history and still runs on Windows.
        if (exitCode == 0)
            QSKIP("the history's folder comes from the user's profile on Windows; no variable "
                  "moves it to a test's folder");
#endif
        QTemporaryDir dir;
        // The program goes by the system's date, so the rows are written relative to it and not to
        // m_today.
        const QDate today = QDate::currentDate();
        // The folder has to match XDG_DATA_HOME as set below plus the program's own folder. The
        // row from 40 days ago lies outside the report.
        QVERIFY(write(dir.filePath("data/Wiretach2"), {{"eth0", today, 300, 20},
                                                       {"wlan0", today, 1, 0},
                                                       {"eth0", today.addDays(-40), 9, 9}}));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Starts from the environment of the test, so what would give the program a display or
        // choose a platform has to be taken out.
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            env.remove(name);
        // Points the home folder at the temporary one too, so that the user's own files stay out
        // of the test.
        env.insert("HOME", dir.path());
        env.insert("XDG_DATA_HOME", dir.filePath("data"));
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(WT_PROGRAM, args);
        const QString late = SystemWait::finish(p);
        QVERIFY2(late.isEmpty(), qPrintable(late));
        // Checked before the exit code, which means nothing after a crash.
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), exitCode);
        const QByteArray err = p.readAllStandardError();
        if (exitCode != 0) {
            // The message names the option at fault, and the standard output stays empty so that
            // nothing passes for a report.
            QVERIFY2(err.startsWith("wiretach2: --days takes"), err.constData());
            QVERIFY(p.readAllStandardOutput().isEmpty());
            return;
        }
        QVERIFY2(err.isEmpty(), err.constData());
        // Past midnight the program may have taken another day as today, and the dates below would
        // fail for no fault of its own.
        if (QDate::currentDate() != today)
            QSKIP("the day changed while the program ran");
        QJsonParseError error;
        const QJsonObject report =
            QJsonDocument::fromJson(p.readAllStandardOutput(), &error).object();
        QCOMPARE(error.error, QJsonParseError::NoError);
        // As with the forecast above, this asks for a key that is present and null.
        QVERIFY(report.value("adapter").isNull());
        QCOMPARE(report.value("unit").toString(), QStringLiteral("bytes"));
        const QJsonArray days = report.value("days").toArray();
        // No --days was given, so 31 is the default length.
        QCOMPARE(days.size(), 31);
        const QJsonObject first = days.first().toObject();
        QCOMPARE(first.value("date").toString(), today.toString(Qt::ISODate));
        // 300 + 1 over both adapters; with 20 up the total is 321.
        QCOMPARE(first.value("download").toInteger(), 301);
        QCOMPARE(first.value("upload").toInteger(), 20);
        QCOMPARE(first.value("total").toInteger(), 321);
        // Counting today as the first, the 31st day is 30 days back.
        QCOMPARE(days.last().toObject().value("date").toString(),
                 today.addDays(-30).toString(Qt::ISODate));
    }
};

// The test itself needs no display either, matching the program it starts.
QTEST_GUILESS_MAIN(TestUsageCommand)
#include "tst_usagecommand.moc"
