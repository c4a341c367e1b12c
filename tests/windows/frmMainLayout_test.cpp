/*
 * Checks the main window's fixed size and colour, the geometry and text of every control, label
 * wrapping, link cursors, the menu tree, tab order and which button Enter or Esc presses. Each
 * test builds and starts its own TestApp and takes frmMain from app.forms, so no state carries
 * from one test to the next. controls_data fills a table with one row per control, and controls
 * replays each row through test::checkControl. keys_pressTheirButton_data pairs a focused control
 * and a key with the windows and message boxes expected afterwards.
 */
#include "tests/support/LayoutChecks.h"
#include "tests/support/TestApp.h"

#include <QApplication>
#include <QMenuBar>
#include <QTest>

using namespace kavora;
using kavora::test::addControl;
using kavora::test::TestApp;

// QTest runs each private slot as a test function and feeds each name_data slot's rows to the slot
// of that name.
class FrmMainLayoutTest : public test::WidgetSuite {
    Q_OBJECT
private Q_SLOTS:
    void window_isFixed_withItsClientArea()
    {
        TestApp app;
        app.start();
        frmMain &main = app.forms.Main();
        // The 601 width equals the width of the full-width frames Frame2, Frame1 and Frame5 listed
        // in controls_data.
        test::checkFixedWindow(&main, QStringLiteral("Kavora Tattvas v1.15"), QSize(601, 434));
        // The window colour 0x28, 0x0F, 0x4F is the same #280f4f used as the background of every
        // frame below.
        QCOMPARE(main.palette().color(QPalette::Window), QColor(0x28, 0x0F, 0x4F));
    }

    void controls_data()
    {
        test::addControlColumns();

        const QString description = QStringLiteral(
            "Tattvas or \"truth\" are symbols that show you an aspect of reality. Meditating on these symbols will "
            "help "
            "you in experiencing the importance of the five elements in our life. Experience a magical experience with "
            "Kavora Tattvas.");

        // clang-format off
        addControl("Frame2", "client", "QGroupBox", {0, 0, 601, 41}, "", 8.25, false, false, "", "#280f4f");
        // Label61 takes its text from the shared discussionBoardText helper, as lblCobrand and
        // lblFullBrand do from their own helpers, so these strings live in one place.
        addControl("Label61", "Frame2", "kavora::Label", {8, 8, 584, 29}, test::discussionBoardText(), 9, true, true, "#00ff00", "");
        // Frame1 starts at y 40 while Frame2 ends at 0 + 41 = 41, so the two frames overlap by one
        // pixel.
        addControl("Frame1", "client", "QGroupBox", {0, 40, 601, 313}, "", 8.25, false, false, "", "#280f4f");
        addControl("Frame3", "Frame1", "QGroupBox", {8, 8, 585, 137}, "Settings", 8.25, true, false, "#ffff80", "#280f4f");
        addControl("Label2", "Frame3", "kavora::Label", {16, 24, 121, 13}, "Choose The Tattva", 8.25, true, true, "#ffff80", "", true);
        addControl("Label1", "Frame3", "kavora::Label", {16, 64, 121, 13}, "Choose Sub Tattva", 8.25, true, true, "#ffff80", "", true);
        addControl("Label3", "Frame3", "kavora::Label", {16, 104, 117, 13}, "Set Time Duration", 8.25, true, true, "#ffff80", "", true);
        addControl("cmbTattwaElement", "Frame3", "QComboBox", {152, 24, 161, 21}, "Akasha", 8.25, true, false, "", "#ffffff");
        addControl("lstSubTattwaElement", "Frame3", "kavora::CheckListBox", {152, 56, 161, 32}, "", 8.25, false, false, "", "#ffffff");
        addControl("cmbTimeDuration", "Frame3", "QComboBox", {152, 104, 161, 21}, "10 sec", 8.25, true, false, "", "#ffffff");
        addControl("Label4", "Frame3", "kavora::Label", {328, 24, 239, 97}, description, 8.25, true, false, "#80ffff", "");
        addControl("frame", "Frame1", "QGroupBox", {8, 152, 585, 153}, "", 8.25, false, false, "", "#280f4f");
        addControl("picOne", "frame", "kavora::PictureBox", {24, 19, 122, 122}, "", 8.25, false, false, "", "#280f4f");
        addControl("picTwo", "frame", "kavora::PictureBox", {163, 19, 122, 122}, "", 8.25, false, false, "", "#280f4f");
        addControl("picThree", "frame", "kavora::PictureBox", {301, 19, 122, 122}, "", 8.25, false, false, "", "#280f4f");
        addControl("picFour", "frame", "kavora::PictureBox", {440, 19, 122, 122}, "", 8.25, false, false, "", "#280f4f");
        // The two buttons fill the gap between Frame1, which ends at 40 + 313 = 353, and Frame5 at
        // 392: 360 + 31 = 391.
        addControl("cmdNext", "client", "QPushButton", {8, 360, 497, 31}, "Proceed", 8.25, true, false, "", "#e0e0e0");
        addControl("cmdExit", "client", "QPushButton", {512, 360, 84, 31}, "&Exit", 8.25, true, false, "", "#e0e0e0");
        addControl("Frame5", "client", "QGroupBox", {0, 392, 601, 41}, "", 8.25, false, false, "", "#280f4f");
        // lblCobrand and lblFullBrand have the same rectangle inside Frame5, so both are expected
        // to occupy the same place.
        addControl("lblCobrand", "Frame5", "kavora::Label", {8, 8, 583, 27}, test::cobrandText(), 8.25, true, true, "#00ff00", "#280f4f");
        addControl("lblFullBrand", "Frame5", "kavora::Label", {8, 8, 583, 27}, test::fullBrandText(), 8.25, true, true, "#00ff00", "#280f4f");
        // clang-format on
    }
    void controls()
    {
        QFETCH(test::ExpectedControl, control);
        TestApp app;
        app.start();
        // Sized to the text in the face that stands in for Verdana: near the stored size.
        test::checkControl(&app.forms.Main(), control, {.textWidthSlack = 0});
    }

