// The stored look of the card window, read back from the real widgets.
#include "tests/support/LayoutChecks.h"
#include "tests/support/TestApp.h"

#include <QTest>

using namespace kavora;
using kavora::test::addControl;
using kavora::test::samePicture;
using kavora::test::TestApp;

namespace {

// A card as "Proceed" shows it, so that the window is active for keys.
frmDisplay &shownCard(TestApp &app)
{
    // Shows the card with proceed(1, {0}) and waits for it to become active. A window that never
    // becomes active only logs a warning, and the test's own key and focus checks then fail.
    frmDisplay &card = app.proceed(1, {0});
    if (!QTest::qWaitForWindowActive(&card))
        qWarning("the card window did not become active");
    return card;
}

} // namespace

class FrmDisplayLayoutTest : public test::WidgetSuite {
    Q_OBJECT
private Q_SLOTS:
    void cardWindow_isFixed_withItsClientArea()
    {
        TestApp app;
        app.start();
        frmDisplay &card = app.proceed(0, {0});
        // Same caption as the other windows, with a fixed 634 by 490 client area.
        test::checkFixedWindow(&card, QStringLiteral("Kavora Tattvas v1.15"), QSize(634, 490));
        QCOMPARE(card.palette().color(QPalette::Window).name(), QStringLiteral("#280f4f"));
        QCOMPARE(card.font().pointSizeF(), 8.25);
        QVERIFY(!card.font().bold());
    }

    void cardWindow_opensCentred()
    {
        TestApp app;
        app.start();
        test::checkCentred(&app.proceed(0, {0}));
    }

    void cardControls_data()
    {
        test::addControlColumns();

        // The picture box's back colour follows the platform's Base colour, not a fixed value.
        const QString system = QApplication::palette().color(QPalette::Base).name();

        // An empty QString, passed as the back colour of labels that have none of their own.
        const QString none;
        const QString purple = QStringLiteral("#280f4f");
        const QString face = QStringLiteral("#e0e0e0");
        const char *label = "kavora::Label";
        const char *caption = "#ffff80";
        // clang-format off
        addControl("Frame2", "client", "QGroupBox", {0, 0, 633, 41}, "", 8.25, false, false, "", purple);
        // Label61 sits in the top panel, Frame2, and its expected text comes from the test
        // support's discussion board text.
        addControl("Label61", "Frame2", label, {9, 8, 616, 31}, test::discussionBoardText(), 9, true, true, "#00ff00", none);
        addControl("Frame1", "client", "QGroupBox", {0, 40, 633, 409}, "", 8.25, false, false, "", purple);
        addControl("picTattwa", "Frame1", "kavora::PictureBox", {256, 24, 122, 122}, "", 8.25, false, false, "", system);
        // The final true is the size-to-text flag; rows without it keep their stored box.
        addControl("lblName", "Frame1", label, {282, 152, 71, 18}, "lblName", 12, true, false, "#00ffff", none, true);
        addControl("Frame3", "Frame1", "QGroupBox", {8, 184, 617, 161}, "Instructions", 8.25, true, false, "#00ffff", purple);
        addControl("Frame4", "Frame1", "QGroupBox", {8, 344, 617, 57}, "", 8.25, false, false, "", purple);
        addControl("cmdStartSession", "Frame4", "QPushButton", {16, 16, 425, 31}, "Start Session", 8.25, true, false, "", face);
        addControl("cmdBack", "Frame4", "QPushButton", {448, 16, 73, 31}, "&Back", 8.25, true, false, "", face);
        addControl("cmdExit", "Frame4", "QPushButton", {528, 16, 81, 31}, "&Exit", 8.25, true, false, "", face);
        addControl("Frame5", "client", "QGroupBox", {0, 448, 633, 41}, "", 8.25, false, false, "", purple);
        // lblFullBrand and lblCobrand share the same box in Frame5; brandingOffer_liesInFront
        // checks which of the two is on top.
        addControl("lblFullBrand", "Frame5", label, {8, 10, 607, 27}, test::fullBrandText(), 8.25, true, true, "#00ff00", purple);
        addControl("lblCobrand", "Frame5", label, {8, 10, 607, 27}, test::cobrandText(), 8.25, true, true, "#00ff00", purple);

        // The captions form two columns, Label3 to Label6 on the left and Label7 to Label10 on the
        // right, each above its value label.
        addControl("Label3", "Frame1", label, {77, 16, 88, 13}, "English Name", 8.25, true, true, caption, none, true);
        addControl("Label4", "Frame1", label, {72, 59, 99, 13}, "Representation", 8.25, true, true, caption, none, true);
        addControl("Label5", "Frame1", label, {101, 101, 40, 13}, "Shape", 8.25, true, true, caption, none, true);
        addControl("Label6", "Frame1", label, {80, 144, 82, 13}, "Energy Type", 8.25, true, true, caption, none, true);
        addControl("Label7", "Frame1", label, {480, 16, 34, 13}, "Color", 8.25, true, true, caption, none, true);
        addControl("Label8", "Frame1", label, {479, 59, 36, 13}, "Taste", 8.25, true, true, caption, none, true);
        addControl("Label9", "Frame1", label, {469, 101, 57, 13}, "Principle", 8.25, true, true, caption, none, true);
        addControl("Label10", "Frame1", label, {479, 144, 37, 13}, "Chant", 8.25, true, true, caption, none, true);
        // The value labels are white and bold without underline, and all but lblRepresentation
        // size to their text.
        addControl("lblEnglishName", "Frame1", label, {71, 32, 100, 13}, "lblEnglishName", 8.25, true, false, "#ffffff", none, true);
        addControl("lblRepresentation", "Frame1", label, {32, 72, 187, 29}, "lblRepresentation", 8.25, true, false, "#ffffff", none);
        addControl("lblShape", "Frame1", label, {93, 120, 56, 13}, "lblShape", 8.25, true, false, "#ffffff", none, true);
        addControl("lblEnergyType", "Frame1", label, {74, 160, 94, 13}, "lblEnergyType", 8.25, true, false, "#ffffff", none, true);
        addControl("lblColor", "Frame1", label, {472, 32, 50, 13}, "lblColor", 8.25, true, false, "#ffffff", none, true);
        addControl("lblTaste", "Frame1", label, {471, 80, 52, 13}, "lblTaste", 8.25, true, false, "#ffffff", none, true);
        addControl("lblPrinciple", "Frame1", label, {461, 120, 73, 13}, "lblPrinciple", 8.25, true, false, "#ffffff", none, true);
        addControl("lblChant", "Frame1", label, {471, 160, 53, 13}, "lblChant", 8.25, true, false, "#ffffff", none, true);

        // The instruction lines step down by 24, from 16 to 136, in Frame3. Each sizes to its
        // text, so only the left and top of the 0 by 0 box are fixed.
        addControl("Label11", "Frame3", label, {40, 16, 0, 0}, "1. Select a goal.", 8.25, true, false, "#ffc0c0", none, true);
        addControl("Label12", "Frame3", label, {40, 40, 0, 0}, "2. Concentrate on the Image at the centre of the screen.", 8.25, true, false, "#00ffff", none, true);
        addControl("Label13", "Frame3", label, {40, 64, 0, 0}, "3. Do not Blink your eyes for as long as you can.", 8.25, true, false, "#ffe0c0", none, true);
        addControl("Label14", "Frame3", label, {40, 88, 0, 0}, "4. Slowly the Image will seem to start floating.", 8.25, true, false, "#ffffc0", none, true);
        addControl("Label15", "Frame3", label, {40, 112, 0, 0}, "5. Close your eyes and see the complementary image for as long as you can.", 8.25, true, false, "#c0c0ff", none, true);
        addControl("Label16", "Frame3", label, {40, 136, 0, 0}, "6. Feel the desire for your goal increase and the happiness you will achieve.", 8.25, true, false, "#ffc0ff", none, true);
        // clang-format on
    }
    void cardControls()
    {
        QFETCH(test::ExpectedControl, control);
        TestApp app;
        app.start();
        // As stored, before anything writes it; in the face that stands in for Verdana, a label sized to its
        // text is near the design's size.
        test::checkControl(&app.forms.Display(), control, {.textWidthSlack = 2});
    }

