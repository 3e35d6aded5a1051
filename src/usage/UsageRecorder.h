#pragma once

#include "usage/CounterBaseline.h"
#include "usage/ProgramLedger.h"
#include "usage/UsageGap.h"
#include "usage/UsageLedger.h"
#include "usage/UsageRow.h"
#include "usage/UsageStore.h"

#include <QDate>
#include <QObject>
#include <QTimer>

class AdapterCountersSource;
class AppsSampler;
class DesktopEntrySource;
struct AppsReading;
class BootIdentity;
class ModWiretach;
class UsageStore;
class WallClock;

// Keeps the usage history: the tick's bytes are counted in memory (the tick never waits for
// the disk) and written in one batch at most once a minute, at Exit and at a termination
// signal. A write that fails keeps the bytes for the next try and tells the user once; after
// each write the monthly limit is checked.
class UsageRecorder : public QObject {
    Q_OBJECT
public:
    // counters: every adapter's, read at the start and at each write; boot: tells whether the
    // counters kept by an earlier run still count from the same boot.
    UsageRecorder(ModWiretach& mod, UsageStore& store, WallClock& clock,
                  AdapterCountersSource& counters, BootIdentity& boot, QObject* parent = nullptr);

    // Counts what passed since the last read an earlier run kept, writes, and goes on once a
    // minute.
    void start();
    void stop() { m_timer.stop(); }
    // The reader of the programs' connections, whose reads are kept with the adapters' bytes
    // while ProgramHistory is on; names: the desktop's names for the programs in the limit's
    // notices (none: the executables' names).
    void setPrograms(AppsSampler* sampler, DesktopEntrySource* names = nullptr);
    const QTimer& timer() const { return m_timer; }

    // An adapter's bytes from a read of the counters, on the day the wall clock names now.
    void record(const QString& adapter, qint64 download, qint64 upload);
    // Reads every adapter's counters and writes what was counted with that read as the new
    // baseline. quiet: the program is ending, no message can wait for an answer.
    bool flush(bool quiet = false);
    // Stored and not yet written rows from `from` on; problem: why the store could not be read.
    UsageRows rows(QDate from, QString* problem = nullptr);
    // The same, read up to now, with the gaps, the measured days and the adapters that are no
    // network card.
    UsageHistory history(QDate from, QString* problem = nullptr);
    // The wall clock's time now, in its time zone.
    QDateTime now() const;
    // The local hour now, named by the instant it started (UTC ms).
    qint64 thisHour() const;
    // The local day now. Naming it asks the time zone, so the day is kept while the clock stays
    // within it, and named again at least once a minute, when the zone may have changed.
    QDate today() const;
    // What was counted and not yet written.
    const UsageLedger& pending() const { return m_ledger; }
    const ProgramLedger& pendingPrograms() const { return m_programs; }
    // The system withheld the connections' bytes at the last read (Windows, without
    // administrator rights): the programs' bytes are then not attributed.
    bool programsWithheld() const { return m_programsWithheld; }

    // With a monthly limit: the month's use against it and the forecast, for the tray's
    // tooltip; empty without a limit.
    const QString& limitLine() const { return m_limitLine; }

    static constexpr int FlushIntervalMs = 60'000;

Q_SIGNALS:
    // The forecast passed the monthly limit, or the use reached 90 or 100 per cent of it: once
    // per step and month.
    void limitReached(const QString& title, const QString& text);
    void limitLineChanged(const QString& line);

private:
    // One read of every adapter against the baseline, into the ledger.
    void readCounters();
    // One read of the programs' connections, where they are kept and no window reads them.
    void readPrograms();
    // What is stored and counted so far, without a new read.
    UsageHistory counted(QDate from, QString* problem);
    void tell(const QString& text);
    void checkLimit();
    void setLimitLine(const QString& line);
    void addPrograms(const AppsReading& reading);
    // The two programs that moved most of the network cards' bytes in these rows, as
    // "name amount" texts.
    QStringList topPrograms(const ProgramUsageRows& days, QDate from,
                            const QSet<QString>& virtualAdapters) const;

    ModWiretach& m_mod;
    UsageStore& m_store;
    WallClock& m_clock;
    QTimer m_timer;
    AdapterCountersSource& m_counters;
    BootIdentity& m_boot;
    // The bytes read since the history was last written, with their gaps and days.
    UsageLedger m_ledger;
    ProgramLedger m_programs;
    AppsSampler* m_sampler = nullptr;
    DesktopEntrySource* m_names = nullptr;
    bool m_programsWithheld = false;
    UsageGaps m_gaps;
    QList<QDate> m_measured;
    QList<qint64> m_measuredHours;
    QSet<qint64> m_measuredHoursWritten;
    // The last good read; kept: it comes from an earlier run (the meter was closed since).
    CounterBaseline m_baseline;
    bool m_baselineKept = false;
    CounterBaseline m_written; // the baseline the store holds
    QSet<QDate> m_measuredWritten;
    QString m_limitLine;
    // A write failed and the user was told: quiet until one succeeds.
    bool m_failing = false;
    // The day today() named, the instants it spans and when it was named.
    mutable QDate m_day;
    mutable qint64 m_dayFrom = 0, m_dayUntil = 0, m_dayNamedAt = 0;
};
