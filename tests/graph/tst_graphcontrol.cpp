#include "FakeGraphHost.h"
#include "graph/GraphControl.h"
#include "graph/PropertySet.h"
#include "support/SystemWait.h"

#include <QRandomGenerator>
#include <QTest>
#include <algorithm>
#include <array>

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

// One operation on a graph at a moment of its host's clock.
struct GraphOp {
    enum Kind { Values, Reset, Resize, Automove, Interval, GridSize, Hide, Show };
    qint64 atMs;
    Kind kind;
    qint32 arg; // the width, Automove on (1) or off, the interval, the grid's spacing
};
using GraphOps = QList<GraphOp>;

// Both series, newest first, line 1 then line 2.
QList<double> seriesOf(const GraphSamples& s) {
    QList<double> all;
    for (qint64 i = 0; i <= s.upper(); ++i)
        all << s.sample1(i) << s.sample2(i);
    return all;
}

// The first index at which two lists differ; the shorter one's size when one begins the other.
qsizetype firstDifference(const QList<double>& a, const QList<double>& b) {
    const auto [i, j] = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
    return i - a.begin();
}

// What may happen to a graph in the tray and out of it: values on the host's ticks, resets,
// resizes past the width cap, the timer switched and retimed, the grid respaced, hidden and
// shown; now and then a long time passes.
GraphOps randomWalk(quint32 seed) {
    QRandomGenerator random(seed);
    const std::array<qint32, 6> widths{40, 60, 75, 1600, 1601, 1900};
    const std::array<qint32, 4> intervals{0, 40, 100, 250};
    GraphOps ops;
    qint64 ms = 0;
    bool hidden = false;
    for (int i = 0; i < 120; ++i) {
        ms += random.bounded(8) == 0 ? random.bounded(20'000) : random.bounded(300);
        const int pick = random.bounded(100);
        GraphOp op{ms, GraphOp::Values, 0};
        if (pick < 10)
            op.kind = GraphOp::Reset;
        else if (pick < 20)
            op = {ms, GraphOp::Resize, widths[random.bounded(int(widths.size()))]};
        else if (pick < 26)
            op = {ms, GraphOp::Automove, qint32(random.bounded(3) != 0)};
        else if (pick < 32)
            op = {ms, GraphOp::Interval, intervals[random.bounded(int(intervals.size()))]};
        else if (pick < 36)
            op = {ms, GraphOp::GridSize, qint32(random.bounded(1, 12))};
        else if (pick < 50)
            op.kind = (hidden = !hidden) ? GraphOp::Hide : GraphOp::Show;
        ops.append(op);
    }
    if (hidden)
        ops.append({ms + random.bounded(1000), GraphOp::Show, 0});
    return ops;
}

} // namespace

