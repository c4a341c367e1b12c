// Build tool: draws the window icon into an icon theme tree, one PNG per size.
// Usage: kavora_icon_theme_pngs THEME_DIR ICON_NAME SIZE...
// writes THEME_DIR/<size>x<size>/apps/ICON_NAME.png for each size.

#include "resources/pictures/WindowIcon.h"

#include <QDir>
#include <QString>

#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s THEME_DIR ICON_NAME SIZE...\n", argv[0]);
        return 2;
    }
    const QDir themeDir(QString::fromLocal8Bit(argv[1]));
    const QString iconName = QString::fromLocal8Bit(argv[2]);
    for (int i = 3; i < argc; ++i) {
        bool ok = false;
        const int size = QString::fromLocal8Bit(argv[i]).toInt(&ok);
        if (!ok || size < 1 || size > 1024) {
            std::fprintf(stderr, "%s: not an icon size: %s\n", argv[0], argv[i]);
            return 2;
        }
        const QString appsDir = QStringLiteral("%1x%1/apps").arg(size);
        const QString file = themeDir.filePath(appsDir + QLatin1Char('/') + iconName + QStringLiteral(".png"));
        if (!themeDir.mkpath(appsDir) || !kavora::resources::drawWindowIcon(size).save(file, "PNG")) {
            std::fprintf(stderr, "%s: cannot write %s\n", argv[0], qPrintable(file));
            return 1;
        }
    }
    return 0;
}
