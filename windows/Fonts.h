#pragma once

#include <QFont>

namespace kavora::layout {

// A font as the layouts give it; points 0 means the window's font.
struct FontDesign {
    double points = 0;
    bool bold = false;
    bool underline = false;
    const char *face = "Verdana";
};

// The fonts the designs of all windows share.
inline constexpr FontDesign bold{8.25, true, false};
inline constexpr FontDesign boldUnderlined{8.25, true, true};

// The nearest available face to the one asked for, at the same point size.
QFont font(const FontDesign &design);

} // namespace kavora::layout
