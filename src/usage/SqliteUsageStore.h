#pragma once

#include "usage/UsageStore.h"

#include <QCoreApplication>
#include <QHash>

class QSqlDatabase;
class QSqlError;
class WallClock;

// The usage history in an SQLite file, usage.sqlite in the program's data folder: WAL journal,
// one transaction per write, the schema's version in PRAGMA user_version. The file is opened on
// the first use, not at start. A file that is not a valid database is moved aside and a new one
// started; a full disk, a locked file or a folder that cannot be written fail the write, which
// can be tried again later.
class SqliteUsageStore : public UsageStore {
    Q_DECLARE_TR_FUNCTIONS(SqliteUsageStore)

public:
    // dataDir: the folder of the file; clock: the date in the name of a file moved aside.
    SqliteUsageStore(QString dataDir, WallClock& clock);
    ~SqliteUsageStore() override;

    Result write(const UsageWrite& w) override;
    Result readHistory(QDate from, UsageHistory& history) override;
    Result readBaseline(CounterBaseline& baseline) override;

    QString filePath() const;
    // The user's data folder for the program (~/.local/share/Wiretach2).
    static QString defaultDataDir();

    static constexpr int SchemaVersion = 4;
    // A lock held by another program is waited for this long before the write gives up.
    static constexpr int BusyTimeoutMs = 100;

private:
    // The last line of a failure's message.
    static QString retry();
    Result open();
    // The schema brought up to SchemaVersion, one step per version, each in its transaction.
    Result migrate(QSqlDatabase& db);
    Result moveAside();
    // The statements of one write inside its transaction; the first error, if any.
    // stored: the last read the file holds, when this store wrote it; null: unknown, all of it
    // is written anew.
    static QSqlError writeIn(QSqlDatabase& db, const UsageWrite& w,
                             const QHash<QString, bool>& kinds,
                             const QMap<QString, CounterBaseline::Adapter>* stored);
    void close();
    Result failure(const QString& doing, const QSqlError& error) const;
    static bool isCorrupt(const QSqlError& error);
    QSqlDatabase database() const;

    QString m_dir;
    WallClock& m_clock;
    QString m_connection;
    bool m_open = false;
    QString m_notice;                    // told with the next result: the file was replaced
    QHash<QString, bool> m_kindsWritten; // adapter: a network card, as this store wrote it
    // The last read the file holds, as this store wrote it: a write changes only what moved.
    std::optional<QMap<QString, CounterBaseline::Adapter>> m_lastRead;
};
