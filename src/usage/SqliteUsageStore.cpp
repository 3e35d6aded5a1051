/*
 * Keeps usage history in one SQLite file, adding each write's amounts to the rows already there.
 * write(), readHistory() and readBaseline() all begin with open(), which connects on first use,
 * checks the pages, brings the schema up to date and sets m_open. A damaged file, found by open()
 * or by a write, goes to moveAside(), which renames it and opens a new one; m_notice carries the
 * news to the next successful write or history read. m_kindsWritten and m_lastRead remember what
 * this store has committed, so that later writes can skip unchanged rows, and they must be dropped
 * whenever the file is replaced.
 */
#include "usage/SqliteUsageStore.h"

#include "platform/WallClock.h"
#include "usage/UsageHistoryQuery.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <functional>

namespace {

const QString kDriver = QStringLiteral("QSQLITE");

// SQLite's primary result codes (the low byte of an extended code).
enum SqliteCode {
    Busy = 5,
    Locked = 6,
    ReadOnly = 8,
    IoError = 10,
    Corrupt = 11,
    Full = 13,
    CantOpen = 14,
    NotADatabase = 26
};

// SQLite puts the primary code in the low byte and details above it: 522, a short read, gives 522
// & 0xff = 10, IoError. An error without a numeric code gives -1, which matches no enumerator and
// so ends in the general message of failure().
int primaryCode(const QSqlError& error) {
    bool ok = false;
    const int code = error.nativeErrorCode().toInt(&ok);
    return ok ? code & 0xff : -1;
}

// One step per schema version: step i brings a file from version i to i + 1.
const QList<QStringList> kMigrations = {
    {QStringLiteral("CREATE TABLE usage_day (adapter TEXT NOT NULL, day TEXT NOT NULL, "
                    "download INTEGER NOT NULL DEFAULT 0, upload INTEGER NOT NULL DEFAULT 0, "
                    "PRIMARY KEY (adapter, day)) WITHOUT ROWID"),
     QStringLiteral("CREATE INDEX usage_day_by_day ON usage_day (day)")},
    // Every adapter is counted, also while the meter is closed: the last read of the counters,
    // what passed across a gap, the days that were measured at all and which adapters are no
    // network card. Counters are kept as SQLite's signed 64 bits, bit for bit.
    {QStringLiteral("CREATE TABLE last_read (adapter TEXT PRIMARY KEY, ifindex INTEGER NOT NULL, "
                    "download INTEGER NOT NULL, upload INTEGER NOT NULL, physical INTEGER NOT "
                    "NULL) WITHOUT ROWID"),
     QStringLiteral("CREATE TABLE read_state (key TEXT PRIMARY KEY, value TEXT NOT NULL) "
                    "WITHOUT ROWID"),
     QStringLiteral("CREATE TABLE usage_gap (adapter TEXT NOT NULL, day TEXT NOT NULL, "
                    "gap_from INTEGER NOT NULL, gap_until INTEGER NOT NULL, download INTEGER NOT "
                    "NULL, upload INTEGER NOT NULL)"),
     QStringLiteral("CREATE INDEX usage_gap_by_day ON usage_gap (day)"),
     QStringLiteral("CREATE TABLE measured_day (day TEXT PRIMARY KEY) WITHOUT ROWID"),
     // Days recorded before were days the meter ran.
     QStringLiteral("INSERT INTO measured_day SELECT DISTINCT day FROM usage_day"),
     QStringLiteral("CREATE TABLE adapter_kind (adapter TEXT PRIMARY KEY, physical INTEGER NOT "
                    "NULL) WITHOUT ROWID")},
    // The last two days by the hour: an hour is the UTC instant (ms) its local hour starts at,
    // so that the repeated hour of a clock set back is two rows.
    {QStringLiteral("CREATE TABLE usage_hour (adapter TEXT NOT NULL, hour INTEGER NOT NULL, "
                    "download INTEGER NOT NULL DEFAULT 0, upload INTEGER NOT NULL DEFAULT 0, "
                    "PRIMARY KEY (adapter, hour)) WITHOUT ROWID"),
     QStringLiteral("CREATE TABLE measured_hour (hour INTEGER PRIMARY KEY) WITHOUT ROWID")},
    // What each program moved of the adapter's bytes, by day and by hour (kept as long as the
    // adapter's hours). other_users: the row of other users' programs, whose program is ''.
    {QStringLiteral("CREATE TABLE program_day (adapter TEXT NOT NULL, day TEXT NOT NULL, "
                    "other_users INTEGER NOT NULL, program TEXT NOT NULL, download INTEGER NOT "
                    "NULL DEFAULT 0, upload INTEGER NOT NULL DEFAULT 0, PRIMARY KEY (day, "
                    "adapter, other_users, program)) WITHOUT ROWID"),
     QStringLiteral("CREATE TABLE program_hour (adapter TEXT NOT NULL, hour INTEGER NOT NULL, "
                    "other_users INTEGER NOT NULL, program TEXT NOT NULL, download INTEGER NOT "
                    "NULL DEFAULT 0, upload INTEGER NOT NULL DEFAULT 0, PRIMARY KEY (hour, "
                    "adapter, other_users, program)) WITHOUT ROWID")},
};

} // namespace

