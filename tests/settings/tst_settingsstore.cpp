#include "settings/AppSettings.h"
#include "settings/LoadSettings.h"
#include "settings/SettingText.h"
#include "settings/SettingsStore.h"
#include "support/FakeMessageBoxes.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace SettingsKeys;

class TestSettingsStore : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    FakeMessageBoxes m_boxes;

private Q_SLOTS:
    void emptyStoreGivesEveryDefault() {
        SettingsStore store(m_dir.filePath("empty"), m_boxes);
        AppSettings s;
        LoadSettings(s, store, 15360.0f);
        QCOMPARE(s.Left, 12560);
        QCOMPARE(s.Top, 50);
        QCOMPARE(s.Width, 2715);
        QCOMPARE(s.Height, 4560);
        QCOMPARE(s.InterfaceDescription, QString());
        QCOMPARE(s.Speed, 2);
        QCOMPARE(s.RefTime, 1);
        QCOMPARE(s.UseBars, false);
        QCOMPARE(s.Average, 25);
        QCOMPARE(s.OnTop, true);
        QCOMPARE(s.StartMin, false);
        QCOMPARE(s.InColor, 65280);
        QCOMPARE(s.OutColor, 65535);
        QCOMPARE(s.GridColor, 8421376);
        QCOMPARE(s.LabelBackColorIn, 16384);
        QCOMPARE(s.LabelBackColorOut, 32896);
        QCOMPARE(s.GraphBackColor, 0);
        for (bool flag :
             {s.ShowGraph, s.ShowGraphIn, s.ShowGraphOut, s.ShowCurrOut, s.ShowMaxOut, s.ShowAvrOut,
              s.ShowTotOut, s.ShowCurrIn, s.ShowMaxIn, s.ShowAvrIn, s.ShowTotIn})
            QVERIFY(flag);
        QCOMPARE(s.UseWindowsTotals, false);
        QCOMPARE(store.ReadSetting(App, Settings, "Width", 2715), QStringLiteral("2715"));
        QCOMPARE(store.ReadSetting(App, Settings, "OnTop", true), QStringLiteral("True"));
        QVERIFY(!QFile::exists(store.filePath(App))); // reading creates nothing
    }

    // A stored text, and what the field reads on the first load and after an earlier value.
    void conversions_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("first"); // -999: unchanged (0 / false)
        QTest::addColumn<int>("later"); // with the field at 77 / true before
        QTest::newRow("half to even down") << "Left"
                                           << "1234.5" << 1234 << 1234;
        QTest::newRow("half to even up") << "Left"
                                         << "1235.5" << 1236 << 1236;
        QTest::newRow("negative") << "Top"
                                  << "-1" << -1 << -1;
        QTest::newRow("spaces") << "Top"
                                << " 42 " << 42 << 42;
        QTest::newRow("letters") << "Speed"
                                 << "abc" << 0 << 77;
        QTest::newRow("empty") << "Speed"
                               << "" << 0 << 77;
        QTest::newRow("out of range") << "Average"
                                      << "3000000000" << 0 << 77;
        QTest::newRow("just in range") << "Average"
                                       << "2147483647" << 2147483647 << 2147483647;
        QTest::newRow("bool False any case") << "OnTop"
                                             << "fALSE" << 0 << 0;
        QTest::newRow("bool True any case") << "OnTop"
                                            << "tRuE" << 1 << 1;
        QTest::newRow("bool -1") << "OnTop"
                                 << "-1" << 1 << 1;
        QTest::newRow("bool 0") << "OnTop"
                                << "0" << 0 << 0;
        QTest::newRow("bool other word") << "OnTop"
                                         << "yes" << 0 << 1;
        QTest::newRow("bool empty") << "StartMin"
                                    << "" << 0 << 1;
    }
    void conversions() {
        QFETCH(QString, key);
        QFETCH(QString, text);
        QFETCH(int, first);
        QFETCH(int, later);
        SettingsStore store(m_dir.filePath(QTest::currentDataTag()), m_boxes);
        store.WriteSetting(App, Settings, key, text);
        auto field = [&](AppSettings& s) -> int {
            if (key == "Left")
                return s.Left;
            if (key == "Top")
                return s.Top;
            if (key == "Speed")
                return s.Speed;
            if (key == "Average")
                return s.Average;
            if (key == "OnTop")
                return s.OnTop;
            return s.StartMin;
        };
        AppSettings fresh;
        LoadSettings(fresh, store, 15360.0f);
        QCOMPARE(field(fresh), first);
        AppSettings loaded;
        loaded.Speed = loaded.Average = 77;
        loaded.OnTop = loaded.StartMin = true;
        LoadSettings(loaded, store, 15360.0f);
        QCOMPARE(field(loaded), later);
        QCOMPARE(loaded.Width, 2715); // the other keys are still read
    }

    void textsRoundTripExactly() {
        SettingsStore store(m_dir.filePath("texts"), m_boxes);
        const QString odd = QStringLiteral(" Ethernet / \\ = ; # \" Größe – 以太网 ");
        store.WriteSetting(App, Adapter, "InterfaceDescription", odd);
        store.WriteSetting(App, Settings, "Width", SettingText::fromSingle(2715.0f));
        store.WriteSetting(App, Settings, "UseBars", SettingText::fromBool(true));
        SettingsStore reopened(m_dir.filePath("texts"), m_boxes);
        QCOMPARE(reopened.ReadSetting(App, Adapter, "InterfaceDescription", QString()), odd);
        QCOMPARE(reopened.ReadSetting(App, Settings, "Width", 0), QStringLiteral("2715"));
        AppSettings s;
        LoadSettings(s, reopened, 15360.0f);
        QCOMPARE(s.InterfaceDescription, odd);
        QCOMPARE(s.UseBars, true);
        // The adapter lives in its own section: the same key under "Settings" is not read.
        store.WriteSetting(App, Settings, "InterfaceDescription", "wrong");
        LoadSettings(s, store, 15360.0f);
        QCOMPARE(s.InterfaceDescription, odd);
    }

    void deleteSectionKeepsTheAdapter() {
        SettingsStore store(m_dir.filePath("restore"), m_boxes);
        store.DeleteSection(App, Settings); // nothing there yet: fine
        store.WriteSetting(App, Adapter, "InterfaceDescription", "eth0");
        store.WriteSetting(App, Settings, "Speed", "5");
        store.WriteSetting(App, Settings, "UseWindowsTotals", "True");
        store.DeleteSection(App, Settings);
        store.DeleteSection(App, Settings);
        AppSettings s;
        LoadSettings(s, store, 15360.0f);
        QCOMPARE(s.Speed, 2);
        QCOMPARE(s.UseWindowsTotals, false);
        QCOMPARE(s.InterfaceDescription, QStringLiteral("eth0"));
        QVERIFY(m_boxes.shown.isEmpty());
    }

    void unwritableStoreIsReportedOnce() {
        // A folder below a regular file cannot be made, even by root.
        const QString blocker = m_dir.filePath("blocker");
        QFile f(blocker);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        FakeMessageBoxes boxes;
        SettingsStore store(blocker + "/sub", boxes);
        store.WriteSetting(App, Settings, "Left", "100");
        store.WriteSetting(App, Settings, "Top", "200");
        store.DeleteSection(App, Settings);
        QCOMPARE(boxes.shown.size(), 1);
        QVERIFY2(boxes.shown.first().text.contains(store.filePath(App)),
                 qPrintable(boxes.shown.first().text));
        AppSettings s;
        LoadSettings(s, store, 15360.0f); // the program goes on
        QCOMPARE(s.Width, 2715);
    }
};

QTEST_GUILESS_MAIN(TestSettingsStore)
#include "tst_settingsstore.moc"
