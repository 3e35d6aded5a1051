/*
 * Checks how a window's opacity is set over sway's IPC socket, in two layers. The data-driven
 * slots hand bytes, trees and replies straight to the SwayIpc functions, with no socket between.
 * The request slots run a SwayOpacity against FakeSway, a local server in the test's own event
 * loop, so the fake answers only while the test waits for the finished signal. FakeSway takes its
 * answers from a Script and records the commands that arrive, and the test compares them after
 * finished. Most rows share kTree, in which con 42 is the window to be found.
 */
#include "platform/SwayIpc.h"
#include "platform/SwayOpacity.h"
#include "support/SystemWait.h"

#include <QJsonDocument>
#include <QLocalServer>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <cstring>
#include <limits>

namespace {

// Has to equal the pid written out for con 40 and con 42 in kTree, because the raw string cannot
// refer to this constant. The same goes for kTitle and the name of con 42.
constexpr qint64 kPid = 4242;
const QString kTitle = QStringLiteral("Wiretach2");

// A sway tree: the meter (con 42) floating on workspace 1, beside its own Options dialog, a
// window of another program with the same title, and a tiled terminal.
const QByteArray kTree = R"({"id":1,"type":"root","name":"root","nodes":[
  {"id":3,"type":"output","name":"HEADLESS-1","nodes":[
    {"id":4,"type":"workspace","name":"1","nodes":[
      {"id":7,"type":"con","name":"foot","pid":99,"nodes":[]}],
     "floating_nodes":[
      {"id":40,"type":"floating_con","name":"Options","pid":4242,"nodes":[]},
      {"id":41,"type":"floating_con","name":"Wiretach2","pid":77,"nodes":[]},
      {"id":42,"type":"floating_con","name":"Wiretach2","pid":4242,"nodes":[]}]}]}]})";

// What sway would answer to each message type, or how it would fail.
struct Script {
    QList<QByteArray> trees{kTree}; // one per GET_TREE, the last one repeated
    QByteArray commandReply = R"([{"success":true}])";
    // Wins over rawReply when both are set, since it is tested first. The request still counts in
    // treesAsked.
    bool closeAfterTree = false; // reads GET_TREE, then hangs up without an answer
    QByteArray rawReply;         // answers GET_TREE with these bytes instead
};

// sway's IPC socket in a temporary folder, answering by a script and keeping what it was sent.
class FakeSway : public QObject {
public:
    // The server listens on a full path inside m_dir. Members are built before this body runs, so
    // path() already works here. One newConnection signal may stand for several waiting clients,
    // hence the loop until nextPendingConnection() returns null.
    explicit FakeSway(Script script) : m_script(std::move(script)) {
        QLocalServer::removeServer(path());
        m_server.listen(path());
        connect(&m_server, &QLocalServer::newConnection, this, [this] {
            while (QLocalSocket* s = m_server.nextPendingConnection())
                serve(s);
        });
    }
    QString path() const { return m_dir.filePath("sway-ipc.sock"); }
    // Payloads in order of arrival, over all connections together.
    QList<QByteArray> commands;
    // Counts GET_TREE requests and is also the index into Script::trees. It is not reset between
    // connections, so a second request goes on where the first one stopped.
    int treesAsked = 0;

private:
    void serve(QLocalSocket* s) {
        // The server owns its sockets until it is destroyed itself, so a closed one is deleted
        // here as soon as control is back in the event loop.
        connect(s, &QLocalSocket::disconnected, s, &QObject::deleteLater);
        connect(s, &QLocalSocket::readyRead, this, [this, s] {
            // A reference to this socket's own buffer: a message cut in two by the transport
            // leaves its first part here until the next readyRead completes it.
            QByteArray& in = m_in[s];
            in += s->readAll();
            // The same framing as replies: the parser is shared, the magic is checked in it.
            bool broken = false;
            while (auto m = SwayIpc::takeReply(in, broken)) {
                if (m->type == SwayIpc::GetTree) {
                    // qMin holds the index at the last tree: with two trees, four requests read
                    // entries 0, 1, 1 and 1. An empty list would give index -1, for which value()
                    // returns an empty array.
                    const QByteArray tree =
                        m_script.trees.value(qMin(treesAsked++, int(m_script.trees.size()) - 1));
                    if (m_script.closeAfterTree)
                        return s->disconnectFromServer();
                    // The raw bytes go out without a header, so the client meets them where it
                    // expects the magic of a reply.
                    s->write(m_script.rawReply.isEmpty() ? SwayIpc::message(SwayIpc::GetTree, tree)
                                                         : m_script.rawReply);
                } else if (m->type == SwayIpc::RunCommand) {
                    // Recorded before the answer is written, so a client that has its answer can
                    // rely on the command being in the list.
                    commands << m->payload;
                    s->write(SwayIpc::message(SwayIpc::RunCommand, m_script.commandReply));
                }
            }
        });
    }
    // Declared before m_server and so destroyed after it: the folder stays until the server that
    // listens in it is gone.
    QTemporaryDir m_dir;
    QLocalServer m_server;
    Script m_script;
    QHash<QLocalSocket*, QByteArray> m_in;
};