// The object's address makes the connection's name unique among the stores alive at one time,
// since Qt keeps connections in one table by name. Nothing is opened here.
SqliteUsageStore::SqliteUsageStore(QString dataDir, WallClock& clock)
    : m_dir(std::move(dataDir)), m_clock(clock),
      m_connection(QStringLiteral("wiretach-usage-%1").arg(quintptr(this))) {
    // A higher SchemaVersion needs a further entry at the end of kMigrations, because migrate()
    // indexes that list with every version below SchemaVersion.
    static_assert(SchemaVersion == 4, "one migration step per schema version");
}

SqliteUsageStore::~SqliteUsageStore() {
    close();
}

// Qt builds this path from the application's and organisation's names, so these have to be set
// before the call.
QString SqliteUsageStore::defaultDataDir() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

QString SqliteUsageStore::filePath() const {
    return QDir(m_dir).filePath(UsageHistoryQuery::fileName());
}

// The false keeps Qt from opening the connection as a side effect of looking it up; opening is
// left to open(), which sets the options first.
QSqlDatabase SqliteUsageStore::database() const {
    return QSqlDatabase::database(m_connection, false);
}

// Can be called in any state, also after an open() that failed half way. Callers must first let go
// of their own QSqlDatabase and QSqlQuery objects, since Qt wants none in use when a connection is
// removed.
void SqliteUsageStore::close() {
    if (QSqlDatabase::contains(m_connection)) {
        {
            // The inner block ends this handle's life before removeDatabase() below.
            QSqlDatabase db = database();
            db.close();
        }
        QSqlDatabase::removeDatabase(m_connection);
    }
    m_open = false;
    // Whatever opens next may hold another last read.
    m_lastRead.reset();
}

// These two codes alone lead to the file being moved aside. A lock, a full disk or a failed read
// says nothing about the contents, so such a file stays where it is.
bool SqliteUsageStore::isCorrupt(const QSqlError& error) {
    const int code = primaryCode(error);
    return code == Corrupt || code == NotADatabase;
}

QString SqliteUsageStore::retry() {
    return tr("Wiretach goes on measuring and tries again in a minute.");
}

// doing is a translated participle such as "opened" or "saved" that completes "could not be ...".
// The texts go into one arg() call, which replaces all the places at once, so a % in the path or
// in SQLite's message is not taken for a place marker.
UsageStore::Result SqliteUsageStore::failure(const QString& doing, const QSqlError& error) const {
    const QString file = QDir::toNativeSeparators(filePath());
    switch (primaryCode(error)) {
    case Busy:
    case Locked:
        return {false, tr("The usage history %1 is in use by another program and could not be "
                          "%2.\n%3")
                           .arg(file, doing, retry())};
    case Full:
        return {false, tr("The disk that holds the usage history %1 is full; the history could "
                          "not be %2.\n%3")
                           .arg(file, doing, retry())};
    default:
        return {false, tr("The usage history %1 could not be %2: %3.\n%4")
                           .arg(file, doing, error.text().trimmed(), retry())};
    }
}

