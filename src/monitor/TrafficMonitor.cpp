#include "monitor/TrafficMonitor.h"

#include "app/ModWiretach.h"
#include "graph/GraphFeed.h"
#include "monitor/CounterStep.h"
#include "platform/MonotonicClock.h"
#include "route/RouteWatcher.h"
#include "settings/SettingText.h"
#include "settings/SettingsTable.h"

#include <algorithm>
#include <exception>
#include <functional>

namespace {

// The element at i, or 0 past the end.
float at(const std::vector<float>& h, qint32 i) {
    return i >= 0 && std::size_t(i) < h.size() ? h[std::size_t(i)] : 0.0f;
}

} // namespace

TrafficMonitor::TrafficMonitor(ModWiretach& mod, GraphFeed& graph, QObject* parent)
    : QObject(parent), m_mod(mod), m_graph(graph) {
    Timer1.setTimerType(Qt::PreciseTimer);
    connect(&Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
}

void TrafficMonitor::UpdateRates(qint32& seconds) {
    if (seconds == 0)
        seconds = 1;
    TrafficStats& s = m_stats;
    // A reading that fails adds nothing: the next good one carries those octets.
    s.DeltaIn = s.DeltaOut = 0;
    // One reading of the chosen adapter only; its moment is the middle of the read.
    const qint64 before = m_mod.clock().nowNs();
    const QString description = followed();
    // No default route to follow reads as a gone adapter.
    const IfCounters c = description.isEmpty() && m_mod.settings.Automatic
                             ? IfCounters{}
                             : m_mod.counters().read(description.toStdString());
    const qint64 after = m_mod.clock().nowNs();
    const qint64 readAt = before + (after - before) / 2;

    if (!c.present) {
        // Gone: nothing passes through it. The totals keep what was counted; the reading after
        // its return takes no rate.
        s.AdapterMissing = true;
        s.RateIn = s.RateOut = 0;
        s.InActive = s.OutActive = false;
        settleTotals(false);
        return;
    }
    const quint64 in = c.inOctets;
    const quint64 out = c.outOctets;
    const CounterStep::Source source{c.wide, c.speedBitsPerSecond};
    const double elapsed = double(readAt - s.ReadAtNs) / 1e9;
    const bool fresh = !s.HaveReading;
    // Automatic moved to another interface: its counters are a new start, the totals go on.
    const bool switched = !fresh && description != s.ReadDescription;
    // Another index is another interface (re-created under the same name): it counts anew.
    const bool replaced = !fresh && !switched && c.index != s.ReadIndex;
    // Only two readings close together of one present interface give a rate.
    const bool rated = !fresh && !switched && !replaced && !s.AdapterMissing && elapsed > 0 &&
                       elapsed <= GapIntervals * std::max(1, qint32(seconds));

    qint64 dIn = 0, dOut = 0;
    if (fresh) {
        s.SessionIn = qint64(in);
        s.SessionOut = qint64(out);
        s.StartIn = qint64(in);
        s.StartOut = qint64(out);
        s.SinceStartIn = s.SinceStartOut = 0;
    } else if (switched) {
        // The session total is the followed interface's own.
        s.SessionIn = qint64(in);
        s.SessionOut = qint64(out);
    } else {
        // The totals keep every octet the counters account for, across gaps too.
        const double span = std::max(elapsed, 0.0);
        const auto step = [&](qint64 previous, quint64 current, qint64& session) {
            const bool restart =
                replaced || CounterStep::restarted(quint64(previous), current, span, source);
            const qint64 d = restart ? qint64(current)
                                     : CounterStep::delta(quint64(previous), current, span, source);
            // A 64-bit counter is the session total itself.
            session = source.wide || restart ? qint64(current) : session + d;
            return d;
        };
        dIn = step(s.CurrentIn, in, s.SessionIn);
        dOut = step(s.CurrentOut, out, s.SessionOut);
        s.SinceStartIn += dIn;
        s.SinceStartOut += dOut;
    }
    s.DeltaIn = dIn;
    s.DeltaOut = dOut;
    s.CurrentIn = qint64(in);
    s.CurrentOut = qint64(out);
    s.ReadAtNs = readAt;
    s.ReadSpanNs = after - before;
    s.ReadIndex = c.index;
    s.ReadDescription = description;
    s.HaveReading = true;
    s.AdapterMissing = false;
    settleTotals(true);

    s.InActive = rated && dIn > 0;
    s.OutActive = rated && dOut > 0;
    s.RateIn = rated ? float(double(dIn) / 1024.0 / elapsed) : 0.0f;
    s.RateOut = rated ? float(double(dOut) / 1024.0 / elapsed) : 0.0f;
}

QString TrafficMonitor::followed() {
    AppSettings& set = m_mod.settings;
    if (!set.Automatic)
        return set.InterfaceDescription;
    const QString now = m_mod.routes() ? m_mod.routes()->activeInterface() : QString();
    // The last interface followed is kept, so that turning Automatic off stays on it.
    if (!now.isEmpty() && now != set.InterfaceDescription) {
        set.InterfaceDescription = now;
        SettingsTable::write(m_mod.store, set, {SettingsTable::Key::InterfaceDescription});
    }
    return now;
}

void TrafficMonitor::resetTotals() {
    m_stats.PendingAction = TrafficStats::ResetTotals;
}

void TrafficMonitor::useSessionTotals(bool on) {
    m_mod.settings.UseWindowsTotals = on;
    SettingsTable::write(m_mod.store, m_mod.settings, {SettingsTable::Key::UseWindowsTotals});
    m_mod.store.save();
    m_stats.PendingAction = TrafficStats::TotalsModeSwitched;
}

void TrafficMonitor::settleTotals(bool read) {
    TrafficStats& s = m_stats;
    // A reset or a switch of the totals mode changes the total shown, never the rate.
    if (s.PendingAction != TrafficStats::ResetTotals) {
        s.PendingAction = TrafficStats::NothingPending;
    } else if (read) {
        s.StartIn = s.CurrentIn;
        s.StartOut = s.CurrentOut;
        s.SinceStartIn = s.SinceStartOut = 0;
        s.PendingAction = TrafficStats::NothingPending;
    }
    // A reset without a reading (the adapter gone) waits for the adapter's return and counts
    // from the counter it comes back with, not from the last one read before it left.
    const bool windows = m_mod.settings.UseWindowsTotals;
    s.PrevIn = windows ? s.SessionIn : s.SinceStartIn;
    s.PrevOut = windows ? s.SessionOut : s.SinceStartOut;
}

TickFigures TrafficMonitor::Timer1_Timer() {
    qint32 seconds = qint32(SettingText::roundHalfEven(Timer1.interval() / 1000.0));
    try {
        UpdateRates(seconds);
    } catch (const std::exception&) {
        // The tick goes on with the statistics as they stand.
    }
    const AppSettings& set = m_mod.settings;
    const double speed = std::max(1, set.Speed);
    const qint32 n = qint32(
        std::clamp(SettingText::roundHalfEven(m_graph.graphWidthPixels() / speed), 0.0, 1e6));
    // Each step stands alone: one that fails is skipped and the tick goes on with the next.
    for (const auto& step : {std::function<void()>([&] { feedHistories(n); }),
                             std::function<void()>([&] { scaleGraph(n); }),
                             std::function<void()>([&] { average(n); })}) {
        try {
            step();
        } catch (const std::exception&) {
        }
    }

    const TrafficStats& s = m_stats;
    m_figures.RateIn = s.RateIn;
    m_figures.RateOut = s.RateOut;
    m_figures.PrevIn = s.PrevIn;
    m_figures.PrevOut = s.PrevOut;
    m_figures.InActive = s.InActive;
    m_figures.OutActive = s.OutActive;
    m_figures.UseWindowsTotals = set.UseWindowsTotals;
    m_figures.Followed = set.Automatic && !s.AdapterMissing ? s.ReadDescription : QString();
    m_figures.DeltaIn = s.DeltaIn;
    m_figures.DeltaOut = s.DeltaOut;
    m_figures.Adapter = s.AdapterMissing ? QString() : s.ReadDescription;
    Q_EMIT ticked(m_figures);
    return m_figures;
}

void TrafficMonitor::feedHistories(qint32 n) {
    TrafficStats& s = m_stats;
    for (std::vector<float>* h : {&s.HistoryIn, &s.HistoryOut}) {
        h->resize(std::size_t(n) + 1, 0.0f);
        std::rotate(h->begin(), h->begin() + 1, h->end());
    }
    s.HistoryIn.back() = s.RateIn;
    m_graph.setValue2(s.RateIn);
    s.HistoryOut.back() = s.RateOut;
    m_graph.setValue1(s.RateOut);
}

void TrafficMonitor::scaleGraph(qint32 n) {
    const TrafficStats& s = m_stats;
    float maxIn = 0, maxOut = 0;
    // The oldest element is not looked at.
    for (qint32 i = 1; i <= n; ++i) {
        maxIn = std::max(maxIn, at(s.HistoryIn, i));
        maxOut = std::max(maxOut, at(s.HistoryOut, i));
    }
    m_figures.MaxIn = maxIn;
    m_figures.MaxOut = maxOut;

    const AppSettings& set = m_mod.settings;
    float top = 0;
    if (set.ShowGraphIn)
        top += maxIn;
    if (set.ShowGraphOut)
        top += maxOut;
    const float scale = top < 1 ? 1.0f : top / 100 * 10 + top;
    m_graph.setMax(qint32(std::min(SettingText::roundHalfEven(scale), 2147483647.0)));
    if (const std::optional<qint16> grid = gridSizeFor(scale))
        m_graph.setGridSize(*grid);
}

std::optional<qint16> TrafficMonitor::gridSizeFor(float scale) {
    struct Row {
        float above;
        qint16 grid;
    };
    static constexpr Row rows[] = {{4096, 2}, {2048, 3}, {1024, 4}, {512, 5}, {206, 6}, {100, 7},
                                   {90, 8},   {80, 9},   {70, 10},  {60, 15}, {50, 20}, {40, 25},
                                   {30, 30},  {20, 35},  {10, 40},  {5, 45}};
    for (const Row& r : rows)
        if (scale > r.above)
            return r.grid;
    if (scale <= 1)
        return qint16(50);
    return std::nullopt;
}

void TrafficMonitor::average(qint32 n) {
    const TrafficStats& s = m_stats;
    const double average = m_mod.settings.Average;
    const qint32 first =
        qint32(std::clamp(SettingText::roundHalfEven(n - n / 100.0 * average), -32768.0, 32767.0));
    double sumIn = 0, sumOut = 0;
    int countIn = 0, countOut = 0;
    for (qint32 i = std::max(first, 0); i <= n; ++i) {
        if (const float v = at(s.HistoryIn, i); v > 0) {
            sumIn += v;
            ++countIn;
        }
        if (const float v = at(s.HistoryOut, i); v > 0) {
            sumOut += v;
            ++countOut;
        }
    }
    // A sum below 1 stays undivided.
    const auto mean = [](double sum, int count) {
        return float(std::max(sum >= 1 ? sum / count : sum, 0.0));
    };
    m_figures.AvgIn = mean(sumIn, countIn);
    m_figures.AvgOut = mean(sumOut, countOut);
}

void TrafficMonitor::adapterChanged() {
    TrafficStats& s = m_stats;
    s.HistoryIn.assign(2, 0.0f);
    s.HistoryOut.assign(2, 0.0f);
    s.PrevIn = s.PrevOut = 0;
    s.SinceStartIn = s.SinceStartOut = 0;
    s.HaveReading = false;
    s.AdapterMissing = false;
}
