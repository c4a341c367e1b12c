#include "resources/symbols/Symbols.h"
#include "windows/ImageList.h"

#include <QApplication>
#include <QTest>

using namespace kavora;

// Runs with two device pixels per point (QT_SCALE_FACTOR=2, set by main below).
class ImageListHiDpiTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { QCOMPARE(qApp->devicePixelRatio(), 2.0); }

    void lists_holdTheDoubledPicturesAtTheirSmallSize_data()
    {
        QTest::addColumn<bool>("tattvas");
        QTest::newRow("IMGTattwa") << true;
        QTest::newRow("IMGSubTattwa") << false;
    }
    void lists_holdTheDoubledPicturesAtTheirSmallSize()
    {
        QFETCH(bool, tattvas);
        const ImageList list = tattvas ? ImageList::tattwaSymbols() : ImageList::subTattwaSymbols();
        QCOMPARE(list.count(), tattvas ? 5 : 20);
        for (int position = 1; position <= list.count(); ++position) {
            // Tattva keys are file names; sub-tattva keys drop the ".gif".
            const QString file = resources::symbolFileNames()[tattvas ? position - 1 : 4 + position];
            const QString key = tattvas ? file : file.chopped(4);
            const QPixmap picture = list.image(position);
            QCOMPARE(picture.devicePixelRatio(), 2.0);
            QCOMPARE(picture.deviceIndependentSize(), QSizeF(120, 120));
            QCOMPARE(picture.size(), QSize(240, 240));
            const QImage image = picture.toImage();
            QImage doubled = QImage::fromData(resources::symbolFileAt2x(file), "PNG").convertToFormat(image.format());
            doubled.setDevicePixelRatio(2);
            QCOMPARE(image, doubled);
            QCOMPARE(list.find(key).devicePixelRatio(), 2.0);
        }
    }
};

int main(int argc, char *argv[])
{
    // Set here rather than in the test's environment: Wine hands no QT_ variable on to a Windows program.
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    ImageListHiDpiTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "ImageList_hidpi_test.moc"
