#include "forms/FullScreenRule.h"

#include <QTest>

// When the meter is seen, for steps "full" and "ended" (what a look at the screen found),
// "show" and "hide" (the user's own, through the tray or a right press): the expected state
// after each step, 1 seen and 0 hidden.
class TestFullScreenRule : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void shown_data() {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("seen");
        QTest::newRow("nothing full screen") << QStringList{"ended", "ended"} << "11";
        QTest::newRow("full screen hides, its end brings it back")
            << QStringList{"full", "full", "ended"} << "001";
        QTest::newRow("the user's show holds through the spell")
            << QStringList{"full", "show", "full", "full"} << "0111";
        QTest::newRow("and the next spell hides again")
            << QStringList{"full", "show", "ended", "full"} << "0110";
        QTest::newRow("a window the user hid stays hidden")
            << QStringList{"hide", "full", "ended"} << "000";
        QTest::newRow("hidden by the user during a spell")
            << QStringList{"full", "show", "hide", "ended"} << "0100";
        QTest::newRow("shown by the user before a spell")
            << QStringList{"hide", "show", "full", "ended"} << "0101";
    }
    void shown() {
        QFETCH(QStringList, steps);
        QFETCH(QString, seen);
        FullScreenRule rule;
        QVERIFY(rule.shown());
        QString got;
        for (const QString& step : steps) {
            if (step == "full" || step == "ended")
                rule.fullScreen(step == "full");
            else
                rule.userShows(step == "show");
            got += rule.shown() ? '1' : '0';
        }
        QCOMPARE(got, seen);
    }
};

QTEST_APPLESS_MAIN(TestFullScreenRule)
#include "tst_fullscreenrule.moc"
