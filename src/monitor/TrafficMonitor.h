#pragma once

#include "monitor/TickFigures.h"
#include "monitor/TrafficStats.h"

#include <QObject>
#include <QTimer>
#include <optional>

class GraphFeed;
class ModWiretach;

// The sampling tick: reads the chosen adapter's counters, turns them into rates, keeps the
// histories, feeds the graph and hands the figures on through ticked().
class TrafficMonitor : public QObject {
    Q_OBJECT
public:
    TrafficMonitor(ModWiretach& mod, GraphFeed& graph, QObject* parent = nullptr);

    // The refresh timer, of precise type: a coarse timer fires up to 5 % late.
    void start(int intervalMs) { Timer1.start(intervalMs); }
    void stop() { Timer1.stop(); }
    bool isActive() const { return Timer1.isActive(); }
    int interval() const { return Timer1.interval(); }
    void setInterval(int intervalMs) { Timer1.setInterval(intervalMs); }
    const QTimer& timer() const { return Timer1; }

    // One reading of the chosen adapter; rates divide the octets by the measured time between
    // readings, and read 0 while the adapter is gone. A seconds value of 0 comes back as 1.
    // Errors go to the caller.
    void UpdateRates(qint32& seconds);
    // The tick; the figures also go out through ticked().
    TickFigures Timer1_Timer();
    const TickFigures& figures() const { return m_figures; }
    const TrafficStats& stats() const { return m_stats; }
    // The interface the last reading came from; empty when there was none or it is gone.
    QString readingAdapter() const {
        return m_stats.AdapterMissing ? QString() : m_stats.ReadDescription;
    }

    // Reset Totals: the next tick that reads the adapter counts the totals from its reading on.
    void resetTotals();
    // Switches the totals shown between the interface's session totals and those since the
    // start, saves the choice at once, and lets the next tick change over.
    void useSessionTotals(bool on);

    // The options dialog chose another adapter: clear the histories and the totals, and take
    // the new adapter's counters as the start counters on the next tick.
    void adapterChanged();

    // GridSize for a scale; nothing where the graph keeps its previous grid.
    static std::optional<qint16> gridSizeFor(float scale);
    // A reading further apart than this many intervals is a gap, not a rate.
    static constexpr double GapIntervals = 3.0;

Q_SIGNALS:
    void ticked(const TickFigures& figures);

private:
    // The interface to read: the chosen adapter, or in Automatic mode the default route's
    // (empty while there is none).
    QString followed();
    // Carries out a pending switch of the totals, and a pending reset when a counter was read
    // (read); then sets the totals shown.
    void settleTotals(bool read);
    void feedHistories(qint32 n);
    void scaleGraph(qint32 n);
    void average(qint32 n);

    ModWiretach& m_mod;
    GraphFeed& m_graph;
    QTimer Timer1;
    TrafficStats m_stats;
    TickFigures m_figures;
    // Its tests start the histories where a case needs them.
    friend class TestTrafficMonitor;
};
