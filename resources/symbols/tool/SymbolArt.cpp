#include "SymbolArt.h"

#include "catalogue/SymbolNames.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>

namespace kavora::symbols {

namespace {

// Samples per pixel side used for the edge tones.
constexpr int kSamples = 16;
// How far a derived outline lies outside the pixels its solid fill must cover. Anything in (0, 1)
// keeps those extents; 0.3 leaves the edge band a visible but light tone.
constexpr double kMargin = 0.3;
// Blend levels per colour pair in the edge band, palette space permitting.
constexpr int kMaxEdgeLevels = 4;

constexpr Rgb kWhite{0xFC, 0xFE, 0xFC};
constexpr Rgb kBlack{0x04, 0x02, 0x04};
constexpr Rgb kGreen{0x04, 0xFE, 0x04};
constexpr Rgb kRed{0xFC, 0x02, 0x04};
constexpr Rgb kBlue{0x34, 0x66, 0xFC};
constexpr Rgb kSilver{0xC4, 0xC2, 0xC4};
constexpr Rgb kYellow{0xFC, 0xFE, 0x04};
constexpr Rgb kPurple{0x7C, 0x02, 0x7C};
// Image lists treat this colour as transparent; no picture may contain it.
constexpr Rgb kMaskColour{0xC0, 0xC0, 0xC0};

struct TattwaLook {
    Rgb figure;
    Rgb ground;
    Rgb frame;  // outermost pixel ring, about half as bright as the ground
    Rgb corner; // the four corner pixels, darker still
};

TattwaLook lookOf(Tattva tattva)
{
    switch (tattva) {
    case Tattva::Akasha:
        return {kBlack, kWhite, {0x84, 0x82, 0x84}, {0x44, 0x42, 0x44}};
    case Tattva::Tejas:
        return {kRed, kGreen, {0x06, 0x83, 0x04}, {0x04, 0x40, 0x04}};
    case Tattva::Vayu:
        return {kBlue, kRed, {0x80, 0x02, 0x04}, {0x40, 0x02, 0x04}};
    case Tattva::Apas:
        // Half of black is black: the frame does not show.
        return {kSilver, kBlack, kBlack, kBlack};
    case Tattva::Prithivi:
        return {kYellow, kPurple, {0x44, 0x02, 0x44}, {0x24, 0x02, 0x24}};
    }
    return {};
}

Figure ellipse(Tattva tattva, Extent solid)
{
    return {tattva, solid, 0, {}, -1, -1, -1, -1, -1};
}

Figure triangle(Extent solid, int apexX)
{
    return {Tattva::Tejas, solid, apexX, {}, -1, -1, -1, -1, -1};
}

Figure square(Extent solid)
{
    return {Tattva::Prithivi, solid, 0, {}, -1, -1, -1, -1, -1};
}

Figure crescent(Extent solid, CrescentDiscs discs)
{
    return {Tattva::Apas, solid, 0, discs, -1, -1, -1, -1, -1};
}

// ---------------------------------------------------------------------------------------------
// Outlines

class Shape {
public:
    virtual ~Shape() = default;
    virtual bool contains(double x, double y) const = 0;
    // Whether the whole pixel square lies inside the outline.
    virtual bool coversPixel(int x, int y) const = 0;
};

bool insideEllipse(const Ellipse &e, double x, double y)
{
    const double dx = (x - e.cx) / e.rx;
    const double dy = (y - e.cy) / e.ry;
    return dx * dx + dy * dy <= 1.0;
}

bool ellipseCoversPixel(const Ellipse &e, int x, int y)
{
    // An ellipse is convex: the square is inside when its corners are.
    return insideEllipse(e, x, y) && insideEllipse(e, x + 1, y) && insideEllipse(e, x, y + 1) &&
           insideEllipse(e, x + 1, y + 1);
}

bool ellipseTouchesPixel(const Ellipse &e, int x, int y)
{
    // Scaled so that the ellipse becomes the unit circle, the square stays an axis-aligned box;
    // the box meets the circle when its point nearest the centre does.
    const double x0 = (x - e.cx) / e.rx;
    const double x1 = (x + 1 - e.cx) / e.rx;
    const double y0 = (y - e.cy) / e.ry;
    const double y1 = (y + 1 - e.cy) / e.ry;
    const double nx = std::clamp(0.0, x0, x1);
    const double ny = std::clamp(0.0, y0, y1);
    return nx * nx + ny * ny <= 1.0;
}

class EllipseShape final : public Shape {
public:
    explicit EllipseShape(const Ellipse &e) : m_e(e) {}
    bool contains(double x, double y) const override { return insideEllipse(m_e, x, y); }
    bool coversPixel(int x, int y) const override { return ellipseCoversPixel(m_e, x, y); }

private:
    Ellipse m_e;
};

struct Point {
    double x;
    double y;
};

class ConvexPolygon final : public Shape {
public:
    explicit ConvexPolygon(std::vector<Point> points) : m_points(std::move(points))
    {
        // Normalise the winding so that the inside is to the right of every side.
        double area = 0;
        for (std::size_t i = 0; i < m_points.size(); ++i) {
            const Point &a = m_points[i];
            const Point &b = m_points[(i + 1) % m_points.size()];
            area += a.x * b.y - b.x * a.y;
        }
        if (area < 0)
            std::reverse(m_points.begin(), m_points.end());
    }
    bool contains(double x, double y) const override
    {
        for (std::size_t i = 0; i < m_points.size(); ++i) {
            const Point &a = m_points[i];
            const Point &b = m_points[(i + 1) % m_points.size()];
            if ((b.x - a.x) * (y - a.y) - (b.y - a.y) * (x - a.x) < 0)
                return false;
        }
        return true;
    }
    bool coversPixel(int x, int y) const override
    {
        return contains(x, y) && contains(x + 1, y) && contains(x, y + 1) && contains(x + 1, y + 1);
    }

private:
    std::vector<Point> m_points;
};

class CrescentShape final : public Shape {
public:
    explicit CrescentShape(const CrescentDiscs &discs) : m_discs(discs) {}
    bool contains(double x, double y) const override
    {
        return insideEllipse(m_discs.keep, x, y) && !insideEllipse(m_discs.cut, x, y);
    }
    bool coversPixel(int x, int y) const override
    {
        return ellipseCoversPixel(m_discs.keep, x, y) && !ellipseTouchesPixel(m_discs.cut, x, y);
    }

private:
    CrescentDiscs m_discs;
};

Ellipse scaled(const Ellipse &e, double scale)
{
    return {e.cx * scale, e.cy * scale, e.rx * scale, e.ry * scale};
}

std::vector<Point> scaled(std::vector<Point> points, double scale)
{
    for (Point &p : points)
        p = {p.x * scale, p.y * scale};
    return points;
}

// The outline in the coordinates of a picture `scale` times the size; at 1, exactly the tabled one.
std::unique_ptr<Shape> outlineOf(const Figure &figure, double scale = 1)
{
    const Extent &s = figure.solid;
    const double m = kMargin;
    switch (figure.tattva) {
    case Tattva::Akasha:
    case Tattva::Vayu:
        // The tabled circles are not all exactly round; an ellipse in the box keeps them as tabled.
        return std::make_unique<EllipseShape>(scaled(Ellipse{(s.x0 + s.x1 + 1) / 2.0, (s.y0 + s.y1 + 1) / 2.0,
                                                             (s.x1 - s.x0 + 1) / 2.0 + m, (s.y1 - s.y0 + 1) / 2.0 + m},
                                                     scale));
    case Tattva::Prithivi:
        return std::make_unique<ConvexPolygon>(scaled(
            {{s.x0 - m, s.y0 - m}, {s.x1 + 1 + m, s.y0 - m}, {s.x1 + 1 + m, s.y1 + 1 + m}, {s.x0 - m, s.y1 + 1 + m}},
            scale));
    case Tattva::Tejas: {
        // Each side is the line through its apex-row end and its base-row end. A row's narrowest
        // chord is its top, so those two chords fix the solid pixels of the apex and base rows;
        // with a side moving about half a pixel a row, the row above the apex gets no full pixel.
        const double apexY = s.y0;
        const double baseY = s.y1;
        const Point leftTop{figure.apexX - m, apexY};
        const Point leftBase{s.x0 - m, baseY};
        const Point rightTop{figure.apexX + 1 + m, apexY};
        const Point rightBase{s.x1 + 1 + m, baseY};
        const double leftSlope = (leftBase.x - leftTop.x) / (baseY - apexY);
        const double rightSlope = (rightBase.x - rightTop.x) / (baseY - apexY);
        const double bottom = s.y1 + 1 + m;
        // The sides meet where the chord shrinks to nothing.
        const double tipY = apexY - (rightTop.x - leftTop.x) / (rightSlope - leftSlope);
        const double tipX = leftTop.x + leftSlope * (tipY - apexY);
        return std::make_unique<ConvexPolygon>(scaled({{tipX, tipY},
                                                       {rightTop.x + rightSlope * (bottom - apexY), bottom},
                                                       {leftTop.x + leftSlope * (bottom - apexY), bottom}},
                                                      scale));
    }
    case Tattva::Apas:
        return std::make_unique<CrescentShape>(
            CrescentDiscs{scaled(figure.discs.keep, scale), scaled(figure.discs.cut, scale)});
    }
    return nullptr;
}

// ---------------------------------------------------------------------------------------------
// Colours

struct Colour {
    double r = 0;
    double g = 0;
    double b = 0;
};

Colour toColour(Rgb c)
{
    return {double(c.r), double(c.g), double(c.b)};
}

Rgb toRgb(const Colour &c)
{
    auto channel = [](double v) { return std::uint8_t(std::clamp(std::lround(v), 0L, 255L)); };
    return {channel(c.r), channel(c.g), channel(c.b)};
}

Colour mix(Rgb top, Rgb beneath, double cover)
{
    const Colour t = toColour(top);
    const Colour u = toColour(beneath);
    return {t.r * cover + u.r * (1 - cover), t.g * cover + u.g * (1 - cover), t.b * cover + u.b * (1 - cover)};
}

// What an edge pixel is made of: sample counts of inner figure, outer figure and ground.
struct EdgeMix {
    int inner = 0;
    int outer = 0;
    int ground = 0;
};

int samplesInside(const Shape &shape, int x, int y)
{
    int inside = 0;
    for (int sy = 0; sy < kSamples; ++sy) {
        for (int sx = 0; sx < kSamples; ++sx) {
            if (shape.contains(x + (sx + 0.5) / kSamples, y + (sy + 0.5) / kSamples))
                ++inside;
        }
    }
    return inside;
}

// Which figure each sample of a pixel shows; the inner figure lies on top.
EdgeMix mixAt(const Shape &outer, const Shape *inner, int x, int y)
{
    EdgeMix mix;
    for (int sy = 0; sy < kSamples; ++sy) {
        for (int sx = 0; sx < kSamples; ++sx) {
            const double px = x + (sx + 0.5) / kSamples;
            const double py = y + (sy + 0.5) / kSamples;
            if (inner && inner->contains(px, py))
                ++mix.inner;
            else if (outer.contains(px, py))
                ++mix.outer;
            else
                ++mix.ground;
        }
    }
    return mix;
}

// Whether a pixel is close enough to a figure's solid fill for its outline to reach it; a
// crescent's horns run on a few pixels past their last solid pixel.
bool near(const Extent &solid, int x, int y, int scale = 1)
{
    constexpr int kReach = 4;
    return x >= (solid.x0 - kReach) * scale && x < (solid.x1 + 1 + kReach) * scale &&
           y >= (solid.y0 - kReach) * scale && y < (solid.y1 + 1 + kReach) * scale;
}

} // namespace

// ---------------------------------------------------------------------------------------------

const std::vector<Symbol> &symbolTable()
{
    using T = Tattva;
    // Crescent discs (keep, cut) as found by `kavora_symbol_tool --fit-crescents`: round discs whose
    // crescent has exactly the tabled solid extents. Change an extent, rerun it, paste its output.
    // The rows follow kSymbolNames, which names them.
    struct Figures {
        Figure outer;
        std::optional<Figure> inner;
    };
    static const std::vector<Symbol> symbols = [] {
        const std::vector<Figures> rows{
            // The five tattvas.
            {ellipse(T::Akasha, {28, 90, 11, 105}), std::nullopt},
            {triangle({23, 99, 22, 98}, 61), std::nullopt},
            {ellipse(T::Vayu, {23, 100, 21, 98}), std::nullopt},
            {crescent({14, 107, 38, 74}, {{61.293, 25.121, 49.942, 49.942}, {62.023, -13.636, 69.204, 69.204}}),
             std::nullopt},
            {square({21, 98, 21, 98}), std::nullopt},

            // Sub-tattvas in Akasha.
            {ellipse(T::Akasha, {28, 89, 11, 105}), triangle({42, 78, 40, 77}, 60)},
            {ellipse(T::Akasha, {27, 89, 11, 105}), ellipse(T::Vayu, {39, 77, 38, 75})},
            {ellipse(T::Akasha, {28, 89, 11, 105}),
             crescent({39, 83, 53, 69}, {{61.683, 46.153, 24.037, 24.037}, {61.986, 27.578, 33.136, 33.136}})},
            {ellipse(T::Akasha, {28, 90, 11, 105}), square({45, 70, 43, 69})},

            // Sub-tattvas in Tejas.
            {triangle({25, 100, 22, 99}, 63), ellipse(T::Akasha, {48, 78, 49, 96})},
            {triangle({21, 98, 22, 99}, 60), ellipse(T::Vayu, {42, 79, 58, 96})},
            {triangle({25, 101, 22, 99}, 63),
             crescent({42, 86, 79, 95}, {{64.683, 72.153, 24.037, 24.037}, {64.986, 53.578, 33.136, 33.136}})},
            {triangle({25, 101, 22, 99}, 63), square({52, 77, 68, 94})},

            // Sub-tattvas in Vayu.
            {ellipse(T::Vayu, {21, 99, 21, 99}), ellipse(T::Akasha, {45, 75, 35, 81})},
            {ellipse(T::Vayu, {25, 101, 21, 98}), triangle({45, 81, 36, 72}, 63)},
            {ellipse(T::Vayu, {22, 99, 21, 98}),
             crescent({39, 84, 53, 69}, {{62.041, 45.626, 24.546, 24.546}, {62.470, 26.659, 33.901, 33.901}})},
            {ellipse(T::Vayu, {24, 102, 21, 98}), square({52, 77, 48, 73})},

            // Sub-tattvas in Apas.
            {crescent({15, 107, 38, 74}, {{61.774, 25.784, 49.279, 49.279}, {62.512, -12.664, 68.465, 68.465}}),
             ellipse(T::Akasha, {58, 66, 60, 73})},
            {crescent({14, 108, 37, 74}, {{61.885, 24.629, 50.412, 50.412}, {62.606, -14.478, 70.076, 70.076}}),
             triangle({55, 65, 61, 71}, 60)},
            {crescent({12, 105, 38, 73}, {{59.252, 24.192, 49.945, 49.945}, {59.785, -14.426, 69.554, 69.554}}),
             ellipse(T::Vayu, {52, 66, 58, 72})},
            {crescent({15, 107, 38, 73}, {{61.720, 24.672, 49.365, 49.365}, {62.394, -13.580, 68.670, 68.670}}),
             square({55, 67, 58, 70})},

            // Sub-tattvas in Prithivi.
            {square({21, 98, 21, 98}), ellipse(T::Akasha, {44, 74, 34, 80})},
            {square({21, 98, 21, 98}), triangle({42, 78, 40, 77}, 60)},
            {square({21, 98, 21, 99}), ellipse(T::Vayu, {42, 79, 43, 80})},
            {square({21, 98, 22, 99}),
             crescent({38, 83, 53, 69}, {{61.041, 45.626, 24.546, 24.546}, {61.470, 26.659, 33.901, 33.901}})},
        };
        if (rows.size() != kSymbolNames.size())
            throw std::logic_error("the symbol table and kSymbolNames differ in length");
        std::vector<Symbol> v;
        for (std::size_t i = 0; i < rows.size(); ++i)
            v.push_back({std::string(kSymbolNames[i]) + ".gif", rows[i].outer, rows[i].inner});
        Figure &apas = v[3].outer;
        apas.leftTipY = 38;
        apas.rightTipY = 39;
        apas.columnX = 62;
        apas.columnY0 = 56;
        apas.columnY1 = 74;
        return v;
    }();
    return symbols;
}

Picture drawSymbol(const Symbol &symbol)
{
    const TattwaLook outerLook = lookOf(symbol.outer.tattva);
    const Rgb ground = outerLook.ground;
    const Rgb outerFill = outerLook.figure;
    const Rgb innerFill = symbol.inner ? lookOf(symbol.inner->tattva).figure : outerFill;
    const std::unique_ptr<Shape> outer = outlineOf(symbol.outer);
    const std::unique_ptr<Shape> inner = symbol.inner ? outlineOf(*symbol.inner) : nullptr;

    Picture picture = solidFill(symbol.outer, symbol.inner ? &*symbol.inner : nullptr);
    std::vector<Rgb> colours(kSize * kSize, ground);
    std::vector<EdgeMix> mixes(kSize * kSize);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const int i = y * kSize + x;
            switch (picture.regions[i]) {
            case Region::Frame:
                colours[i] =
                    (x == 0 || x == kSize - 1) && (y == 0 || y == kSize - 1) ? outerLook.corner : outerLook.frame;
                continue;
            case Region::Inner:
                colours[i] = innerFill;
                continue;
            case Region::Outer:
                colours[i] = outerFill;
                continue;
            default:
                break;
            }
            const EdgeMix edge = mixAt(*outer, inner.get(), x, y);
            if (edge.inner > 0 || edge.outer > 0) {
                picture.regions[i] = Region::Edge;
                mixes[i] = edge;
            }
        }
    }

    // The palette: every fill colour once, then edge tones in the room that is left.
    std::vector<Rgb> palette;
    auto addColour = [&palette](Rgb c) {
        if (std::find(palette.begin(), palette.end(), c) == palette.end())
            palette.push_back(c);
    };
    addColour(ground);
    addColour(outerLook.frame);
    addColour(outerLook.corner);
    addColour(outerFill);
    addColour(innerFill);
    const std::size_t fillCount = palette.size();

    // Edge tones blend a figure with what lies beneath it, at a few coverage levels per pair of
    // colours. A pixel takes a tone of its own pair, so a silver edge on black never turns pink
    // from a red-on-silver tone that happens to lie nearer.
    struct Layers {
        int top;
        int beneath;
        double cover;
    };
    const std::array<Rgb, 3> layerColour{ground, outerFill, innerFill};
    // The two layers most samples show; a pixel whose samples all show one figure (its outline
    // only grazes the pixel between them) blends that figure with the layer just below it.
    auto layersOf = [](const EdgeMix &m) {
        const std::array<int, 3> count{m.ground, m.outer, m.inner};
        int first = 2;
        for (int k = 1; k >= 0; --k) {
            if (count[k] > count[first])
                first = k;
        }
        int second = -1;
        for (int k = 2; k >= 0; --k) {
            if (k != first && (second < 0 || count[k] > count[second]))
                second = k;
        }
        if (count[second] == 0)
            second = first > 0 ? first - 1 : 1;
        const int top = std::max(first, second);
        const int beneath = std::min(first, second);
        return Layers{top, beneath, double(count[top]) / (count[top] + count[beneath])};
    };
    std::array<std::array<bool, 3>, 3> pairUsed{};
    int pairCount = 0;
    for (int i = 0; i < kSize * kSize; ++i) {
        if (picture.regions[i] != Region::Edge)
            continue;
        const Layers l = layersOf(mixes[i]);
        if (!pairUsed[l.top][l.beneath]) {
            pairUsed[l.top][l.beneath] = true;
            ++pairCount;
        }
    }
    const int levels = std::min<int>(kMaxEdgeLevels, int(kPaletteSize - fillCount) / std::max(1, pairCount));
    auto tone = [&](int top, int beneath, int level) {
        Rgb t = toRgb(mix(layerColour[top], layerColour[beneath], (level + 0.5) / levels));
        // A tone equal to a fill colour would count as solid fill; the mask colour must not occur.
        while (t == kMaskColour ||
               std::find(palette.begin(), palette.begin() + fillCount, t) != palette.begin() + fillCount)
            t.b = std::uint8_t(t.b + 1);
        return t;
    };
    for (int i = 0; i < kSize * kSize; ++i) {
        if (picture.regions[i] != Region::Edge)
            continue;
        const Layers l = layersOf(mixes[i]);
        const int level = std::min(levels - 1, int(l.cover * levels));
        colours[i] = tone(l.top, l.beneath, level);
        addColour(colours[i]);
    }

    // The levels were chosen to leave room; this only guards the table below.
    if (palette.size() > std::size_t(kPaletteSize))
        throw std::logic_error(symbol.fileName + ": more than 16 colours");

    // Sort by use, most used first; ties keep their order.
    std::vector<int> uses(palette.size(), 0);
    for (Rgb c : colours)
        ++uses[std::find(palette.begin(), palette.end(), c) - palette.begin()];
    std::vector<std::size_t> order(palette.size());
    for (std::size_t k = 0; k < order.size(); ++k)
        order[k] = k;
    std::stable_sort(order.begin(), order.end(), [&uses](std::size_t a, std::size_t b) { return uses[a] > uses[b]; });
    std::vector<std::uint8_t> indexOf(palette.size(), 0);
    for (std::size_t rank = 0; rank < order.size(); ++rank) {
        if (uses[order[rank]] == 0)
            break;
        picture.palette[rank] = palette[order[rank]];
        indexOf[order[rank]] = std::uint8_t(rank);
        picture.usedColours = int(rank) + 1;
    }
    picture.indices.resize(kSize * kSize);
    for (int i = 0; i < kSize * kSize; ++i)
        picture.indices[i] = indexOf[std::find(palette.begin(), palette.end(), colours[i]) - palette.begin()];
    return picture;
}

