/*
 * Turns an icon into the pictures that go over D-Bus and teaches QtDBus to marshal them and the
 * tooltip. Each pair of stream operators writes and reads the fields in one order, which must
 * match the signature on the bus; the tooltip's pair relies on the picture's for its list.
 * registerStatusNotifierTypes() has to run before a value of these types is sent.
 */
#include "platform/StatusNotifierTypes.h"

#include <QDBusMetaType>
#include <QImage>
#include <QtEndian>

SniPixmaps sniPixmaps(const QIcon& icon) {
    // Hosts ask for 16 to 32 pixels, or twice that on a doubled screen, and take the nearest
    // picture: these cover them; more would only cost drawing and the bus on every change.
    static const QList<int> sides = {16, 22, 24, 32, 44, 48, MostPixmapSide};
    QList<QSize> sizes;
    for (const QSize& size : icon.availableSizes())
        if (size.width() == size.height() && sides.contains(size.width()))
            sizes.append(size);
    // Reached by an icon that reports no sizes of its own, and by one that has only others, such
    // as 20 or 128.
    if (sizes.isEmpty())
        for (int side : {16, 22, 24, 32, 48})
            sizes.append(QSize(side, side));
    SniPixmaps out;
    for (const QSize& size : sizes) {
        // The ratio 1.0 keeps a 22 pixel request at 22 on a scaled screen. The icon may still give
        // a smaller picture, so the code below goes by the image's size, not the requested one.
        const QImage image =
            icon.pixmap(size, 1.0).toImage().convertToFormat(QImage::Format_ARGB32);
        if (image.isNull())
            continue;
        SniPixmap p{image.width(), image.height(),
                    QByteArray(image.width() * image.height() * 4, 0)};
        auto* out32 = reinterpret_cast<uchar*>(p.bytes.data());
        const int width = image.width();
        // ARGB32 pixels are native 32-bit numbers: 0xFF102030 has to leave as the bytes FF 10 20
        // 30 on any machine. The output rows follow each other without padding, 4 * width bytes
        // apart.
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
