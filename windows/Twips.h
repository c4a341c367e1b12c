#pragma once

#include <QRect>

namespace kavora::layout {

// Window layouts are designed in twips: 15 to the logical pixel at 96 dots per inch.
inline constexpr int twipsPerPixel = 15;
int px(double twips);
QRect pixels(int left, int top, int width, int height);

} // namespace kavora::layout
