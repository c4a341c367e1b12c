#include "resources/symbols/Symbols.h"
#include "tests/support/SymbolFileRows.h"

#include <QImage>
#include <QMap>
#include <QTest>

#include <algorithm>
#include <vector>

using namespace kavora::resources;

namespace {

constexpr QRgb kWhite = 0xFCFEFC;
constexpr QRgb kBlack = 0x040204;
constexpr QRgb kGreen = 0x04FE04;
constexpr QRgb kRed = 0xFC0204;
constexpr QRgb kBlue = 0x3466FC;
constexpr QRgb kSilver = 0xC4C2C4;
constexpr QRgb kYellow = 0xFCFE04;
constexpr QRgb kPurple = 0x7C027C;
constexpr QRgb kMask = 0xC0C0C0;
constexpr int kSize = 120;
constexpr int kFineSize = 2 * kSize;

struct Look {
    QRgb figure;
    QRgb ground;
};
const QMap<QString, Look> kLooks{{QStringLiteral("akasha"), {kBlack, kWhite}},
                                 {QStringLiteral("tejas"), {kRed, kGreen}},
                                 {QStringLiteral("vayu"), {kBlue, kRed}},
                                 {QStringLiteral("apas"), {kSilver, kBlack}},
                                 {QStringLiteral("prithivi"), {kYellow, kPurple}}};

// A picture file as 24-bit colours, row by row; empty when it is not `size` pixels square.
std::vector<QRgb> decodeAs(const QByteArray &bytes, const char *format, int size)
{
    const QImage image = QImage::fromData(bytes, format).convertToFormat(QImage::Format_RGB32);
    if (image.size() != QSize(size, size))
        return {};
    std::vector<QRgb> pixels(size * size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x)
            pixels[y * size + x] = image.pixel(x, y) & 0xFFFFFF;
    }
    return pixels;
}

std::vector<QRgb> decode(const QString &name)
{
    return decodeAs(symbolFile(name), "GIF", kSize);
}

// The picture drawn at twice the size.
std::vector<QRgb> decodeDoubled(const QString &name)
{
    return decodeAs(symbolFileAt2x(name), "PNG", kFineSize);
}

// Where the 2 x 2 block of the doubled picture under a small picture's pixel is not its colour.
QStringList blockMismatches(const std::vector<QRgb> &small, const std::vector<QRgb> &fine, const QList<QPoint> &points)
{
    QStringList mismatches;
    for (const QPoint p : points) {
        const QRgb expected = small[p.y() * kSize + p.x()];
        for (int dy = 0; dy < 2; ++dy) {
            for (int dx = 0; dx < 2; ++dx) {
                const QRgb got = fine[(2 * p.y() + dy) * kFineSize + 2 * p.x() + dx];
                if (got != expected)
                    mismatches << QStringLiteral("%1,%2: %3 instead of %4")
                                      .arg(2 * p.x() + dx)
                                      .arg(2 * p.y() + dy)
                                      .arg(got, 6, 16, QLatin1Char('0'))
                                      .arg(expected, 6, 16, QLatin1Char('0'));
            }
        }
    }
    return mismatches;
}

// Pixels inside the frame that show none of the fill colours: the edge tones.
int edgePixels(const std::vector<QRgb> &pixels, int size, const QList<QRgb> &fills)
{
    const int frame = size / kSize;
    int edges = 0;
    for (int y = frame; y < size - frame; ++y) {
        for (int x = frame; x < size - frame; ++x) {
            if (!fills.contains(pixels[y * size + x]))
                ++edges;
        }
    }
    return edges;
}

// How many pairs of neighbouring pixels show two different fill colours with no edge tone between.
int unsmoothed(const std::vector<QRgb> &pixels, int size, const QList<QRgb> &fills)
{
    const int frame = size / kSize;
    int count = 0;
    for (int y = frame; y < size - frame - 1; ++y) {
        for (int x = frame; x < size - frame - 1; ++x) {
            const QRgb here = pixels[y * size + x];
            if (!fills.contains(here))
                continue;
            for (const QRgb next : {pixels[y * size + x + 1], pixels[(y + 1) * size + x]}) {
                if (next != here && fills.contains(next))
                    ++count;
            }
        }
    }
    return count;
}

