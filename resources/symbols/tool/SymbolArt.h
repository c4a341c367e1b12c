#pragma once

// Drawing of the 25 symbol pictures. Every figure is described by the pixels its solid fill must
// cover; the continuous outline is derived from those extents and rasterised with supersampling, so
// that fully covered pixels take the fill colour and the pixels the outline crosses take
// intermediate edge tones.

#include "catalogue/SymbolNames.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace kavora::symbols {

inline constexpr int kSize = kSymbolSize;
inline constexpr int kPaletteSize = 16;

struct Rgb {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    friend bool operator==(const Rgb &, const Rgb &) = default;
};

enum class Tattva { Akasha, Tejas, Vayu, Apas, Prithivi };

// Pixels of a solid fill, both ends included.
struct Extent {
    int x0 = 0;
    int x1 = 0;
    int y0 = 0;
    int y1 = 0;
    friend bool operator==(const Extent &, const Extent &) = default;
};

// An axis-aligned ellipse in continuous coordinates (pixel (x, y) spans [x, x+1] x [y, y+1]).
struct Ellipse {
    double cx = 0;
    double cy = 0;
    double rx = 0;
    double ry = 0;
};

// A crescent is the part of `keep` outside `cut`. Its horns are too thin for the solid extents to
// follow from a bounding box, so each crescent carries discs tuned until its extents hold.
struct CrescentDiscs {
    Ellipse keep;
    Ellipse cut;
};

struct Figure {
    Tattva tattva = Tattva::Akasha;
    Extent solid;
    // Triangles: the apex pixel is (apexX, solid.y0); the base row solid.y1 runs solid.x0..solid.x1.
    int apexX = 0;
    // Crescents only: the tuned discs, and where tabled, the top row of each horn's tip and one
    // column with the rows its solid fill spans.
    CrescentDiscs discs;
    int leftTipY = -1;
    int rightTipY = -1;
    int columnX = -1;
    int columnY0 = -1;
    int columnY1 = -1;
};

struct Symbol {
    std::string fileName; // its name in kSymbolNames, with ".gif"
    Figure outer;
    std::optional<Figure> inner;
};

// The five tattva pictures, then the twenty sub-tattva pictures grouped by outer tattva.
const std::vector<Symbol> &symbolTable();

enum class Region : std::uint8_t { Ground, Frame, Outer, Inner, Edge };

struct Picture {
    // Sorted by use, most used first; entries past `usedColours` are unused padding.
    std::array<Rgb, kPaletteSize> palette{};
    int usedColours = 0;
    std::vector<std::uint8_t> indices; // kSize * kSize, row by row
    std::vector<Region> regions;       // what each pixel shows: a solid fill or an edge tone
};

// Draws and quantises one picture: fills, frame, and edge tones, at most 16 colours.
Picture drawSymbol(const Symbol &symbol);
// The same picture drawn `scale` times the size from the same outlines, for screens with more
// pixels per point: fills and frame in the same colours, each edge pixel the blend of what its
// samples show, and no palette. (kSize * scale)^2 pixels, row by row.
std::vector<Rgb> drawSymbolScaled(const Symbol &symbol, int scale);
// Only which pixels the solid fills and the frame take: Inner where the inner outline covers the
// whole pixel, Outer where the outer one does and the inner one reaches none of its samples.
// Quick enough to search outlines with.
Picture solidFill(const Figure &outer, const Figure *inner = nullptr);
// Mismatches between one figure's solid fill and its tabled numbers, one line each.
std::vector<std::string> verifyFigure(const Figure &figure, const Picture &picture, Region region);

// What the solid fill of one figure covers, measured on a drawn picture.
struct Measured {
    std::optional<Extent> extent;
    int apexX0 = -1; // solid pixels of the top row
    int apexX1 = -1;
    int baseX0 = -1; // solid pixels of the bottom row
    int baseX1 = -1;
    int leftTipY = -1;  // topmost solid pixel of the leftmost column
    int rightTipY = -1; // topmost solid pixel of the rightmost column
};
// Rows of the solid fill in one column, or nothing when they are not one run.
std::optional<std::pair<int, int>> solidColumn(const Picture &picture, Region region, int x);
Measured measure(const Picture &picture, Region region);

// Compares a drawn picture with its symbol; returns one line per mismatch, empty when it holds.
std::vector<std::string> verify(const Symbol &symbol, const Picture &picture);

} // namespace kavora::symbols
