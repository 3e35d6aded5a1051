#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QtGlobal>

// The bytes that one program's connections moved on one adapter in one local day or hour. The
// programs of other users, whose processes cannot be read, are one row of their own.
struct ProgramUsageRow {
    QString adapter;
    QDate day;         // the day's rows; null in an hour's
    qint64 hourMs = 0; // the hour's rows: the instant the local hour starts (UTC ms); 0 in a day's
    QString program;   // the executable's name; empty in the other users' row
    bool otherUsers = false;
    qint64 download = 0;
    qint64 upload = 0;

    bool operator==(const ProgramUsageRow&) const = default;
};

using ProgramUsageRows = QList<ProgramUsageRow>;
