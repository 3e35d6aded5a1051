#include "usage/UsageRecorder.h"

#include "app/ModWiretach.h"
#include "monitor/FormatAmount.h"
#include "platform/MessageBoxes.h"
#include "platform/WallClock.h"
#include "settings/SettingsTable.h"
#include "usage/UsageLimit.h"
#include "usage/UsageStore.h"

namespace {

// Amount texts here are read, not lined up: a rough width is enough.
double noWidth(const QString&) {
    return 0;
}

} // namespace

UsageRecorder::UsageRecorder(ModWiretach& mod, UsageStore& store, WallClock& clock, QObject* parent)
    : QObject(parent), m_mod(mod), m_store(store), m_clock(clock) {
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

void UsageRecorder::record(const QString& adapter, qint64 download, qint64 upload) {
    if (download <= 0 && upload <= 0)
        return;
    m_ledger.add(adapter, today(), download, upload);
}

bool UsageRecorder::flush(bool quiet) {
    const UsageRows rows = m_ledger.take();
    const UsageStore::Result r =
        rows.isEmpty() && !m_failing ? UsageStore::Result{} : m_store.add(rows);
    if (!r.ok) {
        m_ledger.putBack(rows);
        if (!m_failing && !quiet) {
            // Set first: the message's own event loop lets the timer write (and fail) again.
            m_failing = true;
            tell(r.message);
        }
        m_failing = true;
        return false;
    }
    m_failing = false;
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
    UsageRows stored;
    const UsageStore::Result r = m_store.read(from, stored);
    if (problem)
        *problem = r.ok ? QString() : r.message;
    // The read that found a broken file and started a new one says so.
    if (r.ok && !r.message.isEmpty())
        tell(r.message);
    // A day written and a day still counting are one day.
    UsageLedger merged;
    if (r.ok)
        merged.putBack(stored);
    for (const UsageRow& p : m_ledger.pending())
        if (from.isNull() || p.day >= from)
            merged.add(p.adapter, p.day, p.download, p.upload);
    return merged.pending();
}

void UsageRecorder::checkLimit() {
    const AppSettings& s = m_mod.settings;
    const qint64 limit = qint64(s.UsageLimitMB) * 1024 * 1024;
    if (limit <= 0)
        return;
    const QDate start = UsageLimit::periodStart(today(), s.UsageLimitDay);
    QString problem;
    const UsageRows period = rows(start, &problem);
    if (!problem.isEmpty())
        return;
    qint64 used = 0;
    for (const UsageRow& r : period)
        if (r.day >= start)
            used += r.download + r.upload;

    // What was announced is kept per month ("2026-12-01 90"), read from the store each time.
    AppSettings& settings = m_mod.settings;
    SettingsTable::load(settings, m_mod.store, 0, SettingsTable::Key::LimitAnnounced);
    const QStringList announced = settings.LimitAnnounced.split(QLatin1Char(' '));
    const int already =
        announced.size() == 2 && QDate::fromString(announced[0], Qt::ISODate) == start
            ? announced[1].toInt()
            : 0;
    const int share = UsageLimit::shareToAnnounce(used, limit, already);
    if (share == 0)
        return;
    settings.LimitAnnounced =
        start.toString(Qt::ISODate) + QLatin1Char(' ') + QString::number(share);
    SettingsTable::write(m_mod.store, settings, {SettingsTable::Key::LimitAnnounced});
    m_mod.store.save();
    const QString usedText = FormatAmount(double(used) / 1024, true, noWidth);
    const QString limitText = FormatAmount(double(limit) / 1024, true, noWidth);
    Q_EMIT limitReached(
        share >= 100 ? tr("Monthly limit reached") : tr("90% of the monthly limit used"),
        tr("%1 of %2 used since %3.")
            .arg(usedText, limitText, QLocale().toString(start, QLocale::ShortFormat)));
}
