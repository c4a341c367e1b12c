// The exit window's stored layout and its appeal texts.
#include "windows/frmExit.h"

#include "core/AppIdentity.h"
#include "resources/pictures/Pictures.h"
#include "web/modHelp.h"
#include "web/modTellAFriend.h"
#include "windows/ControlTable.h"
#include "windows/Label.h"
#include "windows/PictureBox.h"
#include "windows/Twips.h"
#include "windows/WindowSetup.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace kavora {

// Picks one of four appeals and splices the vendor domain into it, once or twice. Form_Load passes
// appealIndex of a random draw, so r is 0 to 3; any other value, negatives included, falls to the
// last text as 3 does.
QString frmExit::appealText(int r)
{
    // Read once, so that every mention in the chosen text shows the same domain.
    const QString d = vendorDomain();
    switch (r) {
    case 0:
        return QStringLiteral("Zenthar Softwares, such as this can be created and maintained only with your support. "
                              "The best way to support Quillora is to visit ") +
               d + QStringLiteral(" regularly and take part in the discussions and other activities on the board.");
    case 1:
        return QStringLiteral("Visit ") + d + QStringLiteral(" regularly. Support ") + d +
               QStringLiteral(" by taking part in the discussions and other activities. These softwares cannot be "
                              "supported and maintained, without you regularly visiting ") +
               d;
    case 2:
        return d + QStringLiteral(" is a FREE online discussion forum for all things zenthar. To help ") + d +
               QStringLiteral(" develop and maintain this software visit Quillora regularly.");
    default:
        return d + QStringLiteral(" needs your help. All you need to do is visit ") + d +
               QStringLiteral(" regularly and take part in the various discussions and activites to help us "
                              "maintain and develop more Zenthar Softwares.");
    }
}

