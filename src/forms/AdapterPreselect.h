#pragma once

#include <QList>
#include <QString>

// Which entry of the options dialog's adapter list is chosen when it opens. A stored choice is
// kept; on a first run (nothing stored) the entry that will carry traffic is chosen, so that a
// user who only presses Close watches something.
class AdapterPreselect {
public:
    struct Adapter {
        QString name;
        bool up = false;
        bool loopback = false;
        bool virtualDevice = false; // a link made in software: a bridge, a tunnel, a veth
    };
    // automaticOffered: the list starts with "Automatic (active connection)" (a route watcher is
    // present), and adapters follow it. The result indexes that list; -1 chooses nothing.
    static int choose(bool storedAutomatic, const QString& storedAdapter, bool automaticOffered,
                      const QList<Adapter>& adapters);
};
