#include "resources/pictures/art/IconArt.h"

#include <QPainter>
#include <QRadialGradient>

namespace kavora::resources {

namespace {

// The picture is laid out on a 32-unit square, the size windows carry, and scaled from there.
constexpr qreal designSize = 32.0;

struct Disc {
    QPointF centre;
    qreal radius;
};

constexpr Disc outerDisc{{16.0, 16.0}, 16.0};
// The gap and the inner disc have one radius; the inner disc sits 2 units higher, so it covers the
// gap's upper half and leaves a crescent that is widest at the bottom and fades out at mid-height.
constexpr Disc gapDisc{{16.0, 17.0}, 13.0};
constexpr Disc innerDisc{{16.0, 15.0}, 13.0};
constexpr Disc upperDisc{{16.0, 11.0}, 5.0};

void fill(QPainter &painter, const Disc &disc, const QBrush &brush)
{
    painter.setBrush(brush);
    painter.drawEllipse(disc.centre, disc.radius, disc.radius);
}

} // namespace

QImage drawWindowIcon(int size)
{
    QImage image(size, size, QImage::Format_RGB32);
    image.fill(Qt::white);

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.scale(size / designSize, size / designSize);

    // A faint light from the upper left; one brush for ring and inner disc so they read as one body.
    QRadialGradient indigo(QPointF(11.0, 9.0), 24.0);
    indigo.setColorAt(0.0, QColor(0x3a, 0x33, 0x61));
    indigo.setColorAt(0.45, QColor(0x2e, 0x28, 0x4c));
    indigo.setColorAt(1.0, QColor(0x25, 0x20, 0x3e));

    fill(painter, outerDisc, indigo);
    fill(painter, gapDisc, Qt::white);
    fill(painter, innerDisc, indigo);
    fill(painter, upperDisc, Qt::white);
    return image;
}

} // namespace kavora::resources
