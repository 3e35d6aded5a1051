/*
 * Carries out one request at a time as a chain of event loop steps. setOpacity() stores the
 * target, start() connects and asks for the tree, read() finds the window and sends the command
 * over the same connection, and end() reports the outcome. A tree without the window leads back to
 * start() after a wait. A new setOpacity() replaces an unfinished request, which then emits no
 * finished() of its own. m_socket is the current connection, and handlers ignore signals from
 * another.
 */
#include "platform/SwayOpacity.h"

#include "platform/SwayIpc.h"

#include <QJsonDocument>

namespace {

// A compositor answers a local request in milliseconds; one that takes this long hangs.
constexpr int kGuardMs = 5000;
constexpr int kFirstRetryMs = 100;

} // namespace

SwayOpacity::SwayOpacity(QString socketPath, int retries, QObject* parent)
    : QObject(parent), m_path(std::move(socketPath)), m_retries(retries) {
    m_retry.setSingleShot(true);
    m_guard.setSingleShot(true);
    m_guard.setInterval(kGuardMs);
    connect(&m_retry, &QTimer::timeout, this, &SwayOpacity::start);
    connect(&m_guard, &QTimer::timeout, this,
            [this] { fail(QStringLiteral("no answer within %1 s").arg(kGuardMs / 1000)); });
}

void SwayOpacity::setOpacity(qint64 pid, const QString& title, double opacity) {
    m_pid = pid;
    m_title = title;
    m_opacity = opacity;
    m_tries = 0;
    start();
}

// Runs for a new request and again for each retry, so it leaves m_tries alone. Each try gets a new
// connection and an empty buffer, since half a reply from the old one would spoil the parsing.
void SwayOpacity::start() {
    m_retry.stop();
    drop();
    m_buffer.clear();
    m_socket = new QLocalSocket(this);
    QLocalSocket* socket = m_socket;
    connect(socket, &QLocalSocket::connected, this,
            [socket] { socket->write(SwayIpc::message(SwayIpc::GetTree)); });
    connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
        if (socket == m_socket)
            read();
    });
    // Queued: a socket that is gone fails inside connectToServer, and the request still ends
    // after setOpacity() has returned.
    connect(
        socket, &QLocalSocket::errorOccurred, this,
        [this, socket] {
            // A queued call can arrive after drop() has let the socket go, so the pointer is
            // compared before it is used.
            if (socket == m_socket)
                fail(socket->errorString());
        },
        Qt::QueuedConnection);
    // A peer that closes can raise an error as well. This direct handler then ends the request
    // first, and the queued error no longer finds its socket in m_socket, so finished() comes
    // once.
    connect(socket, &QLocalSocket::disconnected, this, [this, socket] {
        if (socket == m_socket)
            fail(QStringLiteral("it closed the connection"));
    });
    // One guard spans the connection, the tree and the command of a try; read() does not restart
    // it.
    m_guard.start();
    socket->connectToServer(m_path);
}

void SwayOpacity::read() {
    m_buffer += m_socket->readAll();
    bool broken = false;
    // Several replies may arrive in one read. Each branch that ends the request returns at once:
    // m_socket is then null, or already belongs to a request begun by a receiver of finished().
    while (const auto reply = SwayIpc::takeReply(m_buffer, broken)) {
        if (reply->type == SwayIpc::GetTree) {
            const auto id =
                SwayIpc::findWindow(QJsonDocument::fromJson(reply->payload), m_pid, m_title);
            if (id) {
                m_socket->write(
                    SwayIpc::message(SwayIpc::RunCommand, SwayIpc::opacityCommand(*id, m_opacity)));
            } else if (m_tries < m_retries) {
                // Waiting for the window is no hang, so the guard rests until start() arms it
                // again. The shift uses the count before it is raised: 100 ms first, 3200 ms at
                // the sixth retry. The connection stays open meanwhile, and losing it ends the
                // request.
                m_guard.stop();
                m_retry.start(kFirstRetryMs << m_tries++);
                return;
            } else {
                fail(QStringLiteral("its tree has no window \"%1\" of this program").arg(m_title));
                return;
            }
        } else if (reply->type == SwayIpc::RunCommand) {
            QString error;
            if (SwayIpc::commandSucceeded(reply->payload, &error))
                end(true);
            else
                fail(QStringLiteral("the opacity command failed: %1").arg(error));
            return;
        }
    }
    if (broken)
        fail(QStringLiteral("it does not speak sway's protocol"));
}

// The warning comes once in the object's life, but every failure still emits finished(false).
void SwayOpacity::fail(const QString& why) {
    if (!m_warned)
        qWarning("Wiretach2: sway at %s cannot set the window's opacity: %s", qPrintable(m_path),
                 qPrintable(why));
    m_warned = true;
    end(false);
}

// The signal goes last: a receiver may call setOpacity() at once, and cleaning up after that would
// undo the new request.
void SwayOpacity::end(bool applied) {
    m_guard.stop();
    m_retry.stop();
    drop();
    Q_EMIT finished(applied);
}

void SwayOpacity::drop() {
    if (!m_socket)
        return;
    // Quietly: what the old connection still says belongs to no request.
    m_socket->disconnect(this);
    // Only after the handlers are cut: abort() can emit disconnected(), which would end the
    // request as failed.
    m_socket->abort();
    // Deleted later because drop() can run inside one of this socket's own signals.
    m_socket->deleteLater();
    m_socket = nullptr;
}
