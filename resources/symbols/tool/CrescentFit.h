#pragma once

#include "SymbolArt.h"

namespace kavora::symbols {

// Developer aid behind the crescent discs in the picture table: searches round discs whose
// crescent has the figure's tabled solid extents (and horn tips and column, where tabled), staying
// as close to `start` as those allow and far enough from every pixel boundary that rounding the
// result to three decimals keeps it. An inner figure drawn over the crescent is taken into account:
// pixels it reaches are not the crescent's solid fill. Returns nothing when the search fails.
std::optional<CrescentDiscs> fitCrescent(const Figure &figure, const CrescentDiscs &start,
                                         const Figure *inner = nullptr);

// The discs of one crescent scaled to another's tabled width and stood on its tabled bottom row:
// the starting point for the smaller crescents.
CrescentDiscs scaledCrescent(const Figure &from, const Figure &to);

} // namespace kavora::symbols
