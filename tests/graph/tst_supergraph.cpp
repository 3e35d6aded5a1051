#include "graph/GraphFormData.h"
#include "graph/PropertySet.h"
#include "graph/SuperGraph.h"

#include "platform/WtError.h"
#include "support/FakeScrollingPicture.h"

#include "platform/PictureView.h"

#include <QGuiApplication>
#include <QMetaClassInfo>
#include <QRandomGenerator>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <array>
#include <functional>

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

// A coordinate near the picture, at times just beyond its edges; with far, now and then far
// away (those frames take the QPainter path).
int coordinate(QRandomGenerator& random, int size, bool far) {
    switch (random.bounded(10)) {
    case 0:
        return random.bounded(-1, 2) + (random.bounded(2) ? size : 0);
    case 1:
        return far ? int(random.bounded(qint64(-2000000000), qint64(2000000000))) : -1;
    case 2:
        return far ? random.bounded(-5 * size, 5 * size) : size + 1;
    default:
        return random.bounded(-1, size + 2);
    }
}

// Primitives shaped like the graph's (one or two columns wide) and random ones.
GraphFrame randomFrame(QRandomGenerator& random, QSize size, bool far) {
    GraphFrame frame;
    const qint32 colors[] = {0x00FF00, 0x00FFFF, 0x808000, 0x0000FF};
    for (int i = 0; i < 400; ++i) {
        GraphPrimitive prim{GraphPrimitive::Kind(random.bounded(3)), colors[random.bounded(4)], {}};
        const bool column = random.bounded(3) > 0;
        const int x = coordinate(random, size.width(), far);
        for (QPoint& p : prim.p) {
            p.setX(column ? std::max(x - random.bounded(2), -1)
                          : coordinate(random, size.width(), far));
            p.setY(random.bounded(8) == 0 ? prim.p[0].y() + random.bounded(-1, 2)
                                          : coordinate(random, size.height(), far));
        }
        frame.primitives.push_back(prim);
    }
    return frame;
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
        whole.setDirectPixels(false);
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
            const double v1 = random.bounded(60), v2 = random.bounded(60); // within both scales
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

    // While its window is hidden the graph paints nothing but its samples move on; shown
    // again, one whole redraw shows exactly what a graph that stayed on screen shows.
    void hiddenGraphPaintsNothingAndCatchesUp() {
        WatchedGraph hidden;
        SuperGraph shown;
        for (SuperGraph* g : {static_cast<SuperGraph*>(&hidden), &shown}) {
            setUp(*g, 160, 60);
            g->setMax(80);
        }
        QRandomGenerator random(11);
        for (int step = 0; step < 90; ++step) {
            if (step == 30)
                hidden.hide();
            const double v1 = random.bounded(90);
            const double v2 = random.bounded(90);
            for (SuperGraph* g : {static_cast<SuperGraph*>(&hidden), &shown}) {
                feed(*g, v1, v2, 1);
                if (step == 45)
                    g->setMax(40);
            }
            if (step == 30)
                hidden.kinds.clear();
            if (step == 70) {
                QVERIFY(hidden.kinds.empty());
                hidden.show();
                QCOMPARE(hidden.kinds.size(), std::size_t(1));
                QCOMPARE(hidden.kinds.front(), GraphDamage::Whole);
            }
            if (step < 30 || step >= 70)
                QCOMPARE(hidden.picture(), shown.picture());
        }
    }

    // A hidden window stops the graph's timer; shown again, the timer goes on.
    void hiddenWindowStopsTheTimer() {
        SuperGraph g;
        setUp(g, 120, 40);
        g.setAutoupdateInterval(50);
        QVERIFY(g.control().Timer1().isActive());
        g.hide();
        QVERIFY(!g.control().Timer1().isActive());
        g.show();
        QVERIFY(g.control().Timer1().isActive());
    }

    // The direct pixel writes of a one-pixel pen set exactly the pixels QPainter sets, for
    // lines and outlines of every slope, inside the picture, at its edges and far beyond.
    void directPixelsMatchPainter_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("damage");
        QTest::newRow("whole") << QSize(160, 60) << int(GraphDamage::Whole);
        QTest::newRow("strips") << QSize(160, 60) << int(GraphDamage::Partial);
        QTest::newRow("overlay") << QSize(40, 90) << int(GraphDamage::Overlay);
    }
    void directPixelsMatchPainter() {
        QFETCH(QSize, size);
        QFETCH(int, damage);
        SurfaceProperties props;
        props.BackColor = 0;
        const QPalette palette;
        QRandomGenerator random(11);
        for (int round = 0; round < 60; ++round) {
            DrawingSurface direct, reference;
            reference.setDirectPixels(false);
            for (const GraphDamage& d : {GraphDamage{GraphDamage::Whole, 0, 0, 0},
                                         GraphDamage{GraphDamage::Kind(damage), -1, 7, 9}}) {
                const GraphFrame frame = randomFrame(random, size, round % 6 == 5);
                for (DrawingSurface* s : {&direct, &reference}) {
                    s->resize(size, props, palette);
                    s->paint(frame, props, d, palette);
                }
                QCOMPARE(direct.image(), reference.image());
            }
        }
    }

    // Every faster path (edge strips, direct pixel writes, geometry of the strips' columns
    // only) leaves exactly the pixels of a whole QPainter redraw, through random states: pen
    // widths 1 and 3, Solid and grid on and off, edge cases of Min and Max, values outside the
    // range or not finite, resets, and a loaded control before its first step.
    void fastPathsMatchReference_data() {
        QTest::addColumn<quint32>("seed");
        QTest::addColumn<bool>("series");
        for (quint32 seed : {1u, 2u, 3u, 4u})
            QTest::addRow("seed %u", seed) << seed << true;
        QTest::newRow("loaded, no series yet") << 5u << false;
    }
    void fastPathsMatchReference() {
        QFETCH(quint32, seed);
        QFETCH(bool, series);
        WatchedGraph fast;
        // The fast graph also keeps a window system's copy, scrolled there: the X server's
        // where the test runs on X, else one kept in images.
        const bool onX = QGuiApplication::platformName() == QLatin1String("xcb");
        FakeScrollingPicture* copy = nullptr;
        if (!onX) {
            fast.setOutputFactory(FakeScrollingPicture::factory(copy));
        }
        const auto shown = [&] {
            if (!onX)
                return copy->window;
            const auto* view = fast.findChild<PictureView*>();
            return view->screen()
                ->grabWindow(view->winId(), 0, 0, view->width(), view->height())
                .toImage()
                .convertToFormat(QImage::Format_RGB32);
        };
        SuperGraph reference;
        reference.setPartialRedraws(false);
        reference.setDirectPixels(false);
        const std::array<SuperGraph*, 2> both{&fast, &reference};
        const auto onBoth = [&](const std::function<void(SuperGraph&)>& change) {
            for (SuperGraph* g : both) {
                try {
                    change(*g);
                } catch (const WtError&) {
                    // A Value1 set without series fails to its caller, on both alike.
                }
            }
            QCOMPARE(fast.picture(), reference.picture());
            if (copy)
                QCOMPARE(copy->picture(), reference.picture());
        };
        for (SuperGraph* g : both) {
            PropertySet set;
            set.insert("drawwidth", "1");
            set.insert("solid", "True");
            set.insert("gridsize", "7");
            g->UserControl_ReadProperties(set);
            g->resize(120, 50);
            g->show();
            QVERIFY(QTest::qWaitForWindowExposed(g));
            if (series)
                g->Reset();
            g->setAutomove(true); // its timer stays idle: the test steps it
        }
        QCOMPARE(fast.picture(), reference.picture());

        QRandomGenerator random(seed);
        const qint32 bounds[][2] = {{0, 100}, {0, 100}, {0, 80},   {10, 100},
                                    {50, 50}, {100, 0}, {-20, 20}, {INT_MIN, INT_MAX},
                                    {0, 1},   {0, 1000}};
        const double odd[] = {-30, 150, 1e12, -1e12, qInf(), qQNaN(), 100.5, -0.5};
        const auto value = [&] {
            return random.bounded(40) == 0 ? odd[random.bounded(8)] : random.bounded(100.0);
        };
        fast.kinds.clear();
        const int firstStep = series ? 0 : 12; // without series: redraws only, at first
        for (int op = 0; op < 600; ++op) {
            const int pick = op < firstStep ? 80 + random.bounded(18) : random.bounded(100);
            const double v1 = value(), v2 = value();
            const auto* b = bounds[random.bounded(10)];
            const bool on = random.bounded(2);
            const qint16 n = qint16(random.bounded(1, 13));
            if (pick < 70) {
                const int sent = copy ? copy->uploadedPixels : 0;
                const size_t frames = fast.kinds.size();
                onBoth([](SuperGraph& g) { g.MoveGraph(); });
                // A partial step sends its strips' columns, not the picture.
                if (copy && fast.kinds.size() > frames && fast.kinds.back() == GraphDamage::Partial)
                    QVERIFY(copy->uploadedPixels - sent <= 20 * fast.picture().height());
            } else if (pick < 80) {
                onBoth([=](SuperGraph& g) { feed(g, v1, v2, 0); });
            } else if (pick < 86) {
                onBoth([=](SuperGraph& g) {
                    g.setMin(b[0]);
                    g.setMax(b[1]);
                });
            } else if (pick < 88) {
                onBoth([=](SuperGraph& g) { g.setSolid(on); });
            } else if (pick < 90) {
                onBoth([=](SuperGraph& g) { g.setGrid(on); });
            } else if (pick < 92) {
                onBoth([=](SuperGraph& g) { g.setDrawWidth(on ? 3 : 1); });
            } else if (pick < 94) {
                onBoth([=](SuperGraph& g) { g.setGridMotion(on); });
            } else if (pick < 97) {
                onBoth([=](SuperGraph& g) { g.setGridSize(n); });
            } else if (pick < 98) {
                onBoth([=](SuperGraph& g) { g.resize(100 + 5 * n, 50); });
            } else {
                onBoth([](SuperGraph& g) { g.Reset(); });
            }
            if (QTest::currentTestFailed())
                return;
            // A step or a redraw shows the picture at once.
            if (series)
                QCOMPARE(shown(), reference.picture());
        }
        // The faster paths did run.
        QVERIFY(fast.scrollsInWindowSystem());
        QVERIFY(std::count(fast.kinds.begin(), fast.kinds.end(), GraphDamage::Partial) >= 40);
        QVERIFY(fast.drawingSurface().directPaints() >= 60);
        QCOMPARE(reference.drawingSurface().directPaints(), 0);
    }

    // A rescale redraws the whole picture, but the window system's copy is sent only the rows
    // that changed (the meter rescales on most ticks), and nothing when no pixel changed.
    void rescaleSendsOnlyWhatChanged() {
        WatchedGraph g;
        FakeScrollingPicture* copy = nullptr;
        g.setOutputFactory(FakeScrollingPicture::factory(copy));
        setUp(g, 181, 147);
        g.setMax(1000);
        feed(g, 300, 200, 190); // flat curves across the whole picture
        QVERIFY(copy);
        const int area = g.picture().width() * g.picture().height();
        for (const qint32 max : {1010, 1010, 1000, 2000}) {
            const int sent = copy->uploadedPixels;
            const QImage before = g.picture().copy();
            g.setMax(max);
            QCOMPARE(g.kinds.back(), GraphDamage::Whole);
            QCOMPARE(copy->picture(), g.picture());
            QCOMPARE(copy->window, g.picture());
            const int uploaded = copy->uploadedPixels - sent;
            if (g.picture() == before)
                QCOMPARE(uploaded, 0);
            else if (max != 2000)
                QVERIFY2(uploaded > 0 && uploaded < area / 10,
                         qPrintable(QString::number(uploaded)));
        }
    }

    // Shown or hidden (where no resize event comes until it is shown), the graph is never
    // wider than 1600 pixels, and the tick sizes its histories to that.
    void widthCap_data() {
        QTest::addColumn<bool>("hidden");
        QTest::addColumn<int>("drawingWidth"); // what it is given
        QTest::newRow("shown, 1601") << false << 1601;
        QTest::newRow("hidden, 1601") << true << 1601;
        QTest::newRow("hidden, 1900") << true << 1900;
    }
    void widthCap() {
        QFETCH(bool, hidden);
        QFETCH(int, drawingWidth);
        SuperGraph g;
        setUp(g, 300, 50);
        g.setBorderStyle(1);
        if (hidden)
            g.hide();
        g.resize(drawingWidth + 4, 50);
        QTRY_COMPARE(g.width(), 1604);
        QCOMPARE(g.ScaleWidth(), 1600.0f);
        QCOMPARE(g.graphWidthPixels(), 1600.0);
        g.show();
        QVERIFY(QTest::qWaitForWindowExposed(&g));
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
