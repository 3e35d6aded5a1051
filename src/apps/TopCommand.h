#pragma once

#include "app/CommandLine.h"
#include "apps/AppsMeter.h"
#include "apps/AppsTally.h"

#include <QByteArray>
#include <QCoreApplication>
#include <functional>

class AdapterCountersSource;
struct AppSettings;

// `wiretach2 --top`: which programs moved the adapter's bytes over some seconds, read once a
// second as the Applications window reads on each tick, printed as a table or JSON.
class TopCommand {
    Q_DECLARE_TR_FUNCTIONS(TopCommand)

public:
    using Request = CommandLine::TopRequest;
    struct Outcome {
        int exitCode = 0; // 0 printed, 1 nothing to measure
        QByteArray out;
        QString err;
    };
    struct Services {
        AppsMeter::Sources sources;
        AdapterCountersSource& counters;
        std::function<void(int milliseconds)> wait; // returns after that time
    };

    // The adapter to watch: the one asked for, else the one Automatic follows now, else the
    // stored one; empty when there is none.
    static QString adapterFor(const Request& request, const AppSettings& settings,
                              const QString& followed);
    static Outcome run(const Request& request, const QString& adapter, bool bits,
                       Services services);
    // {"adapter": {"name", "download", "upload"}, "seconds", "unit": "bytes", "programs":
    // [{"name", "download", "upload", "connections"}], "other_users": {...}, "not_attributed":
    // {...}, "bytes_withheld"}: bytes over the seconds; programs by their total, the larger
    // first; connections open at the last read; bytes_withheld when the system gave some
    // connection's bytes to nobody but an administrator.
    static QByteArray json(const AppsTally& tally, int seconds);
    // One line a row: the name, the rates over the whole time, the amounts.
    static QString table(const AppsTally& tally, int seconds, bool bits);

    static constexpr int StepMilliseconds = 1000;
};
