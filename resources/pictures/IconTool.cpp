// Build tool: draws the window icon as PNGs, one for each size the window icon carries.
// Usage:
//   kavora_icon_tool window DIR                  DIR/windowicon-<size>.argb, on the white ground, for
//                                                the program to embed: raw 32-bit ARGB pixels, each
//                                                stored little-endian, the form a window manager takes
//   kavora_icon_tool theme THEME_DIR ICON_NAME   THEME_DIR/<size>x<size>/apps/ICON_NAME.png, on a
//                                                transparent ground, for the icon theme

#include "resources/pictures/IconArt.h"

#include <QDir>
#include <QPainter>
#include <QSaveFile>
#include <QString>
#include <QtEndian>

#include <algorithm>
#include <cstdio>

namespace {

// The window icon stands on a white ground, which suits a title bar. A theme icon is shown on panels
// and menus of any colour, so what lies outside the icon's outer disc (centre (16, 16), radius 16 on
// its 32-unit design square) becomes transparent. The disc's anti-aliased rim was blended with that
// white by the disc's own coverage; the same disc drawn as a mask gives the coverage back, so the rim
// is un-blended rather than cut, and the icon on white stays the window icon.
QImage onTransparentGround(const QImage &onWhite)
{
    const int size = onWhite.width();
    QImage coverage(size, size, QImage::Format_Alpha8);
    coverage.fill(Qt::transparent);
    {
        QPainter painter(&coverage);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::black);
        painter.scale(size / 32.0, size / 32.0);
        painter.drawEllipse(QPointF(16.0, 16.0), 16.0, 16.0);
    }

    QImage icon(size, size, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const int alpha = qAlpha(coverage.pixel(x, y));
            const QRgb shown = onWhite.pixel(x, y);
            // shown = premultiplied colour + (255 - alpha) * white / 255, per channel.
            const auto unblend = [alpha](int channel) { return std::clamp(channel - (255 - alpha), 0, alpha); };
            icon.setPixel(x, y, qRgba(unblend(qRed(shown)), unblend(qGreen(shown)), unblend(qBlue(shown)), alpha));
        }
    }
    return icon;
}

// The picture's pixels as 32-bit ARGB rows without padding, each pixel little-endian whatever machine
// builds: a cross-build for another byte order reads them right.
bool writeRaw(const QImage &image, const QString &fileName)
{
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    QByteArray bytes(qsizetype(argb.width()) * argb.height() * 4, Qt::Uninitialized);
    auto *out = reinterpret_cast<uchar *>(bytes.data());
    for (int y = 0; y < argb.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x, out += 4)
            qToLittleEndian<quint32>(row[x], out);
    }
    QSaveFile file(fileName);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

} // namespace

int main(int argc, char *argv[])
{
    using kavora::resources::drawWindowIcon;
    using kavora::resources::windowIconSizes;
    const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (!((mode == QLatin1String("window") && argc == 3) || (mode == QLatin1String("theme") && argc == 4))) {
        std::fprintf(stderr, "usage: %s window DIR | %s theme THEME_DIR ICON_NAME\n", argv[0], argv[0]);
        return 2;
    }
    const QDir outDir(QString::fromLocal8Bit(argv[2]));
    for (const int size : windowIconSizes) {
        QString file;
        bool written = false;
        if (mode == QLatin1String("window")) {
            file = outDir.filePath(QStringLiteral("windowicon-%1.argb").arg(size));
            written = outDir.mkpath(QStringLiteral(".")) && writeRaw(drawWindowIcon(size), file);
        } else {
            const QString subDir = QStringLiteral("%1x%1/apps").arg(size);
            file =
                outDir.filePath(subDir + QLatin1Char('/') + QString::fromLocal8Bit(argv[3]) + QStringLiteral(".png"));
            written = outDir.mkpath(subDir) && onTransparentGround(drawWindowIcon(size)).save(file, "PNG");
        }
        if (!written) {
            std::fprintf(stderr, "%s: cannot write %s\n", argv[0], qPrintable(file));
            return 1;
        }
    }
    return 0;
}
