#include "windows/ControlTable.h"

#include "resources/pictures/Pictures.h"
#include "windows/Accessibility.h"
#include "windows/Controls.h"
#include "windows/DropDownList.h"
#include "windows/KeyboardRules.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QHash>
#include <QLayout>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace kavora::layout {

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

int px(double twips)
{
    return int(std::lround(twips / twipsPerPixel));
}

QRect pixels(int left, int top, int width, int height)
{
    return QRect(px(left), px(top), px(width), px(height));
}

namespace {

// The faces to try for a design face, best first: Verdana where installed; otherwise DejaVu Sans,
// which has nearly the same metrics. Where one of them is installed, that one alone: a missing
// first face sends every font look-up through fontconfig's substitution list, and with the few
// fonts a window uses that was a tenth of its start-up. Where none is, the desktop chooses.
QStringList installedFaces(const char *face)
{
    static QHash<QByteArray, QStringList> known;
    const QByteArray key(face);
    const auto found = known.constFind(key);
    if (found != known.constEnd())
        return *found;
    QStringList faces{QString::fromLatin1(face), QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans")};
    // The installed families as they are named, without fontconfig's substitution rules: asking those
    // costs a pass through every rule for each name.
    const QStringList families = QFontDatabase::families();
    const auto installed =
        std::ranges::find_if(faces, [&](const QString &f) { return families.contains(f, Qt::CaseInsensitive); });
    if (installed != faces.end())
        faces = QStringList{*installed};
    known.insert(key, faces);
    return faces;
}

} // namespace

QFont font(const FontDesign &design)
{
    QFont f;
    f.setFamilies(installedFaces(design.face));
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(design.points > 0 ? design.points : 8.25);
    f.setBold(design.bold);
    f.setUnderline(design.underline);
    return f;
}

namespace {

// A window designed to open maximised keeps its design size whenever it is not maximised: restored by
// the window manager, it has that fixed size and asks the window manager for a window that cannot be
// resized. Should a window manager maximise it all the same, the limits go and the client area fills
// the window.
class RestoredSizeKeeper final : public QObject {
public:
    RestoredSizeKeeper(QMainWindow *window, QSize clientSize) : QObject(window), clientSize(clientSize)
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::WindowStateChange) {
            auto *window = static_cast<QMainWindow *>(watched);
            if (window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) {
                window->centralWidget()->setMinimumSize(0, 0);
                window->centralWidget()->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
                window->layout()->setSizeConstraint(QLayout::SetDefaultConstraint);
                window->setMinimumSize(0, 0);
                window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
            } else if (!(window->windowState() & Qt::WindowMinimized)) {
                window->centralWidget()->setFixedSize(clientSize);
                window->layout()->setSizeConstraint(QLayout::SetFixedSize);
            }
            // At once, not at the next layout pass: the window manager reads the new size limits with
            // the state change.
            window->layout()->activate();
        }
        return false;
    }

private:
    QSize clientSize;
};

} // namespace

QWidget *setupWindow(QMainWindow *window, const WindowDesign &design)
{
    window->setWindowTitle(design.title);
    window->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowCloseButtonHint);
    window->setFont(font(design.font));
    QPalette palette = window->palette();
    palette.setColor(QPalette::Window, QColor::fromRgb(design.background));
    window->setPalette(palette);
    window->setAutoFillBackground(true);

    auto *client = new QWidget(window);
    client->setObjectName(QStringLiteral("client"));
    client->setAutoFillBackground(true);
    window->setCentralWidget(client);
    const QSize clientSize(px(design.clientWidth), px(design.clientHeight));
    if (design.maximised) {
        // The design size holds only while the window is not maximised; maximised, the client area
        // fills the window.
        window->resize(clientSize);
        new RestoredSizeKeeper(window, clientSize);
        window->setWindowState(Qt::WindowMaximized);
    } else {
        client->setFixedSize(clientSize);
        window->layout()->setSizeConstraint(QLayout::SetFixedSize);
    }
    return client;
}

void missingControl(const char *name)
{
    qFatal("layout: no control named %s of the expected kind", name);
}

void centreOnScreen(QWidget *window)
{
    const QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    window->adjustSize();
    QRect frame = window->frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window->move(frame.topLeft());
}