namespace {

using namespace layout;

constexpr QRgb navy = 0x000080;
constexpr QRgb blue = 0x0000C0;
constexpr QRgb yellow = 0xFFFF00;

// The designs that name no face leave their remaining fields to FontDesign's own defaults.
constexpr FontDesign windowFont{8.25, false, false, "MS Sans Serif"};
constexpr FontDesign heading{18, false, false, "MS Sans Serif"};
constexpr FontDesign appeal{9.75, true};
constexpr FontDesign visit{14.25};
constexpr FontDesign frameCaption{9.75, true};
constexpr FontDesign submit{8.25, true};
constexpr FontDesign promotion{9};
constexpr FontDesign link{9, true, true};

// One row per control. Position and size are in twips, counted from the container's corner, or
// from the client area's corner when the container is empty. The tab column sets the order, and -1
// keeps a control out of it. Label1's "ABC" and Label2's appeal 1 are only design texts: Form_Load
// replaces both with the caption and a random appeal.
std::vector<Control> controlTable()
{
    // The host name goes into the check button's caption, so the button's text changes with it.
    const QString visitNow = QStringLiteral("Click Here To Visit ") + vendorHost() + QStringLiteral(" Now");
    // The run of blanks pushes the second paragraph onto a line of its own.
    const QString promotionText =
        QStringLiteral("If you have enjoyed this software you will surely be interested in our other Zenthar "
                       "Softwares. From a single software, we have now grown to become the world\u2019s largest "
                       "resource of zenthar softwares. Be it astrology, psychic, tarot, numerology or occult, we have "
                       "programs in all fields thus giving our users a wide choice depending on their interests.") +
        QString(61, u' ') +
        QStringLiteral("All the programs in the Zenthar Softwares suite are simple and easy to use. They are not only "
                       "fun to use but also very informative. Try them out today and share your experience with your "
                       "friends and family. ");
    // The multi-line box starts with its placeholder followed by a CR LF, the line break boxText
    // would report for it.
    const QString message = QString::fromLatin1(placeholders::message) + QStringLiteral("\r\n");
    // The desktop's colour for window backgrounds, behind the icon.
    const QRgb systemWindow = QApplication::palette().color(QPalette::Base).rgb();
    // clang-format off
    return {
        // name             container  kind               text                                      L     T     W     H     font          fore      back          flags                tab
        {"Picture1",        "",        Kind::Picture,     "",                                       360,  120,  540,  540,  {},           noColour, systemWindow, NoFlags,             2},
        {"Label1",          "",        Kind::Label,       "ABC",                                    1080, 240,  720,  435,  heading,      noColour, noColour,     AutoSize,            6},
        {"Label2",          "",        Kind::Label,       frmExit::appealText(1),                   120,  840,  6975, 1095, appeal,       noColour, noColour,     WordWrap,            7},
        {"Check1",          "",        Kind::CheckButton, visitNow,                                 30,   2040, 7185, 555,  visit,        blue,     noColour,     NoFlags,             1},
        {"cmdClose",        "",        Kind::Button,      "E&xit",                                  6000, 2760, 1245, 375,  {},           noColour, noColour,     NoFlags,             0},
        {"Frame2",          "",        Kind::Frame,       "Refer A Friend",                         120,  3240, 7065, 1455, frameCaption, white,    navy,         NoFlags,             8},
        {"txtName",         "Frame2",  Kind::TextBox,     placeholders::name,                       85,   360,  3375, 285,  {},           noColour, noColour,     NoFlags,             9},
        {"txtEmail",        "Frame2",  Kind::TextBox,     placeholders::email,                      3600, 360,  3375, 285,  {},           noColour, noColour,     NoFlags,             11},
        {"txtFriendName",   "Frame2",  Kind::TextBox,     placeholders::friendName,                 85,   720,  3375, 285,  {},           noColour, noColour,     NoFlags,             13},
        {"txtFriendEmail",  "Frame2",  Kind::TextBox,     placeholders::friendEmail,                3600, 720,  3375, 285,  {},           noColour, noColour,     NoFlags,             12},
        {"cmdSubmit",       "Frame2",  Kind::Button,      "Refer A Friend &Now",                    1920, 1080, 3375, 285,  submit,       noColour, noColour,     NoFlags,             10},
        {"txtMessage",      "Frame2",  Kind::TextMulti,   message,                                  4800, 3600, 1815, 495,  {},           noColour, noColour,     NoFlags,             14},
        {"Frame6",          "",        Kind::Frame,       "Download Zenthar Softwares",             7320, 120,  3735, 4575, frameCaption, white,    navy,         NoFlags,             15},
        {"Label3",          "Frame6",  Kind::Label,       promotionText,                            120,  360,  3495, 3855, promotion,    white,    noColour,     WordWrap,            16},
        {"lblGoToHome",     "Frame6",  Kind::LinkLabel,   "Click Here To Visit Zenthar Softwares",  75,   4250, 3585, 210,  link,         yellow,   noColour,     AutoSize,            17},
        // A control array below the client area, never shown, without any action.
        {"cmdExit",         "",        Kind::Button,      "Exit",                                   30,   6540, 1335, 315,  {},           noColour, noColour,     Hidden,              -1},
        {"cmdExit",         "",        Kind::Button,      "Exit",                                   2955, 6540, 1335, 315,  {},           noColour, noColour,     Hidden,              -1},
        {"cmdExit",         "",        Kind::Button,      "Exit",                                   5880, 6540, 1335, 315,  {},           noColour, noColour,     Hidden,              -1},
    };
    // clang-format on
}

// The face that stands in for Verdana runs a little wider: a label that sizes itself to its text is
// narrowed just enough to keep within the width it was designed with, so that its frame does not cut it.
void keepWithin(Label *label, int twips)
{
    // Only the stretch changes; face, size and weight stay as the label already has them.
    QFont narrowed = label->font();
    // Each pass narrows by one percent and applies it before the next measure. Starting at 100, it
    // stops at the first stretch whose hint fits px(twips), or after 87 at most, which is 13 font
    // changes.
    for (int stretch = QFont::Unstretched; label->sizeHint().width() > px(twips) && stretch > QFont::SemiCondensed;) {
        narrowed.setStretch(--stretch);
        label->setFont(narrowed);
    }
    // Turned on only after narrowing, so the label then fits itself to the narrowed text rather
    // than the wider one.
    label->setAutoSize(true);
}

} // namespace

