#include "resources/pictures/Pictures.h"

#include "resources/pictures/HandPointers.h"
#include "resources/pictures/IconSizes.h"

#include <QIconEngine>
#include <QPainter>
#include <QResource>

#include <algorithm>

namespace kavora::resources {

namespace {

// The icon at one size, drawn at build time and embedded as raw pixels (see IconTool.cpp), which
// the build compresses. Inflating them costs a fifth of decoding PNGs of the same pictures, and
// measured faster at start-up than mapping them uncompressed. Null when it is missing.
QPixmap windowIconAt(int size)
{
    const QByteArray pixels = QResource(QStringLiteral(":/pictures/windowicon-%1.rgbx").arg(size)).uncompressedData();
    if (pixels.size() != qsizetype(size) * size * 4)
        return {};
    // The image reads the bytes in place; the pixmap takes its own copy.
    const QImage image(reinterpret_cast<const uchar *>(pixels.constData()), size, size, size * 4,
                       QImage::Format_RGBX8888);
    return QPixmap::fromImage(image);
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
