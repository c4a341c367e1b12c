// Draws the window icon at every size and both hand pointers four times enlarged into one PNG.
// Usage: kavora_picture_sheet [FILE]   (default: picture-sheet.png)

#include "resources/pictures/HandPointers.h"
#include "resources/pictures/art/IconArt.h"

#include <QImage>
#include <QPainter>
#include <QString>

#include <cstdio>

using namespace kavora::resources;

int main(int argc, char *argv[])
{
    const QString file = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("picture-sheet.png");
    constexpr int margin = 16;
    constexpr int zoom = 4;

    int width = margin;
    for (const int size : windowIconSizes)
        width += size + margin;
    QImage sheet(width, margin + 256 + margin + 32 * zoom + margin, QImage::Format_RGB32);
    // Mid grey, so the icon's white ground and the pointers' transparency both show.
    sheet.fill(QColor(0x9a, 0xa4, 0xae));

    QPainter painter(&sheet);
    int x = margin;
    for (const int size : windowIconSizes) {
        painter.drawImage(x, margin + 256 - size, drawWindowIcon(size));
        x += size + margin;
    }
    x = margin;
    const int y = margin + 256 + margin;
    painter.drawImage(QRect(x, y, 32 * zoom, 32 * zoom), drawWindowIcon(32));
    x += 32 * zoom + margin;
    for (const HandStyle style : {HandStyle::Shaded, HandStyle::BlackWhite}) {
        painter.drawImage(QRect(x, y, 32 * zoom, 32 * zoom), handImage(style));
        // A red mark above the picture, in the hot spot's column.
        painter.fillRect(QRect(x + handHotSpot().x() * zoom, y - zoom - 2, zoom, zoom), Qt::red);
        x += 32 * zoom + margin;
    }
    painter.end();

    if (!sheet.save(file, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
        return 1;
    }
    return 0;
}
