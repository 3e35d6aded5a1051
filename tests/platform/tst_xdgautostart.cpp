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
