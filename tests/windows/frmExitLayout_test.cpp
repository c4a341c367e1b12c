/*
 * Checks the exit window's stored look: its fixed size, white ground and centred position, and
 * each control's box, text, face and colours. It also checks the appeal label filled at load, the
 * out-of-sight message and hidden exit buttons, the link pointers and the tab order. Every test
 * but the appeal test opens the window with showExitWindow on a fresh TestApp. The appeal test
 * starts the app and sets the fake random values before it first reads the form. controls() runs
 * once for each row that controls_data adds through its row lambda.
 */
#include "tests/support/LayoutChecks.h"
#include "tests/support/TestApp.h"
#include "web/modHelp.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

using namespace kavora;
using kavora::test::TestApp;

class FrmExitLayoutTest : public test::WidgetSuite {
    Q_OBJECT

private Q_SLOTS:
    void window_isFixed_white_andCentred()
    {
        TestApp app;
        frmExit &exit = app.showExitWindow();
        test::checkFixedWindow(&exit, QStringLiteral("Kavora Tattvas v1.15"), QSize(741, 315));
        // A top-level window, not a dialog like the About box.
        QCOMPARE(exit.windowType(), Qt::Window);
        QCOMPARE(exit.palette().color(QPalette::Window).name(), QStringLiteral("#ffffff"));
        QCOMPARE(exit.font().family(), test::askedFamily(QStringLiteral("MS Sans Serif")));
        QCOMPARE(exit.font().pointSizeF(), 8.25);
        test::checkCentred(&exit);
    }

