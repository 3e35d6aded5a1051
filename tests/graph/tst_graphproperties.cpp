/*
 * Checks how the graph control's properties are loaded, defaulted, changed and saved, and how a
 * stored set survives the trip through form text. Tests of the control build a Loaded, which reads
 * a PropertySet into a control attached to a fake host, then call setters or write the control
 * into a fresh set. The host records the names of changed properties and the drawn frames, which
 * tell a redrawing setter from a quiet one. A redraw also alters ForeColor, so a set saved
 * afterwards can hold a key that no test line assigned.
 */
#include "FakeGraphHost.h"
#include "graph/GraphControl.h"
#include "graph/GraphFormData.h"
#include "graph/PropertySet.h"

#include <QTest>

namespace {

// A control that has finished loading, together with its host. The host is declared first because
// the control is constructed from it; it is also destroyed last. An error raised while reading the
// set leaves the constructor, so no half-loaded object reaches a test.
struct Loaded {
    explicit Loaded(const PropertySet& set = {}) : control(host) {
        // The host must know its control before the properties are read.
        host.control = &control;
        control.UserControl_ReadProperties(set);
        // Drops what loading itself reported and drew, so tests can compare the lists exactly with
        // the effects of their own calls.
        host.changed.clear();
        host.frames.clear();
    }
    FakeGraphHost host;
    GraphControl control;
};

// Writes into an empty set, so the keys found in the result are exactly those the control chose to
// store.
PropertySet saved(const GraphControl& control) {
    PropertySet set;
    control.UserControl_WriteProperties(set);
    return set;
}

} // namespace

