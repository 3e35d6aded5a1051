#pragma once

#include "usage/UsageRow.h"

// Where the usage history is kept. Writes add to the stored days, all or nothing; a failure
// leaves the store as it was and can be tried again later.
class UsageStore {
public:
    struct Result {
        bool ok = true;
        // What the user should be told, if anything (also on success: a broken file was
        // replaced).
        QString message;
    };

    virtual ~UsageStore() = default;
    // Adds each row's bytes to its adapter's day.
    virtual Result add(const UsageRows& rows) = 0;
    // Every stored row from `from` on, oldest first (all rows when `from` is null).
    virtual Result read(QDate from, UsageRows& rows) = 0;
};
