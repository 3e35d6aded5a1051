#include "graph/GraphFormData.h"
#include "graph/PropertySet.h"
#include "graph/SuperGraph.h"

#include <QMetaClassInfo>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTest>

namespace {

const QRgb Black = qRgb(0, 0, 0), Green = qRgb(0, 255, 0), Yellow = qRgb(255, 255, 0);

// A graph that notes how much of its picture each redraw painted.
class WatchedGraph : public SuperGraph {
public:
    std::vector<GraphDamage::Kind> kinds;

protected:
    void paintFrame(const GraphFrame& frame, const SurfaceProperties& surface,
                    const GraphDamage& damage) override {
        kinds.push_back(damage.kind);
        SuperGraph::paintFrame(frame, surface, damage);
    }
};

// A loaded graph of the given size, shown, with series and automove on (its timer idle).
void setUp(SuperGraph& g, int w, int h, PropertySet set = {}) {
    set.insert("drawwidth",
               set.text("drawwidth").isEmpty() ? QStringLiteral("1") : set.text("drawwidth"));
    g.UserControl_ReadProperties(set);
    g.resize(w, h);
    g.show();
    QVERIFY(QTest::qWaitForWindowExposed(&g));
    g.Reset();
    g.setAutomove(true);
}

void feed(SuperGraph& g, double value1, double value2, int steps) {
    g.setValue2(value2);
    g.setValue1(value1);
    for (int i = 0; i < steps; ++i)
        g.MoveGraph();
}

QRgb at(const SuperGraph& g, int x, int y) {
    return g.picture().pixel(x, y);
}

} // namespace

