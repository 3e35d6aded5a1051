#include "platform/XdgAutostart.h"
#include "support/SystemWait.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// The login start entry on disk, checked by the desktop's own tools: desktop-file-validate
// accepts it and GLib's launcher starts the very program it names.
class TestXdgAutostart : public QObject {
    Q_OBJECT

    static QString run(const QString& program, const QStringList& args) {
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(program, args);
        const QString late = SystemWait::finish(p);
        if (!late.isEmpty())
            return late;
        return p.exitCode() == 0 ? QString() : QString::fromLocal8Bit(p.readAll());
    }
    static void write(const QString& path, const QByteArray& text) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(text);
    }

private Q_SLOTS:
    // Paths a user's home can hold: spaces, quotes, $, backslash, % and a non-ASCII name.
    void entryStartsTheProgram_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("plain") << "wiretach2";
        QTest::newRow("spaces") << "my programs/wiretach 2";
        QTest::newRow("shell characters") << "a\"b`c$d\\e 100%f";
        QTest::newRow("non-ASCII") << "Programme/Zähler";
    }
    void entryStartsTheProgram() {
        QFETCH(QString, name);
        const QString validate = QStandardPaths::findExecutable("desktop-file-validate");
        const QString gio = QStandardPaths::findExecutable("gio");
        if (validate.isEmpty() || gio.isEmpty())
            QSKIP("desktop-file-validate or gio is not installed");
        QTemporaryDir dir;
        // The program: a script that leaves a mark where the test looks.
        const QString program = dir.filePath(name);
        QVERIFY(QDir().mkpath(QFileInfo(program).absolutePath()));
        const QString mark = dir.filePath("started");
        write(program, "#!/bin/sh\ntouch '" + mark.toUtf8() + "'\n");
        QVERIFY(
            QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));

        XdgAutostart login(program, dir.filePath("config/autostart"));
        QVERIFY(!login.isEnabled());
        QString error;
        QVERIFY2(login.setEnabled(true, &error), qPrintable(error));
        QVERIFY(login.isEnabled());
        QCOMPARE(QFileInfo(login.location()).fileName(), QStringLiteral(WT_APP_ID ".desktop"));
        QCOMPARE(run(validate, {login.location()}), QString());
        QCOMPARE(run(gio, {"launch", login.location()}), QString());
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(mark), SystemWait::Ms);

        QVERIFY(login.setEnabled(false, &error));
        QVERIFY(!QFileInfo::exists(login.location()));
        QVERIFY(!login.isEnabled());
        QVERIFY(login.setEnabled(false, &error)); // nothing to remove is no failure
    }

    // Every path that execLine writes comes back from execProgram, and so do entries that
    // others write.
    void execProgramReadsWhatIsWritten_data() {
        QTest::addColumn<QString>("exec");
        QTest::addColumn<QString>("program");
        for (const char* path : {"/usr/bin/wiretach2", "/home/u/my programs/wiretach 2",
                                 "/home/u/a\"b`c$d\\e 100%f", "/opt/Programme/Z\u00e4hler"}) {
            const QString p = QString::fromUtf8(path);
            QTest::newRow(path) << XdgAutostart::execLine(p) << p;
        }
        QTest::newRow("bare, with arguments") << "wiretach2 --flag %U"
                                              << "wiretach2";
        QTest::newRow("env and assignments") << "env A=1 B=2 /opt/w/wiretach2"
                                             << "/opt/w/wiretach2";
        // \s is a space once the string is read, and a space ends an argument unless quoted.
        QTest::newRow("string escape for a space, quoted") << "\"/opt/my\\sdir/w\" -x"
                                                           << "/opt/my dir/w";
        QTest::newRow("string escape for a space, bare") << "/opt/my\\sdir/w"
                                                         << "/opt/my";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("env alone") << "env A=1"
                                   << "";
    }
    void execProgramReadsWhatIsWritten() {
        QFETCH(QString, exec);
        QFETCH(QString, program);
        QCOMPARE(XdgAutostart::execProgram(exec), program);
    }

    // A portable folder moved or renamed: the entry that names the program's old place is
    // pointed at the program's new one, and stays on; every other entry is left as it is.
    void followsAMovedProgram_data() {
        QTest::addColumn<QByteArray>("text"); // %1 stands for an existing file
        QTest::addColumn<bool>("rewritten");
        const QByteArray head = "[Desktop Entry]\nType=Application\nName=Wiretach 2\n";
        QTest::newRow("names a file that is gone") << head + "Exec=\"/gone/old place/w2\"\n"
                                                   << true;
        QTest::newRow("gone, written through env") << head + "Exec=env \"/gone/100%%/w2\"\n"
                                                   << true;
        QTest::newRow("names another program that exists") << head + "Exec=\"%1\"\n" << false;
        QTest::newRow("switched off") << head + "Exec=/gone/w2\nHidden=true\n" << false;
        QTest::newRow("a bare name, found on PATH") << head + "Exec=wiretach2\n" << false;
        QTest::newRow("no Exec") << head << false;
        QTest::newRow("Exec in another group") << head + "[Desktop Action x]\nExec=/gone/w2\n"
                                               << false;
    }
    void followsAMovedProgram() {
        QFETCH(QByteArray, text);
        QFETCH(bool, rewritten);
        QTemporaryDir dir;
        const QString other = dir.filePath("other");
        write(other, "x");
        const QString program = dir.filePath("new place/wiretach2");
        XdgAutostart login(program, dir.filePath("autostart"));
        QVERIFY(QDir().mkpath(dir.filePath("autostart")));
        const QByteArray before = QByteArray(text).replace("%1", other.toUtf8());
        write(login.location(), before);
        const bool wasEnabled = login.isEnabled();
        QCOMPARE(login.followMovedProgram(), rewritten);
        QCOMPARE(login.isEnabled(), wasEnabled);
        QFile f(login.location());
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray after = f.readAll();
        if (rewritten)
            QVERIFY2(after.contains("Exec=" + XdgAutostart::execLine(program).toUtf8() + "\n"),
                     after.constData());
        else
            QCOMPARE(after, before);
        QVERIFY(!login.followMovedProgram()); // once pointed here, nothing more to do
    }

    void noEntryIsNotMade() {
        QTemporaryDir dir;
        XdgAutostart login("/usr/bin/wiretach2", dir.path());
        QVERIFY(!login.followMovedProgram());
        QVERIFY(!QFileInfo::exists(login.location()));
    }

    // What a hand edit or a desktop's settings left on disk is what the box shows.
    void handEdits_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("enabled");
        const QByteArray head = "[Desktop Entry]\nType=Application\nName=Wiretach 2\nExec=x\n";
        QTest::newRow("as written") << head << true;
        QTest::newRow("hidden") << head + "Hidden=true\n" << false;
        QTest::newRow("hidden, spaced") << head + "Hidden = true\n" << false;
        QTest::newRow("switched off in GNOME") << head + "X-GNOME-Autostart-enabled=false\n"
                                               << false;
        QTest::newRow("hidden in another group") << head + "[Desktop Action x]\nHidden=true\n"
                                                 << true;
    }
    void handEdits() {
        QFETCH(QByteArray, text);
        QFETCH(bool, enabled);
        QTemporaryDir dir;
        XdgAutostart login("/usr/bin/wiretach2", dir.path());
        write(login.location(), text);
        QCOMPARE(login.isEnabled(), enabled);
        QVERIFY(QFile::remove(login.location()));
        QVERIFY(!login.isEnabled());
    }

    // A folder that cannot be made (below a regular file, which holds even as root) fails with
    // a reason and leaves nothing behind.
    void unwritableFolderFails() {
        QTemporaryDir dir;
        write(dir.filePath("file"), "x");
        XdgAutostart login("/usr/bin/wiretach2", dir.filePath("file/autostart"));
        QString error;
        QVERIFY(!login.setEnabled(true, &error));
        QVERIFY(!error.isEmpty());
        QVERIFY(!login.isEnabled());
    }

    void lineBreakInThePathCannotBeWritten() {
        QCOMPARE(XdgAutostart::execLine("/opt/a\nb"), QString());
        QTemporaryDir dir;
        XdgAutostart login("/opt/a\nb", dir.path());
        QString error;
        QVERIFY(!login.setEnabled(true, &error));
        QVERIFY(!QFileInfo::exists(login.location()));
    }
};

QTEST_GUILESS_MAIN(TestXdgAutostart)
#include "tst_xdgautostart.moc"
