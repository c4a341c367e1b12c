// Build tool: draws the window icon into an icon theme tree, one PNG for each size the window icon carries.
// Usage: kavora_icon_theme_pngs THEME_DIR ICON_NAME
// writes THEME_DIR/<size>x<size>/apps/ICON_NAME.png for each size.

#include "resources/pictures/WindowIcon.h"

#include <QDir>
#include <QPainter>
#include <QString>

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

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s THEME_DIR ICON_NAME\n", argv[0]);
        return 2;
    }
    const QDir themeDir(QString::fromLocal8Bit(argv[1]));
    const QString iconName = QString::fromLocal8Bit(argv[2]);
    for (const int size : kavora::resources::windowIconSizes) {
        const QString appsDir = QStringLiteral("%1x%1/apps").arg(size);
        const QString file = themeDir.filePath(appsDir + QLatin1Char('/') + iconName + QStringLiteral(".png"));
        const QImage icon = onTransparentGround(kavora::resources::drawWindowIcon(size));
        if (!themeDir.mkpath(appsDir) || !icon.save(file, "PNG")) {
            std::fprintf(stderr, "%s: cannot write %s\n", argv[0], qPrintable(file));
            return 1;
        }
    }
    return 0;
}