std::vector<Rgb> drawSymbolScaled(const Symbol &symbol, int scale)
{
    const int size = kSize * scale;
    const TattwaLook outerLook = lookOf(symbol.outer.tattva);
    const Rgb outerFill = outerLook.figure;
    const Rgb innerFill = symbol.inner ? lookOf(symbol.inner->tattva).figure : outerFill;
    const std::unique_ptr<Shape> outer = outlineOf(symbol.outer, scale);
    const std::unique_ptr<Shape> inner = symbol.inner ? outlineOf(*symbol.inner, scale) : nullptr;
    constexpr double kTotal = kSamples * kSamples;

    std::vector<Rgb> pixels(std::size_t(size) * size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            Rgb &pixel = pixels[std::size_t(y) * size + x];
            // The frame stays one picture pixel wide, as in the small picture.
            const int px = x / scale;
            const int py = y / scale;
            if (px == 0 || py == 0 || px == kSize - 1 || py == kSize - 1) {
                pixel =
                    (px == 0 || px == kSize - 1) && (py == 0 || py == kSize - 1) ? outerLook.corner : outerLook.frame;
                continue;
            }
            if (inner && inner->coversPixel(x, y)) {
                pixel = innerFill;
                continue;
            }
            if (outer->coversPixel(x, y) &&
                !(inner && near(symbol.inner->solid, x, y, scale) && samplesInside(*inner, x, y) > 0)) {
                pixel = outerFill;
                continue;
            }
            // No palette to fit: each edge pixel is the exact blend of what its samples show.
            const EdgeMix m = mixAt(*outer, inner.get(), x, y);
            const Colour g = toColour(outerLook.ground);
            const Colour o = toColour(outerFill);
            const Colour i = toColour(innerFill);
            pixel = toRgb({(g.r * m.ground + o.r * m.outer + i.r * m.inner) / kTotal,
                           (g.g * m.ground + o.g * m.outer + i.g * m.inner) / kTotal,
                           (g.b * m.ground + o.b * m.outer + i.b * m.inner) / kTotal});
            if (pixel == kMaskColour)
                pixel.b = std::uint8_t(pixel.b + 1);
        }
    }
    return pixels;
}

