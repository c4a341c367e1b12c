#pragma once

// Checks of a window's stored look, shared by the window tests: a table row per control, compared with the
// real widget. QVERIFY and QCOMPARE inside a helper end only the helper: a caller that goes on afterwards
// returns first when QTest::currentTestFailed().

#include "resources/pictures/Pictures.h"
#include "windows/EtchedFrame.h"
#include "windows/Label.h"
#include "windows/PictureBox.h"
#include "windows/Twips.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMetaType>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRect>
#include <QScreen>
#include <QStringList>

#include <QTest>
#include <algorithm>

#include <initializer_list>
#include <optional>
#include <utility>

namespace kavora::test {

// One control as a window's table gives it.
struct ExpectedControl {
    QString name;
    QString container; // the parent's name; "client" for the client area
    QString kind;      // the class name
    QRect rect;        // logical pixels in the container
    QString text;      // text, caption or title; "" for none
    double points = 0; // 0: the control shows no text and its font is not checked
    bool bold = false;
    bool underline = false;
    QString fore;             // text colour, "" when not given
    QString back;             // fill colour, "" when transparent or not given
    bool sizesToText = false; // keeps left and top, takes the text's size; an empty rect size: no near size
    std::optional<bool> wraps = std::nullopt; // labels: wraps at words; not given: the table does not say
    QString face = QStringLiteral("Verdana"); // the face asked for
};

// What holds for every row of one window's table.
struct LayoutRules {
    // A size-to-text label's width may be off the table's by a sixth of it plus this many pixels (the face that
    // stands in for Verdana runs wider or narrower); not given: the width is not compared.
    std::optional<int> textWidthSlack = std::nullopt;
    // Every label of the table is aligned so; none: the table does not say.
    Qt::Alignment labelAlignment = {};
};

// The promotions the selection window and the card window both show.
inline QString discussionBoardText()
{
    return QStringLiteral("The Most Popular Online Zenthar Discussion Board. Best Resource For Everything Zenthar. "
                          "Visit www.quillora.example Now");
}

inline QString cobrandText()
{
    return QStringLiteral("Co-brand this software for your site.  Increase loyalty and traffic to your site. Put your "
                          "site's name &  link here. See \"Help\" for details.    Click Here for more info on "
                          "co-branding.");
}

inline QString fullBrandText()
{
    return QStringLiteral("Home Business Opportunity. Start your own Internet business and make money online. Get "
                          "this software fully branded for your website. Click here for more details.");
}

} // namespace kavora::test

Q_DECLARE_METATYPE(kavora::test::ExpectedControl)

