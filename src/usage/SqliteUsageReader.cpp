/*
 * Answers a read over a fresh database connection that lasts for that one call. The checks run
 * from the outside in: the file, the driver, the opening, the usage_day table; only then does
 * UsageHistoryQuery fill the history. A missing file or table gives the status NoFile, and a
 * database error gives Failed with a message. The overload for rows alone runs the same read and
 * hands on just the rows.
 */
#include "usage/SqliteUsageReader.h"

#include "usage/UsageHistoryQuery.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace {

// Removes its connection when done, however the read ends.
class Connection {
public:
    // The object's address keeps the name unique among the connections alive at one time.
    explicit Connection(const QString& file)
        : m_name(QStringLiteral("wiretach-usage-reader-%1").arg(quintptr(this))) {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        db.setDatabaseName(file);
        // Busy: fail at once rather than wait for a program that holds the file.
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=0"));
    }
    // The inner block ends the handle's life first: Qt warns that a connection is still in use
    // when it is removed while a QSqlDatabase copy of it exists.
    ~Connection() {
        {
            QSqlDatabase db = QSqlDatabase::database(m_name, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(m_name);
    }
    QSqlDatabase database() const { return QSqlDatabase::database(m_name, false); }

private:
    QString m_name;
};

} // namespace

SqliteUsageReader::SqliteUsageReader(QString dataDir) : m_dir(std::move(dataDir)) {}

QString SqliteUsageReader::filePath() const {
    return QDir(m_dir).filePath(UsageHistoryQuery::fileName());
}

SqliteUsageReader::Result SqliteUsageReader::read(QDate from, UsageRows& rows) const {
    UsageHistory h;
    const Result r = read(from, h);
    rows = h.rows;
    return r;
}

SqliteUsageReader::Result SqliteUsageReader::read(QDate from, UsageHistory& history) const {
    history = {};
    const QString file = filePath();
    const QString shown = QDir::toNativeSeparators(file);
    if (!QFileInfo::exists(file))
        return {Status::NoFile, tr("No usage has been recorded yet (there is no %1).").arg(shown)};
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE")))
        return {Status::Failed, tr("Reading the usage history needs Qt's SQLite driver (Debian's "
                                   "package libqt6sql6-sqlite), which is not installed.")};
    const auto failed = [&](const QSqlError& error) {
        // SQLite's own words ("file is not a database"), without Qt's "Unable to ...".
        const QString why = error.databaseText().trimmed();
        return Result{Status::Failed,
                      tr("The usage history %1 could not be read: %2.")
                          .arg(shown, why.isEmpty() ? error.text().trimmed() : why)};
    };
    // Declared before db and q, so that it is destroyed after them and no handle or query is left
    // when it removes the connection.
    const Connection connection(file);
    QSqlDatabase db = connection.database();
    if (!db.open())
        return failed(db.lastError());
    QSqlQuery q(db);
    q.setForwardOnly(true);
    // A file the meter has just made may not have its table yet: nothing recorded.
    if (!q.exec(QStringLiteral(
            "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'usage_day'")) ||
        !q.next())
        return failed(q.lastError());
    if (q.value(0).toInt() == 0)
        return {Status::NoFile,
                tr("No usage has been recorded yet (%1 holds no history).").arg(shown)};
    // Ends the SELECT of the table check, so that it is not still active while the history is
    // read.
    q.finish();
    if (const QSqlError error = UsageHistoryQuery::read(db, from, history); error.isValid())
        return failed(error);
    return {};
}
