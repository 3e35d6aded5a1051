/*
 * Tests the tray icon's D-Bus side from both ends in one process. Icons live on the default
 * session connection, while requests leave from a connection named "host" and the fake watcher
 * answers on one named "watcher", so what passes between them goes through the bus. The helpers
 * build a call, send it and run the event loop until the reply is in, and SignalLog collects what
 * the item announces meanwhile. The tests share one bus and its well-known names, so a watcher
 * left running or an object path left taken would change what a later test sees.
 */
#include "monitor/TrayIcons.h"
#include "platform/DBusMenuExporter.h"
#include "platform/DBusMenuTypes.h"
#include "platform/StatusNotifierIcon.h"
#include "platform/StatusNotifierItem.h"
#include "platform/StatusNotifierTypes.h"
#include "platform/SwitchingNotifyIcon.h"
#include "support/SystemWait.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusReply>
#include <QImage>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QtEndian>

// A StatusNotifierWatcher of the test's own on a connection of its own: it records who
// registers, and it can end and start again as a bar that restarts does.
class FakeWatcher : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierWatcher")

public:
    explicit FakeWatcher(const QDBusConnection& bus) : m_bus(bus) {
        // The object stays registered across stop() and start(), which only give up and take the
        // service name: to a client following the name's owner that is a restart. Just scriptable
        // slots are exported, so a slot without Q_SCRIPTABLE could not be called from the bus.
        m_bus.registerObject(QStringLiteral("/StatusNotifierWatcher"), this,
                             QDBusConnection::ExportScriptableSlots);
    }
    // False when another connection already owns the name.
    bool start() { return m_bus.registerService(QStringLiteral("org.kde.StatusNotifierWatcher")); }
    bool stop() { return m_bus.unregisterService(QStringLiteral("org.kde.StatusNotifierWatcher")); }
    // In order of the calls, repeats included, and not cleared by stop(): an item that registers
    // again after a restart shows up as a second, equal entry.
    QStringList registered;

public Q_SLOTS:
    Q_SCRIPTABLE void RegisterStatusNotifierItem(const QString& service) {
        registered.append(service);
    }

private:
    QDBusConnection m_bus;
};

// Records the signals of an object on the bus.
class SignalLog : public QObject {
    Q_OBJECT
public:
    // Whole messages in order of arrival, so that a test can check both the sequence of signals
    // and their arguments.
    QList<QDBusMessage> got;
    QStringList names() const {
        QStringList out;
        for (const QDBusMessage& m : got)
            out.append(m.member());
        return out;
    }
public Q_SLOTS:
    // A slot that takes a QDBusMessage is given the message as it came, whatever its arguments, so
    // this one serves signals of different signatures.
    void record(const QDBusMessage& m) { got.append(m); }
};

// The tray icon's own StatusNotifierItem and its menu on a private session bus, read as a host
// reads them, from another connection. Every call there is asynchronous: the item answers from
// this thread, which a blocking call would hold up.
class TestStatusNotifier : public QObject {
    Q_OBJECT

