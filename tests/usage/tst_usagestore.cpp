#include "app/ModWiretach.h"
#include "support/FakeAdapterCounters.h"
#include "support/FakeBootIdentity.h"
#include "support/FakeClock.h"
#include "support/FakeIfTable.h"
#include "support/FakeMessageBoxes.h"
#include "support/FakeWallClock.h"
#include "usage/SqliteUsageStore.h"
#include "usage/UsageRecorder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QTest>

Q_DECLARE_METATYPE(UsageRows)

// The SQLite history file: what is written comes back after a reopen, the file is a sound WAL
// database of the current schema, and every way a file or folder can fail leaves the meter
// counting, tells the user once and loses nothing once the fault is gone.
class TestUsageStore : public QObject {
    Q_OBJECT

    // A second connection to the file, as another program would have.
    struct Peer {
        QString name;
        explicit Peer(const QString& path, const QString& connection = "peer") : name(connection) {
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", name);
            db.setDatabaseName(path);
            db.open();
        }
        ~Peer() {
            QSqlDatabase::database(name).close();
            QSqlDatabase::removeDatabase(name);
        }
        QVariant value(const QString& sql) const {
            QSqlQuery q(QSqlDatabase::database(name));
            return q.exec(sql) && q.next() ? q.value(0) : QVariant();
        }
        bool exec(const QString& sql) const {
            QSqlQuery q(QSqlDatabase::database(name));
            return q.exec(sql);
        }
    };

    static bool writeFile(const QString& path, const QByteArray& bytes) {
        QFile f(path);
        return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
    }

private Q_SLOTS:
    void initTestCase() {
        if (!QSqlDatabase::isDriverAvailable("QSQLITE"))
            QSKIP("Qt's SQLite driver is not installed (libqt6sql6-sqlite)");
    }

    void roundTripAndSchema() {
        QTemporaryDir dir;
        FakeWallClock wall;
        const QString data = dir.filePath("share/Wiretach2");
        {
            SqliteUsageStore store(data, wall);
            QVERIFY(store
                        .add({{"eth0", QDate(2026, 12, 16), 100, 10},
                              {"eth0", QDate(2026, 12, 17), 200, 20}})
                        .ok);
            QVERIFY(store
                        .add({{"eth0", QDate(2026, 12, 17), 5, 5},
                              {"wlan0", QDate(2026, 12, 17), 1LL << 40, 0}})
                        .ok);
        }
        SqliteUsageStore again(data, wall);
        UsageRows rows;
        QVERIFY(again.read(QDate(2026, 12, 17), rows).ok);
        QCOMPARE(rows, (UsageRows{{"eth0", QDate(2026, 12, 17), 205, 25},
                                  {"wlan0", QDate(2026, 12, 17), 1LL << 40, 0}}));
        QVERIFY(again.read(QDate(), rows).ok);
        QCOMPARE(rows.size(), 3);

        Peer peer(again.filePath());
        QCOMPARE(peer.value("PRAGMA user_version").toInt(), SqliteUsageStore::SchemaVersion);
        QCOMPARE(peer.value("PRAGMA journal_mode").toString(), QStringLiteral("wal"));
        QCOMPARE(peer.value("PRAGMA integrity_check").toString(), QStringLiteral("ok"));
    }

    // A file of an older schema (here version 0: a database without the table) is brought up
    // to date; a newer one is left alone.
    void schemaVersions() {
        QTemporaryDir dir;
        FakeWallClock wall;
        SqliteUsageStore store(dir.path(), wall);
        {
            Peer peer(store.filePath());
            QVERIFY(peer.exec("CREATE TABLE other (x)"));
        }
        QVERIFY(store.add({{"eth0", QDate(2026, 12, 17), 1, 2}}).ok);

        QTemporaryDir newer;
        SqliteUsageStore future(newer.path(), wall);
        {
            Peer peer(future.filePath(), "future");
            QVERIFY(peer.exec("PRAGMA user_version = 99"));
        }
        const UsageStore::Result r = future.add({{"eth0", QDate(2026, 12, 17), 1, 2}});
        QVERIFY(!r.ok);
        QVERIFY(r.message.contains("newer version"));
        Peer peer(future.filePath(), "future2");
        QCOMPARE(peer.value("PRAGMA user_version").toInt(), 99);
    }