int brightness(QRgb c)
{
    return qRed(c) + qGreen(c) + qBlue(c);
}

// Pixels of one fill colour. A figure in the ground's own colour is the part of that colour that
// the ground around the figures cannot reach.
std::vector<bool> solidOf(const std::vector<QRgb> &pixels, QRgb colour, QRgb ground)
{
    std::vector<bool> solid(pixels.size());
    for (std::size_t i = 0; i < pixels.size(); ++i)
        solid[i] = pixels[i] == colour;
    if (colour != ground)
        return solid;
    std::vector<int> todo;
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            if ((x <= 1 || y <= 1 || x >= kSize - 2 || y >= kSize - 2) && solid[y * kSize + x])
                todo.push_back(y * kSize + x);
        }
    }
    while (!todo.empty()) {
        const int i = todo.back();
        todo.pop_back();
        if (!solid[i])
            continue;
        solid[i] = false;
        const int x = i % kSize;
        const int y = i / kSize;
        if (x > 0)
            todo.push_back(i - 1);
        if (x < kSize - 1)
            todo.push_back(i + 1);
        if (y > 0)
            todo.push_back(i - kSize);
        if (y < kSize - 1)
            todo.push_back(i + kSize);
    }
    return solid;
}

struct Span {
    int from = -1;
    int to = -1;
};

// The first and last solid pixel along a line of kSize pixels starting at `first`, `step` apart.
Span lineSpan(const std::vector<bool> &solid, int first, int step)
{
    Span s;
    for (int i = 0; i < kSize; ++i) {
        if (solid[first + i * step]) {
            if (s.from < 0)
                s.from = i;
            s.to = i;
        }
    }
    return s;
}

Span rowSpan(const std::vector<bool> &solid, int y)
{
    return lineSpan(solid, y * kSize, 1);
}

Span columnSpan(const std::vector<bool> &solid, int x)
{
    return lineSpan(solid, x, kSize);
}

