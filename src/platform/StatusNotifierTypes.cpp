#include "platform/StatusNotifierTypes.h"

#include <QDBusMetaType>
#include <QImage>
#include <QtEndian>

SniPixmaps sniPixmaps(const QIcon& icon) {
    QList<QSize> sizes = icon.availableSizes();
    if (sizes.isEmpty())
        for (int side : {16, 22, 24, 32, 48})
            sizes.append(QSize(side, side));
    SniPixmaps out;
    for (const QSize& size : sizes) {
        // Hosts ask for 16 to 48 pixels, at most twice that on a doubled screen; larger
        // pictures would only cost drawing and the bus on every change.
        if (size.width() > MostPixmapSide || size.height() > MostPixmapSide)
            continue;
        const QImage image =
            icon.pixmap(size, 1.0).toImage().convertToFormat(QImage::Format_ARGB32);
        if (image.isNull())
            continue;
        SniPixmap p{image.width(), image.height(),
                    QByteArray(image.width() * image.height() * 4, 0)};
        auto* out32 = reinterpret_cast<uchar*>(p.bytes.data());
        const int width = image.width();
        for (int y = 0; y < image.height(); ++y, out32 += 4 * width)
            qToBigEndian<quint32>(image.constScanLine(y), width, out32);
        out.append(p);
    }
    return out;
}

QDBusArgument& operator<<(QDBusArgument& arg, const SniPixmap& pixmap) {
    arg.beginStructure();
    arg << pixmap.width << pixmap.height << pixmap.bytes;
    arg.endStructure();
    return arg;
}

const QDBusArgument& operator>>(const QDBusArgument& arg, SniPixmap& pixmap) {
    arg.beginStructure();
    arg >> pixmap.width >> pixmap.height >> pixmap.bytes;
    arg.endStructure();
    return arg;
}

QDBusArgument& operator<<(QDBusArgument& arg, const SniToolTip& tip) {
    arg.beginStructure();
    arg << tip.iconName << tip.pixmaps << tip.title << tip.text;
    arg.endStructure();
    return arg;
}

const QDBusArgument& operator>>(const QDBusArgument& arg, SniToolTip& tip) {
    arg.beginStructure();
    arg >> tip.iconName >> tip.pixmaps >> tip.title >> tip.text;
    arg.endStructure();
    return arg;
}

void registerStatusNotifierTypes() {
    qRegisterMetaType<SniPixmaps>("SniPixmaps");
    qDBusRegisterMetaType<SniPixmap>();
    qDBusRegisterMetaType<SniPixmaps>();
    qDBusRegisterMetaType<SniToolTip>();
}
