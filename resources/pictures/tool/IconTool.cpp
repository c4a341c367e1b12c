// Build tool: draws the window icon as PNGs, one for each size the window icon carries.
// Usage:
//   kavora_icon_tool window DIR                  DIR/windowicon-<size>.argb, on the white ground, for
//                                                the program to embed: raw 32-bit ARGB pixels, each
//                                                stored little-endian, the form a window manager takes
//   kavora_icon_tool theme THEME_DIR ICON_NAME   THEME_DIR/<size>x<size>/apps/ICON_NAME.png, on a
//                                                transparent ground, for the icon theme
//   kavora_icon_tool ico FILE                    FILE, a Windows icon file with every size on a
//                                                transparent ground, for the program file's icon

#include "resources/pictures/art/IconArt.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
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

void appendLittleEndian(QByteArray &out, quint32 value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.append(char((value >> (8 * i)) & 0xff));
}

// One picture of an icon file: a PNG at 256 pixels, as Windows keeps its largest size; below, a device-
// independent bitmap (bottom-up rows of 32-bit pixels, then the 1-bit mask of the transparent ones),
// which every reader of icons knows.
QByteArray iconImage(const QImage &picture)
{
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    const int size = image.width();
    QByteArray out;
    if (size >= 256) {
        QBuffer buffer(&out);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        return out;
    }
    const int maskRowBytes = ((size + 31) / 32) * 4;
    appendLittleEndian(out, 40, 4); // BITMAPINFOHEADER
    appendLittleEndian(out, quint32(size), 4);
    appendLittleEndian(out, quint32(2 * size), 4); // the pixels and the mask
    appendLittleEndian(out, 1, 2);
    appendLittleEndian(out, 32, 2);
    appendLittleEndian(out, 0, 4); // uncompressed
    appendLittleEndian(out, quint32(size * size * 4 + maskRowBytes * size), 4);
    appendLittleEndian(out, 0, 16); // resolution and palette: none
    for (int y = size - 1; y >= 0; --y) {
        const auto *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < size; ++x)
            appendLittleEndian(out, row[x], 4); // B, G, R, A
    }
    for (int y = size - 1; y >= 0; --y) {
        QByteArray maskRow(maskRowBytes, '\0');
        for (int x = 0; x < size; ++x) {
            if (qAlpha(image.pixel(x, y)) == 0)
                maskRow[x / 8] = char(maskRow[x / 8] | (0x80 >> (x % 8)));
        }
        out += maskRow;
    }
    return out;
}

bool writeIco(const QList<QImage> &pictures, const QString &fileName)
{
    QByteArray directory;
    appendLittleEndian(directory, 0, 2);
    appendLittleEndian(directory, 1, 2); // an icon
    appendLittleEndian(directory, quint32(pictures.size()), 2);
    QByteArray images;
    const int firstImage = 6 + 16 * int(pictures.size());
    for (const QImage &picture : pictures) {
        const QByteArray image = iconImage(picture);
        const int size = picture.width();
        directory.append(char(size >= 256 ? 0 : size)); // 0 stands for 256
        directory.append(char(size >= 256 ? 0 : size));
        appendLittleEndian(directory, 0, 2); // no palette
        appendLittleEndian(directory, 1, 2); // planes
        appendLittleEndian(directory, 32, 2);
        appendLittleEndian(directory, quint32(image.size()), 4);
        appendLittleEndian(directory, quint32(firstImage + images.size()), 4);
        images += image;
    }
    QSaveFile file(fileName);
    return file.open(QIODevice::WriteOnly) && file.write(directory + images) == directory.size() + images.size() &&
           file.commit();
}

} // namespace

int main(int argc, char *argv[])
{
    using kavora::resources::drawWindowIcon;
    using kavora::resources::windowIconSizes;
    const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (!((mode == QLatin1String("window") && argc == 3) || (mode == QLatin1String("theme") && argc == 4) ||
          (mode == QLatin1String("ico") && argc == 3))) {
        std::fprintf(stderr, "usage: %s window DIR | %s theme THEME_DIR ICON_NAME | %s ico FILE\n", argv[0], argv[0],
                     argv[0]);
        return 2;
    }
    if (mode == QLatin1String("ico")) {
        QList<QImage> pictures;
        for (const int size : windowIconSizes)
            pictures.append(onTransparentGround(drawWindowIcon(size)));
        const QString file = QString::fromLocal8Bit(argv[2]);
        if (!QDir().mkpath(QFileInfo(file).absolutePath()) || !writeIco(pictures, file)) {
            std::fprintf(stderr, "%s: cannot write %s\n", argv[0], qPrintable(file));
            return 1;
        }
        return 0;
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
