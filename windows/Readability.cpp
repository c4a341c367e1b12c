#include "windows/Readability.h"

#include <QApplication>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace kavora::layout {

namespace {

// Text reads comfortably from this contrast on.
constexpr double readableContrast = 4.5;

// The colour the design leaves to the desktop beside one it fixes: the desktop's while it reads
// against the fixed one, otherwise black or white, whichever reads better. A dark desktop theme
// would otherwise put its light text on the design's light faces (or the design's dark text on its
// dark faces).
QColor readableAgainst(const QColor &fixed, const QColor &desktop)
{
    if (contrastRatio(fixed, desktop) >= readableContrast)
        return desktop;
    const QColor black(Qt::black), white(Qt::white);
    return contrastRatio(fixed, black) >= contrastRatio(fixed, white) ? black : white;
}

} // namespace

double contrastRatio(const QColor &a, const QColor &b)
{
    // Relative luminance of sRGB colours.
    const auto linear = [](int channel) {
        const double v = channel / 255.0;
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    const auto luminance = [&linear](const QColor &c) {
        const QRgb rgb = c.rgb();
        return 0.2126 * linear(qRed(rgb)) + 0.7152 * linear(qGreen(rgb)) + 0.0722 * linear(qBlue(rgb));
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QPalette desktopPalette()
{
    QPalette desktop = QApplication::palette();
    for (int group = 0; group < QPalette::NColorGroups; ++group) {
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const auto g = QPalette::ColorGroup(group);
            const auto r = QPalette::ColorRole(role);
            desktop.setBrush(g, r, desktop.brush(g, r));
        }
    }
    return desktop;
}

void setColour(QWidget *widget, QPalette::ColorRole role, QRgb colour)
{
    if (colour == noColour)
        return;
    QPalette palette = widget->palette();
    palette.setColor(role, QColor::fromRgb(colour));
    widget->setPalette(palette);
}

void keepReadable(QWidget *widget, QPalette::ColorRole role, const QColor &fixed)
{
    const QColor now = widget->palette().color(role);
    const QColor readable = readableAgainst(fixed, now);
    if (readable != now) {
        QPalette palette = widget->palette();
        palette.setColor(role, readable);
        widget->setPalette(palette);
    }
}

void setTextAndGround(QWidget *widget, QPalette::ColorRole text, QRgb fore, QPalette::ColorRole ground, QRgb back)
{
    setColour(widget, text, fore);
    setColour(widget, ground, back);
    if (fore == noColour && back != noColour)
        keepReadable(widget, text, QColor::fromRgb(back));
    else if (back == noColour && fore != noColour)
        keepReadable(widget, ground, QColor::fromRgb(fore));
}

} // namespace kavora::layout