    // Every table and row of a file, in a fixed order, as text: what "every byte kept" compares.
    static QStringList dump(const Peer& peer) {
        QStringList out;
        QSqlQuery tables(QSqlDatabase::database(peer.name));
        tables.exec("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name");
        while (tables.next()) {
            const QString table = tables.value(0).toString();
            QSqlQuery rows(QSqlDatabase::database(peer.name));
            rows.exec("SELECT * FROM \"" + table + "\" ORDER BY 1, 2");
            while (rows.next()) {
                QStringList cells;
                for (int i = 0; i < rows.record().count(); ++i)
                    cells << rows.value(i).toString();
                out << table + ": " + cells.join(" | ");
            }
        }
        return out;
    }

    // A history written by each earlier version, as that version's meter wrote it, opens with
    // every row of every table it had, to the byte, and takes new writes.
    void everyEarlierVersionKeepsEveryByte_data() {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<int>("version");
        QTest::newRow("version 1") << "usage-v1.sql" << 1;
        QTest::newRow("version 2") << "usage-v2.sql" << 2;
        QTest::newRow("version 3") << "usage-v3.sql" << 3;
    }
    void everyEarlierVersionKeepsEveryByte() {
        QFETCH(QString, fixture);
        QFETCH(int, version);
        QFile sql(QStringLiteral(WT_FIXTURES "/") + fixture);
        QVERIFY(sql.open(QIODevice::ReadOnly));
        QTemporaryDir dir;
        FakeWallClock wall;
        SqliteUsageStore store(dir.path(), wall);
        QStringList before;
        {
            Peer peer(store.filePath(), "fixture");
            for (const QByteArray& line : sql.readAll().split('\n'))
                if (!line.startsWith("--") && !line.trimmed().isEmpty())
                    QVERIFY2(peer.exec(QString::fromUtf8(line)), line.constData());
            QCOMPARE(peer.value("PRAGMA user_version").toInt(), version);
            before = dump(peer);
        }
        QVERIFY(before.size() > 3);
        UsageRows rows;
        QVERIFY(store.read(QDate(), rows).ok);
        CounterBaseline baseline;
        QVERIFY(store.readBaseline(baseline).ok);
        Peer peer(store.filePath(), "upgraded");
        QCOMPARE(peer.value("PRAGMA user_version").toInt(), SqliteUsageStore::SchemaVersion);
        QCOMPARE(peer.value("PRAGMA integrity_check").toString(), QStringLiteral("ok"));
        // The upgrade only adds: every row that was there is there as it was.
        const QStringList after = dump(peer);
        for (const QString& row : before)
            QVERIFY2(after.contains(row), qPrintable(row));
        QVERIFY(store.add({{"eth0", QDate(2026, 12, 15), 1, 1}}).ok);
    }

    // The programs' rows come back as written, added up write after write, the other users'
    // row (which has no program name) among them; hours older than the adapter's are dropped.
    void programRowsRoundTrip() {
        QTemporaryDir dir;
        FakeWallClock wall;
        SqliteUsageStore store(dir.path(), wall);
        const QDate day(2026, 12, 17);
        const qint64 hour = 1'797'577'200'000;
        UsageWrite w;
        w.rows = {{"eth0", day, 1000, 100}};
        w.programDays = {{"eth0", day, 0, "curl", false, 600, 60},
                         {"eth0", day, 0, QString(), true, 300, 30}};
        w.programHours = {{"eth0", {}, hour, "curl", false, 600, 60},
                          {"eth0", {}, hour - 3 * UsageHour::HourMs, "old", false, 1, 1}};
        w.hoursFrom = hour - 2 * UsageHour::HourMs;
        QVERIFY(store.write(w).ok);
        QVERIFY(store.write(w).ok);
        UsageHistory h;
        QVERIFY(store.readHistory(QDate(), h).ok);
        QCOMPARE(h.programDays, (ProgramUsageRows{{"eth0", day, 0, "curl", false, 1200, 120},
                                                  {"eth0", day, 0, "", true, 600, 60}}));
        QCOMPARE(h.programHours, (ProgramUsageRows{{"eth0", {}, hour, "curl", false, 1200, 120}}));
    }

