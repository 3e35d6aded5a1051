/*
 * Checks, one table row at a time, which entry of an adapter list is preselected, given the stored
 * choice, whether there is a watcher and which adapters exist. choose_data() supplies the
 * situations and choose() runs once for each, comparing the returned index with the expected one.
 * The function under test is static and gets everything as arguments, so the rows share no state.
 */
#include "forms/AdapterPreselect.h"

#include <QTest>

using Adapters = QList<AdapterPreselect::Adapter>;
Q_DECLARE_METATYPE(Adapters)

class TestAdapterPreselect : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void choose_data() {
        QTest::addColumn<bool>("storedAutomatic");
        QTest::addColumn<QString>("storedAdapter");
        QTest::addColumn<bool>("watcher");
        QTest::addColumn<Adapters>("adapters");
        // The index counts entries as they are offered. With a watcher, Automatic is 0 and the
        // adapters follow from 1, so ifb0, first in machine, is 1; without one the adapters start
        // at 0, so eth0, the fourth, is 3. -1 selects nothing.
        QTest::addColumn<int>("chosen");
        // A virtual device that is down, the loopback, a bridge that is up, then a link that
        // carries traffic.
        const Adapters machine = {{"ifb0", false, false, true},
                                  {"lo", true, true},
                                  {"docker0", true, false, true},
                                  {"eth0", true, false}};
        QTest::newRow("first run, watcher: Automatic") << false << "" << true << machine << 0;
        QTest::newRow("first run, no watcher: the first link up, not loopback or virtual")
            << false << "" << false << machine << 3;
        QTest::newRow("first run, no watcher, only virtual devices up: nothing")
            << false << "" << false << Adapters{{"docker0", true, false, true}, {"lo", true, true}}
            << -1;
        // The virtual flag of ifb0 is left out here, so it is ruled out for being down and for
        // nothing else.
        QTest::newRow("first run, only loopback and a down device: nothing")
            << false << "" << false << Adapters{{"ifb0", false, false}, {"lo", true, true}} << -1;
        QTest::newRow("first run, no adapters, watcher: Automatic")
            << false << "" << true << Adapters{} << 0;
        QTest::newRow("stored adapter kept, even when it is down")
            << false << "ifb0" << true << machine << 1;
        QTest::newRow("stored adapter, part of today's description")
            << false << "eth" << false << machine << 3;
        QTest::newRow("stored adapter gone: nothing") << false << "wlan0" << true << machine << -1;
        QTest::newRow("stored Automatic") << true << "eth0" << true << machine << 0;
        QTest::newRow("stored Automatic without a watcher: the adapter it followed last")
            << true << "eth0" << false << machine << 3;
        QTest::newRow("stored Automatic without a watcher, nothing followed yet")
            << true << "" << false << machine << -1;
    }
    void choose() {
        QFETCH(bool, storedAutomatic);
        QFETCH(QString, storedAdapter);
        QFETCH(bool, watcher);
        QFETCH(Adapters, adapters);
        QFETCH(int, chosen);
        QCOMPARE(AdapterPreselect::choose(storedAutomatic, storedAdapter, watcher, adapters),
                 chosen);
    }
};

QTEST_APPLESS_MAIN(TestAdapterPreselect)
#include "tst_adapterpreselect.moc"