namespace {

bool takesFocus(Kind kind)
{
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

// The desktop's palette with every role set explicitly, so that a widget given it inherits nothing
// from its window or container.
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

// Makes `role` a colour that reads against `fixed`, where the one it has does not.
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

// A text colour role and the ground it is drawn on, as the design gives them (either may be
// noColour): what the design fixes is set; the other one follows the desktop while the two read
// together.
void setTextAndGround(QWidget *widget, QPalette::ColorRole text, QRgb fore, QPalette::ColorRole ground, QRgb back)
{
    setColour(widget, text, fore);
    setColour(widget, ground, back);
    if (fore == noColour && back != noColour)
        keepReadable(widget, text, QColor::fromRgb(back));
    else if (back == noColour && fore != noColour)
        keepReadable(widget, ground, QColor::fromRgb(fore));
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
        if (c.foreground != noColour)
            box->setCaptionColour(QColor::fromRgb(c.foreground));
        return box;
    }
    case Kind::Label:
    case Kind::LinkLabel: {
        auto *label = new Label(parent);
        // Label captions are stored with access-key marks: "&&" shows as one "&".
        label->setText(QString(c.text).replace(QStringLiteral("&&"), QStringLiteral("&")));
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(c.flags & WordWrap);
        label->setAlignment((c.flags & Centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
        label->setAutoFillBackground(c.flags & Opaque);
        if (c.flags & Opaque) {
            setTextAndGround(label, QPalette::WindowText, c.foreground, QPalette::Window, c.background);
        } else {
            // A transparent label's text lies on its container's ground.
            setColour(label, QPalette::WindowText, c.foreground);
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
        edit->setStyleSheet(QStringLiteral("QLineEdit { border: 1px solid palette(shadow); }"));
        return edit;
    }
    case Kind::TextMulti: {
        auto *edit = new QPlainTextEdit(c.text, parent);
        edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        edit->setFrameShape(QFrame::Box);
        edit->setLineWidth(1);
        return edit;
    }
    case Kind::Line: {
        auto *line = new QWidget(parent);
        line->setAutoFillBackground(true);
        setColour(line, QPalette::Window, c.foreground);
        return line;
    }
    }
    return nullptr;
}

} // namespace

QHash<QString, QWidget *> build(QWidget *client, std::span<const Control> table)
{
    accessibility::install();
    QHash<QString, QWidget *> controls;
    QList<std::pair<int, QWidget *>> focusChain;
    bool hasButtons = false;
    QPushButton *defaultButton = nullptr;
    for (const Control &c : table) {
        QWidget *parent = c.container.isEmpty() ? client : controls.value(c.container, client);
        // A control without a font of its own takes the window's, never its container's.
        const QFont controlFont = c.font.points > 0 ? font(c.font) : client->window()->font();
        QWidget *widget = create(c, parent, controlFont);
        widget->setObjectName(c.name);
        widget->setFont(controlFont);
        widget->setGeometry(pixels(c.left, c.top, c.width, c.height));
        if (auto *combo = qobject_cast<QComboBox *>(widget))
            keyboard::watchDropDown(combo);
        if (auto *label = qobject_cast<Label *>(widget); label && (c.flags & AutoSize))
            label->setAutoSize(true);
        if (takesFocus(c.kind) && !(c.flags & NoFocus)) {
            widget->setFocusPolicy(Qt::StrongFocus);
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
    if (hasButtons)
        keyboard::enterPressesButtons(client->window(), defaultButton);
    std::stable_sort(focusChain.begin(), focusChain.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    for (qsizetype i = 1; i < focusChain.size(); ++i)
        QWidget::setTabOrder(focusChain[i - 1].second, focusChain[i].second);
    return controls;
}

QHash<QString, QAction *> buildMenus(QMainWindow *window, std::span<const MenuRow> rows)
{
    QHash<QString, QAction *> actions;
    QHash<QString, QMenu *> menus;
    QMenuBar *bar = window->menuBar();
    // Menus take the desktop's colours and font, whatever the window's own are.
    bar->setPalette(desktopPalette());
    // Every property set, so nothing comes from the window's font; the very font the desktop gives,
    // so its engine is the one every line edit has already loaded.
    QFont menuFont = QApplication::font();
    menuFont.setResolveMask(QFont::AllPropertiesResolved);
    bar->setFont(menuFont);
    bar->setAutoFillBackground(true);
    for (const MenuRow &row : rows) {
        QMenu *parentMenu = menus.value(row.parent);
        QAction *action = nullptr;
        switch (row.kind) {
        case MenuKind::Menu: {
            QMenu *menu = parentMenu ? parentMenu->addMenu(row.caption) : bar->addMenu(row.caption);
            menu->setObjectName(row.name);
            menus.insert(row.name, menu);
            action = menu->menuAction();
            break;
        }
        case MenuKind::Item:
        case MenuKind::BarItem:
            action = parentMenu ? parentMenu->addAction(row.caption) : bar->addAction(row.caption);
            break;
        case MenuKind::Separator:
            action = parentMenu ? parentMenu->addSeparator() : bar->addSeparator();
            break;
        }
        action->setObjectName(row.name);
        action->setEnabled(row.enabled);
        // A switched-off item is not shown at all: it can never be chosen, and a greyed entry
        // would only promise something that never comes.
        action->setVisible(row.enabled);
        actions.insert(row.name, action);
    }
    return actions;
}

} // namespace kavora::layout
