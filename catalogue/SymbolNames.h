#pragma once

#include <array>
#include <string_view>

namespace kavora::symbols {

// The one list of the 25 symbol pictures' names: the drawing tool, the embedded files, the build
// (which reads the quoted names below, one per line) and the catalogue's image keys all take them
// from here. The five tattvas first, then each tattva's four sub-tattvas, named inner "in" outer.
// Every picture is this many pixels square; the finer ones for dense screens have twice as many and
// lay out at this size.
inline constexpr int kSymbolSize = 120;

inline constexpr int kTattwaCount = 5;
inline constexpr int kRowsPerTattwa = 4;
inline constexpr std::array<std::string_view, 25> kSymbolNames{
    // clang-format off
    "akasha",
    "tejas",
    "vayu",
    "apas",
    "prithivi",

    "tejasinakasha",
    "vayuinakasha",
    "apasinakasha",
    "prithiviinakasha",

    "akashaintejas",
    "vayuintejas",
    "apasintejas",
    "prithiviintejas",

    "akashainvayu",
    "tejasinvayu",
    "apasinvayu",
    "prithiviinvayu",

    "akashainapas",
    "tejasinapas",
    "vayuinapas",
    "prithiviinapas",

    "akashainprithivi",
    "tejasinprithivi",
    "vayuinprithivi",
    "apasinprithivi",
    // clang-format on
};

constexpr std::string_view tattwaSymbolName(int tattva)
{
    return kSymbolNames[std::size_t(tattva)];
}

// Row `row` (0..3) of the sub-tattva list under `outer` (0..4).
constexpr std::string_view subTattwaSymbolName(int outer, int row)
{
    return kSymbolNames[std::size_t(kTattwaCount + outer * kRowsPerTattwa + row)];
}

} // namespace kavora::symbols
