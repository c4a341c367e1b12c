#pragma once

#include <QCursor>
#include <QIcon>
#include <QPixmap>

namespace kavora::resources {

enum class HandStyle {
    Shaded,     // 16 colours with grey shading: every link label but the co-branding offer
    BlackWhite, // two colours: the co-branding offer
};

// The 32 x 32 hand pointer shown over link labels.
QCursor handCursor(HandStyle style);
// The window icon carried by every window.
QIcon windowIcon();
// The icon's 32 x 32 picture, for the picture boxes that show it.
QPixmap windowIconPixmap();

} // namespace kavora::resources