    void cardLabels_alignAndWrap()
    {
        TestApp app;
        app.start();
        frmDisplay &card = app.forms.Display();
        // These four labels both centre and wrap their text.
        test::checkCentredWrapped(&card, {"Label61", "lblRepresentation", "lblCobrand", "lblFullBrand"});
        // The values centre their text as well.
        for (const char *name : {"lblName", "lblEnglishName", "lblShape", "lblEnergyType", "lblColor", "lblTaste",
                                 "lblPrinciple", "lblChant"}) {
            auto *label = card.findChild<QLabel *>(QString::fromLatin1(name));
            QVERIFY2(label->alignment() & Qt::AlignHCenter, name);
        }
        // The captions and the instruction lines stay left aligned; Label3, Label11 and Label16
        // are checked as samples.
        for (const char *name : {"Label3", "Label11", "Label16"})
            QVERIFY(!(card.findChild<QLabel *>(QString::fromLatin1(name))->alignment() & Qt::AlignHCenter));
    }

    void aLongValue_growsToTheRightFromItsLeftEdge()
    {
        TestApp app;
        app.start();
        frmDisplay &card = app.forms.Display();
        const QPoint left = card.lblPrinciple->pos();
        card.lblPrinciple->setText(QStringLiteral("Everywhere at once, and longer than its caption"));
        QCOMPARE(card.lblPrinciple->pos(), left);
        // A size-to-text label takes the width of its size hint; with this long text that comes to
        // more than 200.
        QCOMPARE(card.lblPrinciple->width(), card.lblPrinciple->sizeHint().width());
        QVERIFY(card.lblPrinciple->width() > 200);
    }

