#pragma once

#include "apps/AppsSample.h"

#include <QHash>

// The rows of the Applications window and of --top: what each program moved since the start
// and at what rate in the last read. Programs stay after their connections end.
class AppsTally {
public:
    enum class Kind { Program, OtherUsers, NotAttributed };
    enum class Order { Rate, Total };
    struct Row {
        Kind kind = Kind::Program;
        QString name;            // the executable's name; empty for the two rows of the rest
        double downloadRate = 0; // bytes per second in the last read
        double uploadRate = 0;
        Traffic total;       // since the start
        int connections = 0; // open at the last read
        int uncounted = 0;   // of those, the ones the system gave no bytes of
        double rate() const { return downloadRate + uploadRate; }
        // Nothing was counted because the system withheld every byte.
        bool bytesUnknown() const { return uncounted > 0 && total.total() == 0; }
    };

    // One read over the seconds since the previous one; a baseline only starts the count.
    void add(const AppsSample& sample, double seconds);
    // The programs and the other users' row by the current rate (or the total) with the larger
    // first, ties by the connections open, then by name; the not attributed row last.
    QList<Row> rows(Order order) const;
    Traffic adapterTotal() const { return m_adapter; }
    // The adapter's total less the rows' totals, never below 0.
    Traffic notAttributedTotal() const;
    QString adapter() const { return m_adapterName; }
    // Whether the table could be read at the last read.
    bool readable() const { return m_readable; }
    // Whether the system withheld the bytes of some connection at the last read (Windows gives
    // them only to an administrator): their programs are listed with their connections.
    bool bytesWithheld() const;

private:
    Row& row(Kind kind, const QString& name);
    static void count(Row& row, const ProgramTraffic& traffic, double seconds);

    QList<Row> m_rows; // programs and other users in order of appearance
    QHash<QString, qsizetype> m_index;
    Row m_notAttributed{Kind::NotAttributed, {}, 0, 0, {}, 0, 0};
    Traffic m_adapter;
    QString m_adapterName;
    bool m_readable = true;
};
