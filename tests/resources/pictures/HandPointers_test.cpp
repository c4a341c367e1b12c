/*
 * Checks the hand pointer pictures and cursor, once for each HandStyle through addStyleRows. The
 * helpers read a picture from handImage row by row as opaque runs, which lets the tests check its
 * shape: nothing above the hot spot, one narrow upright finger, then a hand at least three fingers
 * wide. Other tests require a black outline around a mostly white fill, exactly the listed colours
 * for each style, and the same outline and silhouette in both styles.
 */
#include "resources/pictures/HandPointers.h"
#include "resources/pictures/Pictures.h"

#include <QBitmap>
#include <QSet>
#include <QTest>

using namespace kavora::resources;

namespace {

// qRgb sets alpha to 255, so comparing pixel() with these colours also requires the pixel to be
// fully opaque.
const QRgb black = qRgb(0x00, 0x00, 0x00);
const QRgb white = qRgb(0xff, 0xff, 0xff);
const QRgb lightGrey = qRgb(0xc0, 0xc0, 0xc0);
const QRgb darkGrey = qRgb(0x80, 0x80, 0x80);

bool opaque(const QImage &image, int x, int y)
{
    // A coordinate outside the picture counts as transparent, so neighbour checks at the border
    // need no bounds test; for example, opaque(image, -1, 0) is false.
    return image.rect().contains(x, y) && qAlpha(image.pixel(x, y)) == 255;
}

// The opaque runs of one row as [first, last] column pairs.
QList<QPair<int, int>> opaqueRuns(const QImage &image, int y)
{
    QList<QPair<int, int>> runs;
    for (int x = 0; x < image.width(); ++x) {
        if (!opaque(image, x, y))
            continue;
        // A pixel right after the last run extends it; otherwise it starts a new run. For example,
        // opaque columns 3, 4, 5 and 9 give {3,5} and {9,9}.
        if (!runs.isEmpty() && runs.last().second == x - 1)
            runs.last().second = x;
        else
            runs.append({x, x});
    }
    return runs;
}

int opaqueWidth(const QImage &image, int y)
{
    int width = 0;
    // Adds up the run lengths, ignoring gaps: {3,5} and {9,9} give 3 + 1 = 4.
    for (const auto &run : opaqueRuns(image, y))
        width += run.second - run.first + 1;
    return width;
}

} // namespace

// Lets QTest data columns and QFETCH carry a HandStyle.
Q_DECLARE_METATYPE(HandStyle)

namespace {

void addStyleRows()
{
    QTest::addColumn<HandStyle>("style");
    QTest::newRow("shaded") << HandStyle::Shaded;
    QTest::newRow("black and white") << HandStyle::BlackWhite;
}

} // namespace

class HandPointersTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cursor_is32By32AndPointsWithTheFingertip_data() { addStyleRows(); }
    void cursor_is32By32AndPointsWithTheFingertip()
    {
        QFETCH(HandStyle, style);
        const QCursor cursor = handCursor(style);
        QCOMPARE(cursor.shape(), Qt::BitmapCursor);
        QCOMPARE(cursor.pixmap().size(), QSize(32, 32));
        QCOMPARE(cursor.hotSpot(), handHotSpot());
        // The cursor's pixmap must match handImage pixel for pixel after conversion to ARGB32.
        QCOMPARE(cursor.pixmap().toImage().convertToFormat(QImage::Format_ARGB32), handImage(style));
    }

    void hand_pointsUpWithOneFinger_data() { addStyleRows(); }
    void hand_pointsUpWithOneFinger()
    {
        QFETCH(HandStyle, style);
        const QImage hand = handImage(style);
        const QPoint tip = handHotSpot();

        // The fingertip holds the topmost opaque pixels, and the hot spot is on it.
        for (int y = 0; y < tip.y(); ++y)
            QCOMPARE(opaqueWidth(hand, y), 0);
        QVERIFY(opaque(hand, tip.x(), tip.y()));
        const auto tipRuns = opaqueRuns(hand, tip.y());
        QCOMPARE(tipRuns.size(), 1);
        // The tip row holds a single run no more than 4 pixels wide.
        QVERIFY(tipRuns[0].second - tipRuns[0].first + 1 <= 4);

        // Below the tip a single upright finger, then a hand at least three fingers wide.
        int fingerWidth = 0;
        // Each of the six rows from the tip down must be a single run that covers the tip column,
        // and the widest of them sets fingerWidth.
        for (int y = tip.y(); y < tip.y() + 6; ++y) {
            const auto runs = opaqueRuns(hand, y);
            QCOMPARE(runs.size(), 1);
            QVERIFY(runs[0].first <= tip.x() && tip.x() <= runs[0].second);
            fingerWidth = std::max(fingerWidth, runs[0].second - runs[0].first + 1);
        }
        QVERIFY(fingerWidth <= 6);
        int handWidth = 0;
        // The widest row below the finger must reach three times fingerWidth; for example, a
        // 5-pixel finger needs a row at least 15 wide.
        for (int y = tip.y() + 6; y < hand.height(); ++y)
            handWidth = std::max(handWidth, opaqueWidth(hand, y));
        QVERIFY2(handWidth >= 3 * fingerWidth, qPrintable(QStringLiteral("%1 / %2").arg(handWidth).arg(fingerWidth)));
    }

    void hand_isWhiteOutlinedInBlackOnTransparency_data() { addStyleRows(); }
    void hand_isWhiteOutlinedInBlackOnTransparency()
    {
        QFETCH(HandStyle, style);
        const QImage hand = handImage(style);
        QVERIFY(hand.hasAlphaChannel());
        int whitePixels = 0;
        int fillPixels = 0;
        for (int y = 0; y < hand.height(); ++y) {
            for (int x = 0; x < hand.width(); ++x) {
                const QRgb pixel = hand.pixel(x, y);
                // Alpha must be either 0 or 255, so an opaque pixel can be compared exactly with
                // the four colours.
                QVERIFY2(qAlpha(pixel) == 0 || qAlpha(pixel) == 255, "a pointer pixel is shown or not");
                if (!opaque(hand, x, y))
                    continue;
                // An opaque pixel with any transparent or out-of-picture 4-neighbour counts as an
                // edge pixel and must be black.
                const bool onEdge = !opaque(hand, x - 1, y) || !opaque(hand, x + 1, y) || !opaque(hand, x, y - 1) ||
                                    !opaque(hand, x, y + 1);
                if (onEdge) {
                    QVERIFY2(pixel == black, qPrintable(QStringLiteral("outline gap at %1, %2").arg(x).arg(y)));
                } else if (pixel != black) {
                    ++fillPixels;
                    if (pixel == white)
                        ++whitePixels;
                }
            }
        }
        QVERIFY(fillPixels > 100);
        QVERIFY2(whitePixels * 2 > fillPixels, "a white hand");
    }

    void style_usesItsOwnColours_data()
    {
        QTest::addColumn<HandStyle>("style");
        QTest::addColumn<QList<QRgb>>("colours"); // every colour of the opaque pixels, all of them used
        QTest::newRow("shaded") << HandStyle::Shaded << QList<QRgb>{black, white, lightGrey, darkGrey};
        QTest::newRow("black and white") << HandStyle::BlackWhite << QList<QRgb>{black, white};
    }
    void style_usesItsOwnColours()
    {
        QFETCH(HandStyle, style);
        QFETCH(QList<QRgb>, colours);
        const QImage hand = handImage(style);
        QSet<QRgb> used;
        for (int y = 0; y < hand.height(); ++y) {
            for (int x = 0; x < hand.width(); ++x) {
                if (opaque(hand, x, y))
                    used.insert(hand.pixel(x, y));
            }
        }
        // Comparing sets means no unlisted colour may appear and every listed colour must be used
        // at least once.
        QCOMPARE(used, QSet<QRgb>(colours.cbegin(), colours.cend()));
    }

    // Scans a fixed 32 x 32 area for both styles. Transparency and black must agree at each
    // position, while the other colours may differ between styles.
    void styles_drawTheSameHand()
    {
        const QImage shaded = handImage(HandStyle::Shaded);
        const QImage blackWhite = handImage(HandStyle::BlackWhite);
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 32; ++x) {
                QCOMPARE(opaque(shaded, x, y), opaque(blackWhite, x, y));
                QCOMPARE(shaded.pixel(x, y) == black, blackWhite.pixel(x, y) == black);
            }
        }
    }
};

// QTEST_MAIN sets up a GUI application, which cursors and pixmaps need.
QTEST_MAIN(HandPointersTest)
#include "HandPointers_test.moc"
