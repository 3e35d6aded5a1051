#include "usage/UsageRecorder.h"

#include "app/ModWiretach.h"
#include "apps/AppsSampler.h"
#include "apps/DesktopEntrySource.h"
#include "net/AdapterCountersSource.h"
#include "platform/BootIdentity.h"
#include "platform/MessageBoxes.h"
#include "platform/WallClock.h"
#include "settings/SettingsTable.h"
#include "usage/CounterCatchUp.h"
#include "usage/UsageAmount.h"
#include "usage/UsageForecast.h"
#include "usage/UsageLimit.h"
#include "usage/UsageStore.h"

UsageRecorder::UsageRecorder(ModWiretach& mod, UsageStore& store, WallClock& clock,
                             AdapterCountersSource& counters, BootIdentity& boot, QObject* parent)
    : QObject(parent), m_mod(mod), m_store(store), m_clock(clock), m_counters(counters),
      m_boot(boot) {
    m_timer.setInterval(FlushIntervalMs);
    connect(&m_timer, &QTimer::timeout, this, [this] { flush(); });
}

QDate UsageRecorder::today() const {
    const qint64 now = m_clock.msecsSinceEpoch();
    if (m_day.isValid() && now >= m_dayFrom && now < m_dayUntil && now >= m_dayNamedAt &&
        now - m_dayNamedAt < 60'000)
        return m_day;
    const QDateTime local = m_clock.now();
    m_day = local.date();
    m_dayNamedAt = local.toMSecsSinceEpoch();
    QDateTime from = local;
    from.setTime(QTime(0, 0));
    const QDateTime until = from.addDays(1);
    // A day without a midnight (a zone's change at 00:00) is named on every call.
    const bool spans = from.isValid() && until.isValid() && from.date() == m_day;
    m_dayFrom = spans ? from.toMSecsSinceEpoch() : 0;
    m_dayUntil = spans ? until.toMSecsSinceEpoch() : 0;
    return m_day;
}

QDateTime UsageRecorder::now() const {
    return m_clock.now();
}

qint64 UsageRecorder::thisHour() const {
    return UsageHour::startOf(m_clock.now());
}

void UsageRecorder::setPrograms(AppsSampler* sampler, DesktopEntrySource* names) {
    if (m_sampler)
        disconnect(m_sampler, nullptr, this, nullptr);
    m_sampler = sampler;
    m_names = names;
    if (m_sampler)
        connect(m_sampler, &AppsSampler::read, this, &UsageRecorder::addPrograms);
}

void UsageRecorder::addPrograms(const AppsReading& reading) {
    if (m_mod.settings.ProgramHistory != 1) {
        m_programs.clear();
        return;
    }
    if (reading.readable)
        m_programsWithheld = reading.withheld;
    m_programs.add(reading);
}

void UsageRecorder::record(const QString& adapter, qint64 download, qint64 upload) {
    if (download <= 0 && upload <= 0)
        return;
    const QDate day = today();
    const qint64 hour = thisHour();
    m_ledger.add(adapter, day, download, upload);
    m_ledger.addHour(adapter, hour, download, upload);
    m_programs.settle(adapter, day, hour, download, upload);
}

void UsageRecorder::start() {
    // What passed since the last read a run kept, the time the meter was closed included. A
    // history that cannot be read gives no baseline: this read becomes one, nothing is
    // counted twice.
    CounterBaseline kept;
    if (m_store.readBaseline(kept).ok)
        m_baseline = kept;
    m_baselineKept = true;
    flush();
    m_timer.start();
}

void UsageRecorder::readCounters() {
    std::vector<AdapterCounters> now;
    const bool ok = m_counters.readAll(now);
    const QString boot = m_boot.current();
    const QDate day = today(); // the day record() names, kept for a minute
    const CounterCatchUp::Result r =
        CounterCatchUp::step(m_baseline, ok ? &now : nullptr, boot, m_clock.msecsSinceEpoch(), day,
                             m_boot.same(m_baseline.boot, boot), m_baselineKept);
    if (!ok)
        return; // nothing counted; the last good read stays the baseline
    m_baselineKept = false;
    m_baseline = r.next;
    for (const UsageRow& row : r.rows)
        record(row.adapter, row.download, row.upload);
    QSet<QString> adapters;
    for (const AdapterCounters& a : now)
        adapters.insert(QString::fromStdString(a.name));
    m_programs.keepOnly(adapters);
    m_gaps += r.gaps;
    if (!m_measured.contains(day) && !m_measuredWritten.contains(day))
        m_measured.append(day);
    const qint64 hour = thisHour();
    if (!m_measuredHours.contains(hour) && !m_measuredHoursWritten.contains(hour))
        m_measuredHours.append(hour);
}

void UsageRecorder::readPrograms() {
    // A window that shows them reads on its own ticks, which this read would split.
    if (m_sampler && m_sampler->reading() && !m_sampler->viewed())
        m_sampler->readNow();
}

bool UsageRecorder::flush(bool quiet) {
    // The programs' bytes up to this moment, so that they land beside the adapters'.
    readPrograms();
    readCounters();
    UsageWrite w;
    w.rows = m_ledger.take();
    w.gaps = m_gaps;
    w.measured = m_measured;
    w.hours = m_ledger.takeHours();
    w.measuredHours = m_measuredHours;
    w.hoursFrom = thisHour() - UsageHour::Kept * UsageHour::HourMs;
    w.programDays = m_programs.take();
    w.programHours = m_programs.takeHours();
    if (!m_baseline.isEmpty())
        w.baseline = m_baseline;
    // A read that moved nothing, on a day already recorded, costs no write: the kept baseline
    // still holds (only its time is older, which no count depends on).
    const bool same = w.baseline && w.baseline->boot == m_written.boot &&
                      w.baseline->adapters == m_written.adapters;
    if (w.rows.isEmpty() && w.gaps.isEmpty() && w.measured.isEmpty() && w.hours.isEmpty() &&
        w.measuredHours.isEmpty() && same && !m_failing)
        return true;
    const UsageStore::Result r = m_store.write(w);
    if (!r.ok) {
        m_ledger.putBack(w.rows);
        m_ledger.putBack(w.hours);
        m_programs.putBack(w.programDays);
        m_programs.putBack(w.programHours);
        if (!m_failing && !quiet) {
            // Set first: the message's own event loop lets the timer write (and fail) again.
            m_failing = true;
            tell(r.message);
        }
        m_failing = true;
        return false;
    }
    m_failing = false;
    m_gaps.clear();
    for (const QDate& day : std::as_const(m_measured))
        m_measuredWritten.insert(day);
    m_measured.clear();
    // Only the hours the store still keeps need remembering.
    m_measuredHoursWritten.removeIf([&](qint64 hour) { return hour < w.hoursFrom; });
    for (const qint64 hour : std::as_const(m_measuredHours))
        m_measuredHoursWritten.insert(hour);
    m_measuredHours.clear();
    if (w.baseline)
        m_written = *w.baseline;
    if (!r.message.isEmpty() && !quiet)
        tell(r.message);
    if (!quiet)
        checkLimit();
    return true;
}

void UsageRecorder::tell(const QString& text) {
    m_mod.messages().show(text, MessageBoxes::programTitle(), MessageBoxes::Buttons::Ok,
                          MessageBoxes::Icon::Information);
}

UsageRows UsageRecorder::rows(QDate from, QString* problem) {
    return history(from, problem).rows;
}

UsageHistory UsageRecorder::history(QDate from, QString* problem) {
    // Up to the moment: what passed since the last write is read now (one read of the table),
    // the programs' too.
    readPrograms();
    readCounters();
    return counted(from, problem);
}

UsageHistory UsageRecorder::counted(QDate from, QString* problem) {
    UsageHistory h;
    const UsageStore::Result r = m_store.readHistory(from, h);
    if (problem)
        *problem = r.ok ? QString() : r.message;
    // The read that found a broken file and started a new one says so.
    if (r.ok && !r.message.isEmpty())
        tell(r.message);
    // A day written and a day still counting are one day.
    UsageLedger merged;
    if (r.ok)
        merged.putBack(h.rows);
    for (const UsageRow& p : m_ledger.pending())
        if (from.isNull() || p.day >= from)
            merged.add(p.adapter, p.day, p.download, p.upload);
    h.rows = merged.pending();
    if (r.ok)
        merged.putBack(h.hours);
    merged.putBack(m_ledger.pendingHours());
    h.hours = merged.pendingHours();
    ProgramLedger programs;
    if (r.ok) {
        programs.putBack(h.programDays);
        programs.putBack(h.programHours);
    }
    for (const ProgramUsageRow& p : m_programs.counted())
        if (from.isNull() || p.day >= from)
            programs.putBack({p});
    programs.putBack(m_programs.countedHours());
    h.programDays = programs.counted();
    h.programHours = programs.countedHours();
    for (const qint64 hour : m_measuredHours)
        h.measuredHours.insert(hour);
    for (const UsageGap& g : m_gaps)
        if (from.isNull() || g.day >= from)
            h.gaps.append(g);
    for (const QDate& day : m_measured)
        if (from.isNull() || day >= from)
            h.measured.insert(day);
    m_baseline.markKinds(h.virtualAdapters);
    return h;
}

QStringList UsageRecorder::topPrograms(const ProgramUsageRows& days, QDate from,
                                       const QSet<QString>& virtualAdapters) const {
    QHash<QString, qint64> used;
    for (const ProgramUsageRow& p : days)
        if (!p.otherUsers && p.day >= from && !virtualAdapters.contains(p.adapter))
            used[p.program] += p.download + p.upload;
    QList<std::pair<qint64, QString>> order;
    for (auto it = used.cbegin(); it != used.cend(); ++it)
        if (it.value() > 0)
            order.append({-it.value(), it.key()});
    std::sort(order.begin(), order.end());
    QStringList out;
    for (qsizetype i = 0; i < std::min<qsizetype>(2, order.size()); ++i) {
        QString name = order[i].second;
        if (m_names)
            if (const std::optional<DesktopEntry> entry = m_names->find(name))
                name = entry->name;
        out.append(tr("%1 %2", "a program and what it used")
                       .arg(name, UsageAmount::text(-order[i].first)));
    }
    return out;
}

void UsageRecorder::setLimitLine(const QString& line) {
    if (line == m_limitLine)
        return;
    m_limitLine = line;
    Q_EMIT limitLineChanged(line);
}

void UsageRecorder::checkLimit() {
    const AppSettings& s = m_mod.settings;
    const qint64 limit = qint64(s.UsageLimitMB) * 1024 * 1024;
    if (limit <= 0) {
        setLimitLine({});
        return;
    }
    const QDate day = today();
    const QDate start = UsageLimit::periodStart(day, s.UsageLimitDay);
    const QDate end = UsageLimit::periodEnd(day, s.UsageLimitDay);
    QString problem;
    // Right after a write: the counters were just read.
    const UsageHistory period = counted(start, &problem);
    if (!problem.isEmpty())
        return;
    // Network cards only: a byte over a bridge, a tunnel or a veth also crossed one of them.
    qint64 used = 0;
    for (const UsageRow& r : period.rows)
        if (r.day >= start && !period.virtualAdapters.contains(r.adapter))
            used += r.download + r.upload;
    const std::optional<UsageForecast> forecast =
        UsageForecast::of(period, QString(), start, end, m_clock.now());
    const QString usedText = UsageAmount::text(used);
    const QString limitText = UsageAmount::text(limit);
    const QStringList top = topPrograms(period.programDays, start, period.virtualAdapters);
    const QString most = top.isEmpty() ? QString()
                                       : tr("Most: %1", "the programs that used most this month")
                                             .arg(top.join(QStringLiteral(", ")));
    const QString line = forecast
                             ? tr("Month: %1 of %2, %3 at this pace")
                                   .arg(usedText, limitText, UsageAmount::text(forecast->total()))
                             : tr("Month: %1 of %2").arg(usedText, limitText);
    setLimitLine(most.isEmpty() ? line : line + QLatin1Char('\n') + most);

    // What was announced is kept per month ("2026-12-01 90"), read from the store each time.
    AppSettings& settings = m_mod.settings;
    SettingsTable::load(settings, m_mod.store, 0, SettingsTable::Key::LimitAnnounced);
    const QStringList announced = settings.LimitAnnounced.split(QLatin1Char(' '));
    const int already =
        announced.size() == 2 && QDate::fromString(announced[0], Qt::ISODate) == start
            ? announced[1].toInt()
            : 0;
    int share = UsageLimit::shareToAnnounce(used, limit, already);
    // Heading past the limit is worth knowing before 90 % are gone.
    if (share == 0 && already < UsageLimit::ForecastShare && forecast && forecast->total() > limit)
        share = UsageLimit::ForecastShare;
    if (share == 0)
        return;
    settings.LimitAnnounced =
        start.toString(Qt::ISODate) + QLatin1Char(' ') + QString::number(share);
    SettingsTable::write(m_mod.store, settings, {SettingsTable::Key::LimitAnnounced});
    m_mod.store.save();
    const QString since = QLocale().toString(start, QLocale::ShortFormat);
    // The programs that ate most of it: what the user can act on.
    const QString tail = most.isEmpty() ? QString() : QLatin1Char('\n') + most;
    if (share == UsageLimit::ForecastShare) {
        Q_EMIT limitReached(
            tr("Heading past the monthly limit"),
            tr("%1 of %2 used since %3; at this pace %4 by %5.")
                    .arg(usedText, limitText, since, UsageAmount::text(forecast->total()),
                         QLocale().toString(end.addDays(-1), QLocale::ShortFormat)) +
                tail);
        return;
    }
    Q_EMIT limitReached(share >= 100 ? tr("Monthly limit reached")
                                     : tr("90% of the monthly limit used"),
                        tr("%1 of %2 used since %3.").arg(usedText, limitText, since) + tail);
}