// Called from the constructor before any connect, so every pointer assigned here must be set by
// then.
void frmExit::buildLayout()
{
    setObjectName(QStringLiteral("frmExit"));
    // The client area is 11115 by 4725 twips on white. The hidden cmdExit row at top 6540 lies
    // below it, as the table's comment says.
    QWidget *client = setupWindow(this, {QStringLiteral("ABC"), 11115, 4725, white, windowFont});
    // Kept as a local because the loop below reads the designed widths from it.
    const std::vector<Control> table = controlTable();
    // Maps each table name to the widget built for it. The three cmdExit rows share one name, so
    // they are fetched separately below.
    const QHash<QString, QWidget *> controls = build(client, table);

    // Each lookup uses the name and kind given in the table, so changing a row's name or kind here
    // or there must be done in both places.
    Picture1 = control<PictureBox>(controls, "Picture1");
    Label1 = control<Label>(controls, "Label1");
    Label2 = control<Label>(controls, "Label2");
    Check1 = control<QPushButton>(controls, "Check1");
    cmdClose = control<QPushButton>(controls, "cmdClose");
    cmdSubmit = control<QPushButton>(controls, "cmdSubmit");
    txtName = control<QLineEdit>(controls, "txtName");
    txtEmail = control<QLineEdit>(controls, "txtEmail");
    txtFriendName = control<QLineEdit>(controls, "txtFriendName");
    txtFriendEmail = control<QLineEdit>(controls, "txtFriendEmail");
    txtMessage = control<QPlainTextEdit>(controls, "txtMessage");
    lblGoToHome = control<Label>(controls, "lblGoToHome");

    // Reads lblGoToHome's width from its row, 3585 twips, and not from the widget, whose size an
    // auto-sizing label may already have changed.
    for (const Control &c : table) {
        if (c.name == QLatin1String("lblGoToHome"))
            keepWithin(lblGoToHome, c.width);
    }
    // The hand shows that the button acts as a link. Check1_Click opens the page and releases the
    // button at once.
    Check1->setCursor(resources::handCursor(resources::HandStyle::Shaded));
    // Tab moves on from the message box as from every other box; it never types a tab character.
    txtMessage->setTabChangesFocus(true);
    // For screen readers each box is named by the text it first holds, not by the frame around them all.
    const std::pair<QWidget *, const char *> boxes[] = {{txtName, placeholders::name},
                                                        {txtEmail, placeholders::email},
                                                        {txtFriendName, placeholders::friendName},
                                                        {txtFriendEmail, placeholders::friendEmail},
                                                        {txtMessage, placeholders::message}};
    // Each name is the same placeholder text the box starts with, so a reader hears the box's
    // purpose even after the user has typed over it.
    for (const auto &[box, name] : boxes)
        box->setAccessibleName(QString::fromLatin1(name));
    // The icon has no text of its own, so it is named after the program.
    Picture1->setAccessibleName(applicationTitle() + QStringLiteral(" icon"));
    // The cmdExit buttons are numbered 0, 1 and 2 in the order findChildren returns them. Only
    // direct children of the client area are searched, so a button of that name inside a frame
    // would not be numbered.
    int index = 0;
    for (QPushButton *button :
         client->findChildren<QPushButton *>(QStringLiteral("cmdExit"), Qt::FindDirectChildrenOnly))
        button->setProperty("Index", index++);
}

} // namespace kavora
