#pragma once

#include <array>

namespace kavora::resources {

// The sizes at which the window icon is drawn, at build time, for the windows and the icon theme.
// The build reads the numbers from the line below.
inline constexpr std::array<int, 8> windowIconSizes{16, 22, 24, 32, 48, 64, 128, 256};

} // namespace kavora::resources