class TestGraphProperties : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void emptySetGivesEveryStoredDefault() {
        Loaded g;
        const GraphControl& c = g.control;
        QCOMPARE(c.Value1(), 0.0);
        QCOMPARE(c.Value2(), 0.0);
        QCOMPARE(c.BorderStyle(), 0);
        QCOMPARE(c.Min(), 0);
        QCOMPARE(c.Max(), 100);
        QCOMPARE(c.AutoRedraw(), true);
        QCOMPARE(c.BackColor(), 0x000000);
        QCOMPARE(c.ForeColor(), 0x0000FF);
        QCOMPARE(c.DrawMode(), 13);
        QCOMPARE(c.DrawStyle(), 0);
        QCOMPARE(c.DrawWidth(), qint16(5));
        QVERIFY(c.Picture().isEmpty());
        QCOMPARE(c.FillColor(), 0);
        QVERIFY(c.MaskPicture().isEmpty());
        // The literal does not fit a signed 32-bit integer, hence the unsigned suffix and the
        // cast; the property holds the same bits as a negative number.
        QCOMPARE(c.MaskColor(), qint32(0x8000000Fu));
        QCOMPARE(c.Automove(), false);
        QCOMPARE(c.Grid(), true);
        QCOMPARE(c.GridSize(), qint16(10));
        QCOMPARE(c.GridColor(), 0x808000);
        QCOMPARE(c.LineColor1(), 0x00FF00);
        QCOMPARE(c.LineColor2(), 0x00FFFF);
        QCOMPARE(c.GridMotion(), true);
        QCOMPARE(c.AutoupdateInterval(), 0);
        QCOMPARE(c.Solid(), false);
        QCOMPARE(c.MousePointer(), qint16(0));
        QVERIFY(c.MouseIcon().isEmpty());
        QVERIFY(!c.samples().exists());
        QVERIFY(saved(c).isEmpty()); // all defaults: nothing stored
    }

    // The loading's picture setters redrew: the foreground colour now reads line colour 2.
    void foreColorHoldsLineColor2AfterARedraw() {
        Loaded g;
        QCOMPARE(g.control.ForeColor(), 0x0000FF);
        // Max is already 100 after loading: a setter redraws even when its value stays the same.
        g.control.setMax(100);
        QCOMPARE(g.control.ForeColor(), 0x00FFFF);
        const PropertySet set = saved(g.control);
        QCOMPARE(set.keys(), QStringList{"forecolor"});
        // The key is stored as "forecolor" but found as "ForeColor", so lookup ignores case. With
        // the fallback 0, a missed lookup would fail here.
        QCOMPARE(set.readInt32("ForeColor", 0), 0x00FFFF);
    }

    // Keys in their fixed order ("Solid" after "AutoupdateInterval"), lower case, and read back.
    void savesInOrderAndRestores() {
        Loaded g;
        GraphControl& c = g.control;
        // The setters run in a different order from the expected keys, which shows that the order
        // comes from the saving and not from the calls. "forecolor" is expected although never set
        // here, because the redraws changed it.
        c.setSolid(true);
        c.setLineColor1(0x0000FF);
        c.setAutoupdateInterval(250);
        c.setDrawStyle(2);
        c.setGridSize(128);
        c.setLineColor2(0x00FFFF); // its default: not stored
        const PropertySet set = saved(c);
        QCOMPARE(set.keys(), (QStringList{"forecolor", "drawstyle", "gridsize", "linecolor1",
                                          "autoupdateinterval", "solid"}));
        // Goes through the text form rather than handing the set over directly, so formatting and
        // parsing must preserve the values too.
        Loaded back(GraphFormData::parse(GraphFormData::format("T", "G", set)));
        QCOMPARE(back.control.LineColor1(), 0x0000FF);
        QCOMPARE(back.control.Solid(), true);
        QCOMPARE(back.control.AutoupdateInterval(), 250);
        QCOMPARE(back.control.DrawStyle(), 2);
        QCOMPARE(back.control.GridSize(), qint16(128));
    }

    void mainWindowForm() {
        QString type, name;
        const PropertySet set =
            GraphFormData::parse(GraphFormData::format(GraphFormData::TypeName, "Graph",
                                                       GraphFormData::mainWindowGraph()),
                                 &type, &name);
        QCOMPARE(type, QStringLiteral("Wiretach.SuperGraph"));
        QCOMPARE(name, QStringLiteral("Graph"));
        Loaded g(set);
        QCOMPARE(g.control.ForeColor(), 0x00FFFF);
        QCOMPARE(g.control.DrawWidth(), qint16(1));
        QCOMPARE(g.control.GridSize(), qint16(128));
        // The form stores no Max, so this is the default filled in by loading.
        QCOMPARE(g.control.Max(), 100);
        QCOMPARE(set.keys(),
                 (QStringList{"_extentx", "_extenty", "forecolor", "drawwidth", "gridsize"}));
    }

    // The setters' clamps and the 16-bit conversion of the 32-bit surface properties.
    void setterRules() {
        Loaded g;
        GraphControl& c = g.control;
        c.setDrawWidth(0);
        QCOMPARE(c.DrawWidth(), qint16(1));
        c.setGridSize(-5);
        QCOMPARE(c.GridSize(), qint16(1));
        // Forgets the two clamped sets above, so the list checked below covers the refused calls
        // alone.
        g.host.changed.clear();
        // 70000 is above 32767 and -40000 below -32768, so both fail in the conversion to 16 bits.
        // 20 converts but is no accepted draw mode, which gives a different error. A refused set
        // keeps the old value and reports no change.
        QCOMPARE(errorOf([&] { c.setBorderStyle(70000); }), int(WtError::Overflow));
        QCOMPARE(errorOf([&] { c.setDrawMode(-40000); }), int(WtError::Overflow));
        QCOMPARE(errorOf([&] { c.setDrawMode(20); }), SurfaceProperties::InvalidPropertyValue);
        QCOMPARE(c.BorderStyle(), 0);
        QCOMPARE(c.DrawMode(), 13);
        QVERIFY(g.host.changed.isEmpty());
        c.setMin(500); // any pair is accepted
        QCOMPARE(c.Min(), 500);
    }

    void setsThatDoNotRedraw() {
        Loaded g;
        g.control.setMousePointer(2);
        g.control.setMouseIcon("icon");
        g.control.setAutoupdateInterval(10);
        QVERIFY(g.host.frames.empty());
        QCOMPARE(g.host.changed, (QStringList{"MousePointer", "MouseIcon", "AutoupdateInterval"}));
        g.control.setGridColor(1);
        // The contrast to the quiet setters: one colour change draws exactly one frame.
        QCOMPARE(g.host.frames.size(), size_t(1));
    }

    // A stored GridSize of 0 is taken as it is; the first grid drawing raises it to 1.
    void gridSizeZeroFromAStoredSet() {
        PropertySet set;
        set.insert("gridsize", "0");
        Loaded g(set);
        QCOMPARE(g.control.GridSize(), qint16(0));
        g.control.setMax(100);
        QCOMPARE(g.control.GridSize(), qint16(1));
        // Max is reported before the redraw it causes, and that redraw then reports the raised
        // GridSize.
        QCOMPARE(g.host.changed, (QStringList{"Max", "GridSize"}));
        int verticals = 0;
        // A grid line is vertical when both ends share the same x; the comparison adds 1 for it
        // and 0 for the horizontal lines.
        for (const GraphPrimitive& p : g.host.frames.back().primitives)
            verticals += p.kind == GraphPrimitive::GridLine && p.p[0].x() == p.p[1].x();
        QCOMPARE(verticals, 201); // x = 200 .. 0, spacing 1
    }

    // Qt Test runs formText once for each row added here.
    void formText_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("read"); // "type name key=value...", empty: "Type mismatch"
        QTest::newRow("spaces and tabs")
            << "  Begin\tT  G \r\n\tforecolor=1\n   gridsize =  128 \nEnd\n\n"
            << "T G forecolor=1 gridsize=128";
        // The first equals sign ends the key and later ones belong to the value: "name_2 = a = b
        // c" gives "a = b  c", inner double space included. A key with nothing after its sign is
        // valid and stores an empty text.
        QTest::newRow("value keeps its signs and spaces")
            << "Begin T G\nname_2 = a = b  c\nempty =\nEnd"
            << "T G empty= name_2=a = b  c";
        QTest::newRow("no Begin") << "forecolor = 1\nEnd"
                                  << "";
        QTest::newRow("Begin without a name") << "Begin T\nEnd"
                                              << "";
        QTest::newRow("Begin with three words") << "Begin T G H\nEnd"
                                                << "";
        QTest::newRow("key starts with a digit") << "Begin T G\n1x = 2\nEnd"
                                                 << "";
        QTest::newRow("key with a space") << "Begin T G\nfore color = 2\nEnd"
                                          << "";
        QTest::newRow("no sign") << "Begin T G\nforecolor 2\nEnd"
                                 << "";
        QTest::newRow("no key") << "Begin T G\n= 2\nEnd"
                                << "";
        QTest::newRow("no End") << "Begin T G\nforecolor = 1"
                                << "";
        // Blank lines after End pass in the first row; other text there is refused.
        QTest::newRow("text after End") << "Begin T G\nEnd\nforecolor = 1"
                                        << "";
    }
    void formText() {
        QFETCH(QString, text);
        QFETCH(QString, read);
        QString type, name;
        PropertySet set;
        const int error = errorOf([&] { set = GraphFormData::parse(text, &type, &name); });
        // Rows without an expected reading must fail, and type, name and set are not examined for
        // them.
        if (read.isEmpty()) {
            QCOMPARE(error, int(PropertySet::TypeMismatch));
            return;
        }
        QCOMPARE(error, 0);
        QStringList entries;
        for (const QString& key : set.keys())
            entries << key + '=' + set.text(key);
        // Sorting makes the result independent of key order, which is why "empty=" precedes
        // "name_2=" in the expected text.
        entries.sort();
        QCOMPARE(QStringList({type, name, entries.join(' ')}).join(' '), read);
    }

    void loadFailuresGoToTheHost() {
        PropertySet set;
        set.insert("drawmode", "abc");
        QCOMPARE(errorOf([&] { Loaded g(set); }), int(PropertySet::TypeMismatch));
        // Replaces the text under the same key. "abc" is no number and gives a type mismatch;
        // "40000" is one, but exceeds 32767 and overflows.
        set.insert("drawmode", "40000");
        QCOMPARE(errorOf([&] { Loaded g(set); }), int(WtError::Overflow));
        QCOMPARE(errorOf([] { GraphFormData::parse("forecolor = 1"); }),
                 int(PropertySet::TypeMismatch));
    }
};

// Runs on a QCoreApplication without a GUI, so the control is tested here without a window.
QTEST_GUILESS_MAIN(TestGraphProperties)
#include "tst_graphproperties.moc"
