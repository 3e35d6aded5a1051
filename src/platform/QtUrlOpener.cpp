#include "platform/QtUrlOpener.h"

#include <QDesktopServices>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace {

// The desktop's opener starts in the background and cannot report a missing viewer, so ask
// it first whether any program handles the file's type.
bool viewerKnown(const QString& path) {
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    const QString xdgMime = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
    if (xdgMime.isEmpty())
        return true; // nothing to ask: let the opener try
    const QString type = QMimeDatabase().mimeTypeForFile(path).name();
    QProcess query;
    query.start(xdgMime, {QStringLiteral("query"), QStringLiteral("default"), type});
    if (!query.waitForFinished(3000))
        return true;
    return !query.readAllStandardOutput().trimmed().isEmpty();
#else
    Q_UNUSED(path)
    return true;
#endif
}

} // namespace

bool QtUrlOpener::openFile(const QString& path) {
    if (!viewerKnown(path))
        return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}