// Returns at once when already open. On failure the connection is removed and m_open stays false,
// so the next call goes through all the steps again.
UsageStore::Result SqliteUsageStore::open() {
    if (m_open)
        return {};
    if (!QSqlDatabase::isDriverAvailable(kDriver))
        return {false, tr("Usage history needs Qt's SQLite driver (Debian's package "
                          "libqt6sql6-sqlite), which is not installed.\n%1")
                           .arg(retry())};
    if (!QDir().mkpath(m_dir))
        return {false, tr("The folder %1 for the usage history cannot be made.\n%2")
                           .arg(QDir::toNativeSeparators(m_dir), retry())};
    {
        // From here to the end of the block the handle is local, so that it can be released before
        // close() or moveAside() removes the connection. The options are set before db.open(),
        // which is when Qt applies them.
        QSqlDatabase db = QSqlDatabase::addDatabase(kDriver, m_connection);
        db.setDatabaseName(filePath());
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(BusyTimeoutMs));
        if (!db.open()) {
            // The message is built first, because the error is read from the handle that the next
            // line gives up.
            const Result r =
                failure(tr("opened", "the usage history could not be ..."), db.lastError());
            db = QSqlDatabase();
            close();
            return r;
        }
        // Reading the header proves the file is a database; quick_check finds broken pages.
        QSqlQuery q(db);
        bool corrupt = false;
        // A statement that fails is not yet proof of damage: a file locked by another program
        // fails here too. Only the codes isCorrupt() knows lead on to moveAside(); for others the
        // file is left alone and the error returned.
        if (!q.exec(QStringLiteral("PRAGMA quick_check"))) {
            corrupt = isCorrupt(q.lastError());
            if (!corrupt) {
                const Result r =
                    failure(tr("opened", "the usage history could not be ..."), q.lastError());
                q = QSqlQuery();
                db = QSqlDatabase();
                close();
                return r;
            }
        } else {
            // The check itself ran. A sound file gives a single row "ok"; any other text describes
            // damage, and no row at all is treated as damage too.
            corrupt = !q.next() || q.value(0).toString() != QStringLiteral("ok");
        }
        // The query goes before the handle it was made from, and both before moveAside(), which
        // closes the connection.
        q = QSqlQuery();
        db = QSqlDatabase();
        if (corrupt)
            return moveAside();
    }
    QSqlDatabase db = database();
    // The version first: a file of a newer schema is not written at all, not even its
    // journal mode.
    const Result r = migrate(db);
    if (!r.ok) {
        db = QSqlDatabase();
        close();
        return r;
    }
    QSqlQuery q(db);
    // WAL: a write never rewrites the pages a crash could leave half written; NORMAL
    // synchronisation keeps every committed write across a killed program.
    q.exec(QStringLiteral("PRAGMA journal_mode=WAL"));
    q.exec(QStringLiteral("PRAGMA synchronous=NORMAL"));
    // Set last, so that a file whose schema could not be brought up to date is not taken for open.
    m_open = true;
    return {};
}

// A new file reports user_version 0 and runs through every step; one at version 2 runs
// kMigrations[2] and kMigrations[3] and ends at 4. If a step fails, the steps before it stay
// committed, and the next open() resumes from the version they reached.
UsageStore::Result SqliteUsageStore::migrate(QSqlDatabase& db) {
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("PRAGMA user_version")) || !q.next())
        return failure(tr("read", "the usage history could not be ..."), q.lastError());
    int version = q.value(0).toInt();
    if (version > SchemaVersion)
        return {false, tr("The usage history %1 was written by a newer version of Wiretach; it "
                          "is left as it is and no usage is recorded.")
                           .arg(QDir::toNativeSeparators(filePath()))};
    for (; version < SchemaVersion; ++version) {
        if (!db.transaction())
            return failure(tr("prepared", "the usage history could not be ..."), db.lastError());
        QStringList steps = kMigrations[version];
        // The version number is raised in the same transaction as the tables. Were it set apart, a
        // crash in between could leave new tables under the old number, and the repeated CREATE
        // TABLE would then fail at each start.
        steps << QStringLiteral("PRAGMA user_version = %1").arg(version + 1);
        for (const QString& sql : steps)
            if (!q.exec(sql)) {
                const Result r =
                    failure(tr("prepared", "the usage history could not be ..."), q.lastError());
                db.rollback();
                return r;
            }
        if (!db.commit()) {
            const Result r =
                failure(tr("prepared", "the usage history could not be ..."), db.lastError());
            db.rollback();
            return r;
        }
    }
    return {};
}

