#include "app/UnixSocketActivation.h"

#include "app/LockFileInstanceGuard.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

const QByteArray kRequest = QByteArrayLiteral("activate\n");
// A running copy answers within its event loop; a copy that hangs must not hold up the new one.
constexpr int kTimeoutSeconds = 2;
// Callers that say nothing hold a slot each until newer ones need it; a line longer than this is
// no request.
constexpr size_t kMaxCallers = 8;
constexpr qsizetype kMaxLine = 64;

bool addressOf(const QString& path, sockaddr_un& address) {
    const QByteArray native = QFile::encodeName(path);
    std::memset(&address, 0, sizeof address);
    if (native.isEmpty() || size_t(native.size()) >= sizeof address.sun_path)
        return false;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, native.constData(), size_t(native.size()));
    return true;
}

} // namespace

UnixSocketActivation::UnixSocketActivation(QString path, QObject* parent)
    : InstanceActivation(parent), m_path(std::move(path)) {}

UnixSocketActivation::~UnixSocketActivation() {
    for (const Caller& c : m_callers) {
        delete c.notifier;
        ::close(c.fd);
    }
    if (m_listener >= 0) {
        delete m_notifier;
        ::close(m_listener);
        ::unlink(QFile::encodeName(m_path).constData());
    }
}

QString UnixSocketActivation::defaultPath() {
    return QFileInfo(LockFileInstanceGuard::defaultPath())
        .dir()
        .filePath(QStringLiteral("wiretach2.socket"));
}

void UnixSocketActivation::listen() {
    sockaddr_un address;
    // Without the socket the program still runs; only a second start cannot reach it.
    if (m_listener >= 0 || !addressOf(m_path, address))
        return;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return;
    ::unlink(address.sun_path);
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        ::chmod(address.sun_path, S_IRUSR | S_IWUSR) != 0 || ::listen(fd, int(kMaxCallers)) != 0) {
        ::close(fd);
        return;
    }
    m_listener = fd;
    m_notifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &UnixSocketActivation::accept);
}

void UnixSocketActivation::accept() {
    for (;;) {
        const int fd = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (fd < 0) {
            if (errno == EINTR)
                continue;
            return; // none left (or a transient error: the next caller wakes the notifier)
        }
        // A second start writes its line as soon as it connects: callers that stay silent are
        // the oldest, and the oldest gives way, so that they cannot keep a second start out.
        if (m_callers.size() >= kMaxCallers)
            hangUp(m_callers.begin());
        auto* notifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
        connect(notifier, &QSocketNotifier::activated, this, [this, fd] { read(fd); });
        m_callers.push_back({fd, notifier, {}});
        read(fd); // the request may have come with the connection
    }
}

void UnixSocketActivation::read(int fd) {
    const auto caller = std::find_if(m_callers.begin(), m_callers.end(),
                                     [fd](const Caller& c) { return c.fd == fd; });
    if (caller == m_callers.end())
        return;
    char buffer[kMaxLine];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            return; // the rest of the line is still to come
        if (n <= 0)
            break; // hung up, or failed
        caller->line.append(buffer, n);
        if (caller->line.contains('\n') || caller->line.size() > kMaxLine)
            break;
    }
    const qsizetype end = caller->line.indexOf('\n');
    const bool request = end >= 0 && caller->line.left(end + 1) == kRequest;
    hangUp(caller);
    if (request)
        Q_EMIT activationRequested();
}

void UnixSocketActivation::hangUp(std::vector<Caller>::iterator caller) {
    // Its notifier may be the one whose signal is running.
    caller->notifier->setEnabled(false);
    caller->notifier->deleteLater();
    ::close(caller->fd);
    m_callers.erase(caller);
}

bool UnixSocketActivation::activateRunningCopy() {
    sockaddr_un address;
    if (!addressOf(m_path, address))
        return false;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    // Bounds both a connect to a full queue and the write.
    const timeval timeout{kTimeoutSeconds, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
    bool sent = false;
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0)
        sent = ::send(fd, kRequest.constData(), size_t(kRequest.size()), MSG_NOSIGNAL) ==
               ssize_t(kRequest.size());
    ::close(fd);
    return sent;
}
