#pragma once

// A window's controls as a table: each row a control with its kind, text, place in twips, font,
// colours, flags and tab number; build() makes them all.

#include "windows/Fonts.h"
#include "windows/Readability.h"

#include <QHash>
#include <QString>
#include <QWidget>

#include <span>

namespace kavora::layout {

enum class Kind {
    Panel,       // frame without caption
    Frame,       // frame with caption
    Label,       // kavora::Label
    LinkLabel,   // kavora::Label, hand pointer
    Button,      // QPushButton
    ComboEdit,   // editable QComboBox
    ComboList,   // drop-down list: kavora::DropDownList
    CheckList,   // kavora::CheckListBox
    Picture,     // kavora::PictureBox
    TextBox,     // QLineEdit, flat border
    TextMulti,   // QPlainTextEdit with a vertical scroll bar
    CheckButton, // QPushButton that can be checked: a check box drawn as a push button
    Line,        // a one-pixel horizontal line
};

enum Flag : unsigned {
    NoFlags = 0,
    Opaque = 1u << 0,   // labels: fill with the background colour (otherwise transparent)
    Centred = 1u << 1,  // labels: centre the text
    WordWrap = 1u << 2, // labels: wrap at word boundaries inside the box
    AutoSize = 1u << 3, // labels: size to the text, keeping left and top
    Hidden = 1u << 4,   // stored invisible
    Default = 1u << 5,  // buttons: Enter presses it (unless the focus is on another button)
    Cancel = 1u << 6,   // buttons: Esc presses it
    MonoHand = 1u << 7, // link labels: the black-and-white hand pointer
    NoFocus = 1u << 8,  // never takes the focus
};

// Colours that the designs of all windows share.
inline constexpr QRgb purple = 0x280F4F;      // window, panel and frame ground
inline constexpr QRgb green = 0x00FF00;       // link text
inline constexpr QRgb lightYellow = 0xFFFF80; // captions
inline constexpr QRgb white = 0xFFFFFF;
inline constexpr QRgb buttonFace = 0xE0E0E0;

struct Control {
    QString name;
    QString container; // empty: the window's client area
    Kind kind;
    QString text;
    int left, top, width, height; // twips
    FontDesign font{};
    QRgb foreground = noColour;
    QRgb background = noColour;
    unsigned flags = NoFlags;
    int tab = -1;
};

// Builds every control of `table` inside `client`; a container's row must come before its contents.
// Returns the controls by name. Focusable controls are chained in the order of their tab numbers; in
// the window, Enter presses the focused button or else the one flagged Default, and Esc the one
// flagged Cancel.
QHash<QString, QWidget *> build(QWidget *client, std::span<const Control> table);

// Stops the program with the name when `widget` is missing or of another kind: a misspelt control
// name in a layout must fail at once, not as a null pointer later.
[[noreturn]] void missingControl(const char *name);

// The built control `name` as a T.
template <class T> T *control(const QHash<QString, QWidget *> &controls, const char *name)
{
    T *widget = qobject_cast<T *>(controls.value(QString::fromLatin1(name)));
    if (!widget)
        missingControl(name);
    return widget;
}

} // namespace kavora::layout
