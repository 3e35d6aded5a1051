#pragma once

#include "monitor/TrafficStats.h"
#include "netstat/CIpHelper.h"
#include "settings/AppSettings.h"
#include "settings/SettingsStore.h"

#include <memory>

class IfTableSource;
class MessageBoxes;
class MonotonicClock;

// The program's shared state: settings, statistics and the table reader, with the system
// services they reach. The windows receive it; tests build it with fakes.
class ModWiretach {
public:
    ModWiretach(IfTableSource& table, MessageBoxes& messages, MonotonicClock& clock,
                const QString& configDir)
        : store(configDir, messages), m_table(table), m_messages(messages), m_clock(clock) {
        renewIpHelper();
    }

    // ApplySettings replaces the reader on every run.
    void renewIpHelper() { objIpHelper = std::make_unique<CIpHelper>(m_table, m_messages); }

    MessageBoxes& messages() const { return m_messages; }
    MonotonicClock& clock() const { return m_clock; }

    AppSettings settings;
    TrafficStats stats;
    SettingsStore store;
    std::unique_ptr<CIpHelper> objIpHelper;

private:
    IfTableSource& m_table;
    MessageBoxes& m_messages;
    MonotonicClock& m_clock;
};