    QDBusConnection bus() { return QDBusConnection::sessionBus(); }
    // Connecting again under the same name returns the connection already open, so signals
    // subscribed in listen() and replies to ask() arrive on one connection.
    QDBusConnection host() {
        return QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("host"));
    }

    // Sends the call and runs the event loop until the reply arrives, which is also when the item
    // gets to answer. After a timeout or an error the message returned is not a ReplyMessage, so
    // callers check its type or find values missing.
    static QDBusMessage ask(const QDBusConnection& from, const QDBusMessage& call) {
        QDBusPendingCallWatcher pending(from.asyncCall(call, SystemWait::Ms));
        QSignalSpy done(&pending, &QDBusPendingCallWatcher::finished);
        // A call can be finished before the spy exists, for instance when sending failed; waiting
        // then would use up the whole timeout for a signal that has already passed.
        if (!pending.isFinished())
            done.wait(SystemWait::Ms);
        return pending.reply();
    }
    static QDBusMessage call(const QString& service, const QString& path, const QString& interface,
                             const QString& method, const QVariantList& args = {}) {
        QDBusMessage m = QDBusMessage::createMethodCall(service, path, interface, method);
        m.setArguments(args);
        return m;
    }
    // Reads all properties of the item in one GetAll. A failed call gives an empty map, so the
    // comparisons fail on missing values. Structured values such as ToolTip and IconPixmap are
    // still marshalled in the map and need a qdbus_cast of their own.
    QVariantMap itemProperties(const QString& service) {
        const QDBusMessage reply = ask(
            host(), call(service, QStringLiteral("/StatusNotifierItem"),
                         QStringLiteral("org.freedesktop.DBus.Properties"),
                         QStringLiteral("GetAll"), {QStringLiteral("org.kde.StatusNotifierItem")}));
        if (reply.type() != QDBusMessage::ReplyMessage)
            return {};
        return qdbus_cast<QVariantMap>(reply.arguments().value(0));
    }
    // Asks the bus daemon, not the item, so it also works once the item is gone.
    bool hasOwner(const QString& name) {
        const QDBusMessage reply = ask(host(), call(QStringLiteral("org.freedesktop.DBus"),
                                                    QStringLiteral("/org/freedesktop/DBus"),
                                                    QStringLiteral("org.freedesktop.DBus"),
                                                    QStringLiteral("NameHasOwner"), {name}));
        return reply.arguments().value(0).toBool();
    }
    // Subscribes on the same connection that ask() uses; the check that nothing was sent relies on
    // signals and replies sharing it.
    void listen(SignalLog& log, const QString& service, const QString& path,
                const QString& interface, const QStringList& names) {
        for (const QString& name : names)
            QVERIFY(
                host().connect(service, path, interface, name, &log, SLOT(record(QDBusMessage))));
    }

