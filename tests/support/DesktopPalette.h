#pragma once

// A desktop palette for one test: the default one, or the one a dark desktop theme hands Qt.

#include <QApplication>
#include <QPalette>

#include <utility>

namespace kavora::test {

// The palette a GNOME desktop with its dark theme hands Qt 6.4 (read off qt6-gtk-platformtheme with
// GTK_THEME=Adwaita:dark).
inline QPalette darkDesktop()
{
    QPalette p;
    const std::pair<QPalette::ColorRole, QRgb> roles[] = {
        {QPalette::Window, 0x323232},        {QPalette::WindowText, 0xF0F0F0},  {QPalette::Base, 0x242424},
        {QPalette::AlternateBase, 0x2B2B2B}, {QPalette::Text, 0xF0F0F0},        {QPalette::Button, 0x323232},
        {QPalette::ButtonText, 0xF0F0F0},    {QPalette::BrightText, 0x4B4B4B},  {QPalette::Light, 0x4B4B4B},
        {QPalette::Midlight, 0x2A2A2A},      {QPalette::Dark, 0x212121},        {QPalette::Mid, 0x262626},
        {QPalette::Shadow, 0x191919},        {QPalette::Highlight, 0x308CC6},   {QPalette::HighlightedText, 0xF0F0F0},
        {QPalette::Link, 0x308CC6},          {QPalette::ToolTipBase, 0xFFFFDC}, {QPalette::ToolTipText, 0x000000},
    };
    for (const auto &[role, colour] : roles)
        p.setColor(role, QColor::fromRgb(colour));
    p.setColor(QPalette::PlaceholderText, QColor(0xF0, 0xF0, 0xF0, 0x80));
    return p;
}

// Puts the dark desktop's palette in place (or leaves the default one) while it lives, and the one
// before it back afterwards. Windows take the palette when they are built.
struct DesktopPalette {
    QPalette before = QApplication::palette();
    explicit DesktopPalette(bool dark)
    {
        if (dark)
            QApplication::setPalette(darkDesktop());
    }
    ~DesktopPalette() { QApplication::setPalette(before); }
    DesktopPalette(const DesktopPalette &) = delete;
    DesktopPalette &operator=(const DesktopPalette &) = delete;
};

} // namespace kavora::test
