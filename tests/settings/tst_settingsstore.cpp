/*
 * Checks that settings survive the trip between a settings file and the fields of AppSettings, and
 * that damaged or odd files lead to usable values. A test opens a SettingsStore on a folder of its
 * own below one temporary directory, puts texts there through WriteSetting, the settings table or
 * a hand-written file, and loads them with LoadSettings. Some tests then open a second store on
 * the same folder to see what a later run would read. Written values wait in the store until
 * save(), which SaveWindowGeometry also brings about. Problems with the file are counted through
 * fake message boxes.
 */
#include "settings/AppSettings.h"
#include "settings/LoadSettings.h"
#include "settings/SaveWindowGeometry.h"
#include "settings/SettingText.h"
#include "settings/SettingsStore.h"
#include "settings/SettingsTable.h"
#include "support/FakeMessageBoxes.h"
#include "support/SettingsFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

using namespace SettingsKeys;

// Qt Test runs the private slots in the order they are declared, and a slot ending in _data
// supplies the rows for the slot of the same name. The tests share one temporary directory, so a
// new test needs a folder name that no other test uses.
class TestSettingsStore : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    // Shared by the tests that expect no message. A test that provokes one makes its own
    // FakeMessageBoxes, because deleteSectionKeepsTheAdapter() requires this list to be empty and
    // would trip over a message left by an earlier test.
    FakeMessageBoxes m_boxes;