Picture solidFill(const Figure &outer, const Figure *inner)
{
    const std::unique_ptr<Shape> outerShape = outlineOf(outer);
    const std::unique_ptr<Shape> innerShape = inner ? outlineOf(*inner) : nullptr;
    Picture picture;
    picture.regions.assign(kSize * kSize, Region::Ground);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            Region &region = picture.regions[y * kSize + x];
            if (x == 0 || y == 0 || x == kSize - 1 || y == kSize - 1)
                region = Region::Frame;
            else if (innerShape && innerShape->coversPixel(x, y))
                region = Region::Inner;
            else if (outerShape->coversPixel(x, y) &&
                     !(innerShape && near(inner->solid, x, y) && samplesInside(*innerShape, x, y) > 0))
                region = Region::Outer;
        }
    }
    return picture;
}

Measured measure(const Picture &picture, Region region)
{
    Measured m;
    Extent e{kSize, -1, kSize, -1};
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            if (picture.regions[y * kSize + x] != region)
                continue;
            e.x0 = std::min(e.x0, x);
            e.x1 = std::max(e.x1, x);
            e.y0 = std::min(e.y0, y);
            e.y1 = std::max(e.y1, y);
        }
    }
    if (e.x1 < 0)
        return m;
    m.extent = e;
    auto rowSpan = [&](int y, int &from, int &to) {
        for (int x = 0; x < kSize; ++x) {
            if (picture.regions[y * kSize + x] == region) {
                if (from < 0)
                    from = x;
                to = x;
            }
        }
    };
    rowSpan(e.y0, m.apexX0, m.apexX1);
    rowSpan(e.y1, m.baseX0, m.baseX1);
    auto topOfColumn = [&](int x) {
        for (int y = 0; y < kSize; ++y) {
            if (picture.regions[y * kSize + x] == region)
                return y;
        }
        return -1;
    };
    m.leftTipY = topOfColumn(e.x0);
    m.rightTipY = topOfColumn(e.x1);
    return m;
}