private Q_SLOTS:
    void initTestCase() {
        if (!bus().isConnected())
            QSKIP("no session bus (run the test inside dbus-run-session)");
        // QtDBus can marshal and demarshal the menu and item structures only once their types are
        // registered, so this comes before any icon is made or reply cast.
        registerDBusMenuTypes();
        registerStatusNotifierTypes();
    }

    // The item registers with the watcher when added, again when the watcher starts again, and
    // leaves the bus when deleted.
    void registersAgainWhenTheWatcherRestarts() {
        FakeWatcher watcher(
            QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("watcher")));
        QVERIFY(watcher.start());
        StatusNotifierIcon icon(bus(), 11);
        QTRY_VERIFY_WITH_TIMEOUT(icon.isAvailable(), SystemWait::Ms);
        QVERIFY(watcher.registered.isEmpty()); // nothing shown yet
        icon.Add(TrayIcons::icon(TrayIcons::Idle), QStringLiteral("Wire Tach"));
        QTRY_COMPARE_WITH_TIMEOUT(watcher.registered, QStringList{icon.serviceName()},
                                  SystemWait::Ms);
        QVERIFY(hasOwner(icon.serviceName()));
        QVERIFY(watcher.stop());
        // The icon must have seen the watcher go before it comes back, so that the second
        // registration answers a new start.
        QTRY_VERIFY_WITH_TIMEOUT(!icon.isAvailable(), SystemWait::Ms);
        QVERIFY(watcher.start());
        // The first entry is still in the list, so a renewed registration makes two, and it must
        // carry the same service name as before.
        QTRY_COMPARE_WITH_TIMEOUT(watcher.registered.size(), 2, SystemWait::Ms);
        QCOMPARE(watcher.registered.last(), icon.serviceName());
        icon.Delete();
        QTRY_VERIFY_WITH_TIMEOUT(!hasOwner(icon.serviceName()), SystemWait::Ms);
        // The named connection outlives the watcher object, so the service name has to be given up
        // by hand; otherwise a later test that starts without a watcher would find one.
        watcher.stop();
    }

    // What a host reads: the fixed properties, the pictures at every size of the icon in
    // network byte order, the tooltip and the label; and the signals, one per change only.
    void propertiesReadBackAndChangesAnnounced() {
        StatusNotifierIcon icon(bus(), 12);
        const QIcon idle = TrayIcons::icon(TrayIcons::Idle);
        icon.setLabel(QStringLiteral("↓ 1.23 MB/s ↑ 45.6 KB/s"),
                      QStringLiteral("↓ 88.8 MB/s ↑ 88.8 MB/s"));
        icon.Add(idle, QStringLiteral("In: 1 KB/s  Out: 2 KB/s"));
        const QString service = icon.serviceName();
        // No watcher runs in this test: the item takes its bus name and can be read without one.
        QTRY_VERIFY_WITH_TIMEOUT(hasOwner(service), SystemWait::Ms);
        const QVariantMap p = itemProperties(service);
        QCOMPARE(p.value("Category").toString(), QStringLiteral("ApplicationStatus"));
        QCOMPARE(p.value("Status").toString(), QStringLiteral("Active"));
        QVERIFY(!p.value("Id").toString().isEmpty());
        QCOMPARE(p.value("Title").toString(), QStringLiteral("Wiretach2"));
        QCOMPARE(p.value("ItemIsMenu").toBool(), false);
        QCOMPARE(qdbus_cast<QDBusObjectPath>(p.value("Menu")).path(), QStringLiteral("/MenuBar"));
        QCOMPARE(p.value("XAyatanaLabel").toString(), QStringLiteral("↓ 1.23 MB/s ↑ 45.6 KB/s"));
        QCOMPARE(p.value("XAyatanaLabelGuide").toString(),
                 QStringLiteral("↓ 88.8 MB/s ↑ 88.8 MB/s"));
        const SniToolTip tip = qdbus_cast<SniToolTip>(p.value("ToolTip"));
        QCOMPARE(tip.title, QStringLiteral("In: 1 KB/s  Out: 2 KB/s"));
        const SniPixmaps pixmaps = qdbus_cast<SniPixmaps>(p.value("IconPixmap"));
        QCOMPARE(pixmaps.size(), idle.availableSizes().size());
        for (const SniPixmap& pix : pixmaps) {
            // The ratio of 1.0 keeps a high-DPI screen from scaling the pixel count, and ARGB32 is
            // not premultiplied, so the pixels can be compared one to one with those sent.
            const QImage image = idle.pixmap(QSize(pix.width, pix.height), 1.0)
                                     .toImage()
                                     .convertToFormat(QImage::Format_ARGB32);
            QCOMPARE(pix.bytes.size(), pix.width * pix.height * 4);
            for (const QPoint at : {QPoint(0, 0), QPoint(pix.width / 2, pix.height / 2)}) {
                // Rows are packed at 4 bytes a pixel: in a 16x16 picture the centre (8, 8) lies at
                // (8 * 16 + 8) * 4 = 544 of 1024 bytes.
                const auto* px = reinterpret_cast<const uchar*>(pix.bytes.constData()) +
                                 (at.y() * pix.width + at.x()) * 4;
                // Alpha comes first in the bytes; a picture sent in the order of a little-endian
                // machine would fail here.
                QCOMPARE(qFromBigEndian<quint32>(px), quint32(image.pixel(at)));
            }
        }

        SignalLog log;
        const QString path = QStringLiteral("/StatusNotifierItem");
        listen(log, service, path, QStringLiteral("org.kde.StatusNotifierItem"),
               {"NewIcon", "NewToolTip", "XAyatanaNewLabel"});
        listen(log, service, path, QStringLiteral("org.freedesktop.DBus.Properties"),
               {"PropertiesChanged"});
        // Nothing changed: nothing sent. A round trip to the bus makes sure of it.
        icon.Modify(idle, QStringLiteral("In: 1 KB/s  Out: 2 KB/s"));
        icon.setLabel(QStringLiteral("↓ 1.23 MB/s ↑ 45.6 KB/s"),
                      QStringLiteral("↓ 88.8 MB/s ↑ 88.8 MB/s"));
        // Messages from one sender to one receiver keep their order on D-Bus, so a signal sent by
        // the two calls above would reach the host ahead of this reply.
        itemProperties(service);
        QCOMPARE(log.names(), QStringList());
        icon.setLabel(QStringLiteral("↓ 0 B/s ↑ 0 B/s"), QStringLiteral("↓ 88.8 MB/s ↑ 88.8 MB/s"));
        icon.Modify(TrayIcons::icon(TrayIcons::Both), QStringLiteral("In: 5 KB/s  Out: 2 KB/s"));
        // The new label accounts for two signals, its own and PropertiesChanged; the new picture
        // and the new tip add one each.
        QTRY_COMPARE_WITH_TIMEOUT(log.got.size(), 4, SystemWait::Ms);
        QCOMPARE(log.names(),
                 (QStringList{"XAyatanaNewLabel", "PropertiesChanged", "NewIcon", "NewToolTip"}));
        QCOMPARE(log.got[0].arguments().value(0).toString(), QStringLiteral("↓ 0 B/s ↑ 0 B/s"));
        // The arguments of PropertiesChanged are the interface name, the changed values and the
        // invalidated names, so the map is at 1.
        const QVariantMap changed = qdbus_cast<QVariantMap>(log.got[1].arguments().value(1));
        QCOMPARE(changed.value("XAyatanaLabel").toString(), QStringLiteral("↓ 0 B/s ↑ 0 B/s"));
        QCOMPARE(itemProperties(service).value("XAyatanaLabel").toString(),
                 QStringLiteral("↓ 0 B/s ↑ 0 B/s"));
    }

    // A click on the item and the menu asked for on it reach the program.
    void clicksReachTheProgram() {
        StatusNotifierIcon icon(bus(), 13);
        icon.Add(TrayIcons::icon(TrayIcons::Idle), QStringLiteral("Wire Tach"));
        QSignalSpy triggered(&icon, &NotifyIcon::triggered);
        QSignalSpy context(&icon, &NotifyIcon::contextRequested);
        // Calls a method of the item with a screen position, x 10 and y 20. The counts below are
        // compared as soon as the reply is in, without a retry, so a signal put off to a later
        // pass of the event loop could be missed.
        const auto item = [&](const char* method) {
            return ask(host(), call(icon.serviceName(), QStringLiteral("/StatusNotifierItem"),
                                    QStringLiteral("org.kde.StatusNotifierItem"),
                                    QLatin1String(method), {10, 20}));
        };
        QCOMPARE(item("Activate").type(), QDBusMessage::ReplyMessage);
        QCOMPARE(triggered.size(), 1);
        QCOMPARE(item("SecondaryActivate").type(), QDBusMessage::ReplyMessage);
        QCOMPARE(item("ContextMenu").type(), QDBusMessage::ReplyMessage);
        QCOMPARE(context.size(), 1);
        // Still the one from Activate: SecondaryActivate is answered but triggers nothing, and
        // neither does ContextMenu.
        QCOMPARE(triggered.size(), 1);
    }

    // Qt marks a mnemonic with "&" and the menu protocol with "_". So a doubled "&" becomes a
    // single plain one, a plain "_" has to be doubled, and a lone "&" at the end, with no letter
    // to mark, is dropped.
    void mnemonics_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("label");
        QTest::newRow("plain") << "Exit"
                               << "Exit";
        QTest::newRow("mnemonic") << "&Restore"
                                  << "_Restore";
        QTest::newRow("inside") << "Re&set Totals"
                                << "Re_set Totals";
        QTest::newRow("ampersand") << "Tom && Jerry"
                                   << "Tom & Jerry";
        QTest::newRow("underscore") << "snake_case"
                                    << "snake__case";
        QTest::newRow("last ampersand") << "Odd&"
                                        << "Odd";
    }
    void mnemonics() {
        QFETCH(QString, text);
        QFETCH(QString, label);
        QCOMPARE(DBusMenuExporter::label(text), label);
    }

    // The menu as a host reads it: every item in order with its label, greyed and check mark;
    // a "clicked" event triggers the action; a changed item and a new one are announced.
    void menuExportedAndClicked() {
        QMenu menu;
        QAction* restore = menu.addAction(QStringLiteral("&Restore"));
        menu.addSeparator();
        QAction* totals = menu.addAction(QStringLiteral("Use Windows Session Totals"));
        totals->setCheckable(true);
        totals->setChecked(true);
        QAction* reset = menu.addAction(QStringLiteral("Reset Totals"));
        reset->setEnabled(false);
        StatusNotifierIcon icon(bus(), 14);
        icon.setMenu(&menu);
        icon.Add(TrayIcons::icon(TrayIcons::Idle), QStringLiteral("Wire Tach"));
        const QString service = icon.serviceName();
        const auto menuCall = [&](const char* method, const QVariantList& args) {
            return ask(host(),
                       call(service, QStringLiteral("/MenuBar"),
                            QStringLiteral("com.canonical.dbusmenu"), QLatin1String(method), args));
        };
        const auto layout = [&] {
            // Parent 0 is the root, depth -1 asks for all levels and the empty list for all
            // properties. The reply holds the revision first and the layout second, hence
            // value(1).
            const QDBusMessage reply = menuCall("GetLayout", {0, -1, QStringList()});
            return qdbus_cast<DBusMenuLayoutItem>(reply.arguments().value(1));
        };
        DBusMenuLayoutItem root = layout();
        QCOMPARE(root.id, 0);
        QCOMPARE(root.children.size(), 4);
        // Reads root by reference, so after root is fetched again it looks at the new tree. The
        // index must be below the number of children, which is compared first.
        const auto prop = [&](int i, const char* name) {
            return root.children[i].properties.value(QLatin1String(name));
        };
        QCOMPARE(prop(0, "label").toString(), QStringLiteral("_Restore"));
        QCOMPARE(prop(0, "enabled").toBool(), true);
        QVERIFY(!prop(0, "toggle-type").isValid());
        QCOMPARE(prop(1, "type").toString(), QStringLiteral("separator"));
        QCOMPARE(prop(2, "toggle-type").toString(), QStringLiteral("checkmark"));
        QCOMPARE(prop(2, "toggle-state").toInt(), 1);
        QCOMPARE(prop(3, "label").toString(), QStringLiteral("Reset Totals"));
        QCOMPARE(prop(3, "enabled").toBool(), false);

        QSignalSpy restored(restore, &QAction::triggered);
        // The arguments are the item's id, the event, its data and a timestamp. QDBusVariant and
        // 0u give the last two the D-Bus types variant and uint32; a plain 0 would go out as int32
        // and not match the method's signature.
        QCOMPARE(menuCall("Event", {root.children[0].id, QStringLiteral("clicked"),
                                    QVariant::fromValue(QDBusVariant(0)), 0u})
                     .type(),
                 QDBusMessage::ReplyMessage);
        QTRY_COMPARE_WITH_TIMEOUT(restored.size(), 1, SystemWait::Ms);
        // A greyed item does nothing, as in a menu on the screen.
        QSignalSpy resetDone(reset, &QAction::triggered);
        menuCall("Event", {root.children[3].id, QStringLiteral("clicked"),
                           QVariant::fromValue(QDBusVariant(0)), 0u});
        // One more round trip runs the event loop again, so that a trigger put off by the handler
        // has a chance to show before the count is taken.
        menuCall("AboutToShow", {0});
        QCOMPARE(resetDone.size(), 0);

        SignalLog log;
        listen(log, service, QStringLiteral("/MenuBar"), QStringLiteral("com.canonical.dbusmenu"),
               {"ItemsPropertiesUpdated", "LayoutUpdated"});
        reset->setEnabled(true);
        // The exact list matters: greying or enabling an item must not announce a new layout as
        // well.
        QTRY_COMPARE_WITH_TIMEOUT(log.names(), QStringList{"ItemsPropertiesUpdated"},
                                  SystemWait::Ms);
        const auto updated = qdbus_cast<DBusMenuItemList>(log.got[0].arguments().value(0));
        QCOMPARE(updated.size(), 1);
        // The id is the one from the layout read earlier, so a host can apply the change without
        // reading the menu again.
        QCOMPARE(updated[0].id, root.children[3].id);
        QCOMPARE(updated[0].properties.value("enabled").toBool(), true);
        menu.addAction(QStringLiteral("About Wiretach"));
        QTRY_COMPARE_WITH_TIMEOUT(log.names().size(), 2, SystemWait::Ms);
        QCOMPARE(log.names().last(), QStringLiteral("LayoutUpdated"));
        root = layout();
        QCOMPARE(root.children.size(), 5);
        QCOMPARE(prop(4, "label").toString(), QStringLiteral("About Wiretach"));
    }

    // Without a watcher the icon is Qt's tray; when one starts the program's own item takes the
    // icon over, with its tip, label and menu.
    void switchesToTheItemWhenAWatcherStarts() {
        SwitchingNotifyIcon icon(bus());
        QVERIFY(!icon.usesStatusNotifier());
        QMenu menu;
        menu.addAction(QStringLiteral("Exit"));
        icon.setMenu(&menu);
        // Menu, label, tip and picture are all given before a watcher exists, so the item made
        // later can only have them if the icon kept them.
        icon.setLabel(QStringLiteral("↓ 0 B/s ↑ 0 B/s"), QStringLiteral("↓ 88.8 MB/s ↑ 88.8 MB/s"));
        icon.Add(TrayIcons::icon(TrayIcons::Idle), QStringLiteral("Wire Tach"));
        FakeWatcher watcher(
            QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("watcher")));
        QVERIFY(watcher.start());
        QTRY_COMPARE_WITH_TIMEOUT(watcher.registered.size(), 1, SystemWait::Ms);
        QVERIFY(icon.usesStatusNotifier());
        // The registered string is the item's service name, so it serves as the address for
        // reading the item, as a host would use it.
        const QVariantMap p = itemProperties(watcher.registered[0]);
        QCOMPARE(qdbus_cast<SniToolTip>(p.value("ToolTip")).title, QStringLiteral("Wire Tach"));
        QCOMPARE(p.value("XAyatanaLabel").toString(), QStringLiteral("↓ 0 B/s ↑ 0 B/s"));
        const QDBusMessage reply =
            ask(host(), call(watcher.registered[0], QStringLiteral("/MenuBar"),
                             QStringLiteral("com.canonical.dbusmenu"), QStringLiteral("GetLayout"),
                             {0, -1, QStringList()}));
        const auto root = qdbus_cast<DBusMenuLayoutItem>(reply.arguments().value(1));
        QCOMPARE(root.children.size(), 1);
        watcher.stop();
    }

    // When the item's path on the connection is held by another object, no host could read an
    // item there: the icon stays Qt's and nothing is registered.
    void keepsQtsTrayWhenTheItemsPathIsTaken() {
        FakeWatcher watcher(
            QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("watcher")));
        QVERIFY(watcher.start());
        QObject other;
        // The path is taken on the connection the icon itself uses; object paths belong to a
        // connection, so the same path on another one would not be in the way.
        QVERIFY(bus().registerObject(QStringLiteral("/StatusNotifierItem"), &other));
        {
            // With a watcher running, the choice is made at once.
            SwitchingNotifyIcon icon(bus());
            QVERIFY(!icon.usesStatusNotifier());
        }
        // With the path free and the same watcher running, a new icon must choose the item, which
        // shows that the taken path alone decided the case above.
        bus().unregisterObject(QStringLiteral("/StatusNotifierItem"));
        SwitchingNotifyIcon icon(bus());
        QVERIFY(icon.usesStatusNotifier());
        watcher.stop();
    }
};

// Icons and menus need a full QApplication, so the guiless main does not do here.
QTEST_MAIN(TestStatusNotifier)
#include "tst_statusnotifier.moc"
