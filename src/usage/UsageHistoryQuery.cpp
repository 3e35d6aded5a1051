/*
 * Loads the stored usage history from an open SQLite connection into one UsageHistory. A single
 * query object runs the statements in turn, so each result is copied out before the next one
 * replaces it. Tables are read in the order the file's versions gained them: daily rows, then
 * gaps, measured days and adapter kinds, then hours, then programs. When a group's tables are not
 * all there, reading ends early with success and the later lists stay empty.
 */
#include "usage/UsageHistoryQuery.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

QString UsageHistoryQuery::fileName() {
    return QStringLiteral("usage.sqlite");
}

QSqlError UsageHistoryQuery::read(const QSqlDatabase& db, QDate from, UsageHistory& h) {
    // Clears what the caller passed in. After an error it may hold the rows read so far, so the
    // result must be checked before it is used.
    h = {};
    QSqlQuery q(db);
    // Rows are walked once with next(), so the driver need not cache them; this has to be set
    // before a statement runs.
    q.setForwardOnly(true);
    // Every ISO date sorts after "0".
    const QString since = from.isNull() ? QStringLiteral("0") : from.toString(Qt::ISODate);
    const auto day = [&q](int column) {
        return QDate::fromString(q.value(column).toString(), Qt::ISODate);
    };
    // For statements with exactly one placeholder, which gets the start day. Days compare as text:
    // with 2026-03-01 bound, "2026-03-09" passes and "2026-02-28" does not.
    const auto query = [&q, &since](const char* sql) {
        q.prepare(QString::fromLatin1(sql));
        q.addBindValue(since);
        return q.exec();
    };
    if (!query("SELECT adapter, day, download, upload FROM usage_day WHERE day >= ? "
               "ORDER BY day, adapter"))
        return q.lastError();
    while (q.next())
        h.rows.append(
            {q.value(0).toString(), day(1), q.value(2).toLongLong(), q.value(3).toLongLong()});
    // A page that breaks in the middle of the rows ends the loop with an error.
    if (q.lastError().isValid())
        return q.lastError();
    if (!q.exec(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND "
                               "name IN ('usage_gap', 'measured_day', 'adapter_kind')")) ||
        !q.next())
        return q.lastError();
    // All three tables or none: with two of them found, the daily rows alone are returned. The
    // default QSqlError means no error.
    if (q.value(0).toInt() < 3)
        return {};
    if (!query("SELECT adapter, day, gap_from, gap_until, download, upload FROM usage_gap "
               "WHERE day >= ? ORDER BY day, gap_from, adapter"))
        return q.lastError();
    while (q.next())
        h.gaps.append({q.value(0).toString(), day(1), q.value(2).toLongLong(),
                       q.value(3).toLongLong(), q.value(4).toLongLong(), q.value(5).toLongLong()});
    if (!query("SELECT day FROM measured_day WHERE day >= ?"))
        return q.lastError();
    while (q.next())
        h.measured.insert(day(0));
    if (!q.exec(QStringLiteral("SELECT adapter FROM adapter_kind WHERE physical = 0")))
        return q.lastError();
    while (q.next())
        h.virtualAdapters.insert(q.value(0).toString());
    // Hours: a file of the second version has none.
    if (!q.exec(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND "
                               "name IN ('usage_hour', 'measured_hour')")) ||
        !q.next())
        return q.lastError();
    if (q.value(0).toInt() < 2)
        return {};
    // The start day is not applied to hours: the whole table is read, whatever `from` says.
    if (!q.exec(QStringLiteral("SELECT adapter, hour, download, upload FROM usage_hour ORDER BY "
                               "hour, adapter")))
        return q.lastError();
    while (q.next())
        h.hours.append({q.value(0).toString(), q.value(1).toLongLong(), q.value(2).toLongLong(),
                        q.value(3).toLongLong()});
    if (q.lastError().isValid())
        return q.lastError();
    if (!q.exec(QStringLiteral("SELECT hour FROM measured_hour")))
        return q.lastError();
    while (q.next())
        h.measuredHours.insert(q.value(0).toLongLong());
    // The programs: a file of the third version has none.
    if (!q.exec(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND "
                               "name IN ('program_day', 'program_hour')")) ||
        !q.next())
        return q.lastError();
    if (q.value(0).toInt() < 2)
        return {};
    // Fills the columns both program queries share. Column 1 is a day in one and an hour in the
    // other, so the caller sets it beforehand; both SELECTs must keep this column order.
    const auto program = [&q](ProgramUsageRow r) {
        r.adapter = q.value(0).toString();
        r.otherUsers = q.value(2).toInt() != 0;
        r.program = q.value(3).toString();
        r.download = q.value(4).toLongLong();
        r.upload = q.value(5).toLongLong();
        return r;
    };
    if (!query("SELECT adapter, day, other_users, program, download, upload FROM program_day "
               "WHERE day >= ? ORDER BY day, adapter, other_users, program"))
        return q.lastError();
    while (q.next())
        h.programDays.append(program({{}, day(1), 0, {}, false, 0, 0}));
    if (q.lastError().isValid())
        return q.lastError();
    if (!q.exec(QStringLiteral("SELECT adapter, hour, other_users, program, download, upload "
                               "FROM program_hour ORDER BY hour, adapter, other_users, program")))
        return q.lastError();
    // The day stays null here, as the hour stays 0 in the daily rows.
    while (q.next())
        h.programHours.append(program({{}, {}, q.value(1).toLongLong(), {}, false, 0, 0}));
    if (q.lastError().isValid())
        return q.lastError();
    return {};
}