    void controls_data()
    {
        test::addControlColumns();

        // The vendor domain appears four times in the second appeal.
        const QString d = vendorDomain();
        const QString secondAppeal =
            QStringLiteral("Visit ") + d + QStringLiteral(" regularly. Support ") + d +
            QStringLiteral(" by taking part in the discussions and other activities. These softwares cannot be "
                           "supported and maintained, without you regularly visiting ") +
            d;
        const QString promotion =
            QStringLiteral("If you have enjoyed this software you will surely be interested in our other Zenthar "
                           "Softwares. From a single software, we have now grown to become the world") +
            QChar(0x2019) +
            QStringLiteral("s largest resource of zenthar softwares. Be it astrology, psychic, tarot, numerology or "
                           "occult, we have programs in all fields thus giving our users a wide choice depending on "
                           "their interests.") +
            QStringLiteral("                                                             ") + // 61 blanks
            QStringLiteral("All the programs in the Zenthar Softwares suite are simple and easy to use. They are not "
                           "only fun to use but also very informative. Try them out today and share your experience "
                           "with your friends and family. ");
        const QString visit = QStringLiteral("Click Here To Visit ") + vendorHost() + QStringLiteral(" Now");
        // The picture box's back colour and Label1's text colour come from the platform palette,
        // so the rows match any style.
        const QString systemWindow = QApplication::palette().color(QPalette::Base).name();
        const QString defaultText = QApplication::palette().color(QPalette::WindowText).name();

        // clang-format off
        // Logical pixels in the container; a label that sizes itself to its text keeps its left and top. Colours:
        // "" for the control's default, or transparent.
        const auto row = [](const char *name, const char *in, const char *kind, QRect r, const QString &text,
                            const char *face, double pt, bool b, bool u, const QString &fore, const QString &back,
                            bool autoSize, bool wraps) {
            // The face comes after the text in the lambda but last in the aggregate, so the braces
            // must keep the struct's field order.
            test::addControl({name, in, kind, r, text, pt, b, u, fore, back, autoSize, wraps, face});
        };
        const char *sans = "MS Sans Serif";
        const char *verdana = "Verdana";
        // Label2's text depends on the draw at load: see label2_holdsTheAppeal_andEveryAppealFits.
        row("Picture1",       "client", "kavora::PictureBox", {24, 8, 36, 36},     "",                    sans,    8.25,  false, false, "",          systemWindow, false, false);
        row("Label1",         "client", "kavora::Label",      {72, 16, 48, 29},    "Kavora Tattvas v1.15", sans,   18,    false, false, defaultText, "",           true,  false);
        // Check1 is a push button that shows the visit text in blue, in 14.25-point Verdana.
        row("Check1",         "client", "QPushButton",        {2, 136, 479, 37},   visit,                 verdana, 14.25, false, false, "#0000c0",   "",           false, false);
        row("cmdClose",       "client", "QPushButton",        {400, 184, 83, 25},  "E&xit",               sans,    8.25,  false, false, "",          "",           false, false);
        row("Frame2",         "client", "QGroupBox",          {8, 216, 471, 97},   "Refer A Friend",      verdana, 9.75,  true,  false, "#ffffff",   "#000080",    false, false);
        row("txtName",        "Frame2", "QLineEdit",          {6, 24, 225, 19},    "Your Name",           sans,    8.25,  false, false, "",          "",           false, false);
        row("txtEmail",       "Frame2", "QLineEdit",          {240, 24, 225, 19},  "Your Email Address",  sans,    8.25,  false, false, "",          "",           false, false);
        row("txtFriendName",  "Frame2", "QLineEdit",          {6, 48, 225, 19},    "Friend's Name",       sans,    8.25,  false, false, "",          "",           false, false);
        row("txtFriendEmail", "Frame2", "QLineEdit",          {240, 48, 225, 19},  "Friend's Email Address", sans, 8.25,  false, false, "",          "",           false, false);
        row("cmdSubmit",      "Frame2", "QPushButton",        {128, 72, 225, 19},  "Refer A Friend &Now", verdana, 8.25,  true,  false, "",          "",           false, false);
        // txtMessage sits at top 240 inside Frame2, whose box is only 97 high;
        // message_liesBelowItsFrame_outOfSight relies on that.
        row("txtMessage",     "Frame2", "QPlainTextEdit",     {320, 240, 121, 33}, "Your Message\n",      sans,    8.25,  false, false, "",          "",           false, false);
        row("Frame6",         "client", "QGroupBox",          {488, 8, 249, 305},  "Download Zenthar Softwares", verdana, 9.75, true, false, "#ffffff", "#000080",    false, false);
        row("Label3",         "Frame6", "kavora::Label",      {8, 24, 233, 257},   promotion,             verdana, 9,     false, false, "#ffffff",   "",           false, true);
        row("lblGoToHome",    "Frame6", "kavora::Label",      {5, 283, 239, 14},   "Click Here To Visit Zenthar Softwares", verdana, 9, true, true, "#ffff00", "", true,  false);
        // clang-format on
    }
    void controls()
    {
        QFETCH(test::ExpectedControl, control);
        TestApp app;
        frmExit &exit = app.showExitWindow();
        test::checkControl(&exit, control, {.labelAlignment = Qt::AlignLeft});
        // Stops after a failed check, so the lookup below only runs for a control that was found.
        if (QTest::currentTestFailed())
            return;
        QWidget *w = exit.findChild<QWidget *>(control.name);
        // Push buttons, line edits and plain text edits keep the application palette for their
        // class in the button, base and text roles, even inside a frame with its own colours.
        if (qobject_cast<QPushButton *>(w) || qobject_cast<QLineEdit *>(w) || qobject_cast<QPlainTextEdit *>(w)) {
            // The system's colours, whatever the frame around them shows.
            const QPalette system = QApplication::palette(w);
            for (auto role : {QPalette::Button, QPalette::Base, QPalette::Text})
                QCOMPARE(w->palette().color(role), system.color(role));
            // The button text is also held to the system colour, but only when the row names no
            // fore colour.
            if (control.fore.isEmpty())
                QCOMPARE(w->palette().color(QPalette::ButtonText), system.color(QPalette::ButtonText));
        }
    }

    void label2_holdsTheAppeal_andEveryAppealFits()
    {
        TestApp app;
        app.start();
        // The draw happens when the form loads, so the value is set before Exit() is first called.
        // With 0.3 drawn, the label is expected to hold appeal 1.
        app.fakes.random.values = {0.3};
        frmExit &exit = app.forms.Exit();
        QCOMPARE(exit.Label2->pos(), QPoint(8, 56));
        QCOMPARE(exit.Label2->size(), QSize(465, 73));
        QCOMPARE(exit.Label2->text(), frmExit::appealText(1));
        QCOMPARE(exit.Label2->font().pointSizeF(), 9.75);
        QVERIFY(exit.Label2->font().bold());
        QVERIFY(exit.Label2->wordWrap());
        QVERIFY(!exit.Label2->autoFillBackground());
        // Each of the four appeals, 0 to 3, must fit the 465 by 73 box, whichever one the draw
        // picks.
        for (int r = 0; r < 4; ++r)
            QVERIFY2(test::textFits(exit.Label2, frmExit::appealText(r)), "every appeal fits");
    }

