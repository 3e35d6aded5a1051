#include "graph/GraphGeometry.h"
#include "graph/GraphSamples.h"

#include <QLine>
#include <QTest>
#include <cmath>

namespace {

constexpr qint32 Color1 = 0x00FF00, Color2 = 0x00FFFF;

// Series 0..n on both lines; values[j] at index j, the last given value beyond.
GraphSamples series(qint64 n, const std::vector<double>& values) {
    GraphSamples out;
    for (qint64 index = n; index >= 0; --index) {
        const double v = values[size_t(std::min<qint64>(index, qint64(values.size()) - 1))];
        out.step(n, v, v);
    }
    return out;
}

GraphScene scene(const GraphSamples* samples, float w = 200, float h = 100) {
    GraphScene s;
    s.width = w;
    s.height = h;
    s.samples = samples;
    s.grid = false;
    return s;
}

std::vector<GraphPrimitive> only(const GraphFrame& f, GraphPrimitive::Kind kind, qint32 color) {
    std::vector<GraphPrimitive> out;
    for (const GraphPrimitive& p : f.primitives) {
        if (p.kind == kind && p.color == color)
            out.push_back(p);
    }
    return out;
}

// The distinct rows the given points of the primitives lie on.
QList<int> rowsOf(const std::vector<GraphPrimitive>& prims, std::initializer_list<int> points) {
    QList<int> rows;
    for (const GraphPrimitive& p : prims) {
        for (int i : points) {
            if (!rows.contains(p.p[i].y()))
                rows.append(p.p[i].y());
        }
    }
    return rows;
}

} // namespace

