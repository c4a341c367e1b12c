/*
 * Builds the hand pointer picture from a 32-row character map, where each character chooses a
 * colour and the HandStyle decides whether the grey codes stay grey or turn white. handImage
 * paints every pixel into a 32 x 32 ARGB image, and handHotSpot returns the fingertip point that
 * callers pair with it. Compile-time checks keep every row of the map one pointer wide and keep
 * the hot spot on the outline.
 */
#include "resources/pictures/HandPointers.h"

#include <QColor>

#include <algorithm>
#include <array>
#include <string_view>

namespace kavora::resources {

namespace {

// Sets both the side of the image and the number of rows in the map; the static_assert below
// checks each row's length against it.
constexpr int handSize = 32;

// One character per pixel: '.' transparent, '#' black outline, 'o' white, '+' light grey,
// '*' dark grey. The two-colour variant is the same hand with the greys turned white.
// clang-format off
constexpr std::array<std::string_view, handSize> handRows{
    ".......###......................",
    "......#oo+#.....................",
    "......#oo+#.....................",
    "......#oo+#.....................",
    "......#oo+#.....................",
    "......#oo+#.....................",
    "......#oo+####..................",
    "......#oo+#oo+####..............",
    "......#oo+#oo+#oo+#.............",
    "......#oo+#oo+#oo+###...........",
    "......#oo+#oo+#oo+#o+#..........",
    "..##..#oo+#oo+#oo+#o+#..........",
    ".#oo#.#oo+#oo+#oo+#o+#..........",
    ".#oo+##oo+#oo+#oo+#o+#..........",
    "..#ooo*oo+*oo+*oo+*o+#..........",
    "...#oooooooooooooooo+#..........",
    "...#oooooooooooooooo+#..........",
    "....#ooooooooooooooo+#..........",
    "....#ooooooooooooooo+#..........",
    ".....#oooooooooooooo+#..........",
    ".....#ooooooooooooo+*#..........",
    "......#oooooooooooo+#...........",
    "......#+++++++++++**#...........",
    "......###############...........",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
};
// clang-format on

static_assert(std::ranges::all_of(handRows, [](std::string_view row) { return row.size() == handSize; }),
              "every row of the hand is one pointer wide");

// The middle of the fingertip in the top row.
constexpr QPoint hotSpot{8, 0};
// Ties the hot spot to the map: if the hand is redrawn so that column 8 of the top row is no
// longer outline, the build fails.
static_assert(handRows[0][8] == '#');

QRgb pixelColour(char code, HandStyle style)
{
    const bool shaded = style == HandStyle::Shaded;
    switch (code) {
    case '#':
        return qRgb(0x00, 0x00, 0x00);
    case 'o':
        return qRgb(0xff, 0xff, 0xff);
    case '+':
        return shaded ? qRgb(0xc0, 0xc0, 0xc0) : qRgb(0xff, 0xff, 0xff);
    case '*':
        return shaded ? qRgb(0x80, 0x80, 0x80) : qRgb(0xff, 0xff, 0xff);
    default:
        // Any code not listed, '.' included, gives fully transparent black, so a stray character
        // in the map shows as a hole rather than a colour.
        return qRgba(0, 0, 0, 0);
    }
}

} // namespace

QImage handImage(HandStyle style)
{
    QImage image(handSize, handSize, QImage::Format_ARGB32);
    for (int y = 0; y < handSize; ++y) {
        for (int x = 0; x < handSize; ++x)
            image.setPixel(x, y, pixelColour(handRows[y][x], style));
    }
    return image;
}

QPoint handHotSpot()
{
    return hotSpot;
}

} // namespace kavora::resources
