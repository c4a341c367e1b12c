// The main window's stored layout: one table of controls, one of menus.
#include "windows/frmMain.h"

#include "core/AppIdentity.h"
#include "windows/Accessibility.h"
#include "windows/CheckListBox.h"
#include "windows/ControlTable.h"
#include "windows/Label.h"
#include "windows/Menus.h"
#include "windows/PictureBox.h"
#include "windows/PromotionTexts.h"
#include "windows/WindowSetup.h"

#include <QComboBox>
#include <QPushButton>

namespace kavora {

namespace {

using namespace layout;

// Each row gives a control's name, its container (empty for the window's client area), kind, text,
// left, top, width, height, font, colours, flags and tab position; every container is listed above
// what it holds. The four preview slots step 2080 across (1830 wide plus a 250 gap): 360, 2440,
// 4520, 6600, the last ending at 8430 inside the 8775-wide frame. lblCobrand and lblFullBrand
// share one rectangle and are both opaque, so only the one in front shows.
std::vector<Control> controlTable()
{
    // Held apart from the table and used as Label4's text.
    const QString description =
        QStringLiteral("Tattvas or \"truth\" are symbols that show you an aspect of reality. Meditating on these "
                       "symbols will help you in experiencing the importance of the five elements in our life. "
                       "Experience a magical experience with Kavora Tattvas.");
    // clang-format off
    return {
        // name                   container  kind              text                               L     T     W     H     font                       fore         back        flags                                  tab
        {"Frame2",               "",        Kind::Panel,      "",                                0,    0,    9015, 615,  {},                        noColour,    purple,     NoFlags,                                1},
        {"Label61",              "Frame2",  Kind::LinkLabel,  texts::discussionBoardPromotion(), 120,  120,  8760, 435,  {9, true, true},           green,       noColour,   Centred | WordWrap,                     2},
        {"Frame1",               "",        Kind::Panel,      "",                                0,    600,  9015, 4695, {},                        noColour,    purple,     NoFlags,                                3},
        {"Frame3",               "Frame1",  Kind::Frame,      "Settings",                        120,  120,  8775, 2055, bold,                      lightYellow, purple,     NoFlags,                                9},
        {"Label2",               "Frame3",  Kind::Label,      "Choose The Tattva",               240,  360,  1815, 195,  boldUnderlined,            lightYellow, noColour,   AutoSize,                               13},
        {"Label1",               "Frame3",  Kind::Label,      "Choose Sub Tattva",               240,  960,  1815, 195,  boldUnderlined,            lightYellow, noColour,   AutoSize,                               15},
        {"Label3",               "Frame3",  Kind::Label,      "Set Time Duration",               240,  1560, 1755, 195,  boldUnderlined,            lightYellow, noColour,   AutoSize,                               14},
        {"cmbTattwaElement",     "Frame3",  Kind::ComboEdit,  "cmbTattwaElement",                2280, 360,  2415, 315,  bold,                      noColour,    white,      NoFlags,                                10},
        {"lstSubTattwaElement",  "Frame3",  Kind::CheckList,  "",                                2280, 840,  2415, 480,  {},                        noColour,    white,      NoFlags,                                11},
        {"cmbTimeDuration",      "Frame3",  Kind::ComboList,  "",                                2280, 1560, 2415, 315,  bold,                      noColour,    white,      NoFlags,                                12},
        {"Label4",               "Frame3",  Kind::Label,      description,                       4920, 360,  3585, 1455, bold,                      0x80FFFF,    noColour,   Centred | WordWrap,                     16},
        {"frame",                "Frame1",  Kind::Panel,      "",                                120,  2280, 8775, 2295, {},                        noColour,    purple,     NoFlags,                                4},
        {"picOne",               "frame",   Kind::Picture,    "",                                360,  280,  1830, 1830, {},                        noColour,    purple,     NoFlags,                                5},
        {"picTwo",               "frame",   Kind::Picture,    "",                                2440, 280,  1830, 1830, {},                        noColour,    purple,     NoFlags,                                6},
        {"picThree",             "frame",   Kind::Picture,    "",                                4520, 280,  1830, 1830, {},                        noColour,    purple,     NoFlags,                                7},
        {"picFour",              "frame",   Kind::Picture,    "",                                6600, 280,  1830, 1830, {},                        noColour,    purple,     NoFlags,                                8},
        {"cmdNext",              "",        Kind::Button,     "Proceed",                         120,  5400, 7455, 465,  bold,                      noColour,    buttonFace, NoFlags,                                17},
        {"cmdExit",              "",        Kind::Button,     "&Exit",                           7680, 5400, 1260, 465,  bold,                      noColour,    buttonFace, Default | Cancel,                       18},
        {"Frame5",               "",        Kind::Panel,      "",                                0,    5880, 9015, 615,  {},                        noColour,    purple,     NoFlags,                                0},
        {"lblCobrand",           "Frame5",  Kind::LinkLabel,  texts::cobrandOffer(),             120,  120,  8745, 405,  boldUnderlined,            green,       purple,     Opaque | Centred | WordWrap | MonoHand, 19},
        {"lblFullBrand",         "Frame5",  Kind::LinkLabel,  texts::fullBrandOffer(),           120,  120,  8745, 405,  boldUnderlined,            green,       purple,     Opaque | Centred | WordWrap,           20},
    };
    // clang-format on
}

} // namespace

// Each parent row comes before its items. The name mnuExit is also the key connectHandlers looks
// up in the built menu map, so renaming it here leaves the File menu's Exit item unconnected.
std::vector<MenuRow> frmMain::menuTable()
{
    std::vector<MenuRow> rows{
        {"mnuFile", "", MenuKind::Menu, "&File"},
        {"mnuExit", "mnuFile", MenuKind::Item, "E&xit"},
    };
    // The help and donate rows come from a shared builder and are appended after the File rows,
    // keeping File first in the row order.
    const std::vector<MenuRow> shared = helpAndDonateMenus({"mnuHelp1", "mnuHelp2", "Check for Software &Update"});
    rows.insert(rows.end(), shared.begin(), shared.end());
    return rows;
}

void frmMain::buildLayout()
{
    setObjectName(QStringLiteral("frmMain"));
    // The width of 9015 matches the full-width panels in the table, which span 0 to 9015.
    QWidget *client = setupWindow(this, {windowCaption(), 9015, 6510, purple, {8.25}});
    const std::vector<Control> table = controlTable();
    // build returns the created widgets keyed by the table's names; each control<T> lookup below
    // must use a name exactly as the table spells it.
    const QHash<QString, QWidget *> controls = build(client, table);
    // The map is kept in menu, where connectHandlers later finds mnuExit.
    menu = buildMenus(this, menuTable());

    // Every pointer is set here, before any handler is connected; the four picture pointers are
    // what slot() hands out by row.
    cmbTattwaElement = control<QComboBox>(controls, "cmbTattwaElement");
    lstSubTattwaElement = control<CheckListBox>(controls, "lstSubTattwaElement");
    cmbTimeDuration = control<QComboBox>(controls, "cmbTimeDuration");
    picOne = control<PictureBox>(controls, "picOne");
    picTwo = control<PictureBox>(controls, "picTwo");
    picThree = control<PictureBox>(controls, "picThree");
    picFour = control<PictureBox>(controls, "picFour");
    cmdNext = control<QPushButton>(controls, "cmdNext");
    cmdExit = control<QPushButton>(controls, "cmdExit");
    Label61 = control<Label>(controls, "Label61");
    // Both offer labels are kept so that bringOfferToFront can raise either one over the other.
    lblCobrand = control<Label>(controls, "lblCobrand");
    lblFullBrand = control<Label>(controls, "lblFullBrand");

    // In the stored layout the co-branding offer lies in front.
    lblCobrand->raise();

    // For screen readers: each control answers with its caption, each preview slot with its place and
    // the symbol it shows.
    accessibility::tieCaption(control<Label>(controls, "Label2"), cmbTattwaElement);
    // Label2, Label1 and Label3 are the captions beside the tattva combo, the sub-tattva list and
    // the duration combo; their numbers do not follow screen order.
    accessibility::tieCaption(control<Label>(controls, "Label1"), lstSubTattwaElement);
    accessibility::tieCaption(control<Label>(controls, "Label3"), cmbTimeDuration);
    // The descriptions add what each control decides, beyond the tied caption.
    cmbTattwaElement->setAccessibleDescription(QStringLiteral("The tattva whose sub-tattvas the list offers"));
    lstSubTattwaElement->setAccessibleDescription(
        QStringLiteral("Mark each sub-tattva whose symbol the session shows"));
    cmbTimeDuration->setAccessibleDescription(QStringLiteral("How long the session shows each symbol"));
    // For row 0 the place is "Preview 1", so the slot reads as "Preview 1: " with %1 taking its
    // picture's name, or "Preview 1: empty" while it holds none.
    for (int row = 0; row < 4; ++row) {
        const QString place = QStringLiteral("Preview ") + QString::number(row + 1);
        slot(row)->nameAfterPicture(place + QStringLiteral(": %1"), place + QStringLiteral(": empty"));
        // The description counts rows from 1, while slot() counts them from 0.
        slot(row)->setAccessibleDescription(QStringLiteral("The symbol of row ") + QString::number(row + 1) +
                                            QStringLiteral(" of the sub-tattva list while that row is marked"));
    }
}

} // namespace kavora