    // A file of a version newer than this program knows is left as it is, to the byte (a later
    // meter may need all of it), with one clear message.
    void aNewerFileIsLeftUntouched() {
        QTemporaryDir dir;
        FakeWallClock wall;
        SqliteUsageStore store(dir.path(), wall);
        {
            Peer peer(store.filePath(), "newer");
            QVERIFY(peer.exec("CREATE TABLE usage_day (adapter TEXT, day TEXT, x BLOB)"));
            QVERIFY(peer.exec("INSERT INTO usage_day VALUES ('eth0', '2026-12-15', x'00ff')"));
            QVERIFY(peer.exec(QStringLiteral("PRAGMA user_version = %1")
                                  .arg(SqliteUsageStore::SchemaVersion + 1)));
        }
        QFile f(store.filePath());
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        f.close();
        for (int attempt = 0; attempt < 2; ++attempt) {
            const UsageStore::Result r = store.add({{"eth0", QDate(2026, 12, 17), 1, 2}});
            QVERIFY(!r.ok);
            QVERIFY2(r.message.contains("newer version"), qPrintable(r.message));
            UsageRows rows;
            QVERIFY(!store.read(QDate(), rows).ok);
        }
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), bytes);
        QVERIFY(!QFileInfo::exists(store.filePath() + "-wal"));
        const QStringList beside = QDir(dir.path()).entryList(QDir::Files);
        QCOMPARE(beside, QStringList{QFileInfo(store.filePath()).fileName()});
    }

    // A file of the first version, kept by the meter of that day, gains what counting every
    // adapter needs: its days count as measured, and the next write keeps the last read, the
    // gaps and which adapters are no network card, in one transaction with the rows.
    void everyAdapterAndTheLastRead() {
        QTemporaryDir dir;
        FakeWallClock wall;
        SqliteUsageStore store(dir.path(), wall);
        {
            Peer peer(store.filePath(), "v1");
            QVERIFY(peer.exec("CREATE TABLE usage_day (adapter TEXT NOT NULL, day TEXT NOT NULL, "
                              "download INTEGER NOT NULL DEFAULT 0, upload INTEGER NOT NULL "
                              "DEFAULT 0, PRIMARY KEY (adapter, day)) WITHOUT ROWID"));
            QVERIFY(peer.exec("INSERT INTO usage_day VALUES ('eth0', '2026-12-15', 7, 8)"));
            QVERIFY(peer.exec("PRAGMA user_version = 1"));
        }
        CounterBaseline none;
        QVERIFY(store.readBaseline(none).ok);
        QVERIFY(none.isEmpty());

        const QDate day(2026, 12, 17);
        CounterBaseline last;
        last.boot = "3f1c-boot";
        last.readAtMs = 1'797'580'920'000;
        // Counters above 2^63 are kept bit for bit.
        last.adapters = {{"eth0", {2, 1ULL << 63, 5, true}}, {"br0", {5, 9, 9, false}}};
        const UsageGaps gaps = {{"eth0", day, 1'797'545'400'000, 1'797'580'920'000, 300, 30}};
        // Two days of hours: the hour of a gap's read and the hour before it.
        const qint64 hour = 1'797'577'200'000;
        const UsageHourRows hours = {{"eth0", hour, 300, 30}};
        QVERIFY(store
                    .write({{{"eth0", day, 300, 30}},
                            gaps,
                            {day},
                            last,
                            hours,
                            {hour - UsageHour::HourMs, hour},
                            hour - UsageHour::Kept * UsageHour::HourMs,
                            {},
                            {}})
                    .ok);

        SqliteUsageStore again(dir.path(), wall);
        CounterBaseline kept;
        QVERIFY(again.readBaseline(kept).ok);
        QCOMPARE(kept, last);
        UsageHistory h;
        QVERIFY(again.readHistory(QDate(2026, 12, 1), h).ok);
        QCOMPARE(h.rows, (UsageRows{{"eth0", QDate(2026, 12, 15), 7, 8}, {"eth0", day, 300, 30}}));
        QCOMPARE(h.gaps, gaps);
        QCOMPARE(h.measured, (QSet<QDate>{QDate(2026, 12, 15), day}));
        QCOMPARE(h.virtualAdapters, (QSet<QString>{"br0"}));
        QCOMPARE(h.hours, hours);
        QCOMPARE(h.measuredHours, (QSet<qint64>{hour - UsageHour::HourMs, hour}));

        // A baseline replaces the one before: adapters gone since leave it. An hour adds to
        // its row; hours older than the kept ones go.
        last.adapters.remove("br0");
        QVERIFY(again.write({{}, {}, {}, last, {{"eth0", hour, 1, 2}}, {}, hour, {}, {}}).ok);
        QVERIFY(again.readBaseline(kept).ok);
        QCOMPARE(kept.adapters.keys(), QStringList{"eth0"});
        QVERIFY(again.readHistory(QDate(2026, 12, 1), h).ok);
        QCOMPARE(h.hours, (UsageHourRows{{"eth0", hour, 301, 32}}));
        QCOMPARE(h.measuredHours, QSet<qint64>{hour});
    }

    // The last read is written only where it changed, and the file then holds what a full
    // rewrite would: a random walk of reads (counters moved, adapters made, made again under
    // another index, gone, of another kind), each read back by a store opened anew as the next
    // start would, with writes refused by a lock and stores reopened along the way. A trigger
    // counts the rows each write touches.
    void lastReadWrittenWhereMoved_data() {
        QTest::addColumn<quint32>("seed");
        QTest::addColumn<int>("reopenEvery");
        QTest::addColumn<int>("lockEvery");
        QTest::newRow("one store") << 1u << 0 << 0;
        QTest::newRow("reopened now and then") << 2u << 7 << 0;
        QTest::newRow("writes refused now and then") << 3u << 0 << 5;
        QTest::newRow("both") << 4u << 6 << 4;
    }
    void lastReadWrittenWhereMoved() {
        QFETCH(quint32, seed);
        QFETCH(int, reopenEvery);
        QFETCH(int, lockEvery);
        QTemporaryDir dir;
        FakeWallClock wall;
        auto store = std::make_unique<SqliteUsageStore>(dir.path(), wall);
        QRandomGenerator random(seed);
        CounterBaseline b;
        b.boot = "boot-1";
        quint32 nextIndex = 1;
        for (int i = 0; i < 40; ++i)
            b.adapters.insert(QStringLiteral("if%1").arg(i), {nextIndex++, 0, 0, i % 3 == 0});
        QVERIFY(store->write({{}, {}, {}, b, {}, {}, 0, {}, {}}).ok);
        Peer peer(store->filePath());
        QVERIFY(peer.exec("CREATE TABLE test_touched (n INTEGER NOT NULL)"));
        QVERIFY(peer.exec("INSERT INTO test_touched VALUES (0)"));
        for (const char* on : {"INSERT", "UPDATE", "DELETE"})
            QVERIFY(peer.exec(QStringLiteral("CREATE TRIGGER test_%1 AFTER %1 ON last_read BEGIN "
                                             "UPDATE test_touched SET n = n + 1; END")
                                  .arg(on)));
        bool fresh = false; // the store was reopened: it writes the whole read once
        CounterBaseline written = b;
        for (int step = 1; step <= 60; ++step) {
            const QByteArray at = "step " + QByteArray::number(step);
            b.readAtMs += 60'000;
            for (auto a = b.adapters.begin(); a != b.adapters.end();) {
                const quint32 r = random.bounded(100u);
                if (r < 10) {
                    a->download += 1 + random.bounded(5000u);
                    a->upload += random.bounded(500u);
                } else if (r < 12) {
                    a = b.adapters.erase(a);
                    continue;
                } else if (r < 14) {
                    *a = {nextIndex++, random.bounded(100u), 0, a->physical};
                } else if (r == 14) {
                    a->physical = !a->physical;
                }
                ++a;
            }
            if (random.bounded(4u) == 0)
                b.adapters.insert(QStringLiteral("new%1").arg(step), {nextIndex++, 7, 7, true});
            if (reopenEvery && step % reopenEvery == 0) {
                store = std::make_unique<SqliteUsageStore>(dir.path(), wall);
                fresh = true;
            }
            if (lockEvery && step % lockEvery == 0) {
                QVERIFY(peer.exec("BEGIN EXCLUSIVE"));
                QVERIFY2(!store->write({{}, {}, {}, b, {}, {}, 0, {}, {}}).ok, at);
                QVERIFY(peer.exec("COMMIT"));
                continue; // the next read is written instead, against what the file holds
            }
            const qint64 touchedBefore = peer.value("SELECT n FROM test_touched").toLongLong();
            QVERIFY2(store->write({{}, {}, {}, b, {}, {}, 0, {}, {}}).ok, at);
            const qint64 touched =
                peer.value("SELECT n FROM test_touched").toLongLong() - touchedBefore;
            int changed = 0;
            for (auto a = written.adapters.cbegin(); a != written.adapters.cend(); ++a)
                changed += b.adapters.value(a.key(), {0, 0, 0, !a->physical}) == *a ? 0 : 1;
            for (auto a = b.adapters.cbegin(); a != b.adapters.cend(); ++a)
                changed += written.adapters.contains(a.key()) ? 0 : 1;
            if (!fresh)
                QVERIFY2(touched == changed, at + ": " + QByteArray::number(touched) +
                                                 " rows written, " + QByteArray::number(changed) +
                                                 " changed");
            fresh = false;
            written = b;
            SqliteUsageStore next(dir.path(), wall);
            CounterBaseline kept;
            QVERIFY2(next.readBaseline(kept).ok, at);
            QVERIFY2(kept == b, at);
        }
    }

    // The next start counts from rows an idle adapter's reads never rewrote: what it moved while
    // the meter was closed, its whole counter when it was made again, nothing when it is gone.
    void idleAdapterCountedAtTheNextStart_data() {
        QTest::addColumn<QString>("whileClosed");
        QTest::addColumn<UsageRows>("counted");
        const QDate day(2026, 12, 17);
        QTest::newRow("moved") << "moved"
                               << UsageRows{{"eth0", day, 5, 5}, {"wlan0", day, 700, 70}};
        QTest::newRow("made again (another index)")
            << "made again" << UsageRows{{"eth0", day, 5, 5}, {"wlan0", day, 300, 30}};
        QTest::newRow("gone") << "gone" << UsageRows{{"eth0", day, 5, 5}};
        QTest::newRow("still idle") << "idle" << UsageRows{{"eth0", day, 5, 5}};
    }
    void idleAdapterCountedAtTheNextStart() {
        QFETCH(QString, whileClosed);
        QFETCH(UsageRows, counted);
        QTemporaryDir dir;
        FakeIfTable table;
        FakeMessageBoxes boxes;
        FakeClock clock;
        FakeWallClock wall;
        ModWiretach mod(table, boxes, clock, dir.filePath("config"));
        FakeAdapterCounters counters;
        FakeBootIdentity boot;
        counters.rows = {{"eth0", 2, 1000, 100, true}, {"wlan0", 3, 5000, 500, true}};
        {
            SqliteUsageStore store(dir.filePath("data"), wall);
            UsageRecorder recorder(mod, store, wall, counters, boot);
            recorder.start();
            // Minutes in which only eth0 moves: wlan0's row stays as the first write left it.
            for (int minute = 0; minute < 5; ++minute) {
                wall.at = wall.at.addSecs(60);
                counters.rows[0].download += 10;
                QVERIFY(recorder.flush());
            }
        }
        wall.at = wall.at.addSecs(3600);
        counters.rows[0].download += 5;
        counters.rows[0].upload += 5;
        if (whileClosed == "moved") {
            counters.rows[1].download += 700;
            counters.rows[1].upload += 70;
        } else if (whileClosed == "made again") {
            counters.rows[1] = {"wlan0", 9, 300, 30, true};
        } else if (whileClosed == "gone") {
            counters.rows.pop_back();
        }
        SqliteUsageStore store(dir.filePath("data"), wall);
        UsageRecorder recorder(mod, store, wall, counters, boot);
        recorder.start();
        UsageHistory h;
        QVERIFY(store.readHistory(QDate(2026, 12, 17), h).ok);
        UsageRows closed;
        for (const UsageGap& g : h.gaps)
            closed.append({g.adapter, g.day, g.download, g.upload});
        QCOMPARE(closed, counted);
    }

    // A file that is no database, or one whose pages were overwritten, is moved aside with the
    // date in its name; a new history starts with the write that found it, and says so once.
    void corruptFileMovedAside_data() {
        QTest::addColumn<bool>("validHeader");
        QTest::newRow("not a database") << false;
        QTest::newRow("broken pages") << true;
    }
    void corruptFileMovedAside() {
        QFETCH(bool, validHeader);
        QTemporaryDir dir;
        FakeWallClock wall;
        SqliteUsageStore store(dir.path(), wall);
        QByteArray broken;
        if (validHeader) {
            {
                SqliteUsageStore first(dir.path(), wall);
                UsageRows many;
                for (int i = 0; i < 2000; ++i)
                    many.append({QStringLiteral("if%1").arg(i), QDate(2026, 1, 1), i, i});
                QVERIFY(first.add(many).ok);
            }
            QFile f(store.filePath());
            QVERIFY(f.open(QIODevice::ReadOnly));
            broken = f.readAll();
            QVERIFY(broken.size() > 8192);
            // Keep the 100-byte header, overwrite the schema and the data pages.
            for (qsizetype i = 100; i < broken.size(); ++i)
                broken[i] = char(0xA5);
            f.close();
            QFile::remove(store.filePath() + "-wal");
            QFile::remove(store.filePath() + "-shm");
        } else {
            broken = QByteArray("This is not an SQLite file at all, just text.\n").repeated(100);
        }
        QVERIFY(writeFile(store.filePath(), broken));

        const UsageStore::Result r = store.add({{"eth0", QDate(2026, 12, 17), 100, 10}});
        QVERIFY2(r.ok, qPrintable(r.message));
        const QString aside = store.filePath() + ".corrupt-2026-12-17";
        QVERIFY(r.message.contains("moved aside"));
        QVERIFY(r.message.contains(QDir::toNativeSeparators(aside)));
        QFile moved(aside);
        QVERIFY(moved.open(QIODevice::ReadOnly));
        QCOMPARE(moved.readAll(), broken);
        UsageRows rows;
        const UsageStore::Result again = store.read(QDate(), rows);
        QVERIFY(again.ok && again.message.isEmpty());
        QCOMPARE(rows, (UsageRows{{"eth0", QDate(2026, 12, 17), 100, 10}}));
    }

    // Faults of the place: a folder that cannot be made (as root only a path below a regular
    // file is sure to fail) and a file that another program holds locked. The recorder keeps
    // the bytes, tells once, and writes everything once the fault is gone.
    void faultsToldOnceAndRetried_data() {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("told");
        QTest::newRow("folder cannot be made") << "folder"
                                               << "cannot be made";
        QTest::newRow("locked by another program") << "lock"
                                                   << "in use by another program";
    }
    void faultsToldOnceAndRetried() {
        QFETCH(QString, fault);
        QFETCH(QString, told);
        QTemporaryDir dir;
        FakeIfTable table;
        FakeMessageBoxes boxes;
        FakeClock clock;
        FakeWallClock wall;
        ModWiretach mod(table, boxes, clock, dir.filePath("config"));
        const QString data = dir.filePath("data");
        SqliteUsageStore store(data, wall);
        FakeAdapterCounters counters;
        FakeBootIdentity boot;
        UsageRecorder recorder(mod, store, wall, counters, boot);
        std::unique_ptr<Peer> locker;
        if (fault == "folder") {
            QVERIFY(writeFile(data, "a regular file where the folder should be"));
        } else {
            recorder.record("eth0", 1, 1);
            QVERIFY(recorder.flush());
            locker = std::make_unique<Peer>(store.filePath(), "locker");
            QVERIFY(locker->exec("BEGIN EXCLUSIVE"));
        }
        recorder.record("eth0", 1000, 100);
        QVERIFY(!recorder.flush());
        recorder.record("eth0", 2000, 200);
        QVERIFY(!recorder.flush());
        QCOMPARE(boxes.shown.size(), 1);
        QVERIFY2(boxes.shown[0].text.contains(told), qPrintable(boxes.shown[0].text));

        if (fault == "folder")
            QVERIFY(QFile::remove(data));
        else
            QVERIFY(locker->exec("COMMIT"));
        QVERIFY(recorder.flush());
        UsageRows rows;
        QVERIFY(store.read(QDate(), rows).ok);
        const qint64 base = fault == "folder" ? 0 : 1;
        QCOMPARE(rows, (UsageRows{{"eth0", QDate(2026, 12, 17), 3000 + base, 300 + base}}));
        QCOMPARE(boxes.shown.size(), 1);
    }
};

QTEST_GUILESS_MAIN(TestUsageStore)
#include "tst_usagestore.moc"
