#include "app/LocalSocketActivation.h"

#include "app/LockFileInstanceGuard.h"

#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>

namespace {

const QByteArray kRequest = QByteArrayLiteral("activate\n");
// A running copy answers within its event loop; a copy that hangs must not hold up the new one.
constexpr int kTimeoutMs = 2000;

} // namespace

LocalSocketActivation::LocalSocketActivation(QString path, QObject* parent)
    : InstanceActivation(parent), m_path(std::move(path)) {
    connect(&m_server, &QLocalServer::newConnection, this, &LocalSocketActivation::accept);
}

QString LocalSocketActivation::defaultPath() {
    return QFileInfo(LockFileInstanceGuard::defaultPath())
        .dir()
        .filePath(QStringLiteral("wiretach2.socket"));
}

void LocalSocketActivation::listen() {
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    QLocalServer::removeServer(m_path);
    // Without the socket the program still runs; only a second start cannot reach it.
    m_server.listen(m_path);
}

void LocalSocketActivation::accept() {
    while (QLocalSocket* socket = m_server.nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            if (!socket->canReadLine())
                return;
            if (socket->readLine() == kRequest)
                Q_EMIT activationRequested();
            socket->disconnectFromServer();
        });
    }
}

bool LocalSocketActivation::activateRunningCopy() {
    QLocalSocket socket;
    socket.connectToServer(m_path);
    if (!socket.waitForConnected(kTimeoutMs))
        return false;
    socket.write(kRequest);
    const bool sent = socket.waitForBytesWritten(kTimeoutMs);
    socket.disconnectFromServer();
    return sent;
}
