/*
 * Runs the process reader on small directory trees built in temporary folders, whose path is
 * handed to ProcProcesses in place of /proc. The static parser socketInode() is checked on plain
 * link texts first. describe() then builds one process folder per row and checks which source
 * gives the name, and listing() builds several folders to check process ids, socket inodes and
 * owners together. The helpers link() and write() create the entries, so a folder holds only what
 * its test put there.
 */
#include "apps/ProcProcesses.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <unistd.h>

// The process list read from a /proc of the test's own making: descriptor links, the exe link,
// the command line, and processes that hide their descriptors or end mid-read.
class TestProcProcesses : public QObject {
    Q_OBJECT

    static void link(const QString& target, const QString& path) {
        // The target need not exist: a text such as socket:[1001] is stored as it is and read back
        // from the link, just as from a real descriptor link. A failed check here leaves only this
        // helper; the calling test is marked as failed but goes on.
        QVERIFY(symlink(target.toLocal8Bit().constData(), path.toLocal8Bit().constData()) == 0);
    }
    static void write(const QString& path, const QByteArray& data) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(data);
    }

private Q_SLOTS:
    void socketInode_data() {
        QTest::addColumn<QByteArray>("link");
        QTest::addColumn<uint>("inode");
        QTest::newRow("a socket") << QByteArray("socket:[123456]") << 123456u;
        // 4294967295 is the largest value 32 bits hold. One more must give 0, which stands for
        // "not a socket" in this table.
        QTest::newRow("the largest inode") << QByteArray("socket:[4294967295]") << 4294967295u;
        QTest::newRow("beyond 32 bits") << QByteArray("socket:[4294967296]") << 0u;
        QTest::newRow("far beyond") << QByteArray("socket:[99999999999999999999999]") << 0u;
        QTest::newRow("empty brackets") << QByteArray("socket:[]") << 0u;
        // The digits must run up to the closing bracket: neither this row nor the unclosed one may
        // yield the 12 at its start.
        QTest::newRow("not a number") << QByteArray("socket:[12a]") << 0u;
        QTest::newRow("unclosed") << QByteArray("socket:[12") << 0u;
        QTest::newRow("a pipe") << QByteArray("pipe:[5]") << 0u;
        QTest::newRow("a file") << QByteArray("/dev/null") << 0u;
        QTest::newRow("nothing") << QByteArray() << 0u;
    }
    void socketInode() {
        QFETCH(QByteArray, link);
        QFETCH(uint, inode);
        // The length goes with the pointer, since a link read from the system has no terminating
        // zero.
        QCOMPARE(ProcProcesses::socketInode(link.constData(), std::size_t(link.size())), inode);
    }

    void describe_data() {
        QTest::addColumn<QString>("exe"); // empty: no exe link (another user's process)
        QTest::addColumn<QByteArray>("cmdline");
        QTest::addColumn<QByteArray>("comm");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("commandLine");
        // Arguments in a cmdline file are separated by zero bytes, so the literal needs its length
        // of 10. The expected text joins them with spaces and leaves none at the end.
        QTest::newRow("the exe link")
            << "/usr/bin/curl" << QByteArray("curl\0-s\0x\0", 10) << QByteArray("curl\n") << "curl"
            << "curl -s x";
        // The command line says firefox-bin and the link says firefox: the link decides the name,
        // while the command line is still shown unchanged.
        QTest::newRow("argv[0] renamed: the exe names it")
            << "/usr/lib/firefox/firefox" << QByteArray("/usr/lib/firefox/firefox-bin\0-P\0", 31)
            << QByteArray("firefox\n") << "firefox"
            << "/usr/lib/firefox/firefox-bin -P";
        // Linux appends " (deleted)" to the link's target once the program file is removed, for
        // example by an update; it must not become part of the name.
        QTest::newRow("replaced on disk") << "/usr/bin/wget (deleted)" << QByteArray("wget\0", 5)
                                          << QByteArray("wget\n") << "wget"
                                          << "wget";
        QTest::newRow("no exe link: the command line's first word")
            << "" << QByteArray("/opt/app/bin/app\0--x\0", 21) << QByteArray("app\n") << "app"
            << "/opt/app/bin/app --x";
        // The line feed that ends a comm file is not part of the name.
        QTest::newRow("neither: comm") << "" << QByteArray() << QByteArray("kworker\n") << "kworker"
                                       << "";
        QTest::newRow("nothing at all: ended") << "" << QByteArray() << QByteArray() << ""
                                               << "";
    }
    void describe() {
        QFETCH(QString, exe);
        QFETCH(QByteArray, cmdline);
        QFETCH(QByteArray, comm);
        QFETCH(QString, name);
        QFETCH(QString, commandLine);
        QTemporaryDir root;
        QVERIFY(QDir(root.path()).mkpath(QStringLiteral("77")));
        const QString dir = root.filePath(QStringLiteral("77"));
        // An empty column means that the file is absent, not that it exists and is empty.
        if (!exe.isEmpty())
            link(exe, dir + QStringLiteral("/exe"));
        if (!cmdline.isEmpty())
            write(dir + QStringLiteral("/cmdline"), cmdline);
        if (!comm.isEmpty())
            write(dir + QStringLiteral("/comm"), comm);
        ProcProcesses p(root.path());
        ProcessInfo info;
        // The return value follows the name: false only when none of the three sources gave one.
        QCOMPARE(p.describe(77, info), !name.isEmpty());
        QCOMPARE(info.name, name);
        QCOMPARE(info.commandLine, commandLine);
    }

    void listing() {
        QTemporaryDir root;
        QDir d(root.path());
        QVERIFY(d.mkpath(QStringLiteral("12/fd")));
        QVERIFY(d.mkpath(QStringLiteral("34"))); // its fd folder unreadable: none here
        // Folders whose names are not numbers must stay out of the list of process ids.
        QVERIFY(d.mkpath(QStringLiteral("self")));
        QVERIFY(d.mkpath(QStringLiteral("sys")));
        link(QStringLiteral("socket:[1001]"), root.filePath(QStringLiteral("12/fd/3")));
        link(QStringLiteral("/dev/null"), root.filePath(QStringLiteral("12/fd/4")));
        link(QStringLiteral("socket:[1002]"), root.filePath(QStringLiteral("12/fd/5")));
        link(QStringLiteral("pipe:[9]"), root.filePath(QStringLiteral("12/fd/6")));
        ProcProcesses p(root.path());
        std::vector<int> pids = p.pids();
        // A directory is read in no fixed order, so both lists are sorted before they are
        // compared.
        std::sort(pids.begin(), pids.end());
        QCOMPARE(pids, (std::vector<int>{12, 34}));
        std::vector<std::uint32_t> inodes;
        QVERIFY(p.socketInodes(12, inodes));
        std::sort(inodes.begin(), inodes.end());
        QCOMPARE(inodes, (std::vector<std::uint32_t>{1001, 1002}));
        // The vector still holds 1001 and 1002 from the read before, so this also checks that a
        // failed read empties it. Process 34 is listed all the same.
        QVERIFY(!p.socketInodes(34, inodes));
        QVERIFY(inodes.empty());
        QVERIFY(!p.socketInodes(56, inodes)); // ended
        // The tree has no status file, so the user can only come from the owner of what the test
        // created.
        QCOMPARE(p.uid(12), std::optional<std::uint32_t>(getuid()));
        QCOMPARE(p.uid(56), std::nullopt);
        QCOMPARE(p.ownUid(), std::uint32_t(getuid()));
    }
};

QTEST_GUILESS_MAIN(TestProcProcesses)
#include "tst_procprocesses.moc"
