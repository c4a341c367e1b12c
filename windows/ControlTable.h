#pragma once

#include <QColor>
#include <QFont>
#include <QHash>
#include <QRect>
#include <QString>
#include <QWidget>

#include <functional>
#include <span>

class QAction;
class QMainWindow;
class QWidget;

namespace kavora::layout {

// Window layouts are designed in twips: 15 to the logical pixel at 96 dots per inch.
inline constexpr int twipsPerPixel = 15;
int px(double twips);

// The contrast of two colours as the Web Content Accessibility Guidelines measure it, from 1 (none)
// to 21 (black on white).
double contrastRatio(const QColor &a, const QColor &b);
QRect pixels(int left, int top, int width, int height);

enum class Kind {
    Panel,       // frame without caption
    Frame,       // frame with caption
    Label,       // kavora::Label
    LinkLabel,   // kavora::Label, hand pointer
    Button,      // QPushButton
    ComboEdit,   // editable QComboBox
    ComboList,   // drop-down list QComboBox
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

// A font as the layouts give it; points 0 means the window's font.
struct FontDesign {
    double points = 0;
    bool bold = false;
    bool underline = false;
    const char *face = "Verdana";
};

// Colours and fonts that the designs of all windows share.
inline constexpr QRgb purple = 0x280F4F;      // window, panel and frame ground
inline constexpr QRgb green = 0x00FF00;       // link text
inline constexpr QRgb lightYellow = 0xFFFF80; // captions
inline constexpr QRgb white = 0xFFFFFF;
inline constexpr QRgb buttonFace = 0xE0E0E0;
inline constexpr FontDesign bold{8.25, true, false};
inline constexpr FontDesign boldUnderlined{8.25, true, true};

// Marks "no colour given": the control keeps its default. No layout uses this nearly transparent value.
inline constexpr QRgb noColour = 0x01000000u;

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

struct WindowDesign {
    QString title;
    int clientWidth, clientHeight; // twips
    QRgb background;
    FontDesign font;
    bool maximised = false;
};

// The nearest available face to the one asked for, at the same point size.
QFont font(const FontDesign &design);

// Sets up a fixed-size window (no minimise or maximise box) with a client area of the given size
// below its menu bar, and returns the client area.
QWidget *setupWindow(QMainWindow *window, const WindowDesign &design);

// Moves a top-level window to the middle of the screen it is on.
void centreOnScreen(QWidget *window);

// Builds every control of `table` inside `client`; a container's row must come before its contents.
// Returns the controls by name. Focusable controls are chained in the order of their tab numbers.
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

enum class MenuKind { Menu, Item, Separator, BarItem };

struct MenuRow {
    QString name;
    QString parent; // empty for the menu bar
    MenuKind kind;
    QString caption;
    bool enabled = true;
};

// Builds the menu bar; returns the actions (menus included) by name.
QHash<QString, QAction *> buildMenus(QMainWindow *window, std::span<const MenuRow> rows);

} // namespace kavora::layout
