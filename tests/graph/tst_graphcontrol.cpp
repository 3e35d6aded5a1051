#include "FakeGraphHost.h"
#include "graph/GraphControl.h"
#include "graph/PropertySet.h"

#include <QTest>

namespace {

// A control as a form designer makes it, on a host of the given width.
struct Fixture {
    explicit Fixture(float width = 300) : host(width, 100), control(host) {
        host.control = &control;
        control.UserControl_InitProperties();
    }
    FakeGraphHost host;
    GraphControl control;
};

} // namespace

class TestGraphControl : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void automoveStepsRepeatTheLastValues() {
        Fixture f;
        f.control.setAutomove(true);
        f.control.setValue2(7);
        f.control.setValue1(3);
        const size_t frames = f.host.frames.size();
        QCOMPARE(frames, size_t(1)); // value sets only replace the newest samples
        QCOMPARE(f.control.samples().sample1(0), 3.0);
        for (int i = 0; i < 3; ++i)
            f.control.MoveGraph();
        QCOMPARE(f.host.frames.size(), frames + 3);
        for (int j = 0; j < 4; ++j) {
            QCOMPARE(f.control.samples().sample1(j), 3.0);
            QCOMPARE(f.control.samples().sample2(j), 7.0);
        }
        QCOMPARE(f.control.samples().sample1(4), 0.0);
        QCOMPARE(f.control.GridOffset(), 3);
    }

    // Every value set is one step; the first stores the new value 1 beside the old value 2.
    void manualModeScrollsOncePerValueSet() {
        Fixture f;
        f.control.setValue1(5);
        f.control.setValue2(9);
        const GraphSamples& s = f.control.samples();
        QCOMPARE(f.host.frames.size(), size_t(2));
        QCOMPARE(s.sample1(0), 5.0);
        QCOMPARE(s.sample2(0), 9.0);
        QCOMPARE(s.sample1(1), 5.0);
        QCOMPARE(s.sample2(1), 0.0);
        QCOMPARE(s.upper(), qint64(300));
        QCOMPARE(f.host.changed, (QStringList{"Value1", "Value2"}));
    }

    void resizingKeepsOrDropsTheOldest_data() {
        QTest::addColumn<float>("from");
        QTest::addColumn<float>("to");
        QTest::newRow("wider") << 300.0f << 400.0f;
        QTest::newRow("narrower") << 400.0f << 300.0f;
    }
    void resizingKeepsOrDropsTheOldest() {
        QFETCH(float, from);
        QFETCH(float, to);
        Fixture f(from);
        for (int i = 1; i <= int(from) + 1; ++i)
            f.control.setValue1(i); // manual mode: sample j holds from + 1 - j
        f.host.width = to;
        f.control.UserControl_Resize();
        QCOMPARE(f.control.samples().upper(), qint64(from)); // a resize does not size the series
        f.control.setValue1(1000);
        const GraphSamples& s = f.control.samples();
        QCOMPARE(s.upper(), qint64(to));
        QCOMPARE(s.sample1(0), 1000.0);
        QCOMPARE(s.sample1(1), double(from) + 1);
        const qint64 kept = std::min<qint64>(qint64(from), qint64(to));
        QCOMPARE(s.sample1(kept), double(from) + 2 - double(kept));
        if (to > from)
            QCOMPARE(s.sample1(qint64(to)), 0.0); // new oldest indices hold 0
    }

    void widthCap_data() {
        QTest::addColumn<float>("width");
        QTest::addColumn<int>("sets");
        QTest::newRow("1601 goes back to 1600") << 1601.0f << 1;
        QTest::newRow("1600 stays") << 1600.0f << 0;
    }
    void widthCap() {
        QFETCH(float, width);
        QFETCH(int, sets);
        Fixture f(200);
        f.host.frames.clear();
        f.host.width = width;
        f.control.UserControl_Resize();
        QCOMPARE(int(f.host.widthSets.size()), sets);
        QCOMPARE(f.host.width, 1600.0f);
        // The nested resize paints; the outer redraw finds the same picture.
        QCOMPARE(f.host.frames.size(), size_t(1));
    }

    void designMode() {
        Fixture f;
        f.host.user = false;
        QCOMPARE(errorOf([&] { f.control.setValue1(4); }), GraphControl::SetNotPermitted);
        QCOMPARE(errorOf([&] { f.control.setValue2(4); }), 0);
        QCOMPARE(f.control.Value1(), 0.0);
        QCOMPARE(f.control.Value2(), 0.0);
        QVERIFY(f.host.changed.isEmpty());
        QVERIFY(f.host.frames.empty());
        f.control.setAutomove(true);
        QVERIFY(!f.control.timerEnabled());
    }

    // Loaded and not yet stepped: no series, so the automove write of the newest sample fails
    // after the value was stored; only the Value1 setter tells its caller.
    void loadedControlBeforeFirstStep() {
        FakeGraphHost host(200, 100);
        GraphControl control(host);
        PropertySet set;
        set.WriteProperty("Automove", true, false);
        control.UserControl_ReadProperties(set);
        QVERIFY(!control.samples().exists());
        QCOMPARE(errorOf([&] { control.setValue1(6); }), int(WtError::SubscriptOutOfRange));
        QCOMPARE(errorOf([&] { control.setValue2(8); }), 0);
        QCOMPARE(control.Value1(), 6.0);
        QCOMPARE(control.Value2(), 8.0);
        control.MoveGraph();
        QCOMPARE(control.samples().upper(), qint64(200));
        QCOMPARE(control.samples().sample1(0), 6.0);
        QCOMPARE(control.samples().sample2(0), 8.0);
    }

    void resetEmptiesWithoutRedraw() {
        Fixture f;
        f.control.setValue1(50);
        const size_t frames = f.host.frames.size();
        f.host.width = 120;
        f.control.Reset();
        QCOMPARE(f.host.frames.size(), frames);
        QCOMPARE(f.control.samples().upper(), qint64(120));
        QCOMPARE(f.control.samples().sample1(0), 0.0);
        QCOMPARE(f.control.Value1(), 50.0);
    }

    void gridOffsetRunsThroughTheGridSize() {
        Fixture f;
        f.control.setGridSize(3);
        QList<int> phases;
        for (int i = 0; i < 4; ++i) {
            f.control.MoveGraph();
            phases.append(f.control.GridOffset());
        }
        QCOMPARE(phases, (QList<int>{1, 2, 0, 1}));
        f.control.MoveGraph();
        f.control.setGridSize(2); // below the offset 2
        f.control.MoveGraph();
        QCOMPARE(f.control.GridOffset(), 0);
    }

    void timerFollowsAutomove() {
        Fixture f;
        f.control.setAutomove(true);
        QVERIFY(f.control.timerEnabled());
        QVERIFY(!f.control.Timer1().isActive()); // interval 0: never fires
        f.control.setAutoupdateInterval(200);
        QVERIFY(f.control.Timer1().isActive());
        QCOMPARE(f.control.Timer1().timerType(), Qt::PreciseTimer);
        f.control.setAutomove(false);
        QVERIFY(!f.control.Timer1().isActive());
    }

    // Hidden, the timer stops; the steps it would have taken come when a value comes in (with
    // the value they would have taken) and when the graph is shown, which restarts the timer.
    // The samples and the grid end as for a graph whose timer fired all along.
    void hiddenStepsWithoutItsTimer_data() {
        QTest::addColumn<QList<int>>("valuesAtMs"); // a value comes in at each of these times
        QTest::addColumn<int>("shownAtMs");
        QTest::newRow("none due") << QList<int>{50} << 90;
        QTest::newRow("one step a tick") << QList<int>{100, 200, 300, 400} << 450;
        QTest::newRow("ticks between steps") << QList<int>{40, 80, 130, 260, 270} << 300;
        QTest::newRow("long gap, steps beyond the width")
            << QList<int>{100, 200} << 200 + 100 * 1000;
        QTest::newRow("shown right at a step") << QList<int>{150} << 500;
    }
    void hiddenStepsWithoutItsTimer() {
        QFETCH(QList<int>, valuesAtMs);
        QFETCH(int, shownAtMs);
        Fixture hidden(60), reference(60);
        for (Fixture* f : {&hidden, &reference}) {
            f->control.setGridSize(7);
            f->control.setAutomove(true);
            f->control.setAutoupdateInterval(100);
        }
        reference.control.setAutomove(false); // stepped by hand, as its timer would have
        reference.control.setAutomove(true);
        reference.control.setAutoupdateInterval(0);
        hidden.host.shown = false;
        hidden.control.hidden();
        QVERIFY(!hidden.control.Timer1().isActive());
        const size_t beforeHiding = hidden.host.damages.size();
        // The reference steps at 100, 200, ... ms; a value at a step's moment comes after it.
        int stepsDone = 0;
        const auto stepReferenceTo = [&](int ms) {
            for (; (stepsDone + 1) * 100 <= ms; ++stepsDone)
                reference.control.MoveGraph();
        };
        double value = 1;
        for (int ms : valuesAtMs) {
            stepReferenceTo(ms);
            reference.control.setValue1(value);
            reference.control.setValue2(-value);
            hidden.host.nowMs = ms;
            hidden.control.setValue1(value);
            hidden.control.setValue2(-value);
            QVERIFY(!hidden.control.Timer1().isActive());
            value += 1;
        }
        stepReferenceTo(shownAtMs);
        hidden.host.nowMs = shownAtMs;
        hidden.host.shown = true;
        QCOMPARE(hidden.host.damages.size(), beforeHiding); // nothing painted while hidden
        QVERIFY(hidden.control.shown());
        QCOMPARE(hidden.host.damages.size(), beforeHiding + 1); // one redraw brings it up
        QVERIFY(hidden.control.Timer1().isActive());
        QCOMPARE(hidden.control.GridOffset(), reference.control.GridOffset());
        const GraphSamples& h = hidden.control.samples();
        const GraphSamples& r = reference.control.samples();
        QCOMPARE(h.upper(), r.upper());
        for (qint64 i = 0; i <= r.upper(); ++i) {
            QCOMPARE(h.sample1(i), r.sample1(i));
            QCOMPARE(h.sample2(i), r.sample2(i));
        }
    }

    // Never told it was hidden: the first step that finds it off screen stops the timer.
    void offScreenTimerStopsItself() {
        Fixture f;
        f.control.setAutomove(true);
        f.control.setAutoupdateInterval(10);
        f.host.shown = false;
        QTRY_VERIFY_WITH_TIMEOUT(!f.control.Timer1().isActive(), 2000);
        f.host.shown = true;
        QVERIFY(f.control.shown());
        QVERIFY(f.control.Timer1().isActive());
    }

    // Loaded with Automove on: the timer starts only with the first resize.
    void loadedTimerStartsAtFirstResize() {
        FakeGraphHost host(200, 100);
        GraphControl control(host);
        PropertySet set;
        set.WriteProperty("Automove", true, false);
        set.WriteProperty("AutoupdateInterval", 100, 0);
        control.UserControl_ReadProperties(set);
        QVERIFY(!control.Timer1().isActive());
        control.UserControl_Resize();
        QVERIFY(control.Timer1().isActive());
        QTRY_VERIFY_WITH_TIMEOUT(control.samples().exists(), 2000); // a step ran
    }

    // A scroll step repaints only the picture's edges when nothing but the data moved.
    void stepsPaintOnlyTheEdges() {
        Fixture f(300);
        f.control.setAutomove(true);
        f.control.MoveGraph();
        f.control.MoveGraph();
        QCOMPARE(f.host.damages.back().kind, GraphDamage::Partial);
        QCOMPARE(f.host.damages.back().shift, -1);
        const size_t painted = f.host.damages.size();
        f.control.setMax(100); // same drawing: nothing to paint
        QCOMPARE(f.host.damages.size(), painted);
        f.control.setValue1(20);
        f.control.setMax(100); // the newest sample changed: the right edge
        QCOMPARE(f.host.damages.back().kind, GraphDamage::Partial);
        QCOMPARE(f.host.damages.back().shift, 0);
        f.control.setMax(120);
        QCOMPARE(f.host.damages.back().kind, GraphDamage::Whole);
        f.control.Reset();
        f.control.MoveGraph();
        QCOMPARE(f.host.damages.back().kind, GraphDamage::Whole);
    }

    // A step moves the picture only when every column moves by exactly one pixel: not while a
    // line runs beyond the area (where clipping need not move with it), nor when the grid's
    // offset falls back from beyond a lowered grid size.
    void stepsMoveThePictureOnlyByAPixel_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("gridSize");
        QTest::addColumn<int>("kind");
        QTest::newRow("in range") << 50.0 << 10 << int(GraphDamage::Partial);
        QTest::newRow("line beyond the area") << 250.0 << 10 << int(GraphDamage::Whole);
        QTest::newRow("grid size below the offset") << 50.0 << 5 << int(GraphDamage::Whole);
    }
    void stepsMoveThePictureOnlyByAPixel() {
        QFETCH(double, value);
        QFETCH(int, gridSize);
        QFETCH(int, kind);
        Fixture f(300);
        f.control.setAutomove(true);
        for (int i = 0; i < 8; ++i)
            f.control.MoveGraph();
        QCOMPARE(f.control.GridOffset(), 8);
        f.control.setValue1(value);
        f.control.setGridSize(qint16(gridSize));
        f.control.MoveGraph();
        QCOMPARE(int(f.host.damages.back().kind), kind);
        // A partial step computes only the columns its edge strips need.
        if (kind == GraphDamage::Partial)
            QVERIFY(f.host.frames.back().primitives.size() < 100);
    }
};

QTEST_GUILESS_MAIN(TestGraphControl)
#include "tst_graphcontrol.moc"
