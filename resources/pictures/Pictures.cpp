#include "resources/pictures/Pictures.h"

#include "resources/pictures/HandPointers.h"
#include "resources/pictures/IconSizes.h"

#include <QIconEngine>
#include <QPainter>
#include <QResource>
#include <QSysInfo>
#include <QtEndian>

#include <algorithm>

namespace kavora::resources {

namespace {

// Where the icon's pixels at one size are embedded.
QResource windowIconResource(int size)
{
    return QResource(QStringLiteral(":/pictures/windowicon-%1.argb").arg(size));
}

// The icon at one size, drawn at build time and embedded as raw 32-bit ARGB pixels, each stored
// little-endian (see IconTool.cpp): the form X's _NET_WM_ICON takes, so on a little-endian machine
// nothing converts them on the way to the window manager. Null when it is missing.
QPixmap windowIconAt(int size)
{
    const QByteArray pixels = windowIconResource(size).uncompressedData();
    if (pixels.size() != qsizetype(size) * size * 4)
        return {};
    const auto *bytes = reinterpret_cast<const uchar *>(pixels.constData());
    if constexpr (QSysInfo::ByteOrder == QSysInfo::LittleEndian) {
        // The image reads the bytes in place; the pixmap takes its own copy, in the same format.
        return QPixmap::fromImage(QImage(bytes, size, size, size * 4, QImage::Format_ARGB32), Qt::NoFormatConversion);
    }
    QImage image(size, size, QImage::Format_ARGB32);
    qFromLittleEndian<quint32>(bytes, qsizetype(size) * size, image.bits());
    return QPixmap::fromImage(image, Qt::NoFormatConversion);
}

// The window icon as the windows carry it: each size is made from the embedded pixels when a size is
// asked for (the window manager's copy is made once per window) and not kept, so the pictures are
// not held in memory twice.
class EmbeddedIconEngine final : public QIconEngine {
public:
    QPixmap pixmap(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        // The smallest picture at least that large, or the largest; scaled only when no size matches.
        int chosen = windowIconSizes.back();
        for (const int available : windowIconSizes) {
            if (available >= size.width() && available >= size.height()) {
                chosen = available;
                break;
            }
        }
        const QPixmap picture = windowIconAt(chosen);
        if (picture.isNull() || picture.size() == size || size.isEmpty())
            return picture;
        return picture.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }
    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        const int side = std::min({size.width(), size.height(), windowIconSizes.back()});
        return {side, side};
    }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> sizes;
        for (const int available : windowIconSizes)
            sizes << QSize(available, available);
        return sizes;
    }
    QIconEngine *clone() const override { return new EmbeddedIconEngine; }
    QString key() const override { return QStringLiteral("KavoraEmbeddedIcon"); }
};

} // namespace

QCursor handCursor(HandStyle style)
{
    const QPoint hotSpot = handHotSpot();
    return QCursor(QPixmap::fromImage(handImage(style)), hotSpot.x(), hotSpot.y());
}

QIcon windowIcon()
{
    // Every size drawn for itself, so title bars, task bars and HiDPI screens each get a crisp one.
    return QIcon(new EmbeddedIconEngine);
}

QPixmap windowIconPixmap()
{
    return windowIconAt(32);
}

} // namespace kavora::resources