    void everyVisibleControl_liesInsideItsFrame()
    {
        TestApp app;
        frmExit &exit = app.showExitWindow();
        // txtMessage is left out of this list; the next test expects it to lie below its frame.
        for (const char *name : {"Check1", "cmdClose", "Frame2", "Frame6", "txtName", "txtEmail", "txtFriendName",
                                 "txtFriendEmail", "cmdSubmit", "Label3", "lblGoToHome", "Label1", "Label2"}) {
            QWidget *w = exit.findChild<QWidget *>(QString::fromLatin1(name));
            // Geometry is in the parent's coordinates, so a control lies inside when the parent's
            // rectangle from 0, 0 contains it.
            QVERIFY2(QRect(QPoint(), w->parentWidget()->size()).contains(w->geometry()), name);
        }
    }

    void message_liesBelowItsFrame_outOfSight()
    {
        TestApp app;
        frmExit &exit = app.showExitWindow();
        auto *frame = exit.findChild<QWidget *>(QStringLiteral("Frame2"));
        // Visible to the window yet with an empty visible region: it is shown, but the frame clips
        // it away completely.
        QVERIFY(exit.txtMessage->isVisibleTo(&exit));
        QVERIFY(exit.txtMessage->geometry().top() > frame->height());
        QVERIFY(exit.txtMessage->visibleRegion().isEmpty());
        QCOMPARE(exit.txtMessage->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    }

    void threeExitButtons_lieHiddenBelowTheWindow()
    {
        TestApp app;
        frmExit &exit = app.showExitWindow();
        // Three buttons share the object name cmdExit and are told apart by an Index property, 0
        // to 2 in the order findChildren returns them.
        const QList<QPushButton *> buttons = exit.findChildren<QPushButton *>(QStringLiteral("cmdExit"));
        QCOMPARE(buttons.size(), 3);
        const int lefts[] = {2, 197, 392};
        for (int i = 0; i < 3; ++i) {
            QPushButton *button = buttons[i];
            QCOMPARE(button->property("Index").toInt(), i);
            QCOMPARE(button->text(), QStringLiteral("Exit"));
            // The lefts step by 195 from 2 to 392. Top 436 lies below the 315-high client area.
            QCOMPARE(button->geometry(), QRect(lefts[i], 436, 89, 21));
            QVERIFY(button->isHidden());
            // Clicking each hidden button ends nothing and leaves the exit window on screen.
            button->click();
        }
        QCOMPARE(app.fakes.process.ends, 0);
        QCOMPARE(test::visibleWindows(), QStringList{"frmExit"});
    }

    void pointers_overTheLinks_areTheShadedHand()
    {
        TestApp app;
        frmExit &exit = app.showExitWindow();
        test::checkHand(exit.Check1, resources::HandStyle::Shaded);
        test::checkHand(exit.lblGoToHome, resources::HandStyle::Shaded);
        // Label3, the promotion text, sets no cursor of its own.
        QVERIFY(!exit.findChild<QWidget *>(QStringLiteral("Label3"))->testAttribute(Qt::WA_SetCursor));
    }

    void tab_visitsTheControlsInOrder_throughTheHiddenMessage()
    {
        TestApp app;
        frmExit &exit = app.showExitWindow();
        // Asks for activation before waiting, since Tab only reaches an active window.
        exit.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&exit));
        // Nine Tab presses from cmdClose come back to it, passing through txtMessage, which takes
        // focus though it lies out of sight; the list holds ten names in all.
        QCOMPARE(test::tabOrder(&exit, 9),
                 (QStringList{"cmdClose", "Check1", "Picture1", "txtName", "cmdSubmit", "txtEmail", "txtFriendEmail",
                              "txtFriendName", "txtMessage", "cmdClose"}));
    }
};

QTEST_MAIN(FrmExitLayoutTest)
#include "frmExitLayout_test.moc"
