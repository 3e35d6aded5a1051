/*
 * Checks which platform list PlatformChoice::choose() returns for an environment and an argument
 * list. In these rows it offers "xcb;wayland" only when both displays are named and the user has
 * chosen nothing; the other rows expect an empty answer. choose_data() gives the variables as
 * NAME=value strings, which choose() splits before the call.
 */
#include "app/PlatformChoice.h"

#include <QTest>

class TestPlatformChoice : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void choose_data() {
        QTest::addColumn<QStringList>("env");
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QByteArray>("platform");
        const QStringList both{"WAYLAND_DISPLAY=wayland-1", "DISPLAY=:0"};
        QTest::newRow("Wayland with XWayland")
            << both << QStringList{} << QByteArray("xcb;wayland");
        QTest::newRow("Wayland only")
            << QStringList{"WAYLAND_DISPLAY=wayland-1"} << QStringList{} << QByteArray();
        QTest::newRow("X11 only") << QStringList{"DISPLAY=:0"} << QStringList{} << QByteArray();
        // Set but empty must count as no X11 display.
        QTest::newRow("empty DISPLAY") << QStringList{"WAYLAND_DISPLAY=wayland-1", "DISPLAY="}
                                       << QStringList{} << QByteArray();
        // Both displays are there in this row and the next two, so only the user's own choice can
        // empty the answer.
        QTest::newRow("user chose wayland")
            << (both + QStringList{"QT_QPA_PLATFORM=wayland"}) << QStringList{} << QByteArray();
        QTest::newRow("-platform argument")
            << both << QStringList{"-platform", "wayland"} << QByteArray();
        QTest::newRow("--platform argument")
            << both << QStringList{"--platform", "wayland"} << QByteArray();
        QTest::newRow("nothing") << QStringList{} << QStringList{} << QByteArray();
    }
    void choose() {
        QFETCH(QStringList, env);
        QFETCH(QStringList, args);
        QFETCH(QByteArray, platform);
        QProcessEnvironment e(QProcessEnvironment::InheritFromParent);
        e.clear();
        // Splits at the first '=' only, so a value may hold more of them, and "DISPLAY=" becomes
        // an empty value.
        for (const QString& kv : env)
            e.insert(kv.section('=', 0, 0), kv.section('=', 1));
        QCOMPARE(PlatformChoice::choose(e, args), platform);
    }
};

QTEST_GUILESS_MAIN(TestPlatformChoice)
#include "tst_platformchoice.moc"
