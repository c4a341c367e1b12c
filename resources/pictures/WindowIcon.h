#pragma once

#include <QImage>

#include <array>

namespace kavora::resources {

// The sizes at which the icon is drawn for the window icon and the icon theme.
inline constexpr std::array<int, 8> windowIconSizes{16, 22, 24, 32, 48, 64, 128, 256};

// The window icon drawn at size x size pixels: an indigo disc on a white ground, a white disc in
// its upper middle and a thin white crescent along its lower half.
QImage drawWindowIcon(int size);

} // namespace kavora::resources
