/*
 * Converts design twips to whole pixels, rounding halves away from zero: for example, 337.5 twips
 * is 22.5 pixels, which becomes 23.
 */
#include "windows/Twips.h"

#include <cmath>

namespace kavora::layout {

int px(double twips)
{
    return int(std::lround(twips / twipsPerPixel));
}

QRect pixels(int left, int top, int width, int height)
{
    return QRect(px(left), px(top), px(width), px(height));
}

} // namespace kavora::layout
