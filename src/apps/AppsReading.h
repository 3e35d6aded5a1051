#pragma once

#include "apps/AppsSample.h"

#include <QHash>

// What the programs' connections moved on one adapter between two reads of the socket table.
struct AdapterShare {
    QList<ProgramTraffic> programs; // the user's own programs, by name
    ProgramTraffic otherUsers;      // sockets of other users, whose processes stay unknown
    Traffic attributed() const {
        Traffic t = otherUsers.bytes;
        for (const ProgramTraffic& p : programs)
            t += p.bytes;
        return t;
    }
};

// One read of the socket table split by adapter: every adapter's connections at once, so that
// one read serves the Applications window and the usage history alike.
struct AppsReading {
    QHash<QString, AdapterShare> adapters; // only adapters with a connection that moved
    bool baseline = false; // the first read (or the one after a failed one): nothing moved yet
    bool readable = true;  // false when the socket table could not be read
    // Whether the system withheld some connection's bytes (Windows, without administrator
    // rights).
    bool withheld = false;
};
