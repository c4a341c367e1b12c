#pragma once

#include <QColor>
#include <QPalette>

class QWidget;

namespace kavora::layout {

// Marks "no colour given": the control keeps its default. No layout uses this nearly transparent value.
inline constexpr QRgb noColour = 0x01000000u;

// The contrast of two colours as the Web Content Accessibility Guidelines measure it, from 1 (none)
// to 21 (black on white).
double contrastRatio(const QColor &a, const QColor &b);

// The desktop's palette with every role set explicitly, so that a widget given it inherits nothing
// from its window or container.
QPalette desktopPalette();

// Sets one colour role of a widget; noColour leaves it alone.
void setColour(QWidget *widget, QPalette::ColorRole role, QRgb colour);

// Makes `role` a colour that reads against `fixed`, where the one it has does not.
void keepReadable(QWidget *widget, QPalette::ColorRole role, const QColor &fixed);

// A text colour role and the ground it is drawn on, as the design gives them (either may be
// noColour): what the design fixes is set; the other one follows the desktop while the two read
// together.
void setTextAndGround(QWidget *widget, QPalette::ColorRole text, QRgb fore, QPalette::ColorRole ground, QRgb back);

} // namespace kavora::layout
