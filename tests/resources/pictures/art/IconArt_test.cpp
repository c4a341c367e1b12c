// The window icon as drawn at build time, at every size it is drawn.
#include "resources/pictures/art/IconArt.h"

#include <QTest>

#include <cmath>
#include <cstdlib>

using namespace kavora::resources;

namespace {

// The colour class a sampled design point is expected to show.
enum class Tone { White, Indigo };

bool isWhite(QColor colour)
{
    // Accepts near-white too, so antialiasing at feature borders does not fail the check.
    return colour.red() >= 0xf0 && colour.green() >= 0xf0 && colour.blue() >= 0xf0;
}

// #2E284C or one of its neighbouring shades.
bool isIndigo(QColor colour)
{
    // Each channel may differ from its target by up to 24; for red, 0x2e is 46, so 22 to 70 is
    // accepted.
    const auto near = [](int value, int target) { return std::abs(value - target) <= 24; };
    return near(colour.red(), 0x2e) && near(colour.green(), 0x28) && near(colour.blue(), 0x4c);
}

// Pixels that are closer to white than to the indigo.
bool isLight(QColor colour)
{
    // A looser threshold than isWhite, so blended pixels at the disc's rim count towards its
    // width.
    return colour.red() > 0x90 && colour.green() > 0x90 && colour.blue() > 0x90;
}

} // namespace

// Lets Tone be a data column and be fetched.
Q_DECLARE_METATYPE(Tone)

class IconArtTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void drawing_showsItsFeaturesAtEverySize_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<QPointF>("point"); // on the 32-unit design square
        QTest::addColumn<Tone>("tone");

        const struct {
            const char *name;
            QPointF point;
            Tone tone;
        } features[] = {
            {"top-left corner", {0.5, 0.5}, Tone::White},
            {"top-right corner", {31.5, 0.5}, Tone::White},
            {"bottom-left corner", {0.5, 31.5}, Tone::White},
            {"bottom-right corner", {31.5, 31.5}, Tone::White},
            {"outer ring at the bottom", {16.0, 31.0}, Tone::Indigo},
            {"outer ring at the left", {1.5, 16.0}, Tone::Indigo},
            {"crescent gap at the bottom", {16.0, 29.0}, Tone::White},
            {"no gap at the top", {16.0, 3.0}, Tone::Indigo},
            {"above the upper disc", {16.0, 4.5}, Tone::Indigo},
            {"upper disc", {16.0, 11.0}, Tone::White},
            {"inner disc below the upper disc", {16.0, 20.0}, Tone::Indigo},
        };
        // Eleven features at four sizes make 44 rows, each named with its size and feature.
        for (const int size : {16, 32, 48, 256}) {
            for (const auto &feature : features) {
                QTest::addRow("%d: %s", size, feature.name) << size << feature.point << feature.tone;
            }
        }
    }

    void drawing_showsItsFeaturesAtEverySize()
    {
        QFETCH(int, size);
        QFETCH(QPointF, point);
        QFETCH(Tone, tone);

        const QImage image = drawWindowIcon(size);
        QCOMPARE(image.size(), QSize(size, size));
        // Scales from the 32-unit design and floors to a pixel. For example, (16, 11) at size 48
        // becomes (24, 16.5) and samples pixel (24, 16); at size 16 it becomes (8, 5.5) and
        // samples (8, 5).
        const QPointF scaled = point * size / 32.0;
        const QColor colour = image.pixelColor(int(std::floor(scaled.x())), int(std::floor(scaled.y())));
        if (tone == Tone::White)
            QVERIFY2(isWhite(colour), qPrintable(colour.name()));
        else
            QVERIFY2(isIndigo(colour), qPrintable(colour.name()));
    }

    void upperDisc_isAboutTenPixelsAcross()
    {
        const QImage image = drawWindowIcon(32);
        const int row = 11;
        int left = 16;
        // Walks outward from column 16 on row 11 while the neighbouring pixel is light, stopping
        // at column 0 on the left and 31 on the right.
        while (left > 0 && isLight(image.pixelColor(left - 1, row)))
            --left;
        int right = 16;
        while (right < 31 && isLight(image.pixelColor(right + 1, row)))
            ++right;
        const int width = right - left + 1;
        // The margins left and 31 - right may differ by at most one; for example, left 11 and
        // right 20 give margins of 11 and 11.
        QVERIFY2(width >= 9 && width <= 11, qPrintable(QString::number(width)));
        // Centred: the same indigo margin on both sides.
        QVERIFY(std::abs(left - (31 - right)) <= 1);
    }
};

QTEST_MAIN(IconArtTest)
#include "IconArt_test.moc"
