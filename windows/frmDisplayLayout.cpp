// The card window's stored layout: one table of controls, one of menus.
#include "windows/frmDisplay.h"

#include "catalogue/Catalogue.h"
#include "core/AppIdentity.h"
#include "windows/ControlTable.h"
#include "windows/ImageList.h"
#include "windows/Label.h"
#include "windows/Menus.h"
#include "windows/PictureBox.h"
#include "windows/PromotionTexts.h"
#include "windows/WindowSetup.h"

#include <QApplication>
#include <QPushButton>

namespace kavora {

namespace {

using namespace layout;

// Used for the tattva's name, the Instructions frame's caption and the second instruction line.
constexpr QRgb cyan = 0x00FFFF;

// Rebuilt on each call, since the symbol's ground and the promotion texts are read at run time.
// Rows give name, container, kind, text, left, top, width and height in twips, font, fore and back
// colours, flags and tab index. Coordinates count from the container's corner, and each
// container's row comes before the rows it holds. The three purple panels stack down the 490-pixel
// client: Frame2 covers 0 to 41 pixels, Frame1 40 to 449 (600 + 6135 = 6735 twips), and Frame5 448
// to 489. lblFullBrand and lblCobrand share one spot in Frame5, at 120, 150.
std::vector<Control> controlTable()
{
    // The symbol's ground is the desktop's window colour, whatever the theme makes it.
    const QRgb systemWindow = QApplication::palette().color(QPalette::Base).rgb();
    // Each of the six instructions gets its own autosized label in Frame3, with a zero design size
    // so its width comes from the text alone. They share left 600 and step down by 360 twips (24
    // pixels) from top 240. Step 6 therefore sits at 2040 twips, or 136 pixels, inside the
    // 2415-twip frame.
    const QString step1 = QStringLiteral("1. Select a goal.");
    const QString step2 = QStringLiteral("2. Concentrate on the Image at the centre of the screen.");
    const QString step3 = QStringLiteral("3. Do not Blink your eyes for as long as you can.");
    const QString step4 = QStringLiteral("4. Slowly the Image will seem to start floating.");
    const QString step5 = QStringLiteral("5. Close your eyes and see the complementary image for as long as you can.");
    const QString step6 =
        QStringLiteral("6. Feel the desire for your goal increase and the happiness you will achieve.");
    // Autosized labels keep their left and top and take their size from the text; the sizes given
    // are the design's (none for the instructions). Value labels hold their own names until the
    // selection window writes the card.
    // clang-format off
    return {
        // name                container  kind              text                               L     T     W     H     font              fore         back          flags                                  tab
        {"Frame2",            "",        Kind::Panel,      "",                                0,    0,    9495, 615,  {},               noColour,    purple,       NoFlags,                                0},
        {"Label61",           "Frame2",  Kind::LinkLabel,  texts::discussionBoardPromotion(), 135,  120,  9240, 465,  {9, true, true},  green,       noColour,     Centred | WordWrap,                     1},
        {"Frame1",            "",        Kind::Panel,      "",                                0,    600,  9495, 6135, {},               noColour,    purple,       NoFlags,                                3},
        {"picTattwa",         "Frame1",  Kind::Picture,    "",                                3840, 360,  1830, 1830, {},               noColour,    systemWindow, NoFlags,                                21},
        {"lblName",           "Frame1",  Kind::Label,      "lblName",                         4223, 2280, 1065, 270,  {12, true},       cyan,        noColour,     Centred | AutoSize,                     20},
        {"Frame3",            "Frame1",  Kind::Frame,      "Instructions",                    120,  2760, 9255, 2415, bold,             cyan,        purple,       NoFlags,                                22},
        {"Frame4",            "Frame1",  Kind::Panel,      "",                                120,  5160, 9255, 855,  {},               noColour,    purple,       NoFlags,                                29},
        {"cmdStartSession",   "Frame4",  Kind::Button,     "Start Session",                   240,  240,  6375, 465,  bold,             noColour,    buttonFace,   NoFlags,                                32},
        {"cmdBack",           "Frame4",  Kind::Button,     "&Back",                           6720, 240,  1095, 465,  bold,             noColour,    buttonFace,   NoFlags,                                30},
        {"cmdExit",           "Frame4",  Kind::Button,     "&Exit",                           7920, 240,  1215, 465,  bold,             noColour,    buttonFace,   Default | Cancel,                       31},
        {"Frame5",            "",        Kind::Panel,      "",                                0,    6720, 9495, 615,  {},               noColour,    purple,       NoFlags,                                2},
        {"lblFullBrand",      "Frame5",  Kind::LinkLabel,  texts::fullBrandOffer(),           120,  150,  9105, 405,  boldUnderlined,   green,       purple,       Opaque | Centred | WordWrap,            34},
        {"lblCobrand",        "Frame5",  Kind::LinkLabel,  texts::cobrandOffer(),             120,  150,  9105, 400,  boldUnderlined,   green,       purple,       Opaque | Centred | WordWrap | MonoHand, 33},

        // The attribute card: captions, and below each the value the selection window writes.
        {"Label3",            "Frame1",  Kind::Label,      "English Name",                    1155, 240,  1320, 195,  boldUnderlined,   lightYellow, noColour,     AutoSize,                               4},
        {"lblEnglishName",    "Frame1",  Kind::Label,      "lblEnglishName",                  1065, 480,  1500, 195,  bold,             white,       noColour,     Centred | AutoSize,                     19},
        {"Label4",            "Frame1",  Kind::Label,      "Representation",                  1080, 880,  1485, 195,  boldUnderlined,   lightYellow, noColour,     AutoSize,                               5},
        {"lblRepresentation", "Frame1",  Kind::Label,      "lblRepresentation",               480,  1080, 2805, 435,  bold,             white,       noColour,     Centred | WordWrap,                     18},
        {"Label5",            "Frame1",  Kind::Label,      "Shape",                           1515, 1520, 600,  195,  boldUnderlined,   lightYellow, noColour,     AutoSize,                               6},
        {"lblShape",          "Frame1",  Kind::Label,      "lblShape",                        1395, 1800, 840,  195,  bold,             white,       noColour,     Centred | AutoSize,                     17},
        {"Label6",            "Frame1",  Kind::Label,      "Energy Type",                     1200, 2160, 1230, 195,  boldUnderlined,   lightYellow, noColour,     AutoSize,                               7},
        {"lblEnergyType",     "Frame1",  Kind::Label,      "lblEnergyType",                   1110, 2400, 1410, 195,  bold,             white,       noColour,     Centred | AutoSize,                     16},
        {"Label7",            "Frame1",  Kind::Label,      "Color",                           7200, 240,  510,  195,  boldUnderlined,   lightYellow, noColour,     AutoSize,                               8},
        {"lblColor",          "Frame1",  Kind::Label,      "lblColor",                        7080, 480,  750,  195,  bold,             white,       noColour,     Centred | AutoSize,                     15},
        {"Label8",            "Frame1",  Kind::Label,      "Taste",                           7185, 880,  540,  195,  boldUnderlined,   lightYellow, noColour,     AutoSize,                               9},
        {"lblTaste",          "Frame1",  Kind::Label,      "lblTaste",                        7065, 1200, 780,  195,  bold,             white,       noColour,     Centred | AutoSize,                     14},
        {"Label9",            "Frame1",  Kind::Label,      "Principle",                       7028, 1520, 855,  195,  boldUnderlined,   lightYellow, noColour,     AutoSize,                               10},
        {"lblPrinciple",      "Frame1",  Kind::Label,      "lblPrinciple",                    6915, 1800, 1095, 195,  bold,             white,       noColour,     Centred | AutoSize,                     13},
        {"Label10",           "Frame1",  Kind::Label,      "Chant",                           7178, 2160, 555,  195,  boldUnderlined,   lightYellow, noColour,     AutoSize,                               11},
        {"lblChant",          "Frame1",  Kind::Label,      "lblChant",                        7058, 2400, 795,  195,  bold,             white,       noColour,     Centred | AutoSize,                     12},

        // The instructions, one line each.
        {"Label11",           "Frame3",  Kind::Label,      step1,                             600,  240,  0,    0,    bold,             0xFFC0C0,    noColour,     AutoSize,                               28},
        {"Label12",           "Frame3",  Kind::Label,      step2,                             600,  600,  0,    0,    bold,             cyan,        noColour,     AutoSize,                               27},
        {"Label13",           "Frame3",  Kind::Label,      step3,                             600,  960,  0,    0,    bold,             0xFFE0C0,    noColour,     AutoSize,                               26},
        {"Label14",           "Frame3",  Kind::Label,      step4,                             600,  1320, 0,    0,    bold,             0xFFFFC0,    noColour,     AutoSize,                               25},
        {"Label15",           "Frame3",  Kind::Label,      step5,                             600,  1680, 0,    0,    bold,             0xC0C0FF,    noColour,     AutoSize,                               24},
        {"Label16",           "Frame3",  Kind::Label,      step6,                             600,  2040, 0,    0,    bold,             0xFFC0FF,    noColour,     AutoSize,                               23},
    };
    // clang-format on
}

} // namespace

// The File menu and its three items come first, then the shared Help and Donate rows. The names
// must match the ones connectHandlers and connectPromotion look up, for example mnuFileBack for
// Back.
std::vector<MenuRow> frmDisplay::menuTable()
{
    std::vector<MenuRow> rows{
        {"mnuFile", "", MenuKind::Menu, "&File"},
        {"mnuStartSession", "mnuFile", MenuKind::Item, "Start Session"},
        {"mnuFileBack", "mnuFile", MenuKind::Item, "&Back"},
        {"mnuExit", "mnuFile", MenuKind::Item, "E&xit"},
    };
    // In this window's Help design, the separators are named mnuFileSep1 and mnuFileSep2, and the
    // update item's access key is C.
    const std::vector<MenuRow> shared =
        helpAndDonateMenus({"mnuFileSep1", "mnuFileSep2", "&Check for Software Update"});
    // The shared rows name mnuHelp or no parent at all, so appending them after the File rows
    // needs no reordering.
    rows.insert(rows.end(), shared.begin(), shared.end());
    return rows;
}

// Order matters. The window is set up first so the controls have a client to go into, then the
// menus follow, and then the pointers are looked up. The constructor calls connectHandlers only
// after this, since it reads these pointers and the menu hash.
void frmDisplay::buildLayout()
{
    setObjectName(QStringLiteral("frmDisplay"));
    // The client is 9510 by 7350 twips, which px turns into 634 by 490 pixels. The window's
    // background is the same purple that the panels fill with.
    QWidget *client = setupWindow(this, {windowCaption(), 9510, 7350, purple, {8.25}});
    const std::vector<Control> table = controlTable();
    // The hash is keyed by the table's name column. The caption and instruction labels are built
    // but not looked up here.
    const QHash<QString, QWidget *> controls = build(client, table);
    // menu is the hash PromotionWindow keeps, mapping each row name to its action, so both
    // connectPromotion and connectHandlers find their items in it by name.
    menu = buildMenus(this, menuTable());

    // These value labels are public so the selection window can write the card. Each name matches
    // a row in the table's card section.
    lblName = control<Label>(controls, "lblName");
    lblEnglishName = control<Label>(controls, "lblEnglishName");
    lblRepresentation = control<Label>(controls, "lblRepresentation");
    lblShape = control<Label>(controls, "lblShape");
    lblEnergyType = control<Label>(controls, "lblEnergyType");
    lblColor = control<Label>(controls, "lblColor");
    lblTaste = control<Label>(controls, "lblTaste");
    lblPrinciple = control<Label>(controls, "lblPrinciple");
    lblChant = control<Label>(controls, "lblChant");
    // The symbol box's centre is at 3840 + 1830/2 = 4755 twips. lblName's design box also centres
    // there (4223 + 1065/2 ≈ 4755). Being autosized, lblName keeps its left edge, so a longer name
    // written later grows to the right of that centre.
    picTattwa = control<PictureBox>(controls, "picTattwa");
    cmdStartSession = control<QPushButton>(controls, "cmdStartSession");
    cmdBack = control<QPushButton>(controls, "cmdBack");
    cmdExit = control<QPushButton>(controls, "cmdExit");
    // These fill the three pointers declared in PromotionWindow. connectPromotion, called from
    // connectHandlers after this, connects them.
    Label61 = control<Label>(controls, "Label61");
    lblCobrand = control<Label>(controls, "lblCobrand");
    lblFullBrand = control<Label>(controls, "lblFullBrand");

    // Nothing in this window changes the order: the branding offer always covers the co-branding one.
    lblFullBrand->raise();
    // The stored symbol until "Proceed" writes the chosen one.
    picTattwa->nameAfterPicture(QStringLiteral("Symbol of %1"), QStringLiteral("No symbol"));
    // Shows image 1 of the tattva symbol list, named after catalogue entry 0, until the selection
    // window writes the chosen tattva. nameAfterPicture is set on the line before, so the pattern
    // is already in place when this picture and its name arrive.
    picTattwa->setPicture(ImageList::tattwaSymbols().image(1), QString::fromLatin1(catalogue::tattwas()[0].name));
}

} // namespace kavora
