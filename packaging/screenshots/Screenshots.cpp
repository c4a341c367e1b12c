// Build tool: renders the selection window and a tattva's card into the PNG files that the vendor
// publishes as the AppStream screenshots. It runs the real windows on the fake services of the widget
// tests and on Qt's offscreen platform, so it needs no display, no browser and no user files.
// Usage: kavora_screenshots DIR   writes DIR/screenshot-main.png and DIR/screenshot-card.png

#include "tests/support/TestApp.h"
#include "windows/frmDisplay.h"
#include "windows/frmMain.h"

#include <QComboBox>

#include <QApplication>
#include <QDir>

#include <cstdio>

namespace {

bool save(QWidget &window, const QString &file)
{
    if (!window.isVisible()) {
        std::fprintf(stderr, "kavora_screenshots: %s is not on screen\n", qPrintable(window.objectName()));
        return false;
    }
    if (!window.grab().save(file, "PNG")) {
        std::fprintf(stderr, "kavora_screenshots: cannot write %s\n", qPrintable(file));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s DIR\n", argv[0]);
        return 2;
    }
    // The same pictures on every build machine, whatever display or scaling its session has.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_SCALE_FACTOR", "1");
    QApplication application(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion")); // as the program does

    const QDir dir(QString::fromLocal8Bit(argv[1]));
    if (!dir.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "kavora_screenshots: cannot create %s\n", argv[1]);
        return 1;
    }

    kavora::test::TestApp app;
    app.start();
    // Vayu with two of its sub-tattvas marked, for 20 seconds: the previews show the marked symbols.
    constexpr int tattva = 2;
    const std::initializer_list<int> rows{0, 2};
    constexpr int duration = 1;
    kavora::frmMain &main = app.forms.Main();
    main.setTattwaListIndex(tattva);
    for (const int row : rows)
        main.lstSubTattwaElement->setMarked(row, true);
    main.cmbTimeDuration->setCurrentIndex(duration);
    QCoreApplication::processEvents();
    if (!save(main, dir.filePath(QStringLiteral("screenshot-main.png"))))
        return 1;

    kavora::frmDisplay &card = app.proceed(tattva, rows, duration);
    if (!save(card, dir.filePath(QStringLiteral("screenshot-card.png"))))
        return 1;
    return 0;
}