class TestSuperGraph : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // H = 100, D = 1, Max 100: 25 lands on row 74 (line 2) and row 26 (line 1).
    void rowsOnThePicture() {
        SuperGraph g;
        PropertySet set;
        set.insert("grid", "False");
        setUp(g, 200, 100, set);
        feed(g, 25, 25, 201);
        QCOMPARE(g.picture().size(), QSize(200, 100));
        for (int x : {0, 100, 199}) {
            QCOMPARE(at(g, x, 74), Yellow);
            QCOMPARE(at(g, x, 26), Green);
            QCOMPARE(at(g, x, 73), Black);
            QCOMPARE(at(g, x, 75), Black);
            QCOMPARE(at(g, x, 25), Black);
        }
        QCOMPARE(g.ForeColor(), 0x00FFFF);
    }

    // Solid with a 3-pixel pen: line 2 fills down to the bottom, line 1 up to row Min.
    void solidAreas() {
        SuperGraph g;
        PropertySet set;
        set.insert("grid", "False");
        set.insert("drawwidth", "3");
        set.insert("solid", "True");
        setUp(g, 200, 100, set);
        feed(g, 20, 30, 201);
        for (int y : {0, 10, 18})
            QCOMPARE(at(g, 100, y), Green);
        for (int y : {69, 85, 99}) // line 2 on row 69, its triangles from row 72 down
            QCOMPARE(at(g, 100, y), Yellow);
        for (int y : {40, 50})
            QCOMPARE(at(g, 100, y), Black);
        g.setMin(50);
        g.setMax(50); // no segments; line 2's triangles become full-height bars
        for (int y : {0, 50, 99})
            QCOMPARE(at(g, 100, y), Yellow);
    }

    void gridOnThePicture() {
        SuperGraph g;
        setUp(g, 200, 100);
        g.setGridSize(10);
        g.setGridMotion(false);
        const QRgb teal = qRgb(0, 128, 128);
        QCOMPARE(at(g, 190, 5), teal);
        QCOMPARE(at(g, 5, 60), teal);
        QCOMPARE(at(g, 185, 5), Black);
        QCOMPARE(at(g, 185, 55), Black);
    }

    // Scroll steps paint only the edges of the moved picture: the pixels are those of a whole
    // redraw, whatever the pen, the mode and the values between the steps.
    void partialRedrawsMatchWholeOnes_data() {
        QTest::addColumn<int>("drawWidth");
        QTest::addColumn<bool>("solid");
        QTest::addColumn<int>("gridSize");
        for (int d : {1, 2, 3, 6}) {
            for (bool solid : {false, true}) {
                QTest::addRow("D %d %s", d, solid ? "solid" : "lines") << d << solid << 10;
            }
        }
        QTest::newRow("fine grid") << 1 << true << 3;
        QTest::newRow("grid 1") << 2 << false << 1;
    }
    void partialRedrawsMatchWholeOnes() {
        QFETCH(int, drawWidth);
        QFETCH(bool, solid);
        QFETCH(int, gridSize);
        WatchedGraph partial;
        SuperGraph whole;
        whole.setPartialRedraws(false);
        QRandomGenerator random(7 + drawWidth);
        for (SuperGraph* g : {static_cast<SuperGraph*>(&partial), &whole}) {
            PropertySet set;
            set.insert("drawwidth", QString::number(drawWidth));
            set.insert("solid", solid ? "True" : "False");
            set.insert("gridsize", QString::number(gridSize));
            setUp(*g, 160, 60, set);
            g->setMax(80);
        }
        partial.kinds.clear();
        for (int step = 0; step < 120; ++step) {
            const double v1 = random.bounded(100), v2 = random.bounded(100);
            const bool rescale = step % 37 == 36;
            for (SuperGraph* g : {static_cast<SuperGraph*>(&partial), &whole}) {
                if (step % 3 == 0)
                    feed(*g, v1, v2, 0); // the tick's value sets
                if (step % 5 == 0)
                    g->setMax(rescale ? 60 : 80); // the tick's scale, mostly unchanged
                g->MoveGraph();
            }
            QCOMPARE(partial.picture(), whole.picture());
        }
        const auto count = [&](GraphDamage::Kind k) {
            return std::count(partial.kinds.begin(), partial.kinds.end(), k);
        };
        QVERIFY(count(GraphDamage::Partial) >= 100);
        QVERIFY(count(GraphDamage::Whole) >= 2);
    }

    void widthCap() {
        SuperGraph g;
        setUp(g, 300, 50);
        g.setBorderStyle(1);
        g.resize(1605, 50); // drawing width 1601
        QTRY_COMPARE(g.width(), 1604);
        QCOMPARE(g.ScaleWidth(), 1600.0f);
        QCOMPARE(g.picture().width(), 1600);
        g.resize(1604, 60);
        QCOMPARE(g.width(), 1604);
    }

    void systemColoursComeFromThePalette() {
        SuperGraph g;
        PropertySet set;
        set.insert("grid", "False");
        setUp(g, 50, 50, set);
        g.setBackColor(qint32(0x8000000Fu));
        QCOMPARE(QColor(at(g, 0, 0)), g.palette().color(QPalette::Button));
    }

    void mouseEvents() {
        SuperGraph g;
        setUp(g, 100, 50);
        QSignalSpy down(&g, &SuperGraph::MouseDown);
        QSignalSpy up(&g, &SuperGraph::MouseUp);
        QTest::mousePress(&g, Qt::RightButton, Qt::ShiftModifier, QPoint(10, 20));
        QTest::mouseRelease(&g, Qt::MiddleButton, Qt::ControlModifier, QPoint(30, 40));
        QCOMPARE(down.size(), 1);
        QCOMPARE(down[0], (QVariantList{short(2), short(1), 10.0f, 20.0f}));
        QCOMPARE(up[0], (QVariantList{short(4), short(2), 30.0f, 40.0f}));
    }

    // Help texts and categories as a property browser reads them.
    void browserData() {
        const QMetaObject* mo = &SuperGraph::staticMetaObject;
        const auto info = [mo](const char* name) {
            const int i = mo->indexOfClassInfo(name);
            return i < 0 ? QString() : QString::fromUtf8(mo->classInfo(i).value());
        };
        QCOMPARE(info("help:Value1"),
                 "Adds a new value to the graph (and moves the graph one resolution to the left)");
        QCOMPARE(info("help:GridMotion"), "Defines if the grid should move with the graph or not!");
        QCOMPARE(info("help:Value2"), QString());
        for (const char* member : {"Min", "Max", "AutoRedraw", "DrawWidth", "Automove", "Grid",
                                   "GridSize", "GridMotion"})
            QCOMPARE(info(QByteArray("category:") + member), "Advanced");
        QCOMPARE(info("category:Solid"), QString());
        QVERIFY(mo->indexOfProperty("AutoupdateInterval") >= 0);
    }

    // The main window's graph in one call.
    void mainWindowGraph() {
        SuperGraph g;
        g.UserControl_ReadProperties(GraphFormData::mainWindowGraph());
        QCOMPARE(g.GridSize(), qint16(128));
        QCOMPARE(g.DrawWidth(), qint16(1));
        QCOMPARE(g.graphWidthPixels(), double(g.ScaleWidth()));
    }
};

QTEST_MAIN(TestSuperGraph)
#include "tst_supergraph.moc"