namespace kavora::test {

// The text a control shows: a label's text, a button's caption, a frame's title, a box's contents.
// The family a font of the design face `face` asks for: the first installed of the face and its
// stand-ins, so that no look-up goes through the desktop's substitution list; where none is
// installed, the face.
inline QString askedFamily(const QString &face)
{
    const QStringList faces{face, QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans")};
    const auto installed = std::ranges::find_if(faces, [](const QString &f) { return QFontDatabase::hasFamily(f); });
    return installed == faces.end() ? face : *installed;
}

inline QString controlText(const QWidget *w)
{
    if (qobject_cast<const PictureBox *>(w))
        return {};
    if (auto *label = qobject_cast<const QLabel *>(w))
        return label->text();
    if (auto *button = qobject_cast<const QPushButton *>(w))
        return button->text();
    if (auto *box = qobject_cast<const QGroupBox *>(w))
        return box->title();
    if (auto *combo = qobject_cast<const QComboBox *>(w))
        return combo->currentText();
    if (auto *edit = qobject_cast<const QLineEdit *>(w))
        return edit->text();
    if (auto *edit = qobject_cast<const QPlainTextEdit *>(w))
        return edit->toPlainText();
    return {};
}

// Whether the text, wrapped at the label's width, fits the label's height.
inline bool textFits(const QLabel *label, const QString &text)
{
    const QRect needed = label->fontMetrics().boundingRect(label->rect(), Qt::TextWordWrap | label->alignment(), text);
    return needed.height() <= label->height();
}

inline bool textFits(const QLabel *label)
{
    return textFits(label, label->text());
}

// Labels that centre their text and wrap it at words, every line inside the box.
inline void checkCentredWrapped(QWidget *window, std::initializer_list<const char *> names)
{
    for (const char *name : names) {
        auto *label = window->findChild<QLabel *>(QString::fromLatin1(name));
        QVERIFY2(label, name);
        QVERIFY2(label->alignment() & Qt::AlignHCenter, name);
        QVERIFY2(label->wordWrap(), name);
        QVERIFY2(textFits(label), name);
    }
}

// The colour a control draws its text with: a frame's caption colour, a button's caption, a label's text.
inline QColor textColour(const QWidget *w)
{
    if (auto *frame = dynamic_cast<const EtchedFrame *>(w))
        return frame->captionColour();
    if (qobject_cast<const QPushButton *>(w))
        return w->palette().color(QPalette::ButtonText);
    return w->palette().color(QPalette::WindowText);
}

// The palette role a control fills its ground with.
inline QPalette::ColorRole fillRole(const QWidget *w)
{
    if (qobject_cast<const QPushButton *>(w))
        return QPalette::Button;
    if (qobject_cast<const QComboBox *>(w) || qobject_cast<const QListWidget *>(w))
        return QPalette::Base;
    return QPalette::Window;
}

inline void addControlColumns()
{
    QTest::addColumn<ExpectedControl>("control");
}

inline void addControl(const ExpectedControl &c)
{
    QTest::newRow(qPrintable(c.name)) << c;
}

// The row most tables write: name, container, class, place and size, text, font, colours.
inline void addControl(const QString &name, const QString &container, const QString &kind, QRect rect,
                       const QString &text, double points, bool bold, bool underline, const QString &fore,
                       const QString &back, bool sizesToText = false)
{
    addControl({.name = name,
                .container = container,
                .kind = kind,
                .rect = rect,
                .text = text,
                .points = points,
                .bold = bold,
                .underline = underline,
                .fore = fore,
                .back = back,
                .sizesToText = sizesToText});
}

// Compares the control the row names with the row.
inline void checkControl(QWidget *window, const ExpectedControl &c, const LayoutRules &rules = {})
{
    QWidget *w = window->findChild<QWidget *>(c.name);
    QVERIFY2(w, qPrintable(c.name));
    QCOMPARE(w->parentWidget()->objectName(), c.container);
    QVERIFY2(window->findChildren<QWidget *>(c.container).size() == 1, "the container's name is its own");
    QCOMPARE(QString::fromLatin1(w->metaObject()->className()), c.kind);

    QCOMPARE(w->pos(), c.rect.topLeft());
    if (c.sizesToText) {
        QCOMPARE(w->size(), w->sizeHint());
        if (!c.rect.isEmpty()) {
            if (rules.textWidthSlack) {
                QVERIFY2(qAbs(w->width() - c.rect.width()) <= c.rect.width() / 6 + *rules.textWidthSlack,
                         qPrintable(QString::number(w->width())));
            }
            QVERIFY2(qAbs(w->height() - c.rect.height()) <= 3, qPrintable(QString::number(w->height())));
        }
        // A line each: nothing wraps, nothing leaves its container.
        auto *label = qobject_cast<QLabel *>(w);
        QVERIFY2(label, "only a label sizes itself to its text");
        QVERIFY(!label->wordWrap());
        QVERIFY2(w->geometry().right() < w->parentWidget()->width(), "inside its container");
    } else {
        QCOMPARE(w->size(), c.rect.size());
    }

    QCOMPARE(controlText(w), c.text);
    if (c.points > 0) {
        const QFont font = w->font();
        QCOMPARE(font.family(), askedFamily(c.face));
        QCOMPARE(font.pointSizeF(), c.points);
        QCOMPARE(font.bold(), c.bold);
        QCOMPARE(font.underline(), c.underline);
        // The face asked for where installed, otherwise its stand-in.
        const QString shown = QFontInfo(font).family();
        QVERIFY2(shown == c.face || shown == QLatin1String("Verdana") || shown == QLatin1String("DejaVu Sans"),
                 qPrintable(shown));
    }

    if (!c.fore.isEmpty())
        QCOMPARE(textColour(w).name(), c.fore);
    if (!c.back.isEmpty()) {
        const QPalette::ColorRole role = fillRole(w);
        QCOMPARE(w->palette().color(role).name(), c.back);
        if (role == QPalette::Window)
            QVERIFY2(w->autoFillBackground(), "filled");
    } else if (qobject_cast<Label *>(w)) {
        QVERIFY2(!w->autoFillBackground(), "a transparent label fills nothing");
    }

    if (auto *label = qobject_cast<Label *>(w)) {
        if (c.wraps) {
            QCOMPARE(label->wordWrap(), *c.wraps);
            // The lines are laid out for the design's face or for DejaVu Sans, its stand-in on Linux. Wine
            // has none of Windows' fonts and answers for Verdana with a face of other widths; its test
            // runner says so.
            if (*c.wraps && qEnvironmentVariableIsSet("KAVORA_WITHOUT_WINDOWS_FONTS"))
                QSKIP("Windows' fonts are not installed (Wine): the fit is not judged");
            if (*c.wraps)
                QVERIFY2(textFits(label), "every line fits");
        }
        if (rules.labelAlignment)
            QVERIFY(label->alignment() & rules.labelAlignment);
    }
}

// A window whose title bar offers the close box and nothing else.
inline void checkOnlyCloseBox(QWidget *window)
{
    QVERIFY(!(window->windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(window->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(window->windowFlags() & Qt::WindowCloseButtonHint);
}

// A window of fixed size with only a close box, its caption and icon.
inline void checkFixedWindow(QMainWindow *window, const QString &title, QSize client)
{
    QCOMPARE(window->windowTitle(), title);
    // Shown, it carries the program's icon.
    QVERIFY(window->isVisible());
    QCOMPARE(window->windowIcon().pixmap(QSize(32, 32), 1.0).toImage().convertToFormat(QImage::Format_RGB32),
             resources::windowIconPixmap().toImage().convertToFormat(QImage::Format_RGB32));
    QCOMPARE(window->centralWidget()->size(), client);
    QCOMPARE(window->minimumSize(), window->maximumSize());
    checkOnlyCloseBox(window);
}

// The window's frame stands in the middle of the screen's free area, to the pixel.
inline void checkCentred(QWidget *window)
{
    const QPoint offset = window->frameGeometry().center() - window->screen()->availableGeometry().center();
    QVERIFY2(qAbs(offset.x()) <= 1 && qAbs(offset.y()) <= 1,
             qPrintable(QStringLiteral("off by %1, %2").arg(offset.x()).arg(offset.y())));
}

// The control shows the hand of that style, set on the control itself.
inline void checkHand(QWidget *w, resources::HandStyle style)
{
    QVERIFY(w);
    QVERIFY2(w->testAttribute(Qt::WA_SetCursor), qPrintable(w->objectName()));
    QCOMPARE(w->cursor().pixmap().toImage(), resources::handCursor(style).pixmap().toImage());
}

// The named control of the window that holds the keyboard focus (a combo box's edit field counts as the combo
// box); "" when the focus is elsewhere.
inline QString focusedControl(QWidget *window)
{
    QWidget *focus = QApplication::focusWidget();
    if (!focus || !window->isAncestorOf(focus))
        return {};
    for (QWidget *w = focus; w != window; w = w->parentWidget()) {
        if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_")))
            return w->objectName();
    }
    return {};
}

// The controls the focus visits, starting where it is, pressing Tab so many times.
inline QStringList tabOrder(QWidget *window, int presses)
{
    QStringList visited{focusedControl(window)};
    for (int i = 0; i < presses; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << focusedControl(window);
    }
    return visited;
}

// The menu bar's shown entries as "text:name".
inline QStringList menuBarItems(QMainWindow *window)
{
    QStringList bar;
    for (QAction *a : window->menuBar()->actions()) {
        if (a->isVisible())
            bar << a->text() + QLatin1Char(':') + a->objectName();
    }
    return bar;
}

// What the menus of the selection and card windows share: the bar's File, Help and Donate, "Make Money
// Online" there but switched off and out of sight, "Donate" an item of the bar itself, and no item with a
// shortcut or a check mark.
inline void checkPromotionMenus(QMainWindow *window)
{
    QCOMPARE(menuBarItems(window), (QStringList{"&File:mnuFile", "&Help:mnuHelp", "&Donate:mnuDonate"}));
    QAction *money = window->findChild<QAction *>(QStringLiteral("mnuMakeMoneyOnline"));
    QVERIFY(money && !money->isEnabled() && !money->isVisible());
    QCOMPARE(money->text(), QStringLiteral("Make Money &Online"));
    QAction *donate = window->findChild<QAction *>(QStringLiteral("mnuDonate"));
    QVERIFY(donate && donate->menu() == nullptr);
    for (QAction *a : window->findChildren<QAction *>()) {
        QVERIFY2(a->shortcut().isEmpty(), qPrintable(a->objectName()));
        QVERIFY2(!a->isCheckable(), qPrintable(a->objectName()));
    }
}

// The pointers over the discussion board link and the two offers of the selection and card windows.
inline void checkPromotionPointers(QWidget *window)
{
    using resources::HandStyle;
    const std::pair<const char *, HandStyle> links[] = {
        {"Label61", HandStyle::Shaded}, {"lblFullBrand", HandStyle::Shaded}, {"lblCobrand", HandStyle::BlackWhite}};
    for (const auto &[name, style] : links) {
        checkHand(window->findChild<QWidget *>(QString::fromLatin1(name)), style);
        if (QTest::currentTestFailed())
            return;
    }
}

// A menu's items as "text:name", a separator's text as "-".
inline QStringList menuItems(QWidget *window, const QString &menu)
{
    QStringList texts;
    for (QAction *a : window->findChild<QMenu *>(menu)->actions())
        texts << (a->isSeparator() ? QStringLiteral("-") : a->text()) + QLatin1Char(':') + a->objectName();
    return texts;
}

} // namespace kavora::test
