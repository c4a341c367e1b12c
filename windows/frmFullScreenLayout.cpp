// The session window's stored layout: one picture box on a black, maximised window.
#include "windows/frmFullScreen.h"

#include "core/AppIdentity.h"
#include "windows/ControlTable.h"
#include "windows/PictureBox.h"
#include "windows/WindowSetup.h"

namespace kavora {

namespace {

using namespace layout;

constexpr QRgb black = 0x000000;

std::vector<Control> controlTable()
{
    // clang-format off
    return {
        // name            container  kind           text  L     T     W     H     font  fore      back    flags    tab
        {"picFullScreen", "",        Kind::Picture, "",   4200, 2760, frmFullScreen::pictureWidth, frmFullScreen::pictureHeight, {}, noColour, purple, NoFlags, 0},
    };
    // clang-format on
}

} // namespace

void frmFullScreen::buildLayout()
{
    setObjectName(QStringLiteral("frmFullScreen"));
    QWidget *client = setupWindow(this, {windowCaption(), 10290, 7395, black, {8.25}, true});

    const std::vector<Control> table = controlTable();
    const QHash<QString, QWidget *> controls = build(client, table);
    picFullScreen = control<PictureBox>(controls, "picFullScreen");
    picFullScreen->nameAfterPicture(QStringLiteral("Symbol of %1"), QStringLiteral("No symbol yet"));
    // The symbol is watched, not worked with: nothing in this window answers a key, and a mark along its
    // edge would stay in the eye with the after-image.
    picFullScreen->setFocusMarked(false);
}

} // namespace kavora
