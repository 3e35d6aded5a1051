/*
 * Checks how the program's path is read out of a Run value, and how a stored value is rewritten
 * once the file it names is gone. The first part works on strings alone, the second on the
 * registry key that runKey() opens. Each row there sets or removes the Wiretach2 value, lets a
 * WinRunKeyAutostart act on it, reads the result through a fresh QSettings and then removes the
 * value.
 */
#include "platform/WinRunKeyAutostart.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

// The login start in the current user's Run key, read and written in the registry itself (the
// test prefix's under wine): a value that names a program file that is gone follows the
// program.
class TestWinRunKeyAutostart : public QObject {
    Q_OBJECT

    static QSettings runKey() {
        // QSettings cannot be copied. Returning it by value works because the object is built
        // directly in the caller.
        return QSettings(
            QStringLiteral("HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Run"),
            QSettings::NativeFormat);
    }

private Q_SLOTS:
    void runProgram_data() {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("program");
        QTest::newRow("quoted, with spaces") << "\"C:\\Program Files\\Wiretach 2\\wiretach2.exe\""
                                             << "C:\\Program Files\\Wiretach 2\\wiretach2.exe";
        QTest::newRow("quoted, with an argument") << "\"D:\\w\\wiretach2.exe\" --x"
                                                  << "D:\\w\\wiretach2.exe";
        // Without quotes the path ends at the first space; with them, as in the first row, spaces
        // belong to the path.
        QTest::newRow("bare, with an argument") << "C:\\w\\wiretach2.exe --x"
                                                << "C:\\w\\wiretach2.exe";
        QTest::newRow("an unclosed quote") << "\"C:\\w\\wiretach2.exe"
                                           << "C:\\w\\wiretach2.exe";
        QTest::newRow("empty") << ""
                               << "";
    }
    void runProgram() {
        QFETCH(QString, value);
        QFETCH(QString, program);
        QCOMPARE(WinRunKeyAutostart::runProgram(value), program);
    }

    void followsAMovedProgram_data() {
        QTest::addColumn<QString>("stored"); // %1: a file that exists, %2: one that is gone
        QTest::addColumn<bool>("rewritten");
        QTest::newRow("names a file that is gone") << "\"%2\"" << true;
        QTest::newRow("names another program that exists") << "\"%1\"" << false;
        // A null string stands for a missing value. The test asks isNull(), so an empty string
        // here would store an empty value instead.
        QTest::newRow("no value") << QString() << false;
    }
    void followsAMovedProgram() {
        QFETCH(QString, stored);
        QFETCH(bool, rewritten);
        QTemporaryDir dir;
        const QString other = QDir::toNativeSeparators(dir.filePath("other.exe"));
        QFile f(other);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        // Neither "old place" nor "new place" is created, so the rewrite must not depend on the
        // new program's file being there.
        const QString gone = QDir::toNativeSeparators(dir.filePath("old place/wiretach2.exe"));
        const QString program = dir.filePath("new place/wiretach2.exe");
        const QString value =
            stored.isNull() ? QString() : QString(stored).replace("%1", other).replace("%2", gone);
        {
            // The block ends this QSettings, which writes out pending changes, before the object
            // under test reads the key.
            QSettings run = runKey();
            if (stored.isNull())
                run.remove("Wiretach2");
            else
                run.setValue("Wiretach2", value);
        }
        WinRunKeyAutostart login(program);
        QCOMPARE(login.followMovedProgram(), rewritten);
        QCOMPARE(login.isEnabled(), !stored.isNull());
        const QString after = runKey().value("Wiretach2").toString();
        if (rewritten)
            QCOMPARE(after, "\"" + QDir::toNativeSeparators(program) + "\"");
        else
            QCOMPARE(after, value);
        // A second call must change nothing, even where the value now names the program itself,
        // whose file does not exist either.
        QVERIFY(!login.followMovedProgram());
        runKey().remove("Wiretach2");
    }
};

QTEST_GUILESS_MAIN(TestWinRunKeyAutostart)
#include "tst_winrunkeyautostart.moc"
