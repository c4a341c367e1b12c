#pragma once

#include "SymbolArt.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kavora::symbols {

// The picture as a GIF87a file: 16-entry global table in the picture's order (marked sorted),
// background index 0, one full-size image without local table or interlacing, no extensions.
// Returns an empty vector and sets `error` when the encoder fails.
std::vector<std::uint8_t> encodeGif(const Picture &picture, std::string &error);

} // namespace kavora::symbols