// Renames the damaged file, then opens a new one in its place. Called from open() as well as from
// write(), it calls open() again itself; that call finds no file under the name and makes an empty
// one.
UsageStore::Result SqliteUsageStore::moveAside() {
    close();
    // The new file has no adapter_kind rows, so the kinds have to be written again in full.
    m_kindsWritten.clear();
    m_lastRead.reset();
    const QString file = filePath();
    const QString stem =
        file + QStringLiteral(".corrupt-") + m_clock.now().date().toString(Qt::ISODate);
    // A name already taken gets a number, starting at 2: the second file moved aside on one date
    // ends in "-2", the third in "-3". Earlier ones are thus kept.
    QString aside = stem;
    for (int n = 2; QFile::exists(aside); ++n)
        aside = stem + QLatin1Char('-') + QString::number(n);
    if (!QFile::rename(file, aside))
        return {false, tr("The usage history %1 is not a valid database and could not be moved "
                          "aside.\n%2")
                           .arg(QDir::toNativeSeparators(file), retry())};
    // Its journal belongs to it: left beside a new file it would be read into that one.
    for (const QString& suffix : {QStringLiteral("-wal"), QStringLiteral("-shm")})
        if (QFile::exists(file + suffix) && !QFile::rename(file + suffix, aside + suffix))
            QFile::remove(file + suffix);
    // Stored before open(), so the news is not lost if opening the new file fails: it waits for
    // the next write or history read that succeeds.
    m_notice = tr("The usage history %1 was not a valid database. It was moved aside to %2 and a "
                  "new history was started.")
                   .arg(QDir::toNativeSeparators(file), QDir::toNativeSeparators(aside));
    return open();
}