private Q_SLOTS:
    void emptyStoreGivesEveryDefault() {
        SettingsStore store(m_dir.filePath("empty"), m_boxes);
        AppSettings s;
        // 15360 is the number the table's defaults are computed from, as row.def(15360.0f) further
        // down shows. Loads in this class pass the same number, so the expected defaults agree.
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
        QCOMPARE(s.UseBits, false);
        QCOMPARE(s.TrayRates, 0);
        QCOMPARE(s.Opacity, 100);
        QVERIFY(!s.ClickThrough && !s.HideFullScreen && !s.LockPosition);
        QCOMPARE(s.TrayLabel, true);
        QCOMPARE(s.UsageLimitMB, 0);
        QCOMPARE(s.UsageLimitDay, 1);
        QCOMPARE(s.Automatic, false);
        // ReadSetting hands back text even when it falls back to the given default: the number
        // 2715 becomes "2715" and true becomes "True", the same spelling a stored value has.
        QCOMPARE(store.ReadSetting(App, Settings, "Width", 2715), QStringLiteral("2715"));
        QCOMPARE(store.ReadSetting(App, Settings, "OnTop", true), QStringLiteral("True"));
        QVERIFY(!QFile::exists(store.filePath(App))); // reading creates nothing
    }

    // A stored text and what the field reads, whatever it held before: a text that does not
    // convert, or a value the program cannot use, reads as the options dialog would show it,
    // else as the key's default.
    void conversions_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("text");
        // An int serves for flags too: 1 stands for true and 0 for false.
        QTest::addColumn<int>("expected");
        // A tie goes to the even neighbour: 1234.5 gives 1234, while 1235.5 in the next row gives
        // 1236. Rounding halves upwards would fail this row, cutting the fraction off would fail
        // the next.
        QTest::newRow("half to even down") << "Left"
                                           << "1234.5" << 1234;
        QTest::newRow("half to even up") << "Left"
                                         << "1235.5" << 1236;
        // A place may be negative; a size may not, as the rows for Width and Height show.
        QTest::newRow("negative place") << "Top"
                                        << "-1" << -1;
        QTest::newRow("spaces") << "Top"
                                << " 42 " << 42;
        // The text is a valid floating-point number but does not fit the 32-bit field, so the
        // default 12560 is used instead of a wrapped or clipped value.
        QTest::newRow("place beyond 32 bits") << "Left"
                                              << "1e308" << 12560;
        QTest::newRow("place not a number") << "Top"
                                            << "nan" << 50;
        QTest::newRow("size garbage") << "Width"
                                      << "wide" << 2715;
        QTest::newRow("size zero") << "Width"
                                   << "0" << 2715;
        QTest::newRow("size negative") << "Height"
                                       << "-100" << 4560;
        // The way older Microsoft C runtimes print infinity, so it can stand in a file although it
        // is no usable size.
        QTest::newRow("size infinite") << "Width"
                                       << "1.#INF" << 2715;
        // The largest value of the field's type is accepted: a size has no upper limit of its own.
        QTest::newRow("size huge") << "Width"
                                   << "2147483647" << 2147483647;
        QTest::newRow("speed letters") << "Speed"
                                       << "abc" << 2;
        QTest::newRow("speed empty") << "Speed"
                                     << "" << 2;
        // Values outside the range do not share one fallback: 0 gives 2, while -1 and 2000 below
        // give 3, which is not the default.
        QTest::newRow("speed 0") << "Speed"
                                 << "0" << 2;
        QTest::newRow("speed 5") << "Speed"
                                 << "5" << 5;
        QTest::newRow("speed negative") << "Speed"
                                        << "-1" << 3;
        QTest::newRow("speed 2000") << "Speed"
                                    << "2000" << 3;
        // Both unusable intervals, 0 and 3000000, read as 2 although the default is 1. Replacing
        // this fallback by the default would break these two rows.
        QTest::newRow("refresh 0") << "RefTime"
                                   << "0" << 2;
        QTest::newRow("refresh 3000000") << "RefTime"
                                         << "3000000" << 2;
        QTest::newRow("refresh 5") << "RefTime"
                                   << "5" << 5;
        QTest::newRow("average 33") << "Average"
                                    << "33" << 33;
        QTest::newRow("average 0") << "Average"
                                   << "0" << 25;
        // 3000000000 is above 2147483647 and fails to convert. The next row does fit the field and
        // is still refused, so the range check is needed besides the conversion.
        QTest::newRow("average beyond 32 bits") << "Average"
                                                << "3000000000" << 25;
        QTest::newRow("average 2147483647") << "Average"
                                            << "2147483647" << 25;
        QTest::newRow("colour 0xFFFFFF") << "InColor"
                                         << "16777215" << 16777215;
        // One more than 16777215, the last colour that is accepted. From here on the key's default
        // 65280 is read.
        QTest::newRow("colour above 24 bits") << "InColor"
                                              << "16777216" << 65280;
        QTest::newRow("colour negative") << "InColor"
                                         << "-1" << 65280;
        QTest::newRow("bool False any case") << "OnTop"
                                             << "fALSE" << 0;
        QTest::newRow("bool True any case") << "OnTop"
                                            << "tRuE" << 1;
        QTest::newRow("bool -1") << "OnTop"
                                 << "-1" << 1;
        QTest::newRow("bool 0") << "OnTop"
                                << "0" << 0;
        // An unknown word gives the key's default, not a fixed truth value: OnTop reads as true
        // here, while "always" for ClickThrough below reads as false.
        QTest::newRow("bool other word") << "OnTop"
                                         << "yes" << 1;
        QTest::newRow("bool empty") << "StartMin"
                                    << "" << 0;
        QTest::newRow("tray rates") << "TrayRates"
                                    << "1" << 1;
        QTest::newRow("tray activity") << "TrayRates"
                                       << "0" << 0;
        // Only 0 and 1 are choices; other numbers and words fall back to 0.
        QTest::newRow("tray choice unknown") << "TrayRates"
                                             << "2" << 0;
        QTest::newRow("tray choice negative") << "TrayRates"
                                              << "-1" << 0;
        QTest::newRow("tray choice a word") << "TrayRates"
                                            << "True" << 0;
        QTest::newRow("program history off") << "ProgramHistory"
                                             << "0" << 0;
        // The same text "2" gives 0 for TrayRates but 1 here, since the fallback belongs to the
        // key.
        QTest::newRow("program history unknown") << "ProgramHistory"
                                                 << "2" << 1;
        // The window's opacity: out of range is the nearest end, a text that is no number is
        // fully opaque (a window never vanishes through a broken file).
        QTest::newRow("opacity half") << "Opacity"
                                      << "50" << 50;
        // The lowest value kept as it is; 5, 0 and -40 below are all raised to it.
        QTest::newRow("opacity lowest") << "Opacity"
                                        << "20" << 20;
        QTest::newRow("opacity below") << "Opacity"
                                       << "5" << 20;
        QTest::newRow("opacity zero") << "Opacity"
                                      << "0" << 20;
        QTest::newRow("opacity negative") << "Opacity"
                                          << "-40" << 20;
        QTest::newRow("opacity above") << "Opacity"
                                       << "250" << 100;
        QTest::newRow("opacity a word") << "Opacity"
                                        << "half" << 100;
        // Empty text counts as no number and gives 100, unlike "0", which is a number and gives
        // 20.
        QTest::newRow("opacity empty") << "Opacity"
                                       << "" << 100;
        QTest::newRow("click through") << "ClickThrough"
                                       << "True" << 1;
        QTest::newRow("click through a word") << "ClickThrough"
                                              << "always" << 0;
        QTest::newRow("hide full screen") << "HideFullScreen"
                                          << "1" << 1;
        QTest::newRow("hide full screen a word") << "HideFullScreen"
                                                 << "maybe" << 0;
        QTest::newRow("lock position") << "LockPosition"
                                       << "True" << 1;
        QTest::newRow("lock position false") << "LockPosition"
                                             << "False" << 0;
        // Control characters and a non-ASCII one: the number falls back to 2, and the last check
        // in conversions() makes sure the text itself comes through storage unchanged.
        QTest::newRow("binary") << "Speed" << QString::fromLatin1("\x01\xff\x7f") << 2;
    }
    // Each row is loaded twice, into a fresh struct and into one filled with other values. The
    // second load shows that LoadSettings assigns the field even when the text is unusable,
    // instead of leaving the old value standing.
    void conversions() {
        QFETCH(QString, key);
        QFETCH(QString, text);
        QFETCH(int, expected);
        // The row's tag is the folder name, so tags must be unique and usable as file names.
        SettingsStore store(m_dir.filePath(QTest::currentDataTag()), m_boxes);
        store.WriteSetting(App, Settings, key, text);
        // Finds the field for a key. The maps point into the struct passed in and are therefore
        // built anew on each call. A key in neither map reads StartMin, so a row with a new key
        // needs an entry here first.
        auto field = [&](AppSettings& s) -> int {
            const QMap<QString, qint32*> ints = {
                {"Left", &s.Left},           {"Top", &s.Top},
                {"Width", &s.Width},         {"Height", &s.Height},
                {"Speed", &s.Speed},         {"RefTime", &s.RefTime},
                {"Average", &s.Average},     {"InColor", &s.InColor},
                {"TrayRates", &s.TrayRates}, {"ProgramHistory", &s.ProgramHistory},
                {"Opacity", &s.Opacity}};
            const QMap<QString, bool*> flags = {{"OnTop", &s.OnTop},
                                                {"ClickThrough", &s.ClickThrough},
                                                {"HideFullScreen", &s.HideFullScreen},
                                                {"LockPosition", &s.LockPosition}};
            if (ints.contains(key))
                return *ints[key];
            return flags.contains(key) ? *flags[key] : s.StartMin;
        };
        AppSettings fresh;
        LoadSettings(fresh, store, 15360.0f);
        QCOMPARE(field(fresh), expected);
        AppSettings loaded;
        // 77 is not the expected result of any row, so a field that was skipped shows up.
        loaded.Left = loaded.Top = loaded.Width = loaded.Height = 77;
        loaded.Speed = loaded.RefTime = loaded.Average = loaded.InColor = loaded.TrayRates = 77;
        loaded.ProgramHistory = 77;
        loaded.Opacity = 77;
        // Flags have no third value to mark them, so they start as the opposite of what the row
        // expects.
        loaded.OnTop = loaded.StartMin = !expected;
        loaded.ClickThrough = loaded.HideFullScreen = loaded.LockPosition = !expected;
        LoadSettings(loaded, store, 15360.0f);
        QCOMPARE(field(loaded), expected);
        // The fallback "<absent>" tells a stored empty text from a missing key: the "speed empty"
        // row must give "" here.
        QCOMPARE(store.ReadSetting(App, Settings, key, "<absent>"), text); // left as it was
    }

    // Every row of the table names its own key, and a value written through it reads back as
    // written, so that a setting added to the table is kept by both directions.
    void everySettingRoundTrips() {
        const auto& rows = SettingsTable::rows();
        QSet<QString> names;
        // A row's position must equal the numeric value of its key, so inserting or moving a row
        // means changing the key's order as well.
        for (std::size_t i = 0; i < rows.size(); ++i) {
            QCOMPARE(std::size_t(rows[i].key), i);
            names.insert(rows[i].section + QLatin1Char('/') + rows[i].name);
        }
        // The set drops duplicates, so a smaller size means that two rows share a section and name
        // and would overwrite each other.
        QCOMPARE(std::size_t(names.size()), rows.size());

        // Values that differ from every default, inside every range.
        AppSettings v;
        int n = 0;
        for (const auto& row : rows) {
            ++n;
            // The field is a variant of member pointers to a number, a flag or a text. get_if
            // gives null for the other kinds, which sends each row to its own branch.
            if (auto* number = std::get_if<qint32 AppSettings::*>(&row.field)) {
                const qint32 def = row.def(15360.0f).toInt();
                // Asks for 1, or for 3 where the default is 1, and lets the row's range turn it
                // into a permitted value. With a default of 2 it asks for 1.
                v.*(*number) = row.range(def == 1 ? 3 : 1, def);
                if (v.*(*number) == def) // a choice of 0 and 1 whose default is 1
                    v.*(*number) = row.range(0, def);
                // A value equal to the default would prove nothing, because a setting that was not
                // stored at all would read back the same.
                QVERIFY2(v.*(*number) != def, qPrintable(row.name));
            } else if (auto* flag = std::get_if<bool AppSettings::*>(&row.field)) {
                v.*(*flag) = !row.def(15360.0f).toBool();
            } else {
                // The counter makes each text different, so two text settings stored under each
                // other's names would be noticed.
                v.*std::get<QString AppSettings::*>(row.field) = QStringLiteral("text %1").arg(n);
            }
        }
        SettingsStore store(m_dir.filePath("roundtrip"), m_boxes);
        // Writes one key at a time, so a row that write() does not handle shows up as a mismatch
        // below.
        for (const auto& row : rows)
            SettingsTable::write(store, v, {row.key});
        store.save();

        AppSettings back;
        // A second store on the same folder does the reading, so the values do not come from the
        // object that wrote them.
        LoadSettings(back, SettingsStore(m_dir.filePath("roundtrip"), m_boxes), 15360.0f);
        for (const auto& row : rows) {
            if (auto* number = std::get_if<qint32 AppSettings::*>(&row.field))
                QCOMPARE(back.*(*number), v.*(*number));
            else if (auto* flag = std::get_if<bool AppSettings::*>(&row.field))
                QCOMPARE(back.*(*flag), v.*(*flag));
            else
                QCOMPARE(back.*std::get<QString AppSettings::*>(row.field),
                         v.*std::get<QString AppSettings::*>(row.field));
        }
    }

    void textsRoundTripExactly() {
        SettingsStore store(m_dir.filePath("texts"), m_boxes);
        // Spaces at both ends, separators, comment signs and a quote have a meaning in INI-like
        // files, and the other letters need a lossless encoding. Each must come back exactly.
        const QString odd = QStringLiteral(" Ethernet / \\ = ; # \" Größe – 以太网 ");
        store.WriteSetting(App, Adapter, "InterfaceDescription", odd);
        store.WriteSetting(App, Settings, "Width", SettingText::fromSingle(2715.0f));
        store.WriteSetting(App, Settings, "UseBars", SettingText::fromBool(true));
        // No save() comes before this, so the test also relies on a second store for the same
        // folder seeing what the first was given.
        SettingsStore reopened(m_dir.filePath("texts"), m_boxes);
        QCOMPARE(reopened.ReadSetting(App, Adapter, "InterfaceDescription", QString()), odd);
        // The fallback is 0 and not Width's default 2715, so a lost value could not pass for the
        // stored one.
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
        // Deleting a section that is already gone must be harmless, just as before the first
        // write.
        store.DeleteSection(App, Settings);
        AppSettings s;
        LoadSettings(s, store, 15360.0f);
        QCOMPARE(s.Speed, 2);
        QCOMPARE(s.UseWindowsTotals, false);
        QCOMPARE(s.InterfaceDescription, QStringLiteral("eth0"));
        QVERIFY(m_boxes.shown.isEmpty());
    }

    // A FIFO, a device or a folder where the file should be: opening it could block start-up.
    void notARegularFileIsLeftAlone_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("folder") << "folder";