class TestGraphGeometry : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void roundsHalvesToEven() {
        QCOMPARE(GraphGeometry::toPixel(74.5), 74);
        QCOMPARE(GraphGeometry::toPixel(75.5), 76);
        QCOMPARE(GraphGeometry::toPixel(-0.5), 0);
        QCOMPARE(GraphGeometry::toPixel(2147483647.4), 2147483647);
        QVERIFY(!GraphGeometry::toPixel(2147483647.5));
        QVERIFY(!GraphGeometry::toPixel(INFINITY));
        QVERIFY(!GraphGeometry::toPixel(NAN));
    }

    // A level series on H = 100, Max 100: line 2 rises from the bottom, line 1 mirrors it.
    void rowMapping_data() {
        QTest::addColumn<int>("drawWidth");
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("line2Row");
        QTest::addColumn<int>("line1Row");
        QTest::newRow("0") << 1 << 0.0 << 99 << 1;
        QTest::newRow("50") << 1 << 50.0 << 50 << 50;
        QTest::newRow("100") << 1 << 100.0 << 1 << 99;
        QTest::newRow("25: 74.5 to even") << 1 << 25.0 << 74 << 26;
        QTest::newRow("D 3, min") << 3 << 0.0 << 97 << 3;
        QTest::newRow("D 3, max") << 3 << 100.0 << 3 << 97;
    }
    void rowMapping() {
        QFETCH(int, drawWidth);
        QFETCH(double, value);
        QFETCH(int, line2Row);
        QFETCH(int, line1Row);
        const GraphSamples s = series(200, {value});
        GraphScene sc = scene(&s);
        sc.drawWidth = qint16(drawWidth);
        const GraphFrame f = GraphGeometry::drawGraph(sc, {});
        const auto line1 = only(f, GraphPrimitive::Segment, Color1);
        const auto line2 = only(f, GraphPrimitive::Segment, Color2);
        QCOMPARE(line1.size(), size_t(200));
        QCOMPARE(line2.size(), size_t(200));
        QCOMPARE(rowsOf(line2, {0, 1}), QList<int>{line2Row});
        QCOMPARE(rowsOf(line1, {0, 1}), QList<int>{line1Row});
        // Columns from the right edge: the newest sample at x = W - 1, the last one ends at -1.
        QCOMPARE(line2.front().p[0], QPoint(199, line2Row));
        QCOMPARE(line2.back().p[1], QPoint(-1, line2Row));
        QCOMPARE(f.penEnd, QPoint(-1, line2Row));
    }

    void grid_data() {
        QTest::addColumn<bool>("motion");
        QTest::addColumn<int>("firstX");
        QTest::addColumn<int>("lastX");
        QTest::newRow("moving, offset 3") << true << 197 << 7;
        QTest::newRow("standing") << false << 200 << 0;
    }
    void grid() {
        QFETCH(bool, motion);
        QFETCH(int, firstX);
        QFETCH(int, lastX);
        GraphScene sc = scene(nullptr);
        sc.grid = true;
        sc.gridMotion = motion;
        sc.gridSize = 10;
        sc.gridOffset = 3;
        GraphFrame f;
        QVERIFY(GraphGeometry::makeGrid(sc, f));
        QList<QLine> lines;
        for (const GraphPrimitive& p : f.primitives) {
            QCOMPARE(p.kind, GraphPrimitive::GridLine);
            QCOMPARE(p.color, 0x808000);
            lines.append(QLine(p.p[0], p.p[1]));
        }
        QList<QLine> expected;
        for (int x = firstX; x >= lastX; x -= 10)
            expected.append(QLine(x, 0, x, 100));
        for (int y : {50, 50, 60, 70, 80, 90, 100, 50, 40, 30, 20, 10, 0})
            expected.append(QLine(0, y, 200, y));
        QCOMPARE(lines, expected);
    }

    // A 16-bit grid counter passing 32767 ends the grid there.
    void gridCounterOverflowEndsGrid() {
        GraphScene sc = scene(nullptr);
        sc.grid = true;
        sc.gridSize = 32767;
        sc.gridOffset = 5;
        GraphFrame f;
        QVERIFY(!GraphGeometry::makeGrid(sc, f));
        QCOMPARE(f.primitives.size(), size_t(1));
        QCOMPARE(QLine(f.primitives[0].p[0], f.primitives[0].p[1]), QLine(195, 0, 195, 100));
    }

    // Max = Min: no segment converts; the triangles still come, upper vertices on row 0.
    void maxEqualsMin() {
        const GraphSamples s = series(200, {20});
        GraphScene sc = scene(&s);
        sc.min = sc.max = 50;
        sc.solid = true;
        const GraphFrame f = GraphGeometry::drawGraph(sc, {7, 8});
        QVERIFY(only(f, GraphPrimitive::Segment, Color1).empty());
        QVERIFY(only(f, GraphPrimitive::Segment, Color2).empty());
        const auto tri1 = only(f, GraphPrimitive::Triangle, Color1);
        const auto tri2 = only(f, GraphPrimitive::Triangle, Color2);
        QCOMPARE(tri1.size(), size_t(200));
        QCOMPARE(tri2.size(), size_t(200));
        QCOMPARE(rowsOf(tri1, {0, 1}), QList<int>{0});
        QCOMPARE(rowsOf(tri1, {2}), QList<int>{50});
        QCOMPARE(rowsOf(tri2, {0, 1}), QList<int>{0});
        QCOMPARE(rowsOf(tri2, {2}), QList<int>{100});
        QCOMPARE(f.penEnd, QPoint(7, 8)); // the pen never moved
        QVERIFY(!f.allConverted);
    }

    // No series: every height term stays 0.
    void noSeriesBeforeFirstStep() {
        const GraphSamples none;
        GraphScene sc = scene(&none);
        sc.solid = true;
        const GraphFrame f = GraphGeometry::drawGraph(sc, {});
        QCOMPARE(rowsOf(only(f, GraphPrimitive::Segment, Color1), {0, 1}), QList<int>{99});
        QCOMPARE(rowsOf(only(f, GraphPrimitive::Segment, Color2), {0, 1}), QList<int>{99});
        const auto tri1 = only(f, GraphPrimitive::Triangle, Color1);
        QCOMPARE(rowsOf(tri1, {0, 1}), QList<int>{99});
        QCOMPARE(rowsOf(tri1, {2}), QList<int>{0});
        QCOMPARE(rowsOf(only(f, GraphPrimitive::Triangle, Color2), {0, 1, 2}), QList<int>{100});
    }

    void solidClosesLine1AtMin() {
        const GraphSamples s = series(50, {60});
        GraphScene sc = scene(&s, 50, 100);
        sc.min = 10;
        sc.solid = true;
        const GraphFrame f = GraphGeometry::drawGraph(sc, {});
        const auto tri1 = only(f, GraphPrimitive::Triangle, Color1);
        QCOMPARE(tri1.size(), size_t(50));
        QCOMPARE(rowsOf(tri1, {2}), QList<int>{10});
        QCOMPARE(tri1.front().p[0], QPoint(49, 55)); // (100 - 60) * 98 / 90 + 1 = 44.6
        QCOMPARE(tri1.front().p[2], QPoint(48, 10));
        QVERIFY(
            only(GraphGeometry::drawGraph(scene(&s, 50, 100), {}), GraphPrimitive::Triangle, Color1)
                .empty());
    }

    void designModePlaceholder() {
        const GraphSamples s = series(200, {80, 3, 95});
        GraphScene sc = scene(&s);
        sc.designMode = true;
        const GraphFrame f = GraphGeometry::drawGraph(sc, {});
        QCOMPARE(rowsOf(only(f, GraphPrimitive::Segment, Color1), {0, 1}), QList<int>{50});
        QCOMPARE(rowsOf(only(f, GraphPrimitive::Segment, Color2), {0, 1}), QList<int>{50});
    }

    // Widened with no step since: columns past the stored samples repeat the oldest height.
    void missingSamplesKeepTheLastHeight() {
        const GraphSamples s = series(100, {10, 20, 40});
        const GraphFrame f = GraphGeometry::drawGraph(scene(&s), {});
        const auto line2 = only(f, GraphPrimitive::Segment, Color2);
        QCOMPARE(line2[99].p[1], QPoint(99, 60)); // sample 100: 100 - 39.2 - 1 = 59.8
        for (size_t i = 100; i < 200; ++i)
            QCOMPARE(line2[i].p[0].y(), 60);
    }

    // A point that cannot be converted is skipped; the next line starts where the pen was
    // left, and a triangle keeps the vertex of the previous polygon call.
    void unconvertiblePointsCarryPenAndVertex() {
        const GraphSamples s = series(20, {30, 30, 30, 30, 30, NAN, 30});
        GraphScene sc = scene(&s, 20, 100);
        sc.solid = true;
        const GraphFrame f = GraphGeometry::drawGraph(sc, {});
        QVERIFY(!f.allConverted);
        const auto line1 = only(f, GraphPrimitive::Segment, Color1);
        // Column 6 (from sample 5) starts at the move of column 5's line 2: (15, 70).
        QVERIFY(std::any_of(line1.begin(), line1.end(), [](const GraphPrimitive& p) {
            return p.p[0] == QPoint(15, 70) && p.p[1] == QPoint(13, 30);
        }));
        QCOMPARE(line1.size(), size_t(19));
        // Column 5's line 1 triangle keeps y of column 4's line 2 triangle: 100 - 29.4.
        const auto tri1 = only(f, GraphPrimitive::Triangle, Color1);
        QCOMPARE(tri1[4].p[0], QPoint(15, 30));
        QCOMPARE(tri1[4].p[1], QPoint(14, 71));
    }

    // A range that does not fit 32 bits leaves the range 0: nothing converts.
    void rangeOverflow() {
        const GraphSamples s = series(10, {0});
        GraphScene sc = scene(&s, 10, 100);
        sc.min = INT32_MIN;
        sc.max = INT32_MAX;
        QVERIFY(GraphGeometry::drawGraph(sc, {}).primitives.empty());
    }

    // A redraw limited to some columns holds exactly the full redraw's grid and the
    // primitives of those columns, four per column in Solid mode, and ends the pen alike.
    void columnRangesArePartsOfTheFullRedraw() {
        const GraphSamples s = series(200, {10, 90, 40, 70, 0, 100, 55});
        GraphScene sc = scene(&s);
        sc.solid = true;
        sc.grid = true;
        const GraphFrame full = GraphGeometry::drawGraph(sc, {});
        const auto grid = size_t(std::count_if(
            full.primitives.begin(), full.primitives.end(),
            [](const GraphPrimitive& p) { return p.kind == GraphPrimitive::GridLine; }));
        const ColumnRange ranges[] = {{1, 9}, {190, 200}};
        std::vector<GraphPrimitive> expected(full.primitives.begin(),
                                             full.primitives.begin() + qsizetype(grid));
        for (const ColumnRange& r : ranges) {
            expected.insert(expected.end(),
                            full.primitives.begin() + qsizetype(grid + (r.first - 1) * 4),
                            full.primitives.begin() + qsizetype(grid + r.last * 4));
        }
        GraphFrame part;
        GraphGeometry::drawGraph(sc, {3, 4}, part, ranges);
        QVERIFY(part.primitives == expected);
        QCOMPARE(part.penEnd, full.penEnd);
        QVERIFY(part.allConverted && part.gridComplete && part.nearArea);

        // A value above Max puts line 2 beyond the top edge.
        sc.max = 50;
        QVERIFY(!GraphGeometry::drawGraph(sc, {}).nearArea);
    }
};

QTEST_GUILESS_MAIN(TestGraphGeometry)
#include "tst_graphgeometry.moc"