std::optional<std::pair<int, int>> solidColumn(const Picture &picture, Region region, int x)
{
    int from = -1;
    int to = -1;
    for (int y = 0; y < kSize; ++y) {
        if (picture.regions[y * kSize + x] != region)
            continue;
        if (from >= 0 && to != y - 1)
            return std::nullopt;
        if (from < 0)
            from = y;
        to = y;
    }
    if (from < 0)
        return std::nullopt;
    return std::make_pair(from, to);
}

std::vector<std::string> verifyFigure(const Figure &figure, const Picture &picture, Region region)
{
    std::vector<std::string> problems;
    auto check = [&problems](bool ok, const std::string &what) {
        if (!ok)
            problems.push_back(what);
    };
    const Measured m = measure(picture, region);
    if (!m.extent)
        return {"no solid fill"};
    const Extent &e = *m.extent;
    check(e == figure.solid, "extent x " + std::to_string(e.x0) + "-" + std::to_string(e.x1) + ", y " +
                                 std::to_string(e.y0) + "-" + std::to_string(e.y1));
    if (figure.tattva == Tattva::Tejas) {
        check(m.apexX0 == figure.apexX && m.apexX1 == figure.apexX,
              "apex row x " + std::to_string(m.apexX0) + "-" + std::to_string(m.apexX1));
        check(m.baseX0 == figure.solid.x0 && m.baseX1 == figure.solid.x1,
              "base row x " + std::to_string(m.baseX0) + "-" + std::to_string(m.baseX1));
    }
    if (figure.leftTipY >= 0)
        check(m.leftTipY == figure.leftTipY, "left tip at y " + std::to_string(m.leftTipY));
    if (figure.rightTipY >= 0)
        check(m.rightTipY == figure.rightTipY, "right tip at y " + std::to_string(m.rightTipY));
    if (figure.columnX >= 0) {
        const auto column = solidColumn(picture, region, figure.columnX);
        check(column && column->first == figure.columnY0 && column->second == figure.columnY1,
              "column " + std::to_string(figure.columnX) + " runs y " +
                  (column ? std::to_string(column->first) + "-" + std::to_string(column->second)
                          : std::string("(not one run)")));
    }
    return problems;
}

std::vector<std::string> verify(const Symbol &symbol, const Picture &picture)
{
    std::vector<std::string> problems;
    for (const std::string &p : verifyFigure(symbol.outer, picture, Region::Outer))
        problems.push_back(symbol.fileName + ": outer figure " + p);
    if (symbol.inner) {
        for (const std::string &p : verifyFigure(*symbol.inner, picture, Region::Inner))
            problems.push_back(symbol.fileName + ": inner figure " + p);
    }
    for (int k = 0; k < picture.usedColours; ++k) {
        if (picture.palette[k] == kMaskColour)
            problems.push_back(symbol.fileName + ": uses the mask colour");
    }
    if (!(picture.palette[0] == lookOf(symbol.outer.tattva).ground))
        problems.push_back(symbol.fileName + ": the ground is not the most used colour");
    return problems;
}

} // namespace kavora::symbols