    void aLongRepresentation_keepsItsBox_andIsCutOffBelow()
    {
        TestApp app;
        app.start();
        frmDisplay &card = app.forms.Display();
        const QString text = QStringLiteral("Alternate purple half circle / silver crescent, drawn in a ring of "
                                            "seven colours around a white centre on a dark ground");
        card.lblRepresentation->setText(text);
        // Without size to text, the box stays at its stored 32, 72, 187 by 29 whatever the text.
        QCOMPARE(card.lblRepresentation->geometry(), QRect(32, 72, 187, 29));
        // Measures the wrapped height at the label's width of 187, with 10000 as a height that
        // never limits, to show that the text needs more than the 29 pixels the label gets.
        const QRect needed =
            card.lblRepresentation->fontMetrics().boundingRect(QRect(0, 0, 187, 10000), Qt::TextWordWrap, text);
        QVERIFY(needed.height() > 29); // it does not fit: the rest is cut off
    }

    void picTattwa_holdsTheAkashaSymbolAsStored()
    {
        TestApp app;
        app.start();
        frmDisplay &card = app.forms.Display();
        // The stored picture matches image 1 of the selection window's IMGTattwa by content,
        // through samePicture.
        QVERIFY(samePicture(card.picTattwa->picture(), app.forms.Main().IMGTattwa.image(1)));
        QCOMPARE(card.picTattwa->size(), QSize(122, 122));
    }

    void brandingOffer_liesInFront()
    {
        TestApp app;
        app.start();
        frmDisplay &card = app.forms.Display();
        QWidget *panel = card.lblFullBrand->parentWidget();
        // Frame5's shared label box runs from x 8 to 614 and y 10 to 36. The points near its left
        // edge, its middle and its right end all hit lblFullBrand, so it is the topmost of the two
        // labels.
        for (QPoint p : {QPoint(10, 12), QPoint(300, 20), QPoint(612, 34)})
            QCOMPARE(panel->childAt(p), card.lblFullBrand);
    }

    void linkLabels_showAHandPointer()
    {
        TestApp app;
        app.start();
        frmDisplay &card = app.forms.Display();
        test::checkPromotionPointers(&card);
        // lblName sets no cursor of its own, so it shows no hand.
        QVERIFY(!card.lblName->testAttribute(Qt::WA_SetCursor));
    }

    void cardMenus_haveTheirTree()
    {
        TestApp app;
        app.start();
        frmDisplay &card = app.forms.Display();
        test::checkPromotionMenus(&card);
        // Each item reads as "text:objectName", with "-" as the text of a separator.
        QCOMPARE(test::menuItems(&card, QStringLiteral("mnuFile")),
                 (QStringList{"Start Session:mnuStartSession", "&Back:mnuFileBack", "E&xit:mnuExit"}));
        QCOMPARE(test::menuItems(&card, QStringLiteral("mnuHelp")),
                 (QStringList{"&Online Help:mnuOnline", "&Visit Us Online:mnuVisit", "-:mnuFileSep1",
                              "&Check for Software Update:mnuUpdate", "-:mnuFileSep2", "&About Software:mnuAbout"}));
    }

    void tab_visitsTheFocusableControlsInOrder()
    {
        TestApp app;
        app.start();
        frmDisplay &card = shownCard(app);
        card.picTattwa->setFocus();
        // Starting on the symbol, four Tab presses go through the three buttons and back to the
        // symbol. The list holds the start and the four steps, five names in all.
        QCOMPARE(test::tabOrder(&card, 4),
                 (QStringList{"picTattwa", "cmdBack", "cmdExit", "cmdStartSession", "picTattwa"}));
    }

    void keys_pressTheirButton_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("key");
        QTest::addColumn<QStringList>("onScreen");
        // Rows that leave the card end with only the exit window on screen.
        const QStringList leaving{"frmExit"};
        // Esc and Enter on the symbol, and Esc on Start Session, all lead to the exit window.
        // Enter on a button presses that button.
        QTest::newRow("Esc on the symbol: &Exit") << "picTattwa" << int(Qt::Key_Escape) << leaving;
        QTest::newRow("Enter on the symbol: &Exit") << "picTattwa" << int(Qt::Key_Return) << leaving;
        QTest::newRow("keypad Enter on the symbol: &Exit") << "picTattwa" << int(Qt::Key_Enter) << leaving;
        QTest::newRow("Esc on Start Session: &Exit") << "cmdStartSession" << int(Qt::Key_Escape) << leaving;
        QTest::newRow("Enter on &Back: &Back") << "cmdBack" << int(Qt::Key_Return) << QStringList{"frmMain"};
        QTest::newRow("Enter on Start Session: the session")
            << "cmdStartSession" << int(Qt::Key_Return) << QStringList{"frmFullScreen"};
    }
    void keys_pressTheirButton()
    {
        QFETCH(QString, focus);
        QFETCH(int, key);
        QFETCH(QStringList, onScreen);
        TestApp app;
        app.start();
        frmDisplay &card = shownCard(app);
        app.fakes.messages.answers = {MessageAnswer::No}; // ends a session the key starts
        // The key goes to whichever widget holds focus, so focus is set on the row's control
        // first.
        card.findChild<QWidget *>(focus)->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        QCOMPARE(test::visibleWindows(), onScreen);
    }
};

QTEST_MAIN(FrmDisplayLayoutTest)
#include "frmDisplayLayout_test.moc"
