#include "app/DisplayCheck.h"

#include <QDir>
#include <QFile>

#ifdef Q_OS_UNIX
#include <algorithm>
#include <cstddef>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// True when a server accepts connections on the Unix socket (abstract: a leading '@').
bool accepts(const QByteArray& path) {
    sockaddr_un addr = {};
    addr.sun_family = AF_UNIX;
    const bool abstract = path.startsWith('@');
    // The length as an unsigned size checked against the buffer, so that the bound holds for
    // the compiler's overflow checks too (_FORTIFY_SOURCE).
    const auto size = std::size_t(std::max<qsizetype>(path.size(), 0));
    if (size >= sizeof addr.sun_path)
        return false;
    memcpy(addr.sun_path, path.constData(), size);
    if (abstract)
        addr.sun_path[0] = '\0';
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return true; // cannot tell: let Qt try
    const socklen_t len = socklen_t(offsetof(sockaddr_un, sun_path) + size);
    const bool ok = ::connect(fd, reinterpret_cast<const sockaddr*>(&addr), len) == 0;
    ::close(fd);
    return ok;
}

bool allDigits(QStringView s) {
    return !s.isEmpty() &&
           std::all_of(s.begin(), s.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// The display number of a local display name ("[unix]:N[.S]"), empty for any other name.
// Read by hand: a regular expression would load its engine (half a megabyte) on every start.
QString localDisplayNumber(const QString& display) {
    QStringView rest(display);
    if (rest.startsWith(u"unix"))
        rest = rest.mid(4);
    if (!rest.startsWith(u':'))
        return {};
    rest = rest.mid(1);
    const qsizetype dot = rest.indexOf(u'.');
    const QStringView number = dot < 0 ? rest : rest.left(dot);
    if (!allDigits(number) || (dot >= 0 && !allDigits(rest.mid(dot + 1))))
        return {};
    return number.toString();
}

} // namespace
#endif

QStringList DisplayCheck::platforms(const QStringList& args, const QProcessEnvironment& env) {
    for (qsizetype i = 1; i + 1 < args.size(); ++i)
        if (args[i] == QLatin1String("-platform") || args[i] == QLatin1String("--platform"))
            return {args[i + 1]};
    QString chosen = env.value(QStringLiteral("QT_QPA_PLATFORM"));
    if (chosen.isEmpty()) {
        // Qt prefers Wayland in a Wayland session and falls back on X11.
        chosen = env.value(QStringLiteral("XDG_SESSION_TYPE")) == QLatin1String("wayland")
                     ? QStringLiteral("wayland;xcb")
                     : QStringLiteral("xcb");
    }
    QStringList list;
    for (const QString& p : chosen.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        list << p.section(QLatin1Char(':'), 0, 0).trimmed(); // "xcb:option=..." -> "xcb"
    return list;
}

QString DisplayCheck::x11Problem(const QString& display) {
    if (display.isEmpty())
        return QStringLiteral("no display to show the meter on (DISPLAY is not set)");
#ifdef Q_OS_UNIX
    // ":0", ":0.0", "unix:0": a local server listens on a Unix socket; others go over TCP.
    const QString number = localDisplayNumber(display);
    if (!number.isEmpty()) {
        const QByteArray path = "/tmp/.X11-unix/X" + number.toLatin1();
        if (!accepts("@" + path) && !accepts(path))
            return QStringLiteral("cannot connect to the display %1").arg(display);
    }
#endif
    return {};
}

QString DisplayCheck::waylandProblem(const QProcessEnvironment& env) {
    QString socket = env.value(QStringLiteral("WAYLAND_DISPLAY"), QStringLiteral("wayland-0"));
#ifdef Q_OS_UNIX
    if (!QDir::isAbsolutePath(socket)) {
        const QString runtime = env.value(QStringLiteral("XDG_RUNTIME_DIR"));
        if (runtime.isEmpty())
            return QStringLiteral("no Wayland display (XDG_RUNTIME_DIR is not set)");
        socket = QDir(runtime).filePath(socket);
    }
    if (!accepts(QFile::encodeName(socket)))
        return QStringLiteral("cannot connect to the Wayland display %1").arg(socket);
#endif
    return {};
}

QString DisplayCheck::problem(const QStringList& args, const QProcessEnvironment& env) {
    QString first;
    for (const QString& platform : platforms(args, env)) {
        QString p;
        if (platform == QLatin1String("xcb")) {
            QString display = env.value(QStringLiteral("DISPLAY"));
            for (qsizetype i = 1; i + 1 < args.size(); ++i)
                if (args[i] == QLatin1String("-display"))
                    display = args[i + 1];
            p = x11Problem(display);
        } else if (platform.startsWith(QLatin1String("wayland"))) {
            p = waylandProblem(env);
        }
        if (p.isEmpty())
            return {}; // Qt will find this one
        if (first.isEmpty())
            first = p;
    }
    return first;
}
