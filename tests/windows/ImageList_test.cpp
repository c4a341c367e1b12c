/*
 * Checks the two built-in symbol lists: their keys and order, that the picture at each 1-based
 * position is its built-in GIF decoded at 120 by 120, that a lookup finds only a key spelled
 * exactly, and that find keeps the last of equal keys. Each test takes fresh lists from the static
 * makers, so no state passes between tests.
 */
#include "resources/symbols/Symbols.h"
#include "windows/ImageList.h"

#include <QGuiApplication>
#include <QTest>

using namespace kavora;

class ImageListTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Tattva keys keep the file's ".gif" and sub-tattva keys drop it; each list's order here is
    // the order its positions are checked in.
    void lists_holdTheirKeysInOrder_data()
    {
        QTest::addColumn<bool>("tattvas");
        QTest::addColumn<QStringList>("keys");
        QTest::newRow("IMGTattwa") << true
                                   << QStringList{"akasha.gif", "tejas.gif", "vayu.gif", "apas.gif", "prithivi.gif"};
        QTest::newRow("IMGSubTattwa") << false << QStringList{"tejasinakasha",    "vayuinakasha",     "apasinakasha",
                                                              "prithiviinakasha", "akashaintejas",    "vayuintejas",
                                                              "apasintejas",      "prithiviintejas",  "akashainvayu",
                                                              "tejasinvayu",      "apasinvayu",       "prithiviinvayu",
                                                              "akashainapas",     "tejasinapas",      "vayuinapas",
                                                              "prithiviinapas",   "akashainprithivi", "tejasinprithivi",
                                                              "vayuinprithivi",   "apasinprithivi"};
    }
    void lists_holdTheirKeysInOrder()
    {
        QFETCH(bool, tattvas);
        QFETCH(QStringList, keys);
        const ImageList list = tattvas ? ImageList::tattwaSymbols() : ImageList::subTattwaSymbols();
        QCOMPARE(list.count(), keys.size());
        // Positions run from 1 to count, so position p holds keys[p - 1]; position 2 of the tattva
        // list is "tejas.gif".
        for (int position = 1; position <= list.count(); ++position) {
            const QString key = keys[position - 1];
            const QPixmap picture = list.image(position);
            QCOMPARE(picture.size(), QSize(120, 120));
            // The picture is the built-in file of that key, decoded.
            const QString file = key.endsWith(QLatin1String(".gif")) ? key : key + QStringLiteral(".gif");
            // The decoded GIF is converted to the pixmap's format so that the two compare pixel by
            // pixel.
            QCOMPARE(picture.toImage(),
                     QImage::fromData(resources::symbolFile(file), "GIF").convertToFormat(picture.toImage().format()));
            // Found by its key at this position: the 25 pictures all differ.
            QCOMPARE(list.find(key).toImage(), picture.toImage());
        }
    }

    void lookups_outsideTheList_findNothing_data()
    {
        QTest::addColumn<QString>("key");
        QTest::newRow("other case") << "TejasInAkasha";
        QTest::newRow("tattva key without .gif") << "akasha";
        QTest::newRow("sub-tattva key with .gif") << "tejasinakasha.gif";
        QTest::newRow("empty key") << "";
    }
    // Lookups are exact: another case, a missing or added ".gif" and the empty key all give a null
    // pixmap, and positions 0 and 6 fall outside the tattvas' 1 to 5.
    void lookups_outsideTheList_findNothing()
    {
        QFETCH(QString, key);
        QVERIFY(ImageList::tattwaSymbols().find(key).isNull());
        QVERIFY(ImageList::subTattwaSymbols().find(key).isNull());
        const ImageList tattvas = ImageList::tattwaSymbols();
        QVERIFY(tattvas.image(0).isNull());
        QVERIFY(tattvas.image(6).isNull());
    }

    void find_takesTheLastOfEqualKeys()
    {
        // Every entry is walked; the built-in keys are unique, so that is the one match.
        ImageList list;
        // The same key is added twice with different colours; blue, added second, must be the one
        // found.
        QPixmap red(2, 2), blue(2, 2);
        red.fill(Qt::red);
        blue.fill(Qt::blue);
        list.add(QStringLiteral("k"), red);
        list.add(QStringLiteral("k"), blue);
        QCOMPARE(list.find(QStringLiteral("k")).toImage().pixelColor(0, 0), QColor(Qt::blue));
    }
};

QTEST_MAIN(ImageListTest)
#include "ImageList_test.moc"
