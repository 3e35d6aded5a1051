#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QtGlobal>

// The bytes one adapter moved on one local calendar day.
struct UsageRow {
    QString adapter;
    QDate day;
    qint64 download = 0;
    qint64 upload = 0;

    bool operator==(const UsageRow&) const = default;
};

using UsageRows = QList<UsageRow>;