#ifdef Q_OS_UNIX
        // Opening a FIFO for reading waits until someone opens it for writing, and /dev/zero has
        // no end, so a loader that simply read either would hang the test.
        QTest::newRow("fifo") << "fifo";
        QTest::newRow("link to a device") << "device";
#endif
    }
    void notARegularFileIsLeftAlone() {
        QFETCH(QString, kind);
        // Its own boxes, because one message is expected here.
        FakeMessageBoxes boxes;
        SettingsStore store(m_dir.filePath("odd-" + kind), boxes);
        const QString path = store.filePath(App);
        // The store has created nothing yet, so the parent folder must be made before something
        // odd can be put at the path.
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        if (kind == "folder")
            QVERIFY(QDir().mkpath(path));
#ifdef Q_OS_UNIX
        else if (kind == "fifo")
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        else
            QVERIFY(QFile::link("/dev/zero", path));
#endif
        AppSettings s;
        LoadSettings(s, store, 15360.0f); // returns at once with the defaults
        QCOMPARE(s.Width, 2715);
        QCOMPARE(boxes.shown.size(), 1);
        QVERIFY(boxes.shown.first().text.contains("not a regular file"));
        // Changes live on in memory for this run; the odd file stays what it was.
        store.WriteSetting(App, Settings, "Speed", "5");
        // Neither save() nor DeleteSection may replace the odd file or report it again; the
        // message count at the end is still 1.
        store.save();
        store.DeleteSection(App, Adapter);
        QCOMPARE(store.ReadSetting(App, Settings, "Speed", 2), QStringLiteral("5"));
        const QFileInfo after(path);
        // A folder must still be a folder. For the other kinds, a save that swapped in a regular
        // file would make isFile() true and isSymLink() false, and fail here.
        QVERIFY(kind == "folder" ? after.isDir() : !after.isFile() || after.isSymLink());
        QCOMPARE(boxes.shown.size(), 1);
    }

    // A hand-edited file in another letter case reads as meant, and Restore Defaults clears it.
    void otherLetterCase() {
        SettingsStore store(m_dir.filePath("case"), m_boxes);
        const QString path = store.filePath(App);
        QVERIFY(writeSettingsFile(
            path, "[settings]\nspeed=4\nREFTIME=3\n[ADAPTER]\ninterfacedescription=eth1\n"));
        AppSettings s;
        LoadSettings(s, store, 15360.0f);
        QCOMPARE(s.Speed, 4);
        QCOMPARE(s.RefTime, 3);
        QCOMPARE(s.InterfaceDescription, QStringLiteral("eth1"));
        store.WriteSetting(App, Settings, "Speed", "5"); // the exact spelling wins once written
        LoadSettings(s, store, 15360.0f);
        QCOMPARE(s.Speed, 5);
        // The file's own spellings must go too: if only "Speed" were removed, the older speed=4
        // would show through again, and REFTIME=3 would remain.
        store.DeleteSection(App, Settings);
        LoadSettings(s, store, 15360.0f);
        QCOMPARE(s.Speed, 2);
        QCOMPARE(s.RefTime, 1);
    }

    // Every save replaces the file once: nothing reaches it before save(), all of it after.
    void oneWritePerSave() {
        SettingsStore store(m_dir.filePath("atomic"), m_boxes);
        store.WriteSetting(App, Settings, "Speed", "1");
        // Puts a first version on disk, whose bytes are compared after three further writes.
        store.save();
        const QString path = store.filePath(App);
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray before = f.readAll();
        f.close();
        store.WriteSetting(App, Adapter, "InterfaceDescription", "eth0");
        store.WriteSetting(App, Settings, "Speed", "4");
        store.WriteSetting(App, Settings, "Average", "50");
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), before);
        f.close();
        // The test calls no save() after this, so storing the geometry must also carry along the
        // pending adapter, Speed and Average.
        SaveWindowGeometry(store, QRectF(100, 200, 2715, 4560));
        SettingsStore reopened(m_dir.filePath("atomic"), m_boxes);
        AppSettings s;
        LoadSettings(s, reopened, 15360.0f);
        QCOMPARE(s.Speed, 4);
        QCOMPARE(s.Average, 50);
        QCOMPARE(s.Left, 100);
        QCOMPARE(s.InterfaceDescription, QStringLiteral("eth0"));
    }

    // A file that does not parse is still written; that is no failure to report.
    void unparsableFileIsNoSaveFailure() {
        FakeMessageBoxes boxes;
        SettingsStore store(m_dir.filePath("unparsable"), boxes);
        const QString path = store.filePath(App);
        // The section's closing bracket is missing, which is what makes the file unparsable.
        QVERIFY(writeSettingsFile(path, "[Settings\nSpeed=3\n"));
        AppSettings s;
        LoadSettings(s, store, 15360.0f);
        SaveWindowGeometry(store, QRectF(100, 200, 2715, 4560));
        QVERIFY(boxes.shown.isEmpty());
        SettingsStore reopened(m_dir.filePath("unparsable"), boxes);
        LoadSettings(s, reopened, 15360.0f);
        // The geometry must be readable by a new store in spite of the broken start.
        QCOMPARE(s.Left, 100);
    }

    void unwritableStoreIsReportedOnce() {
        // A folder below a regular file cannot be made, even by root.
        const QString blocker = m_dir.filePath("blocker");
        QFile f(blocker);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        FakeMessageBoxes boxes;
        SettingsStore store(blocker + "/sub", boxes);
        // Two writes, a save and a deletion all meet the same obstacle, yet one message is allowed
        // for them together.
        store.WriteSetting(App, Settings, "Left", "100");
        store.WriteSetting(App, Settings, "Top", "200");
        store.save();
        store.DeleteSection(App, Settings);
        QCOMPARE(boxes.shown.size(), 1);
        // The message must name the file in the platform's own separators; on failure the actual
        // text is printed.
        QVERIFY2(boxes.shown.first().text.contains(QDir::toNativeSeparators(store.filePath(App))),
                 qPrintable(boxes.shown.first().text));
        AppSettings s;
        LoadSettings(s, store, 15360.0f); // the program goes on
        QCOMPARE(s.Width, 2715);
    }
};

// Runs under a QCoreApplication, so no display is needed. The moc output is included below because
// the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestSettingsStore)
#include "tst_settingsstore.moc"
