// The pictures the program carries: the window icon as every window shows it.
#include "resources/pictures/IconSizes.h"
#include "resources/pictures/Pictures.h"
#include "resources/pictures/art/IconArt.h"

#include <QIcon>
#include <QSet>
#include <QTest>

using namespace kavora::resources;

class PicturesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void windowPixmap_is32By32In256Colours()
    {
        // Counts distinct pixel values, alpha included.
        const QImage image = windowIconPixmap().toImage();
        QCOMPARE(image.size(), QSize(32, 32));
        QSet<QRgb> colours;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                colours.insert(image.pixel(x, y));
        }
        QVERIFY2(colours.size() <= 256, qPrintable(QString::number(colours.size())));
    }

    void windowIcon_carriesEverySizeDrawnForItself()
    {
        const QIcon icon = windowIcon();
        // Each size in windowIconSizes must be an exact available size of the icon. The image
        // drawn at device pixel ratio 1.0, with scaling ruled out, must then equal drawWindowIcon
        // at that size.
        for (const int size : windowIconSizes) {
            QVERIFY2(icon.availableSizes().contains(QSize(size, size)), qPrintable(QString::number(size)));
            const QImage shown = icon.pixmap(QSize(size, size), 1.0).toImage().convertToFormat(QImage::Format_RGB32);
            QCOMPARE(shown, drawWindowIcon(size));
        }
    }
};

QTEST_MAIN(PicturesTest)
#include "Pictures_test.moc"
