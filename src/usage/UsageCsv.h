#pragma once

#include "usage/ProgramUsageRow.h"
#include "usage/UsageRow.h"

// The history as CSV (RFC 4180): one line per adapter and day, oldest first, ISO dates and
// bytes as plain integers, so that any spreadsheet or script reads it without guessing.
class UsageCsv {
public:
    static QString text(const UsageRows& rows);
    // The same days split by program, for a second table under the first: each adapter and
    // day's programs, then its "other_users" and "not_attributed" lines, which add up to the
    // day's line above.
    static QString programs(const UsageRows& rows, const ProgramUsageRows& programs);
    static QString header() {
        return QStringLiteral("date,adapter,download_bytes,upload_bytes,total_bytes");
    }
    // A name that a spreadsheet would take for a formula, with a leading apostrophe.
    static QString defused(const QString& name);
    // One field: quoted when a separator, quote, line break or edge space would change its
    // meaning, and defused.
    static QString field(const QString& name);
};