// Begins and ends no transaction; write() does that and rolls back when the returned error is
// valid. An invalid QSqlError means success. kinds holds only the adapters whose kind has to be
// written.
QSqlError SqliteUsageStore::writeIn(QSqlDatabase& db, const UsageWrite& w,
                                    const QHash<QString, bool>& kinds,
                                    const QMap<QString, CounterBaseline::Adapter>* stored) {
    QSqlQuery q(db);
    // Runs whatever statement q has prepared last, with the values bound in the order of its
    // question marks. Each loop below therefore relies on the prepare() just above it.
    auto run = [&q](const QVariantList& values) {
        for (const QVariant& v : values)
            q.addBindValue(v);
        return q.exec();
    };
    // Amounts are increments, not new totals: a stored 100 and a written 30 give 130. Writing the
    // same UsageWrite twice would count it twice, which is why a failed attempt must be rolled
    // back whole.
    q.prepare(
        QStringLiteral("INSERT INTO usage_day (adapter, day, download, upload) VALUES (?, ?, ?, ?) "
                       "ON CONFLICT (adapter, day) DO UPDATE SET download = download + "
                       "excluded.download, upload = upload + excluded.upload"));
    for (const UsageRow& row : w.rows)
        if (!run({row.adapter, row.day.toString(Qt::ISODate), row.download, row.upload}))
            return q.lastError();
    // Gaps are not merged. The table has no key, so each gap stays a row with its own start and
    // end, even for the same adapter and day.
    q.prepare(QStringLiteral("INSERT INTO usage_gap (adapter, day, gap_from, gap_until, "
                             "download, upload) VALUES (?, ?, ?, ?, ?, ?)"));
    for (const UsageGap& g : w.gaps)
        if (!run({g.adapter, g.day.toString(Qt::ISODate), g.fromMs, g.untilMs, g.download,
                  g.upload}))
            return q.lastError();
    // A day is measured or not, so a repeat is ignored, where a plain insert would hit the primary
    // key and fail the whole write.
    q.prepare(QStringLiteral("INSERT OR IGNORE INTO measured_day (day) VALUES (?)"));
    for (const QDate& day : w.measured)
        if (!run({day.toString(Qt::ISODate)}))
            return q.lastError();
    // The same adding as for days, keyed by the instant the hour starts.
    q.prepare(QStringLiteral(
        "INSERT INTO usage_hour (adapter, hour, download, upload) VALUES (?, ?, ?, ?) ON CONFLICT "
        "(adapter, hour) DO UPDATE SET download = download + excluded.download, upload = upload + "
        "excluded.upload"));
    for (const UsageHourRow& h : w.hours)
        if (!run({h.adapter, h.hourMs, h.download, h.upload}))
            return q.lastError();
    q.prepare(QStringLiteral("INSERT OR IGNORE INTO measured_hour (hour) VALUES (?)"));
    for (const qint64 hour : w.measuredHours)
        if (!run({hour}))
            return q.lastError();
    // other_users is part of the key, so the row of other users' programs cannot merge with a
    // program of one's own that has the same name.
    q.prepare(QStringLiteral(
        "INSERT INTO program_day (adapter, day, other_users, program, download, upload) VALUES "
        "(?, ?, ?, ?, ?, ?) ON CONFLICT (day, adapter, other_users, program) DO UPDATE SET "
        "download = download + excluded.download, upload = upload + excluded.upload"));
    // An empty name binds as NULL, which the key refuses: the other users' row is named ''.
    const auto program = [](const ProgramUsageRow& p) {
        return p.program.isNull() ? QStringLiteral("") : p.program;
    };
    for (const ProgramUsageRow& p : w.programDays)
        if (!run({p.adapter, p.day.toString(Qt::ISODate), int(p.otherUsers), program(p), p.download,
                  p.upload}))
            return q.lastError();
    q.prepare(QStringLiteral(
        "INSERT INTO program_hour (adapter, hour, other_users, program, download, upload) VALUES "
        "(?, ?, ?, ?, ?, ?) ON CONFLICT (hour, adapter, other_users, program) DO UPDATE SET "
        "download = download + excluded.download, upload = upload + excluded.upload"));
    for (const ProgramUsageRow& p : w.programHours)
        if (!run({p.adapter, p.hourMs, int(p.otherUsers), program(p), p.download, p.upload}))
            return q.lastError();
    // Old hours are dropped after the inserts, so an hour older than the limit does not survive
    // even if this write brought it. The limit itself is kept, as the comparison is strict; 0
    // means that nothing is dropped. The three tables share one limit, so program figures last as
    // long as the adapter's hours.
    if (w.hoursFrom != 0) {
        for (const char* sql :
             {"DELETE FROM usage_hour WHERE hour < ?", "DELETE FROM measured_hour WHERE hour < ?",
              "DELETE FROM program_hour WHERE hour < ?"}) {
            q.prepare(QString::fromLatin1(sql));
            if (!run({w.hoursFrom}))
                return q.lastError();
        }
    }
    // Without a baseline the stored counters stay as they are. No kinds are lost by returning
    // here, since write() collects them from the baseline alone.
    if (!w.baseline)
        return {};
    const CounterBaseline& b = *w.baseline;
    // Only the adapters whose read changed (moved, made, made again, gone) are written: a row
    // left alone already holds this read's very values, so the file ends as a full rewrite
    // would leave it.
    if (stored) {
        // Adapters the file holds but the new read lacks are deleted, or a later readBaseline()
        // would bring them back.
        q.prepare(QStringLiteral("DELETE FROM last_read WHERE adapter = ?"));
        for (auto a = stored->cbegin(); a != stored->cend(); ++a)
            if (!b.adapters.contains(a.key()) && !run({a.key()}))
                return q.lastError();
    } else if (!q.exec(QStringLiteral("DELETE FROM last_read"))) {
        // With stored null the table was to be emptied first, so that rows of unknown origin
        // cannot remain beside the new ones.
        return q.lastError();
    }
    q.prepare(QStringLiteral("INSERT INTO last_read (adapter, ifindex, download, upload, "
                             "physical) VALUES (?, ?, ?, ?, ?) ON CONFLICT (adapter) DO UPDATE "
                             "SET ifindex = excluded.ifindex, download = excluded.download, "
                             "upload = excluded.upload, physical = excluded.physical"));
    for (auto a = b.adapters.cbegin(); a != b.adapters.cend(); ++a) {
        // An adapter equal to what the file holds is skipped; a new or changed one falls through
        // to the upsert.
        if (stored) {
            const auto before = stored->constFind(a.key());
            if (before != stored->cend() && before.value() == a.value())
                continue;
        }
        // The unsigned counters are cast to signed, as SQLite's integers are: a counter of 2^64 -
        // 1 is stored as -1, and readBaseline() casts it back.
        if (!run({a.key(), a->index, qint64(a->download), qint64(a->upload), int(a->physical)}))
            return q.lastError();
    }
    // Nothing here deletes kinds: an adapter that has gone from last_read still has history, whose
    // reader may need to know what it was.
    q.prepare(QStringLiteral("INSERT INTO adapter_kind (adapter, physical) VALUES (?, ?) "
                             "ON CONFLICT (adapter) DO UPDATE SET physical = excluded.physical"));
    for (auto k = kinds.cbegin(); k != kinds.cend(); ++k)
        if (!run({k.key(), int(k.value())}))
            return q.lastError();
    q.prepare(QStringLiteral("INSERT INTO read_state (key, value) VALUES (?, ?) ON CONFLICT "
                             "(key) DO UPDATE SET value = excluded.value"));
    // The same two keys that readBaseline() looks for. The time goes in as decimal text because
    // the value column is text.
    if (!run({QStringLiteral("boot"), b.boot}) ||
        !run({QStringLiteral("read_at"), QString::number(b.readAtMs)}))
        return q.lastError();
    return {};
}

