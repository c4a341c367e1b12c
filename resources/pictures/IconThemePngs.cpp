// Build tool: draws the window icon into an icon theme tree, one PNG for each size the window icon carries.
// Usage: kavora_icon_theme_pngs THEME_DIR ICON_NAME
// writes THEME_DIR/<size>x<size>/apps/ICON_NAME.png for each size.

#include "resources/pictures/WindowIcon.h"

#include <QDir>
#include <QString>

#include <cstdio>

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
        if (!themeDir.mkpath(appsDir) || !kavora::resources::drawWindowIcon(size).save(file, "PNG")) {
            std::fprintf(stderr, "%s: cannot write %s\n", argv[0], qPrintable(file));
            return 1;
        }
    }
    return 0;
}
