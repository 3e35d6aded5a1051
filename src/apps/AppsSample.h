#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

// Bytes in each direction.
struct Traffic {
    qint64 download = 0;
    qint64 upload = 0;
    qint64 total() const { return download + upload; }
    Traffic& operator+=(const Traffic& t) {
        download += t.download;
        upload += t.upload;
        return *this;
    }
    bool operator==(const Traffic&) const = default;
};

// What one program's connections moved: the bytes its TCP connections received, and sent and
// saw acknowledged, as the kernel counts them for each connection.
struct ProgramTraffic {
    QString name; // the executable's file name
    Traffic bytes;
    int connections = 0;
    int uncounted = 0; // connections the system gave no bytes of (not counted in bytes)
};

// The adapter's growth between two reads, split by who moved it. The rows and the not
// attributed part add up to the adapter's growth.
struct AppsSample {
    QString adapter;
    Traffic adapterGrowth;
    QList<ProgramTraffic> programs; // the user's own programs, by name
    ProgramTraffic otherUsers;      // sockets of other users, whose processes stay unknown
    Traffic notAttributed;          // UDP, QUIC, connections unseen, the packets' headers
    bool baseline = false;          // the first read: nothing is known to have moved yet
    bool readable = true;           // false when the socket table could not be read
};