// Makes at most two attempts, the second only after a damaged file was replaced. Any other error
// turns r into a failure, which ends the loop.
UsageStore::Result SqliteUsageStore::write(const UsageWrite& w) {
    Result r = open();
    for (int attempt = 0; r.ok && attempt < 2; ++attempt) {
        QSqlDatabase db = database();
        QSqlError error;
        // Kinds change seldom: only those this store has not written yet are written.
        QHash<QString, bool> kinds;
        if (w.baseline)
            for (auto a = w.baseline->adapters.cbegin(); a != w.baseline->adapters.cend(); ++a)
                if (const auto known = m_kindsWritten.constFind(a.key());
                    known == m_kindsWritten.cend() || known.value() != a->physical)
                    kinds.insert(a.key(), a->physical);
        if (!db.transaction()) {
            error = db.lastError();
        } else {
            // After each opening m_lastRead is empty, so the first write with a baseline replaces
            // the whole of last_read and later ones write just the differences.
            error = writeIn(db, w, kinds, m_lastRead ? &*m_lastRead : nullptr);
            if (!error.isValid() && !db.commit())
                error = db.lastError();
            if (error.isValid())
                db.rollback();
        }
        if (!error.isValid()) {
            // The two memories change only after the commit. Updated earlier, they would claim
            // rows that a rollback took away, and later writes would skip them.
            m_kindsWritten.insert(kinds);
            if (w.baseline)
                m_lastRead = w.baseline->adapters;
            break;
        }
        // The file was broken under the running program: start anew and write there.
        if (attempt == 0 && isCorrupt(error)) {
            // moveAside() removes the connection, so this handle is released first. The next round
            // fetches a new one and works out the kinds again, now against an emptied
            // m_kindsWritten.
            db = QSqlDatabase();
            r = moveAside();
            continue;
        }
        r = failure(tr("saved", "the usage history could not be ..."), error);
    }
    // The exchange empties m_notice, so the replacement is told once, in the message of a result
    // that is otherwise a success.
    if (r.ok && !m_notice.isEmpty())
        r.message = std::exchange(m_notice, QString());
    return r;
}

// h is emptied first, so a failed open leaves no rows of an earlier call in it. Damage met while
// reading is reported as a failure; the file is not moved aside here.
UsageStore::Result SqliteUsageStore::readHistory(QDate from, UsageHistory& h) {
    h = {};
    Result r = open();
    if (!r.ok)
        return r;
    if (const QSqlError error = UsageHistoryQuery::read(database(), from, h); error.isValid())
        return failure(tr("read", "the usage history could not be ..."), error);
    if (!m_notice.isEmpty())
        r.message = std::exchange(m_notice, QString());
    return r;
}

// A new file gives success with an empty baseline. m_lastRead is not filled from what is read, so
// the next baseline is still written in full. A waiting m_notice is left for write() or
// readHistory().
UsageStore::Result SqliteUsageStore::readBaseline(CounterBaseline& b) {
    b = {};
    Result r = open();
    if (!r.ok)
        return r;
    QSqlQuery q(database());
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("SELECT key, value FROM read_state")))
        return failure(tr("read", "the usage history could not be ..."), q.lastError());
    // Keys other than these two are passed over, and a missing one leaves the default in b.
    while (q.next()) {
        if (q.value(0).toString() == QLatin1String("boot"))
            b.boot = q.value(1).toString();
        else if (q.value(0).toString() == QLatin1String("read_at"))
            b.readAtMs = q.value(1).toString().toLongLong();
    }
    if (!q.exec(QStringLiteral("SELECT adapter, ifindex, download, upload, physical FROM "
                               "last_read")))
        return failure(tr("read", "the usage history could not be ..."), q.lastError());
    // Undoes the casts of writeIn(): a stored -1 becomes 2^64 - 1 again.
    while (q.next())
        b.adapters.insert(q.value(0).toString(),
                          {quint32(q.value(1).toLongLong()), quint64(q.value(2).toLongLong()),
                           quint64(q.value(3).toLongLong()), q.value(4).toInt() != 0});
    return r;
}
