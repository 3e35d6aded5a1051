#pragma once

#include "usage/UsageRow.h"
#include "usage/UsageStore.h"

#include <QCoreApplication>

// Reads the history file that SqliteUsageStore keeps, for a report beside a running meter: the
// file is opened read-only, never made, moved aside or migrated, and a meter writing it at the
// same moment is not waited for (in WAL mode a reader sees the last committed write at once).
// Only usage_day is read, which every version of the file has.
class SqliteUsageReader {
    Q_DECLARE_TR_FUNCTIONS(SqliteUsageReader)

public:
    enum class Status {
        Read,
        NoFile, // nothing recorded yet
        Failed  // message says why
    };
    struct Result {
        Status status = Status::Read;
        QString message;
    };

    // dataDir: the folder of the store's usage.sqlite.
    explicit SqliteUsageReader(QString dataDir);

    // Every row from `from` on (all when null), oldest first, as SqliteUsageStore::read gives.
    Result read(QDate from, UsageRows& rows) const;
    // The rows with the days that were measured and the adapters that are no network card,
    // where the file keeps them (a file of the first version does not).
    Result read(QDate from, UsageHistory& history) const;
    QString filePath() const;

private:
    QString m_dir;
};
