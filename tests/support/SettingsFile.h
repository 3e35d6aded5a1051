#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>

// A settings file as a user leaves it after editing by hand: these bytes, at this path.
inline bool writeSettingsFile(const QString& path, const QByteArray& text) {
    QFile f(path);
    return QDir().mkpath(QFileInfo(path).path()) && f.open(QIODevice::WriteOnly) &&
           f.write(text) == text.size();
}
