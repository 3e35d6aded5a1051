#pragma once

#include "net/CIpHelper.h"
#include "net/TableCounterReader.h"
#include "settings/AppSettings.h"
#include "settings/SettingsStore.h"

#include <memory>

class Autostart;
class IfTableSource;
class MessageBoxes;
class MonotonicClock;
class RouteWatcher;

// The program's shared state: the settings and their store, the table reader and the system
// services. The windows and the features receive it; tests build it with fakes. A feature's own
// state (the tick's statistics, the usage not yet written) lives in that feature. The tick reads
// the chosen adapter through `counters`; without one it searches the whole table on every tick.
class ModWiretach {
public:
    ModWiretach(IfTableSource& table, MessageBoxes& messages, MonotonicClock& clock,
                const QString& configDir, IfCounterReader* counters = nullptr,
                RouteWatcher* routes = nullptr, Autostart* autostart = nullptr)
        : store(configDir, messages), m_table(table), m_messages(messages), m_clock(clock),
          m_tableCounters(table, messages),
          m_counters(counters ? *counters : static_cast<IfCounterReader&>(m_tableCounters)),
          m_routes(routes), m_autostart(autostart) {
        renewIpHelper();
    }

    // ApplySettings replaces the reader on every run.
    void renewIpHelper() { objIpHelper = std::make_unique<CIpHelper>(m_table, m_messages); }

    MessageBoxes& messages() const { return m_messages; }
    MonotonicClock& clock() const { return m_clock; }
    IfCounterReader& counters() const { return m_counters; }
    // What "Automatic" follows; none where the system offers no watcher.
    RouteWatcher* routes() const { return m_routes; }
    // The start with the user's session; none where the system offers no way.
    Autostart* autostart() const { return m_autostart; }

    AppSettings settings;
    SettingsStore store;
    std::unique_ptr<CIpHelper> objIpHelper;

private:
    IfTableSource& m_table;
    MessageBoxes& m_messages;
    MonotonicClock& m_clock;
    TableCounterReader m_tableCounters;
    IfCounterReader& m_counters;
    RouteWatcher* m_routes;
    Autostart* m_autostart;
};