Q_DECLARE_METATYPE(GraphOps)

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
    // the value they would have taken), before every change that shapes a step (a reset, a
    // resize, the timer's settings, the grid's spacing) and when the graph is shown, where the
    // timer goes on at the moments it had all along. After every operation the samples and the
    // grid are those of a graph whose timer fired all along. Scripted cases, then random walks.
    void hiddenStepsWithoutItsTimer_data() {
        QTest::addColumn<GraphOps>("ops");
        const auto valuesThenShown = [](const QList<int>& valuesAtMs, int shownAtMs) {
            GraphOps ops{{0, GraphOp::Hide, 0}};
            for (int ms : valuesAtMs)
                ops.append({ms, GraphOp::Values, 0});
            ops.append({shownAtMs, GraphOp::Show, 0});
            return ops;
        };
        QTest::newRow("none due") << valuesThenShown({50}, 90);
        QTest::newRow("one step a tick") << valuesThenShown({100, 200, 300, 400}, 450);
        QTest::newRow("ticks between steps") << valuesThenShown({40, 80, 130, 260, 270}, 300);
        QTest::newRow("long gap, steps beyond the width")
            << valuesThenShown({100, 200}, 200 + 100 * 1000);
        QTest::newRow("shown right at a step") << valuesThenShown({150}, 500);
        // Another adapter chosen while in the tray: the old rates are scrolled away before the
        // reset, never after it.
        QTest::newRow("reset between ticks") << GraphOps{{0, GraphOp::Hide, 0},
                                                         {100, GraphOp::Values, 0},
                                                         {350, GraphOp::Reset, 0},
                                                         {400, GraphOp::Values, 0},
                                                         {420, GraphOp::Show, 0}};
        QTest::newRow("wider between ticks") << GraphOps{{0, GraphOp::Values, 0},
                                                         {0, GraphOp::Hide, 0},
                                                         {6150, GraphOp::Resize, 90},
                                                         {6200, GraphOp::Values, 0},
                                                         {6230, GraphOp::Show, 0}};
        QTest::newRow("past the width cap") << GraphOps{{0, GraphOp::Hide, 0},
                                                        {150, GraphOp::Resize, 1900},
                                                        {250, GraphOp::Values, 0},
                                                        {170'000, GraphOp::Values, 0},
                                                        {170'010, GraphOp::Show, 0}};
        for (quint32 seed = 1; seed <= 16; ++seed)
            QTest::addRow("random walk %u", seed) << randomWalk(seed);
    }
    void hiddenStepsWithoutItsTimer() {
        QFETCH(GraphOps, ops);
        // The reference is stepped by hand, as its timer would have stepped it; it is never
        // drawn, which keeps long walks quick.
        Fixture subject(60), reference(60);
        reference.host.shown = false;
        for (Fixture* f : {&subject, &reference}) {
            f->control.setGridSize(7);
            f->control.setAutomove(true);
        }
        subject.control.setAutoupdateInterval(100);
        bool enabled = true, shown = true;
        qint32 interval = 100;
        qint64 nextDueMs = 100, nowMs = 0;
        size_t hiddenDamages = 0;
        const auto stepping = [&] { return enabled && interval > 0; };
        // Both take the steps due by ms; shown, the subject's own timer fires at their moments.
        const auto advanceTo = [&](qint64 ms) {
            for (; stepping() && nextDueMs <= ms; nextDueMs += interval) {
                reference.control.MoveGraph();
                if (shown) {
                    subject.host.nowMs = nextDueMs;
                    subject.control.Timer1_Timer();
                }
            }
            nowMs = ms;
            subject.host.nowMs = ms;
        };
        double value = 1;
        int n = 0;
        for (const GraphOp& op : ops) {
            const QByteArray at = "operation " + QByteArray::number(++n);
            advanceTo(op.atMs);
            switch (op.kind) {
            case GraphOp::Values:
                for (Fixture* f : {&subject, &reference}) {
                    f->control.setValue2(-value);
                    f->control.setValue1(value);
                }
                value += 1;
                break;
            case GraphOp::Reset:
                subject.control.Reset();
                reference.control.Reset();
                break;
            case GraphOp::Resize:
                for (Fixture* f : {&subject, &reference}) {
                    f->host.width = float(op.arg);
                    f->control.UserControl_Resize();
                }
                break;
            case GraphOp::Automove:
                if (op.arg && !enabled)
                    nextDueMs = nowMs + interval; // a timer switched on starts now
                enabled = op.arg != 0;
                subject.control.setAutomove(enabled);
                reference.control.setAutomove(enabled);
                break;
            case GraphOp::Interval:
                interval = op.arg;
                nextDueMs = nowMs + interval;
                subject.control.setAutoupdateInterval(interval);
                break;
            case GraphOp::GridSize:
                subject.control.setGridSize(qint16(op.arg));
                reference.control.setGridSize(qint16(op.arg));
                break;
            case GraphOp::Hide:
                shown = subject.host.shown = false;
                subject.control.hidden();
                hiddenDamages = subject.host.damages.size();
                break;
            case GraphOp::Show:
                shown = subject.host.shown = true;
                QCOMPARE(subject.control.shown(), stepping());
                // At most one redraw brings it up; nothing was painted while hidden.
                QVERIFY2(subject.host.damages.size() <= hiddenDamages + 1, at);
                if (stepping()) {
                    // The timer goes on at its old moments, not an interval from now.
                    const qint64 left = subject.control.Timer1().remainingTime();
                    QVERIFY2(left <= nextDueMs - nowMs && left >= nextDueMs - nowMs - 50,
                             at + " " + QByteArray::number(left));
                }
                break;
            }
            subject.host.frames.clear(); // only their count is looked at
            QVERIFY2(shown || subject.host.damages.size() == hiddenDamages, at);
            QVERIFY2(subject.control.Timer1().isActive() == (shown && stepping()), at);
            const QList<double> got = seriesOf(subject.control.samples());
            const QList<double> want = seriesOf(reference.control.samples());
            QVERIFY2(got == want, at + ": " + QByteArray::number(got.size() / 2) +
                                      " samples against " + QByteArray::number(want.size() / 2) +
                                      ", the first other one at " +
                                      QByteArray::number(firstDifference(got, want) / 2));
            QVERIFY2(subject.control.GridOffset() == reference.control.GridOffset(), at);
        }
        QVERIFY(subject.host.width <= float(GraphControl::MaxWidth));
    }

    // Never told it was hidden: the first step that finds it off screen stops the timer.
    void offScreenTimerStopsItself() {
        Fixture f;
        f.control.setAutomove(true);
        f.control.setAutoupdateInterval(10);
        f.host.shown = false;
        QTRY_VERIFY_WITH_TIMEOUT(!f.control.Timer1().isActive(), SystemWait::Ms);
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
        QTRY_VERIFY_WITH_TIMEOUT(control.samples().exists(), SystemWait::Ms); // a step ran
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