    void labels_alignAndWrap()
    {
        TestApp app;
        app.start();
        frmMain &main = app.forms.Main();
        // The four long texts must be centred and wrapped. The three captions must stay on one
        // unwrapped line whose pixel advance fits the label's width.
        test::checkCentredWrapped(&main, {"Label61", "Label4", "lblCobrand", "lblFullBrand"});
        for (const char *name : {"Label1", "Label2", "Label3"}) {
            auto *label = main.findChild<QLabel *>(QString::fromLatin1(name));
            QVERIFY(!label->wordWrap());
            QVERIFY(label->fontMetrics().horizontalAdvance(label->text()) <= label->width());
        }
    }

    void linkLabels_showAHandPointer()
    {
        TestApp app;
        app.start();
        frmMain &main = app.forms.Main();
        // The promotional labels are checked by the helper. Label4, the plain description, must
        // not carry a cursor of its own.
        test::checkPromotionPointers(&main);
        QVERIFY(!main.findChild<QLabel *>(QStringLiteral("Label4"))->testAttribute(Qt::WA_SetCursor));
    }

    void menus_haveTheirTree()
    {
        TestApp app;
        app.start();
        frmMain &main = app.forms.Main();
        test::checkPromotionMenus(&main);
        // The desktop's font exactly, nothing taken from the window's: the font every line edit has
        // loaded already, not a second engine for the same face.
        QCOMPARE(main.menuBar()->font(), QApplication::font());
        // The window carries its own font, so the menu bar can only equal the application font if
        // nothing from the window reached it.
        QVERIFY(main.menuBar()->font() != main.font());
        // Each entry reads "text:objectName", with "-" as the text of a separator.
        QCOMPARE(test::menuItems(&main, QStringLiteral("mnuFile")), QStringList{"E&xit:mnuExit"});
        QCOMPARE(test::menuItems(&main, QStringLiteral("mnuHelp")),
                 (QStringList{"&Online Help:mnuOnline", "&Visit Us Online:mnuVisit", "-:mnuHelp1",
                              "Check for Software &Update:mnuUpdate", "-:mnuHelp2", "&About Software:mnuAbout"}));
    }

    void tab_visitsTheFocusableControlsInOrder()
    {
        TestApp app;
        app.start();
        frmMain &main = app.forms.Main();
        QVERIFY(QTest::qWaitForWindowActive(&main));
        // Starting at picOne, nine Tab presses give ten names. The last one wraps back to picOne,
        // which proves the cycle closes after cmdExit.
        main.picOne->setFocus();
        QCOMPARE(test::tabOrder(&main, 9),
                 (QStringList{"picOne", "picTwo", "picThree", "picFour", "cmbTattwaElement", "lstSubTattwaElement",
                              "cmbTimeDuration", "cmdNext", "cmdExit", "picOne"}));
    }

    void keys_pressTheirButton_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("key");
        QTest::addColumn<QStringList>("onScreen");
        QTest::addColumn<int>("boxes");
        // After Exit runs, only the frmExit window is on screen.
        const QStringList leaving{"frmExit"};
        // On these inputs Enter or Esc presses "&Exit", so no message box is shown.
        QTest::newRow("Esc on the tattva combo: &Exit") << "cmbTattwaElement" << int(Qt::Key_Escape) << leaving << 0;
        QTest::newRow("Enter on the tattva combo: &Exit") << "cmbTattwaElement" << int(Qt::Key_Return) << leaving << 0;
        QTest::newRow("Enter on the list: &Exit") << "lstSubTattwaElement" << int(Qt::Key_Return) << leaving << 0;
        QTest::newRow("Esc on the duration: &Exit") << "cmbTimeDuration" << int(Qt::Key_Escape) << leaving << 0;
        // Nothing is marked: "Proceed" says so and the window stays.
        QTest::newRow("Enter on Proceed: Proceed") << "cmdNext" << int(Qt::Key_Return) << QStringList{"frmMain"} << 1;
    }
    void keys_pressTheirButton()
    {
        QFETCH(QString, focus);
        QFETCH(int, key);
        QFETCH(QStringList, onScreen);
        QFETCH(int, boxes);
        TestApp app;
        app.start();
        frmMain &main = app.forms.Main();
        QVERIFY(QTest::qWaitForWindowActive(&main));
        main.findChild<QWidget *>(focus)->setFocus();
        // The key goes to whichever widget actually holds focus, which can be a child of the
        // control, such as an editable combo's line edit.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        QCOMPARE(app.fakes.messages.shown.size(), boxes);
        QCOMPARE(test::visibleWindows(), onScreen);
        // frmMain stays loaded exactly when it is still on screen: Exit unloads it, and an
        // unanswered Proceed keeps it.
        QCOMPARE(app.forms.isLoaded(FormId::Main), onScreen.contains(QStringLiteral("frmMain")));
    }
};

QTEST_MAIN(FrmMainLayoutTest)
#include "frmMainLayout_test.moc"
