#pragma once

#include <QByteArray>
#include <QDBusArgument>
#include <QIcon>
#include <QList>
#include <QMetaType>
#include <QString>

// What org.kde.StatusNotifierItem sends of its pictures and tooltip.

// One picture, (iiay): width, height and ARGB32 pixels in network byte order.
struct SniPixmap {
    int width = 0;
    int height = 0;
    QByteArray bytes;
    bool operator==(const SniPixmap&) const = default;
};
using SniPixmaps = QList<SniPixmap>;

// The pictures of an icon at the sizes it has up to MostPixmapSide (16, 22, 24, 32, 48... for one
// drawn at several), or at the usual tray sizes when it has none of its own.
SniPixmaps sniPixmaps(const QIcon& icon);
inline constexpr int MostPixmapSide = 64;

// The tooltip, (sa(iiay)ss): icon name, pictures, title and text.
struct SniToolTip {
    QString iconName;
    SniPixmaps pixmaps;
    QString title;
    QString text;
};

QDBusArgument& operator<<(QDBusArgument& arg, const SniPixmap& pixmap);
const QDBusArgument& operator>>(const QDBusArgument& arg, SniPixmap& pixmap);
QDBusArgument& operator<<(QDBusArgument& arg, const SniToolTip& tip);
const QDBusArgument& operator>>(const QDBusArgument& arg, SniToolTip& tip);

// Makes the types known to QtDBus; before the item is exported.
void registerStatusNotifierTypes();

Q_DECLARE_METATYPE(SniPixmap)
Q_DECLARE_METATYPE(SniToolTip)
