/*
 * Measures one adapter's traffic over a run of steps and reports what each program moved, as JSON
 * or as an aligned text table. run() reads the adapter's counters before the first step and again
 * after each wait, passes the growth to the meter and adds each result to a tally; json() and
 * table() then only read that tally. An empty or unknown adapter name ends the run before anything
 * is measured, whereas an unreadable or partly withheld connection table adds a message and still
 * yields a report.
 */
#include "apps/TopCommand.h"

#include "apps/AppsText.h"
#include "net/AdapterCountersSource.h"
#include "settings/AppSettings.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <optional>

namespace {

// A failed read and an adapter that is not listed give the same empty result; the name has to
// match exactly.
std::optional<AdapterCounters> counters(AdapterCountersSource& source, const QString& adapter) {
    std::vector<AdapterCounters> rows;
    if (!source.readAll(rows))
        return std::nullopt;
    const std::string name = adapter.toStdString();
    for (const AdapterCounters& r : rows)
        if (r.name == name)
            return r;
    return std::nullopt;
}

QJsonObject bytes(const Traffic& t) {
    return {{QStringLiteral("download"), t.download}, {QStringLiteral("upload"), t.upload}};
}

// A name as a terminal should show it: no control characters.
QString printable(QString text) {
    for (QChar& c : text)
        if (!c.isPrint())
            c = QLatin1Char('?');
    return text;
}

} // namespace

// The adapter named in the request wins, then the followed one if the settings are automatic and
// there is one, then the stored one. The result can be empty, which run() refuses.
QString TopCommand::adapterFor(const Request& request, const AppSettings& settings,
                               const QString& followed) {
    if (!request.adapter.isEmpty())
        return request.adapter;
    if (settings.Automatic && !followed.isEmpty())
        return followed;
    return settings.InterfaceDescription;
}

TopCommand::Outcome TopCommand::run(const Request& request, const QString& adapter, bool bits,
                                    Services services) {
    if (adapter.isEmpty())
        return {1, {}, tr("No adapter is chosen: name one with --adapter.") + QLatin1Char('\n')};
    std::optional<AdapterCounters> before = counters(services.counters, adapter);
    if (!before)
        return {1,
                {},
                tr("There is no adapter %1 on this system.").arg(printable(adapter)) +
                    QLatin1Char('\n')};
    AppsMeter meter(services.sources);
    AppsTally tally;
    // An opening step before the first wait, with no traffic and zero seconds, so that later steps
    // have a reading to measure from.
    tally.add(meter.step(adapter, {}), 0);
    for (int s = 0; s < request.seconds; ++s) {
        services.wait(StepMilliseconds);
        const std::optional<AdapterCounters> now = counters(services.counters, adapter);
        Traffic growth;
        // An adapter gone for a moment moved nothing that can be told.
        if (now && before && now->download >= before->download && now->upload >= before->upload)
            growth = {qint64(now->download - before->download),
                      qint64(now->upload - before->upload)};
        // While the adapter is missing the last reading stays, so its traffic is caught up on
        // return: readings of 1000, none and 1600 give growths of 0 and 600.
        if (now)
            before = now;
        // The tally is given the nominal length of the step, not a measured time.
        tally.add(meter.step(adapter, growth), StepMilliseconds / 1000.0);
    }
    Outcome outcome;
    if (!tally.readable())
        outcome.err =
            tr("The system's table of connections could not be read.") + QLatin1Char('\n');
    else if (tally.bytesWithheld())
        outcome.err = AppsText::withheld() + QLatin1Char('\n');
    // The report is written even when a message was set above. The JSON is UTF-8, while the table
    // is converted to the locale's encoding.
    outcome.out = request.json ? json(tally, request.seconds)
                               : table(tally, request.seconds, bits).toLocal8Bit();
    return outcome;
}

QByteArray TopCommand::json(const AppsTally& tally, int seconds) {
    QJsonArray programs;
    // Both start as zeros so that their keys appear in the report even when the tally has no such
    // row.
    QJsonObject other = bytes({});
    QJsonObject rest = bytes({});
    for (const AppsTally::Row& r : tally.rows(AppsTally::Order::Total)) {
        QJsonObject o = bytes(r.total);
        // Programs keep the tally's order in the array; a row of either other kind replaces its
        // zero object, without name or connection count.
        switch (r.kind) {
        case AppsTally::Kind::Program:
            o.insert(QStringLiteral("name"), r.name);
            o.insert(QStringLiteral("connections"), r.connections);
            programs.append(o);
            break;
        case AppsTally::Kind::OtherUsers:
            other = o;
            break;
        case AppsTally::Kind::NotAttributed:
            rest = o;
            break;
        }
    }
    QJsonObject adapter = bytes(tally.adapterTotal());
    adapter.insert(QStringLiteral("name"), tally.adapter());
    const QJsonObject report{{QStringLiteral("adapter"), adapter},
                             {QStringLiteral("seconds"), seconds},
                             {QStringLiteral("unit"), QStringLiteral("bytes")},
                             {QStringLiteral("programs"), programs},
                             {QStringLiteral("other_users"), other},
                             {QStringLiteral("not_attributed"), rest},
                             {QStringLiteral("bytes_withheld"), tally.bytesWithheld()}};
    return QJsonDocument(report).toJson(QJsonDocument::Indented);
}

QString TopCommand::table(const AppsTally& tally, int seconds, bool bits) {
    // Where the system withheld bytes, each program's connections show what is known.
    const bool withheld = tally.bytesWithheld();
    // The heading row fixes the number of columns, and the loops below index every row by it, so
    // each line needs as many cells: the name, four figures and, with bytes withheld, the
    // connections.
    QList<QStringList> cells = {
        {tr("Program"), tr("Download"), tr("Upload"), tr("Downloaded"), tr("Uploaded")}};
    if (withheld)
        cells[0].append(tr("Connections"));
    const auto line = [&](const QString& name, const Traffic& t, bool known,
                          const QString& connections) {
        // The rates are averages over the whole run, so 3000 bytes in 10 seconds give 300 a
        // second; seconds must not be 0.
        cells.append(QStringList{printable(name)} + AppsText::figures(double(t.download) / seconds,
                                                                      double(t.upload) / seconds, t,
                                                                      known, bits));
        if (withheld)
            cells.last().append(connections);
    };
    for (const AppsTally::Row& r : tally.rows(AppsTally::Order::Total))
        line(AppsText::name(r), r.total, !r.bytesUnknown(),
             r.kind == AppsTally::Kind::NotAttributed ? QString() : QString::number(r.connections));
    // Added after the sorted rows so that it closes the table, and marked as known even where
    // programs' bytes are withheld.
    line(tr("All of %1").arg(printable(tally.adapter())), tally.adapterTotal(), true, {});
    const qsizetype columns = cells[0].size();
    QList<qsizetype> widths(columns, 0);
    for (const QStringList& row : cells)
        for (qsizetype c = 0; c < columns; ++c)
            widths[c] = std::max(widths[c], row[c].size());
    QString out = tr("What each program moved on %1 in %2 s, the most first:")
                      .arg(printable(tally.adapter()))
                      .arg(seconds) +
                  QLatin1Char('\n');
    for (const QStringList& row : cells) {
        // Names are padded on the right and figures on the left, each to its column's longest
        // cell, so the digits line up at their right edge.
        QString text = row[0].leftJustified(widths[0]);
        for (qsizetype c = 1; c < columns; ++c)
            text += QStringLiteral("  ") + row[c].rightJustified(widths[c]);
        out += text + QLatin1Char('\n');
    }
    return out;
}
