/*
 * Replays short scripts of link and route events against a RouteState and compares the interface
 * name it ends up choosing. A data row holds the script and the expected name; the test feeds the
 * steps in order, through a small parser, into a state made new for that row. Only the final
 * choice is compared, so a state midway through a script needs a row that stops there, as the
 * carrier lost and carrier back rows do.
 */
#include "route/RouteState.h"

#include <QTest>

// Which interface carries the active connection, for routes, metrics and link states given as
// steps: "link INDEX NAME up|running|down|nocarrier", "gone INDEX", "add4|add6|del4|del6 INDEX
// METRIC", "clear".
class TestRouteState : public QObject {
    Q_OBJECT

    static void step(RouteState& state, const QString& text) {
        // Missing words read as an empty string or 0, because value() tolerates an index past the
        // end; "clear" can therefore stand alone.
        const QStringList w = text.split(QLatin1Char(' '));
        const auto number = [&](int i) { return w.value(i).toInt(); };
        const QString verb = w[0];
        if (verb == QLatin1String("link")) {
            const QString how = w.value(3);
            // "up" and "running" both give up with carrier, "nocarrier" gives up without it, and
            // "down" clears both flags.
            const bool up = how != QLatin1String("down");
            state.setLink({number(1), w.value(2), up, up && how != QLatin1String("nocarrier")});
        } else if (verb == QLatin1String("gone")) {
            state.removeLink(number(1));
        } else if (verb == QLatin1String("clear")) {
            state.clear();
        } else {
            // Whatever is not a link, gone or clear step lands here, so a new verb needs its own
            // branch above. The last character picks the family: "del6 3 1024" removes the IPv6
            // route of index 3 with metric 1024.
            const RouteState::Route r{verb.endsWith(QLatin1Char('4')) ? RouteState::Family::IPv4
                                                                      : RouteState::Family::IPv6,
                                      number(1), quint32(w.value(2).toUInt())};
            if (verb.startsWith(QLatin1String("add")))
                state.addRoute(r);
            else
                state.removeRoute(r);
        }
    }

private Q_SLOTS:
    void chosen_data() {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("expected");
        const QStringList two = {"link 2 eth0 up", "link 3 wlan0 up"};
        QTest::newRow("nothing") << QStringList{} << "";
        QTest::newRow("links without a default route") << two << "";
        QTest::newRow("one default route") << two + QStringList{"add4 3 600"} << "wlan0";
        QTest::newRow("lowest metric") << two + QStringList{"add4 3 600", "add4 2 100"} << "eth0";
        QTest::newRow("metric 0 beats all")
            << two + QStringList{"add4 2 100", "add4 3 0"} << "wlan0";
        // Index 3 is added first, so winning by order of arrival would give wlan0 and fail the
        // row.
        QTest::newRow("equal metrics: lower index")
            << two + QStringList{"add4 3 100", "add4 2 100"} << "eth0";
        QTest::newRow("route removed: the next one")
            << two + QStringList{"add4 3 600", "add4 2 100", "del4 2 100"} << "wlan0";
        // A removal must match the metric too: 200 does not touch the route with 100.
        QTest::newRow("removing another metric leaves it")
            << two + QStringList{"add4 2 100", "del4 2 200"} << "eth0";
        QTest::newRow("last route removed") << two + QStringList{"add4 2 100", "del4 2 100"} << "";
        // Family outranks metric: IPv4 at 1000 wins over IPv6 at 1.
        QTest::newRow("IPv4 before a better IPv6")
            << two + QStringList{"add6 3 1", "add4 2 1000"} << "eth0";
        QTest::newRow("IPv6 when there is no IPv4")
            << two + QStringList{"add6 3 1024", "add6 2 2048"} << "wlan0";
        QTest::newRow("carrier lost: the other")
            << two + QStringList{"add4 2 100", "add4 3 600", "link 2 eth0 nocarrier"} << "wlan0";
        // No second add4 follows the loss of carrier, so eth0 can only win if its route was kept.
        QTest::newRow("carrier back: the route stayed")
            << two + QStringList{"add4 2 100", "add4 3 600", "link 2 eth0 nocarrier",
                                 "link 2 eth0 running"}
            << "eth0";
        // Coming up again does not bring the metric 100 route back, which leaves wlan0 at 600.
        QTest::newRow("taken down flushes its IPv4 route")
            << two + QStringList{"add4 2 100", "add4 3 600", "link 2 eth0 down", "link 2 eth0 up"}
            << "wlan0";
        QTest::newRow("taken down keeps IPv6 until it is withdrawn")
            << two + QStringList{"add6 2 100", "link 2 eth0 down", "link 2 eth0 up"} << "eth0";
        QTest::newRow("IPv4 down falls back on IPv6")
            << two + QStringList{"add4 2 100", "add6 3 1024", "link 2 eth0 nocarrier"} << "wlan0";
        // A link returning under index 2 must not inherit the routes of the one that went.
        QTest::newRow("link gone takes its routes")
            << two + QStringList{"add4 2 100", "add4 3 600", "gone 2", "link 2 eth0 up"} << "wlan0";
        // Metric 50 would win, but index 4 has no link yet and is passed over.
        QTest::newRow("route before its link is known")
            << QStringList{"add4 4 50", "link 3 wlan0 up", "add4 3 600"} << "wlan0";
        QTest::newRow("then the link appears")
            << QStringList{"add4 4 50", "link 3 wlan0 up", "add4 3 600", "link 4 tun0 up"}
            << "tun0";
        // Routes hang on the index, so the new name shows without a new route.
        QTest::newRow("renamed link keeps its route")
            << two + QStringList{"add4 2 100", "link 2 lan0 up"} << "lan0";
        // Duplicates are not counted; one removal is enough.
        QTest::newRow("announced twice, removed once")
            << two + QStringList{"add4 2 100", "add4 2 100", "del4 2 100"} << "";
        QTest::newRow("cleared") << two + QStringList{"add4 2 100", "clear"} << "";
    }
    void chosen() {
        QFETCH(QStringList, steps);
        QFETCH(QString, expected);
        RouteState state;
        for (const QString& s : steps)
            step(state, s);
        QCOMPARE(state.chosen(), expected);
    }
};

QTEST_GUILESS_MAIN(TestRouteState)
#include "tst_routestate.moc"
