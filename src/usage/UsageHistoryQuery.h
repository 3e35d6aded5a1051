#pragma once

#include "usage/UsageStore.h"

class QSqlDatabase;
class QSqlError;

// The history as the file keeps it, read from an open connection: the store (which opens and
// migrates the file) and the read-only report beside a running meter read it the same way.
class UsageHistoryQuery {
public:
    // The file's name in its data folder.
    static QString fileName();
    // Rows and gaps oldest first, from `from` on (all when null). A file of the first version
    // has only the rows: its days with rows count as measured, and it knows no kinds of adapter.
    static QSqlError read(const QSqlDatabase& db, QDate from, UsageHistory& history);
};
