#include "forms/AdapterPreselect.h"

int AdapterPreselect::choose(bool storedAutomatic, const QString& storedAdapter,
                             bool automaticOffered, const QList<Adapter>& adapters) {
    const int first = automaticOffered ? 1 : 0;
    if (storedAutomatic && automaticOffered)
        return 0;
    if (!storedAdapter.isEmpty()) {
        // A description stored by an older version may be a part of today's.
        for (int i = 0; i < adapters.size(); ++i)
            if (adapters[i].name.contains(storedAdapter, Qt::CaseSensitive))
                return first + i;
        return -1;
    }
    if (storedAutomatic)
        return -1; // Automatic without a watcher: the user chooses
    // First run: follow the active connection where it can be followed.
    if (automaticOffered)
        return 0;
    for (int i = 0; i < adapters.size(); ++i)
        if (adapters[i].up && !adapters[i].loopback && !adapters[i].virtualDevice)
            return first + i;
    return -1;
}
