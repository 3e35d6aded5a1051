/*
 * Checks whether the probe reports a full-screen window at a point, using the X server that Qt is
 * connected to. initTestCase() takes the connection and the root window from Qt, and the helpers
 * use both to create windows and write their properties. Each row sets up one window, names it
 * active or names none, flushes, and only then asks the probe. The windows are created but not
 * mapped, so the answer has to come from geometry and hints.
 */
#include "platform/XcbFullScreenProbe.h"

#include <QGuiApplication>
#include <QTest>
#include <xcb/xcb.h>

#include <cstring>

// The probe on a real X server, with the test in the window manager's place: it makes a window
// of the given place, gives it the state and type hints a window manager would, and names it the
// active window on the root.
class TestXcbFullScreenProbe : public QObject {
    Q_OBJECT

    xcb_connection_t* m_c = nullptr;
    xcb_window_t m_root = 0;

    // The 0 makes the server create a name it does not know yet. Waiting for the reply costs a
    // round trip; a failed request gives XCB_ATOM_NONE. xcb hands the reply over to the caller,
    // who must free it.
    xcb_atom_t atom(const char* name) {
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
            m_c, xcb_intern_atom(m_c, 0, uint16_t(std::strlen(name)), name), nullptr);
        const xcb_atom_t a = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        free(reply);
        return a;
    }
    void setAtoms(xcb_window_t w, const char* property, const QStringList& names) {
        QList<xcb_atom_t> atoms;
        for (const QString& n : names)
            atoms << atom(n.toLatin1().constData());
        // With format 32 the length counts atoms, not bytes. An empty list still writes the
        // property, with no elements, which is what the "no state" row uses.
        xcb_change_property(m_c, XCB_PROP_MODE_REPLACE, w, atom(property), XCB_ATOM_ATOM, 32,
                            uint32_t(atoms.size()), atoms.constData());
    }
    void setActive(xcb_window_t w) {
        xcb_change_property(m_c, XCB_PROP_MODE_REPLACE, m_root, atom("_NET_ACTIVE_WINDOW"),
                            XCB_ATOM_WINDOW, 32, 1, &w);
    }
    xcb_window_t window(const QRect& r) {
        const xcb_window_t w = xcb_generate_id(m_c);
        xcb_create_window(m_c, XCB_COPY_FROM_PARENT, w, m_root, int16_t(r.x()), int16_t(r.y()),
                          uint16_t(r.width()), uint16_t(r.height()), 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0, nullptr);
        return w;
    }

private Q_SLOTS:
    void initTestCase() {
        // The interface is null when Qt runs on a platform other than X11, so the test stops here
        // instead of using a null connection.
        const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        QVERIFY(x11 && x11->connection());
        // The connection belongs to Qt, so the test must not disconnect it.
        m_c = x11->connection();
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_c)).data->root;
    }

    void fullScreenAt_data() {
        QTest::addColumn<QRect>("place");
        QTest::addColumn<QStringList>("state");
        QTest::addColumn<QStringList>("type");
        QTest::addColumn<bool>("active");
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<bool>("expected");
        const QRect screen(0, 0, 1024, 768);
        // Full screen comes second on purpose of the check: a probe that read just the first atom
        // would miss it.
        const QStringList full = {"_NET_WM_STATE_ABOVE", "_NET_WM_STATE_FULLSCREEN"};
        const QStringList normal = {"_NET_WM_WINDOW_TYPE_NORMAL"};
        // Inside the screen's 1024 by 768, but left of x = 1024, where the window of the "another
        // screen" row begins.
        const QPoint meter(390, 352);
        QTest::newRow("full screen over the meter")
            << screen << full << normal << true << meter << true;
        QTest::newRow("full screen on another screen")
            << QRect(1024, 0, 1024, 768) << full << normal << true << meter << false;
        QTest::newRow("full screen but not active")
            << screen << full << normal << false << meter << false;
        // Covers the same rectangle as a full-screen window, so size alone must not decide.
        QTest::newRow("maximised")
            << screen << QStringList{"_NET_WM_STATE_MAXIMIZED_VERT", "_NET_WM_STATE_MAXIMIZED_HORZ"}
            << normal << true << meter << false;
        QTest::newRow("no state") << screen << QStringList{} << normal << true << meter << false;
        QTest::newRow("the desktop") << screen << full << QStringList{"_NET_WM_WINDOW_TYPE_DESKTOP"}
                                     << true << meter << false;
    }
    void fullScreenAt() {
        QFETCH(QRect, place);
        QFETCH(QStringList, state);
        QFETCH(QStringList, type);
        QFETCH(bool, active);
        QFETCH(QPoint, point);
        QFETCH(bool, expected);
        const std::unique_ptr<FullScreenProbe> probe = XcbFullScreenProbe::create();
        QVERIFY(probe);
        const xcb_window_t w = window(place);
        setAtoms(w, "_NET_WM_STATE", state);
        setAtoms(w, "_NET_WM_WINDOW_TYPE", type);
        // XCB_WINDOW_NONE leaves the property present with the value 0, unlike the deletion
        // further down, which takes the property away.
        setActive(active ? w : xcb_window_t(XCB_WINDOW_NONE));
        // xcb only queues requests. The last property is written after the last round trip of
        // atom(), so without this it could still lie in the client's buffer when the probe looks.
        xcb_flush(m_c);
        QCOMPARE(probe->fullScreenAt(point), expected);
        xcb_destroy_window(m_c, w);
        // Without a window manager's hint nothing is full screen.
        xcb_delete_property(m_c, m_root, atom("_NET_ACTIVE_WINDOW"));
        QVERIFY(!probe->fullScreenAt(point));
    }
};

// Unlike the guiless variant this starts a GUI application, from which initTestCase() gets the X11
// connection.
QTEST_MAIN(TestXcbFullScreenProbe)
#include "tst_xcbfullscreenprobe.moc"