// Builds the 14 bytes by hand, 6 of magic and two integers of 4 in the machine's byte order. It
// does not use SwayIpc::message(), so the expected bytes do not depend on the code under test.
QByteArray header(quint32 length, quint32 type) {
    QByteArray out("i3-ipc");
    out.append(reinterpret_cast<const char*>(&length), 4);
    out.append(reinterpret_cast<const char*>(&type), 4);
    return out;
}

} // namespace

// QTest::addColumn and QFETCH carry a Script in a QVariant, which needs this declaration. It must
// stand outside the unnamed namespace, at global scope.
Q_DECLARE_METATYPE(Script)

// The window's opacity through sway's IPC: the protocol's pieces, then a whole request against a
// fake sway on a local socket.
class TestSwayOpacity : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void message() {
        // No payload still makes a complete message: length 0, then type 4. The next check has
        // length 4 for the four letters of "exit", and type 0.
        QCOMPARE(SwayIpc::message(SwayIpc::GetTree), header(0, 4));
        QCOMPARE(SwayIpc::message(SwayIpc::RunCommand, "exit"), header(4, 0) + "exit");
    }

    // Replies as they arrive: in pieces, several at once, or bytes that are not sway's.
    void takeReply_data() {
        QTest::addColumn<QList<QByteArray>>("chunks");
        QTest::addColumn<QList<QByteArray>>("payloads");
        QTest::addColumn<bool>("broken");
        const QByteArray one = header(5, 4) + "[1,2]";
        const QByteArray two = header(2, 0) + "[]";
        QList<QByteArray> bytes;
        // Cuts the 19 bytes of the message, 14 of header and 5 of payload, into 19 chunks, so the
        // parser is asked at every possible break.
        for (char c : one)
            bytes << QByteArray(1, c);
        QTest::newRow("whole") << QList<QByteArray>{one} << QList<QByteArray>{"[1,2]"} << false;
        QTest::newRow("byte by byte") << bytes << QList<QByteArray>{"[1,2]"} << false;
        QTest::newRow("two in one read")
            << QList<QByteArray>{one + two} << QList<QByteArray>{"[1,2]", "[]"} << false;
        // The header announces 5 bytes that do not come. That is an unfinished reply, not a broken
        // one, so the parser has to go on waiting.
        QTest::newRow("header only")
            << QList<QByteArray>{one.left(14)} << QList<QByteArray>{} << false;
        QTest::newRow("other protocol")
            << QList<QByteArray>{"HTTP/1.1 200 OK\r\n"} << QList<QByteArray>{} << true;
        // Shorter than a header, but the fourth byte already differs from the magic. It must be
        // refused at once, not after 14 bytes have come in.
        QTest::newRow("wrong magic early")
            << QList<QByteArray>{"i3-x"} << QList<QByteArray>{} << true;
        // Magic and type are valid here, so the length alone must break the stream. Otherwise the
        // reader would wait for about 4 GiB.
        QTest::newRow("absurd length")
            << QList<QByteArray>{header(0xffffffffu, 4)} << QList<QByteArray>{} << true;
    }
    void takeReply() {
        QFETCH(QList<QByteArray>, chunks);
        QFETCH(QList<QByteArray>, payloads);
        QFETCH(bool, broken);
        QByteArray buffer;
        QList<QByteArray> got;
        bool isBroken = false;
        for (const QByteArray& chunk : chunks) {
            buffer += chunk;
            // Each chunk is followed by taking replies until none is complete, as a client does
            // after a read. "Two in one read" needs two turns of this loop for its single chunk.
            while (auto r = SwayIpc::takeReply(buffer, isBroken))
                got << r->payload;
        }
        QCOMPARE(got, payloads);
        QCOMPARE(isBroken, broken);
    }

    void findWindow_data() {
        QTest::addColumn<QByteArray>("tree");
        QTest::addColumn<qint64>("pid");
        QTest::addColumn<QString>("title");
        QTest::addColumn<qint64>("conId"); // -1: none
        // Con 40 has the right pid but another title, con 41 the right title but another pid. Only
        // a match on both leads to 42.
        QTest::newRow("the meter, not its dialog nor another's window")
            << kTree << kPid << kTitle << qint64(42);
        QTest::newRow("its dialog by its title") << kTree << kPid << "Options" << qint64(40);
        QTest::newRow("not shown") << kTree << qint64(5) << kTitle << qint64(-1);
        QTest::newRow("tiled deep inside")
            << QByteArray(R"({"id":1,"nodes":[{"id":2,"nodes":[{"id":3,"nodes":[
                 {"id":9,"name":"Wiretach2","pid":4242}]}]}]})")
            << kPid << kTitle << qint64(9);
        // A window that matches but has no id cannot be named in a command, so it has to count as
        // not found.
        QTest::newRow("no id") << QByteArray(R"({"nodes":[{"name":"Wiretach2","pid":4242}]})")
                               << kPid << kTitle << qint64(-1);
        QTest::newRow("pid as text") << QByteArray(R"({"nodes":[{"id":3,"name":"Wiretach2",
                                            "pid":"4242"}]})")
                                     << kPid << kTitle << qint64(-1);
        // QJsonDocument::fromJson() gives a null document for this cut-off text, and the search
        // has to cope with that as well as with a top-level array.
        QTest::newRow("not JSON") << QByteArray("{\"nodes\":[") << kPid << kTitle << qint64(-1);
        QTest::newRow("an array") << QByteArray("[]") << kPid << kTitle << qint64(-1);
    }
    void findWindow() {
        QFETCH(QByteArray, tree);
        QFETCH(qint64, pid);
        QFETCH(QString, title);
        QFETCH(qint64, conId);
        QCOMPARE(SwayIpc::findWindow(QJsonDocument::fromJson(tree), pid, title).value_or(-1),
                 conId);
    }

    // In a German locale too: the decimal point is sway's, not the user's.
    void opacityCommand_data() {
        QTest::addColumn<double>("opacity");
        QTest::addColumn<QByteArray>("command");
        QTest::newRow("half") << 0.5 << QByteArray("[con_id=42] opacity 0.50");
        QTest::newRow("least") << 0.2 << QByteArray("[con_id=42] opacity 0.20");
        QTest::newRow("opaque") << 1.0 << QByteArray("[con_id=42] opacity 1.00");
        QTest::newRow("above") << 1.7 << QByteArray("[con_id=42] opacity 1.00");
        QTest::newRow("below") << -3.0 << QByteArray("[con_id=42] opacity 0.00");
        // NaN compares false with every number, so limiting to the range 0 to 1 does not settle it
        // by itself. The expected result is a fully opaque window.
        QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN()
                             << QByteArray("[con_id=42] opacity 1.00");
    }
    void opacityCommand() {
        QFETCH(double, opacity);
        QFETCH(QByteArray, command);
        // The default locale belongs to the whole process. It is put back before QCOMPARE, which
        // returns from the slot on failure and would leave German set for the slots that follow.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        const QByteArray got = SwayIpc::opacityCommand(42, opacity);
        QLocale::setDefault(QLocale::c());
        QCOMPARE(got, command);
    }

    void commandSucceeded_data() {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<bool>("success");
        QTest::addColumn<QString>("error");
        QTest::newRow("done") << QByteArray(R"([{"success":true}])") << true << QString();
        QTest::newRow("refused") << QByteArray(R"([{"success":false,"parse_error":true,
                                       "error":"Invalid opacity"}])")
                                 << false << "Invalid opacity";
        // One success is not enough: every entry must have succeeded, and the reason comes from
        // the entry that was refused.
        QTest::newRow("one of two refused")
            << QByteArray(R"([{"success":true},{"success":false,"error":"No matching node"}])")
            << false << "No matching node";
        // No entry reports a failure here, yet an empty list must not pass as success.
        QTest::newRow("empty") << QByteArray("[]") << false << "no answer to the command";
        QTest::newRow("not JSON") << QByteArray("ok") << false << "no answer to the command";
    }
    void commandSucceeded() {
        QFETCH(QByteArray, reply);
        QFETCH(bool, success);
        QFETCH(QString, error);
        QString why;
        QCOMPARE(SwayIpc::commandSucceeded(reply, &why), success);
        QCOMPARE(why, error);
    }

    // A whole request: what reaches sway, and whether it says so once when it cannot.
    void request_data() {
        QTest::addColumn<Script>("script");
        QTest::addColumn<QByteArrayList>("commands");
        QTest::addColumn<bool>("applied");
        QTest::addColumn<QString>("warning"); // the reason in the one warning; empty: none
        const QByteArrayList half{"[con_id=42] opacity 0.50"};
        QTest::newRow("applied") << Script{} << half << true << QString();
        Script late;
        // The first GET_TREE finds no window, the second gets kTree. The row passes only if the
        // tree is asked for again after a miss.
        late.trees = {R"({"id":1,"nodes":[]})", kTree};
        QTest::newRow("mapped after the first look") << late << half << true << QString();
        Script refused;
        refused.commandReply = R"([{"success":false,"error":"Invalid opacity"}])";
        QTest::newRow("refused") << refused << half << false
                                 << "the opacity command failed: Invalid opacity";
        Script absent;
        // The title fits but the pid is 1, not 4242, so no command may go out however often the
        // tree is read.
        absent.trees = {R"({"id":1,"nodes":[{"id":5,"name":"Wiretach2","pid":1}]})"};
        QTest::newRow("never in the tree")
            << absent << QByteArrayList{} << false
            << "its tree has no window \"Wiretach2\" of this program";
        Script hangUp;
        hangUp.closeAfterTree = true;
        QTest::newRow("hangs up") << hangUp << QByteArrayList{} << false << "closed";
        Script stranger;
        stranger.rawReply = "HTTP/1.1 400 Bad Request\r\n\r\n";
        QTest::newRow("not sway") << stranger << QByteArrayList{} << false
                                  << "it does not speak sway's protocol";
    }
    void request() {
        QFETCH(Script, script);
        QFETCH(QByteArrayList, commands);
        QFETCH(bool, applied);
        QFETCH(QString, warning);
        FakeSway sway(script);
        SwayOpacity opacity(sway.path(), 1);
        // The spy has to be in place before setOpacity(), or an early signal would go unrecorded.
        QSignalSpy finished(&opacity, &SwayOpacity::finished);
        // Must be announced before the request starts. QTest also fails the row if the message
        // does not come, so this checks the warning as well as silencing it. The reason is escaped
        // and need only be part of the text.
        if (!warning.isEmpty())
            QTest::ignoreMessage(QtWarningMsg,
                                 QRegularExpression(QRegularExpression::escape(warning)));
        opacity.setOpacity(kPid, kTitle, 0.5);
        // wait() counts only signals sent while it runs, so this also requires that setOpacity()
        // does not finish before it returns.
        QVERIFY2(finished.wait(SystemWait::Ms), SystemWait::ranOut("the request's end"));
        QCOMPARE(finished.first().first().toBool(), applied);
        QCOMPARE(sway.commands, commands);
        // Said once: a second failure stays quiet.
        if (!applied) {
            // The pattern matches any warning with at least one character, so from here on each
            // such warning fails the row.
            QTest::failOnWarning(QRegularExpression("."));
            opacity.setOpacity(kPid, kTitle, 0.5);
            QVERIFY2(finished.wait(SystemWait::Ms), SystemWait::ranOut("the second end"));
            QCOMPARE(finished.last().first().toBool(), false);
        }
    }

    void noSocket() {
        QTemporaryDir dir;
        // The folder exists but nothing listens at that name, so connecting fails. The request
        // must still end, with finished(false) and a warning.
        SwayOpacity opacity(dir.filePath("gone.sock"), 0);
        QSignalSpy finished(&opacity, &SwayOpacity::finished);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("cannot set the window's opacity"));
        opacity.setOpacity(kPid, kTitle, 0.5);
        QVERIFY2(finished.wait(SystemWait::Ms), SystemWait::ranOut("the request's end"));
        QCOMPARE(finished.first().first().toBool(), false);
    }

    // A new opacity while the last is under way: only the new one reaches sway.
    void newerReplacesOlder() {
        FakeSway sway(Script{});
        SwayOpacity opacity(sway.path(), 0);
        QSignalSpy finished(&opacity, &SwayOpacity::finished);
        opacity.setOpacity(kPid, kTitle, 0.3);
        // Control has not been back in the event loop since the first call, so the fake cannot
        // have answered it yet.
        opacity.setOpacity(kPid, kTitle, 0.8);
        QVERIFY2(finished.wait(SystemWait::Ms), SystemWait::ranOut("the request's end"));
        // The whole list is compared, so a command for 0.30 sent ahead of this one would fail the
        // test.
        QCOMPARE(sway.commands, QByteArrayList{"[con_id=42] opacity 0.80"});
    }
};

// Local sockets and signals need an event loop but no display, so a core application is enough.
QTEST_GUILESS_MAIN(TestSwayOpacity)
#include "tst_swayopacity.moc"