QRect boundsOf(const std::vector<bool> &solid)
{
    QRect bounds;
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            if (solid[y * kSize + x])
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

// The solid extent of every figure, and for triangles the one solid pixel of the top row.
const struct {
    const char *name;
    bool inner;
    int x0, x1, y0, y1;
    int apexX;
} kFigures[] = {
    {"akasha.gif", false, 28, 90, 11, 105, -1},
    {"tejas.gif", false, 23, 99, 22, 98, 61},
    {"vayu.gif", false, 23, 100, 21, 98, -1},
    {"apas.gif", false, 14, 107, 38, 74, -1},
    {"prithivi.gif", false, 21, 98, 21, 98, -1},

    {"tejasinakasha.gif", false, 28, 89, 11, 105, -1},
    {"tejasinakasha.gif", true, 42, 78, 40, 77, 60},
    {"vayuinakasha.gif", false, 27, 89, 11, 105, -1},
    {"vayuinakasha.gif", true, 39, 77, 38, 75, -1},
    {"apasinakasha.gif", false, 28, 89, 11, 105, -1},
    {"apasinakasha.gif", true, 39, 83, 53, 69, -1},
    {"prithiviinakasha.gif", false, 28, 90, 11, 105, -1},
    {"prithiviinakasha.gif", true, 45, 70, 43, 69, -1},

    {"akashaintejas.gif", false, 25, 100, 22, 99, 63},
    {"akashaintejas.gif", true, 48, 78, 49, 96, -1},
    {"vayuintejas.gif", false, 21, 98, 22, 99, 60},
    {"vayuintejas.gif", true, 42, 79, 58, 96, -1},
    {"apasintejas.gif", false, 25, 101, 22, 99, 63},
    {"apasintejas.gif", true, 42, 86, 79, 95, -1},
    {"prithiviintejas.gif", false, 25, 101, 22, 99, 63},
    {"prithiviintejas.gif", true, 52, 77, 68, 94, -1},

    {"akashainvayu.gif", false, 21, 99, 21, 99, -1},
    {"akashainvayu.gif", true, 45, 75, 35, 81, -1},
    {"tejasinvayu.gif", false, 25, 101, 21, 98, -1},
    {"tejasinvayu.gif", true, 45, 81, 36, 72, 63}, // red on red ground
    {"apasinvayu.gif", false, 22, 99, 21, 98, -1},
    {"apasinvayu.gif", true, 39, 84, 53, 69, -1},
    {"prithiviinvayu.gif", false, 24, 102, 21, 98, -1},
    {"prithiviinvayu.gif", true, 52, 77, 48, 73, -1},

    {"akashainapas.gif", false, 15, 107, 38, 74, -1},
    {"akashainapas.gif", true, 58, 66, 60, 73, -1}, // black on black ground
    {"tejasinapas.gif", false, 14, 108, 37, 74, -1},
    {"tejasinapas.gif", true, 55, 65, 61, 71, 60},
    {"vayuinapas.gif", false, 12, 105, 38, 73, -1},
    {"vayuinapas.gif", true, 52, 66, 58, 72, -1},
    {"prithiviinapas.gif", false, 15, 107, 38, 73, -1},
    {"prithiviinapas.gif", true, 55, 67, 58, 70, -1},

    {"akashainprithivi.gif", false, 21, 98, 21, 98, -1},
    {"akashainprithivi.gif", true, 44, 74, 34, 80, -1},
    {"tejasinprithivi.gif", false, 21, 98, 21, 98, -1},
    {"tejasinprithivi.gif", true, 42, 78, 40, 77, 60},
    {"vayuinprithivi.gif", false, 21, 98, 21, 99, -1},
    {"vayuinprithivi.gif", true, 42, 79, 43, 80, -1},
    {"apasinprithivi.gif", false, 21, 98, 22, 99, -1},
    {"apasinprithivi.gif", true, 38, 83, 53, 69, -1},
};

// "tejasinvayu.gif" -> {"tejas", "vayu"}; "vayu.gif" -> {"", "vayu"}
std::pair<QString, QString> tattwasOf(const QString &name)
{
    const QString key = name.chopped(4);
    for (auto it = kLooks.keyBegin(); it != kLooks.keyEnd(); ++it) {
        if (key != *it && key.endsWith(QStringLiteral("in") + *it))
            return {key.chopped(int(it->size()) + 2), *it};
    }
    return {QString(), key};
}

// The picture's plain colours: the ground, the outer figure's fill and the inner figure's (for a tattva
// alone, the outer one's again).
QList<QRgb> fillsOf(const QString &name)
{
    const auto [innerTattwa, outerTattwa] = tattwasOf(name);
    const Look outer = kLooks.value(outerTattwa);
    return {outer.ground, outer.figure, innerTattwa.isEmpty() ? outer.figure : kLooks.value(innerTattwa).figure};
}

} // namespace

class SymbolArtTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void picture_groundFrameAndColours_data() { kavora::test::addEverySymbolFile(); }
    void picture_groundFrameAndColours()
    {
        QFETCH(QString, name);
        QVERIFY(kLooks.contains(tattwasOf(name).second));
        const QList<QRgb> fills = fillsOf(name);
        const QRgb ground = fills[0];
        const std::vector<QRgb> pixels = decode(name);
        QCOMPARE(int(pixels.size()), kSize * kSize);
        auto at = [&pixels](int x, int y) { return pixels[y * kSize + x]; };

        // The ground inside each corner of the frame.
        for (const QPoint p : {QPoint(3, 3), QPoint(116, 3), QPoint(3, 116), QPoint(116, 116)})
            QCOMPARE(at(p.x(), p.y()), ground);

        // The frame: one shade all round, darker than the ground unless the ground is black;
        // corners darker again.
        const QRgb frame = at(1, 0);
        for (int i = 1; i < kSize - 1; ++i) {
            QCOMPARE(at(i, 0), frame);
            QCOMPARE(at(i, kSize - 1), frame);
            QCOMPARE(at(0, i), frame);
            QCOMPARE(at(kSize - 1, i), frame);
        }
        for (const QPoint p :
             {QPoint(0, 0), QPoint(kSize - 1, 0), QPoint(0, kSize - 1), QPoint(kSize - 1, kSize - 1)}) {
            if (ground == kBlack)
                QCOMPARE(at(p.x(), p.y()), ground);
            else
                QVERIFY(brightness(at(p.x(), p.y())) < brightness(frame));
        }
        if (ground == kBlack)
            QCOMPARE(frame, ground);
        else
            QVERIFY(brightness(frame) < brightness(ground) * 2 / 3);

        // Most used colour: the ground, which is also entry 0 of the stored table. Never the mask colour.
        QMap<QRgb, int> uses;
        for (QRgb c : pixels)
            ++uses[c];
        QVERIFY(!uses.contains(kMask));
        const auto mostUsed = std::max_element(uses.begin(), uses.end());
        QCOMPARE(mostUsed.key(), ground);
        const QByteArray bytes = symbolFile(name);
        QCOMPARE(qRgb(quint8(bytes.at(13)), quint8(bytes.at(14)), quint8(bytes.at(15))) & 0xFFFFFF, ground);
        QVERIFY(uses.size() <= 16);

        // Figures are smoothed: no two different fill colours meet without an edge tone between.
        for (int y = 1; y < kSize - 2; ++y) {
            for (int x = 1; x < kSize - 2; ++x) {
                const QRgb here = at(x, y);
                if (!fills.contains(here))
                    continue;
                for (const QRgb next : {at(x + 1, y), at(x, y + 1)}) {
                    if (next != here && fills.contains(next))
                        QFAIL(qPrintable(QStringLiteral("fills meet unsmoothed at %1,%2").arg(x).arg(y)));
                }
            }
        }
    }

    void figure_solidExtentsAsTabled_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("inner");
        QTest::addColumn<QRect>("extent");
        QTest::addColumn<int>("apexX"); // triangles only: the one solid pixel of the top row

        for (const auto &row : kFigures) {
            QTest::addRow("%s %s", row.name, row.inner ? "inner" : "outer")
                << QString::fromLatin1(row.name) << row.inner << QRect(QPoint(row.x0, row.y0), QPoint(row.x1, row.y1))
                << row.apexX;
        }
    }
    void figure_solidExtentsAsTabled()
    {
        QFETCH(QString, name);
        QFETCH(bool, inner);
        QFETCH(QRect, extent);
        QFETCH(int, apexX);
        const auto [innerTattwa, outerTattwa] = tattwasOf(name);
        const QRgb colour = kLooks[inner ? innerTattwa : outerTattwa].figure;
        const std::vector<QRgb> pixels = decode(name);
        QCOMPARE(int(pixels.size()), kSize * kSize);

        const std::vector<bool> solid = solidOf(pixels, colour, kLooks[outerTattwa].ground);
        QCOMPARE(boundsOf(solid), extent);
        if (apexX >= 0) {
            const Span apex = rowSpan(solid, extent.top());
            QCOMPARE(apex.from, apexX);
            QCOMPARE(apex.to, apexX);
            const Span base = rowSpan(solid, extent.bottom());
            QCOMPARE(base.from, extent.left());
            QCOMPARE(base.to, extent.right());
        }
    }

    void doubled_frameAndGroundAsTheSmallPicture_data() { kavora::test::addEverySymbolFile(); }
    void doubled_frameAndGroundAsTheSmallPicture()
    {
        QFETCH(QString, name);
        const std::vector<QRgb> small = decode(name);
        const std::vector<QRgb> fine = decodeDoubled(name);
        QCOMPARE(int(small.size()), kSize * kSize);
        QCOMPARE(int(fine.size()), kFineSize * kFineSize);

        // Every frame pixel, corners included, and the ground inside each corner of the frame.
        QList<QPoint> points{QPoint(3, 3), QPoint(116, 3), QPoint(3, 116), QPoint(116, 116)};
        for (int i = 0; i < kSize; ++i)
            points << QPoint(i, 0) << QPoint(i, kSize - 1) << QPoint(0, i) << QPoint(kSize - 1, i);
        const QStringList mismatches = blockMismatches(small, fine, points);
        QVERIFY2(mismatches.isEmpty(), qPrintable(mismatches.join(QStringLiteral("; "))));
    }

    void doubled_fillAtEachFigureCentreAsTheSmallPicture_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QPoint>("centre");
        for (const auto &row : kFigures) {
            QTest::addRow("%s %s", row.name, row.inner ? "inner" : "outer")
                << QString::fromLatin1(row.name) << QRect(QPoint(row.x0, row.y0), QPoint(row.x1, row.y1)).center();
        }
    }
    void doubled_fillAtEachFigureCentreAsTheSmallPicture()
    {
        QFETCH(QString, name);
        QFETCH(QPoint, centre);
        const QList<QRgb> fills = fillsOf(name);
        const std::vector<QRgb> small = decode(name);
        const std::vector<QRgb> fine = decodeDoubled(name);
        QCOMPARE(int(small.size()), kSize * kSize);
        QCOMPARE(int(fine.size()), kFineSize * kFineSize);

        // Only a solid colour can be compared across sizes; an edge tone depends on the grid. Where
        // the centre falls on an edge, as it does on the rim of a crescent's hollow, the first
        // solid pixel below it.
        QPoint at = centre;
        while (at.y() < kSize - 1 && !fills.contains(small[at.y() * kSize + at.x()]))
            at.ry() += 1;
        QVERIFY(at.y() - centre.y() <= 2);
        const QStringList mismatches = blockMismatches(small, fine, {at});
        QVERIFY2(mismatches.isEmpty(), qPrintable(mismatches.join(QStringLiteral("; "))));
    }

    void doubled_edgesSmoothAndFinerThanTheSmallOnes_data() { kavora::test::addEverySymbolFile(); }
    void doubled_edgesSmoothAndFinerThanTheSmallOnes()
    {
        QFETCH(QString, name);
        const QList<QRgb> fills = fillsOf(name);
        const std::vector<QRgb> small = decode(name);
        const std::vector<QRgb> fine = decodeDoubled(name);
        QCOMPARE(int(small.size()), kSize * kSize);
        QCOMPARE(int(fine.size()), kFineSize * kFineSize);

        QVERIFY(std::find(fine.begin(), fine.end(), kMask) == fine.end());

        // Drawn on the finer grid, the edge band stays about one pixel wide while its length
        // doubles: about twice the edge pixels of the small picture, where a blown-up copy
        // would have four times as many.
        const int smallEdges = edgePixels(small, kSize, fills);
        const int fineEdges = edgePixels(fine, kFineSize, fills);
        // Only where an outline runs right along a pixel boundary may two fills touch; a figure
        // drawn without edge tones would touch along its whole outline.
        const int rough = unsmoothed(fine, kFineSize, fills);
        QVERIFY2(rough * 100 <= fineEdges, qPrintable(QStringLiteral("fills touch at %1 places").arg(rough)));
        QVERIFY2(fineEdges > smallEdges && fineEdges < 3 * smallEdges,
                 qPrintable(QStringLiteral("%1 edge pixels, %2 in the small picture").arg(fineEdges).arg(smallEdges)));
    }

    void crescent_hornsUpAndThickestInTheMiddle()
    {
        const std::vector<QRgb> pixels = decode(QStringLiteral("apas.gif"));
        QCOMPARE(int(pixels.size()), kSize * kSize);
        const std::vector<bool> solid = solidOf(pixels, kSilver, kBlack);
        // Horn tips: the top of the outermost columns.
        QCOMPARE(columnSpan(solid, 14).from, 38);
        QCOMPARE(columnSpan(solid, 107).from, 39);
        // The middle column is solid from 56 down to 74 without a gap.
        const Span middle = columnSpan(solid, 62);
        QCOMPARE(middle.from, 56);
        QCOMPARE(middle.to, 74);
        for (int y = middle.from; y <= middle.to; ++y)
            QVERIFY(solid[y * kSize + 62]);
        // A bowl: above the middle of the hollow there is no silver.
        for (int y = 1; y < 50; ++y)
            QCOMPARE(pixels[y * kSize + 62], kBlack);
    }
};

QTEST_MAIN(SymbolArtTest)
#include "SymbolArt_test.moc"
