/*
 * Turns a table of control descriptions into widgets inside a window's client area. build() walks
 * the rows in order and makes each widget through create() by its kind. It then applies what all
 * kinds share: name, font, geometry converted from twips, keyboard handling, focus policy and
 * visibility. Focusable controls are collected with their tab numbers and chained once all exist,
 * and Enter is handed to the buttons when the window has any. accessibility::install runs before
 * any widget is made, and callers fetch the results through control(), which ends the program
 * through missingControl on a wrong name or type.
 */
#include "windows/ControlTable.h"

#include "resources/pictures/Pictures.h"
#include "windows/Accessibility.h"
#include "windows/CheckListBox.h"
#include "windows/DropDownList.h"
#include "windows/EtchedFrame.h"
#include "windows/KeyboardRules.h"
#include "windows/Label.h"
#include "windows/PictureBox.h"
#include "windows/Readability.h"
#include "windows/Twips.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <algorithm>
#include <utility>

namespace kavora::layout {

void missingControl(const char *name)
{
    // qFatal ends the program, so callers of control() need no null check.
    qFatal("layout: no control named %s of the expected kind", name);
}

namespace {

bool takesFocus(Kind kind)
{
    // Panels, frames, labels, link labels and lines never take the focus, whatever their flags.
    switch (kind) {
    case Kind::Button:
    case Kind::ComboEdit:
    case Kind::ComboList:
    case Kind::CheckList:
    case Kind::Picture:
    case Kind::TextBox:
    case Kind::TextMulti:
    case Kind::CheckButton:
        return true;
    default:
        return false;
    }
}

QWidget *create(const Control &c, QWidget *parent, const QFont &font)
{
    switch (c.kind) {
    case Kind::Panel:
    case Kind::Frame: {
        auto *box = new EtchedFrame(parent);
        // The font before the caption: the caption is measured once, in the font it shows in.
        box->setFont(font);
        if (c.kind == Kind::Frame)
            box->setTitle(c.text);
        box->setAutoFillBackground(true);
        setColour(box, QPalette::Window, c.background);
        // With no design colour, the frame keeps its default caption colour.
        if (c.foreground != noColour)
            box->setCaptionColour(QColor::fromRgb(c.foreground));
        return box;
    }
    case Kind::Label:
    case Kind::LinkLabel: {
        auto *label = new Label(parent);
        // Label captions are stored with access-key marks: "&&" shows as one "&".
        label->setText(QString(c.text).replace(QStringLiteral("&&"), QStringLiteral("&")));
        // Plain text, so a caption is never read as rich-text markup.
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(c.flags & WordWrap);
        label->setAlignment((c.flags & Centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
        label->setAutoFillBackground(c.flags & Opaque);
        if (c.flags & Opaque) {
            setTextAndGround(label, QPalette::WindowText, c.foreground, QPalette::Window, c.background);
        } else {
            // A transparent label's text lies on its container's ground.
            setColour(label, QPalette::WindowText, c.foreground);
            // With no design colour, keepReadable is given the parent's ground colour to measure
            // the text against.
            if (c.foreground == noColour)
                keepReadable(label, QPalette::WindowText, parent->palette().color(QPalette::Window));
        }
        if (c.kind == Kind::LinkLabel)
            label->setCursor(resources::handCursor(c.flags & MonoHand ? resources::HandStyle::BlackWhite
                                                                      : resources::HandStyle::Shaded));
        return label;
    }
    case Kind::Button:
    case Kind::CheckButton: {
        auto *button = new QPushButton(c.text, parent);
        // Not auto-default, so a focused button does not claim Enter by itself; what Enter presses
        // is left to keyboard::enterPressesButtons in build().
        button->setAutoDefault(false);
        button->setCheckable(c.kind == Kind::CheckButton);
        setTextAndGround(button, QPalette::ButtonText, c.foreground, QPalette::Button, c.background);
        return button;
    }
    case Kind::ComboEdit:
    case Kind::ComboList: {
        // A drop-down list shows its value on a field like the editable box's, in the design's colour.
        QComboBox *combo = c.kind == Kind::ComboEdit ? new QComboBox(parent) : new DropDownList(parent);
        combo->setEditable(c.kind == Kind::ComboEdit);
        // NoInsert: text typed into an editable box is never added as a list item.
        combo->setInsertPolicy(QComboBox::NoInsert);
        if (c.kind == Kind::ComboEdit) {
            combo->setEditText(c.text);
            // Typed text stays as typed: no completion, and leaving the field or pressing Enter in it
            // never turns the text into a pick from the list.
            combo->setCompleter(nullptr);
            QObject::disconnect(combo->lineEdit(), &QLineEdit::editingFinished, nullptr, nullptr);
            QObject::disconnect(combo->lineEdit(), &QLineEdit::returnPressed, nullptr, nullptr);
        }
        setTextAndGround(combo, QPalette::Text, c.foreground, QPalette::Base, c.background);
        return combo;
    }
    case Kind::CheckList: {
        auto *list = new CheckListBox(parent);
        // The scroll bar and the check boxes take the desktop's colours, not the ground of the frame
        // around the list.
        list->setPalette(desktopPalette());
        setTextAndGround(list, QPalette::Text, c.foreground, QPalette::Base, c.background);
        // Marks show in the check boxes, not as highlighted rows.
        QPalette palette = list->palette();
        // Highlight takes the ground and highlighted text takes the text colour, so a selected row
        // looks like any other. These are read after the design colours are applied, which is why
        // they come last.
        palette.setColor(QPalette::Highlight, palette.color(QPalette::Base));
        palette.setColor(QPalette::HighlightedText, palette.color(QPalette::Text));
        list->setPalette(palette);
        return list;
    }
    case Kind::Picture: {
        auto *picture = new PictureBox(parent);
        picture->setAutoFillBackground(true);
        setColour(picture, QPalette::Window, c.background);
        return picture;
    }
    case Kind::TextBox: {
        auto *edit = new QLineEdit(c.text, parent);
        edit->setFrame(false);
        // With the native frame off, the style sheet draws a one-pixel border in the palette's
        // shadow colour.
        edit->setStyleSheet(QStringLiteral("QLineEdit { border: 1px solid palette(shadow); }"));
        return edit;
    }
    case Kind::TextMulti: {
        auto *edit = new QPlainTextEdit(c.text, parent);
        // The scroll bar shows even when all the text fits.
        edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        edit->setFrameShape(QFrame::Box);
        edit->setLineWidth(1);
        return edit;
    }
    case Kind::Line: {
        auto *line = new QWidget(parent);
        line->setAutoFillBackground(true);
        // A line is filled with the foreground colour, not the background.
        setColour(line, QPalette::Window, c.foreground);
        return line;
    }
    }
    return nullptr;
}

} // namespace

QHash<QString, QWidget *> build(QWidget *client, std::span<const Control> table)
{
    // Must come before the first create(), or the built controls would keep Qt's default
    // interfaces.
    accessibility::install();
    QHash<QString, QWidget *> controls;
    QList<std::pair<int, QWidget *>> focusChain;
    bool hasButtons = false;
    QPushButton *defaultButton = nullptr;
    for (const Control &c : table) {
        // A container that is unnamed, absent or not yet built falls back to the client area,
        // which is why a container's row must come first.
        QWidget *parent = c.container.isEmpty() ? client : controls.value(c.container, client);
        // A control without a font of its own takes the window's, never its container's.
        const QFont controlFont = c.font.points > 0 ? font(c.font) : client->window()->font();
        QWidget *widget = create(c, parent, controlFont);
        widget->setObjectName(c.name);
        widget->setFont(controlFont);
        // Left, top, width and height are in twips and converted to pixels here.
        widget->setGeometry(pixels(c.left, c.top, c.width, c.height));
        if (auto *combo = qobject_cast<QComboBox *>(widget))
            keyboard::watchDropDown(combo);
        if (auto *label = qobject_cast<Label *>(widget); label && (c.flags & AutoSize))
            label->setAutoSize(true);
        if (takesFocus(c.kind) && !(c.flags & NoFocus)) {
            widget->setFocusPolicy(Qt::StrongFocus);
            // Each focusable control enters the chain with its tab number; the default of -1 sorts
            // before all numbered ones.
            focusChain.append({c.tab, widget});
        } else {
            widget->setFocusPolicy(Qt::NoFocus);
        }
        if (c.flags & Hidden)
            widget->hide();
        if (auto *button = qobject_cast<QPushButton *>(widget)) {
            hasButtons = true;
            if (c.flags & Default)
                defaultButton = button;
            if (c.flags & Cancel)
                keyboard::makeCancelButton(button);
        }
        controls.insert(c.name, widget);
    }
    // defaultButton is still null when no row carries the Default flag.
    if (hasButtons)
        keyboard::enterPressesButtons(client->window(), defaultButton);
    // stable_sort keeps table order among equal tab numbers; for example, tabs 2, 0, 1 chain as 0,
    // then 1, then 2.
    std::stable_sort(focusChain.begin(), focusChain.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    // Each adjacent pair is linked, making one chain from the lowest tab number to the highest.
    for (qsizetype i = 1; i < focusChain.size(); ++i)
        QWidget::setTabOrder(focusChain[i - 1].second, focusChain[i].second);
    return controls;
}

} // namespace kavora::layout
