// The About window's stored layout.
#include "windows/frmAbout.h"

#include "DeploymentConfig.h"
#include "core/AppIdentity.h"
#include "resources/pictures/Pictures.h"
#include "web/modHelp.h"
#include "windows/ControlTable.h"
#include "windows/Label.h"
#include "windows/PictureBox.h"
#include "windows/WindowSetup.h"

#include <QApplication>
#include <QPushButton>

namespace kavora {

namespace {

using namespace layout;

// Used only for Line2. That separator sits above the OK button and, at left -60 with width 6420,
// reaches past both edges of the 6345-twip client.
constexpr QRgb paleYellow = 0xFFFFC0;

constexpr FontDesign windowFont{8.25, false, false, "MS Sans Serif"};
constexpr FontDesign regular{8.25};
constexpr FontDesign link{8.25, true, true};
constexpr FontDesign title{9.75, true};

// Rebuilt on each call, because the description, the host name and the icon's ground are read at
// run time. Each row gives a control's name, container (empty for the client area), kind, text,
// left, top, width and height in twips, font, fore and back colours, flags and tab index. For
// example, picIcon at 150, 150 with size 510 becomes a 34-pixel square at 10, 10.
std::vector<Control> controlTable()
{
    // The description's last sentence comes from the deployment settings, decoded from UTF-8.
    const QString description =
        QStringLiteral("Tattvas or principles of reality can help you in experiencing and understanding the five "
                       "elements like never before. Kavora Tattvas can help you achieve mental peace by undergoing "
                       "a Tattva vision session. ") +
        QString::fromUtf8(deployment::rightsSentence);
    const QString offer =
        QStringLiteral("Home Business Opportunity. Start your own Internet business and make money online. Get this "
                       "software fully branded for your website.");
    // The link text names whatever host vendorHost() returns.
    const QString visitSite = QStringLiteral("Click here to visit ") + vendorHost();
    // The desktop's colour for window backgrounds, behind the icon.
    const QRgb systemWindow = QApplication::palette().color(QPalette::Base).rgb();
    // clang-format off
    return {
        // name           container kind             text                                               L     T     W     H     font     fore         back          flags              tab
        {"picIcon",       "",       Kind::Picture,   "",                                                150,  150,  510,  510,  {},      noColour,    systemWindow, NoFlags,           1},
        {"Label2",        "",       Kind::Label,     windowCaption(),                                   960,  285,  1890, 240,  title,   lightYellow, noColour,     AutoSize,          3},
        {"Label1",        "",       Kind::Label,     description,                                       210,  960,  5745, 855,  regular, lightYellow, noColour,     WordWrap,          2},
        {"lblHomePage",   "",       Kind::LinkLabel, visitSite,                                         1560, 1920, 4650, 195,  link,    green,       noColour,     AutoSize,          4},
        {"Label6",        "",       Kind::Label,     offer,                                             240,  2400, 5775, 675,  bold,    lightYellow, noColour,     WordWrap,          7},
        {"Label5",        "",       Kind::LinkLabel, "Click here for more details",                     3600, 3000, 2610, 195,  link,    green,       noColour,     AutoSize,          6},
        {"Line2",         "",       Kind::Line,      "",                                                -60,  3360, 6420, 15,   {},      paleYellow,  noColour,     NoFlags,           -1},
        {"cmdOK",         "",       Kind::Button,    "&OK",                                             4950, 3480, 1260, 345,  bold,    noColour,    buttonFace,   Default | Cancel,  0},
    };
    // clang-format on
}

} // namespace

// The client is 6345 by 3960 twips, which is 423 by 264 pixels. The window is set up, its controls
// are built, and the four controls this class keeps are looked up by table name. Each name used
// here must therefore match a row in controlTable.
void frmAbout::buildLayout()
{
    setObjectName(QStringLiteral("frmAbout"));
    // setupWindow sets window flags of its own. The statement below must come after it, because it
    // replaces those flags with a dialog's.
    QWidget *client = setupWindow(this, {windowCaption(), 6345, 3960, purple, windowFont});
    // A dialog frame: no button on the taskbar, kept above the window that opened it.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    // The hash is keyed by the table's name column. Label1, Label2, Label6 and Line2 are built but
    // not kept in members.
    const QHash<QString, QWidget *> controls = build(client, controlTable());

    cmdOK = control<QPushButton>(controls, "cmdOK");
    Label5 = control<Label>(controls, "Label5");
    lblHomePage = control<Label>(controls, "lblHomePage");
    picIcon = control<PictureBox>(controls, "picIcon");

    // The icon is given no `shows` text. Its accessible name is set directly on the next line
    // instead of through nameAfterPicture.
    picIcon->setPicture(resources::windowIconPixmap());
    picIcon->setAccessibleName(applicationTitle() + QStringLiteral(" icon"));
    // Focus starts on OK, which also has the lowest tab index in the table.
    cmdOK->setFocus();
}

} // namespace kavora
