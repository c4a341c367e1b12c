/*
 * Tests the About window. Opened from the mnuAbout menu item, it is an application-modal dialog of
 * fixed size with focus on OK, and every way of closing it unloads it so that the next opening
 * builds it afresh. Opening it from the card returns to the card unchanged. Data rows check each
 * control's place, text, font and colours. Other tests cover the window's ground colour, font,
 * icon, link cursors and tab order. The cleanup fails any test that leaves a top-level window
 * behind once deferred deletes have run.
 */
#include "DeploymentConfig.h"
#include "resources/pictures/Pictures.h"
#include "tests/fakes/LayoutChecks.h"
#include "tests/fakes/TestApp.h"
#include "web/modHelp.h"
#include "windows/Controls.h"
#include "windows/frmAbout.h"
#include "windows/frmDisplay.h"
#include "windows/frmMain.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTest>

using namespace kavora;
using kavora::test::TestApp;

namespace {

// Triggers the menu action directly, without the enabled-and-shown check that test::operate makes.
frmAbout &openAbout(TestApp &app, QMainWindow &from)
{
    from.findChild<QAction *>(QStringLiteral("mnuAbout"))->trigger();
    return app.forms.About();
}

// Starts the program first so that the selection window exists to open it from.
frmAbout &openAbout(TestApp &app)
{
    app.start();
    return openAbout(app, app.forms.Main());
}

} // namespace

class AboutWindowTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Runs deferred deletes, then requires that no top-level widget remains; leftovers are not
    // destroyed here.
    void cleanup()
    {
        TestApp::flushDeletes();
        QVERIFY(QApplication::topLevelWidgets().isEmpty());
    }

    void opens_modalDialog_withTheFocusOnOK()
    {
        TestApp app;
        frmAbout &about = openAbout(app);
        // The fake event service counted exactly one modal loop.
        QCOMPARE(app.fakes.events.modalLoops, 1);
        QVERIFY(about.isVisible());
        QCOMPARE(about.windowModality(), Qt::ApplicationModal);
        // A dialog: no button of its own on the taskbar.
        QCOMPARE(about.windowType(), Qt::Dialog);
        test::checkFixedWindow(&about, QStringLiteral("Kavora Tattvas v1.15"), QSize(423, 264));
        QCOMPARE(about.focusWidget(), about.cmdOK);
        QCOMPARE(TestApp::visibleWindows(), (QStringList{"frmAbout", "frmMain"}));
    }

    void closing_unloads_andTheNextOpeningBuildsItAfresh_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("&OK") << "ok";
        QTest::newRow("close box") << "close";
        QTest::newRow("Esc") << "esc";
        QTest::newRow("Enter") << "enter";
        QTest::newRow("Enter on the keypad") << "keypad";
    }
    void closing_unloads_andTheNextOpeningBuildsItAfresh()
    {
        QFETCH(QString, how);
        TestApp app;
        // A QPointer lets the test see when the window object is finally destroyed.
        QPointer<frmAbout> about = &openAbout(app);
        if (how == QLatin1String("ok")) {
            QTest::mouseClick(about->cmdOK, Qt::LeftButton);
        } else if (how == QLatin1String("close")) {
            about->close();
        } else {
            // Key clicks go to the focus widget, so the dialog must first be the active window.
            QVERIFY(QTest::qWaitForWindowActive(about));
            // "esc" maps to Escape, "enter" to Return, and "keypad" to Enter with the keypad
            // modifier.
            const Qt::Key key = how == QLatin1String("esc")     ? Qt::Key_Escape
                                : how == QLatin1String("enter") ? Qt::Key_Return
                                                                : Qt::Key_Enter;
            QTest::keyClick(QApplication::focusWidget(), key,
                            key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        }
        // The form is unloaded at once, but its widget is destroyed only after the deferred
        // deletes run.
        QVERIFY(!app.forms.isLoaded(FormId::About));
        TestApp::flushDeletes();
        QVERIFY(about.isNull());
        QCOMPARE(TestApp::visibleWindows(), QStringList{"frmMain"});
        // Closing the About window must not end the program.
        QCOMPARE(app.fakes.process.ends, 0);

        QVERIFY(openAbout(app, app.forms.Main()).isVisible());
    }

    // Marks row 1 and proceeds to reach the card. With About open, only frmAbout and frmDisplay
    // are on screen, and after OK the card's name label has not changed.
    void openedFromTheCard_returnsToTheCardUnchanged()
    {
        TestApp app;
        app.start();
        app.forms.Main().lstSubTattwaElement->setMarked(1, true);
        app.forms.Main().cmdNext->click();
        frmDisplay &card = app.forms.Display();
        const QString name = card.lblName->text();
        frmAbout &about = openAbout(app, card);
        QCOMPARE(TestApp::visibleWindows(), (QStringList{"frmAbout", "frmDisplay"}));
        about.cmdOK->click();
        TestApp::flushDeletes();
        QCOMPARE(TestApp::visibleWindows(), QStringList{"frmDisplay"});
        QCOMPARE(card.lblName->text(), name);
    }

    void controls_data()
    {
        test::addControlColumns();

        const QString description =
            QStringLiteral(
                "Tattvas or principles of reality can help you in experiencing and understanding the five "
                "elements like never before. Kavora Tattvas can help you achieve mental peace by undergoing a "
                "Tattva vision session. ") +
            QString::fromUtf8(deployment::rightsSentence);
        const QString offer =
            QStringLiteral("Home Business Opportunity. Start your own Internet business and make money online. Get "
                           "this software fully branded for your website.");
        // The expected ground of picIcon is the palette's Base colour.
        const QString systemWindow = QApplication::palette().color(QPalette::Base).name();

        // clang-format off
        // Logical pixels in the client area. A label that sizes itself to its text keeps its left and top; its width
        // depends on the face that stands in for Verdana (and on the vendor's address), its height hardly at all.
        // Points 0: no text, the font is not checked.
        const auto row = [](const char *name, const char *kind, QRect r, const QString &text, double pt, bool b, bool u,
                            const char *fore, const QString &back, bool autoSize, bool wraps) {
            test::addControl({.name = name, .container = "client", .kind = kind, .rect = r, .text = text, .points = pt,
                              .bold = b, .underline = u, .fore = fore, .back = back, .sizesToText = autoSize,
                              .wraps = wraps});
        };
        row("picIcon",     "kavora::PictureBox", {10, 10, 34, 34},    "",                                               0,    false, false, "",        systemWindow, false, false);
        row("Label2",      "kavora::Label",      {64, 19, 126, 16},   "Kavora Tattvas v1.15",                           9.75, true,  false, "#ffff80", "",           true,  false);
        row("Label1",      "kavora::Label",      {14, 64, 383, 57},   description,                                      8.25, false, false, "#ffff80", "",           false, true);
        row("lblHomePage", "kavora::Label",      {104, 128, 310, 13}, QStringLiteral("Click here to visit ") + vendorHost(), 8.25, true, true, "#00ff00", "",       true,  false);
        row("Label6",      "kavora::Label",      {16, 160, 385, 45},  offer,                                            8.25, true,  false, "#ffff80", "",           false, true);
        row("Label5",      "kavora::Label",      {240, 200, 174, 13}, "Click here for more details",                    8.25, true,  true,  "#00ff00", "",           true,  false);
        // Line2 runs from x = -4 across 428 pixels, so its right edge sits at 423, the window's
        // width.
        row("Line2",       "QWidget",            {-4, 224, 428, 1},   "",                                               0,    false, false, "",        "#ffffc0",    false, false);
        row("cmdOK",       "QPushButton",        {330, 232, 84, 23},  "&OK",                                            8.25, true,  false, "",        "#e0e0e0",    false, false);
        // clang-format on
    }
    void controls()
    {
        QFETCH(test::ExpectedControl, control);
        TestApp app;
        frmAbout &about = openAbout(app);
        // Labels are expected to be left-aligned.
        test::checkControl(&about, control, {.labelAlignment = Qt::AlignLeft});
        // Stops early so that a control which checkControl could not find is never dereferenced.
        if (QTest::currentTestFailed())
            return;
        const QWidget *w = about.findChild<QWidget *>(control.name);
        // Every control ends left of the client width except Line2, whose right edge of 423 is not
        // below 423.
        QVERIFY2(w->geometry().right() < about.centralWidget()->width() || control.name == QLatin1String("Line2"),
                 "inside the window");
    }

    void window_hasItsGroundFontAndIcon()
    {
        TestApp app;
        frmAbout &about = openAbout(app);
        // The ground colour, the font and a 32×32 icon in device-independent pixels.
        QCOMPARE(about.palette().color(QPalette::Window).name(), QStringLiteral("#280f4f"));
        QCOMPARE(about.font().family(), QStringLiteral("MS Sans Serif"));
        QCOMPARE(about.font().pointSizeF(), 8.25);
        QVERIFY(!about.picIcon->picture().isNull());
        QCOMPARE(about.picIcon->picture().deviceIndependentSize().toSize(), QSize(32, 32));
    }

    void linkLabels_showTheShadedHand()
    {
        TestApp app;
        frmAbout &about = openAbout(app);
        // Each link label must have its cursor set explicitly, and that cursor must show the same
        // pixels as the shaded hand.
        const QImage shaded = resources::handCursor(resources::HandStyle::Shaded).pixmap().toImage();
        for (Label *label : {about.Label5, about.lblHomePage}) {
            QVERIFY(label->testAttribute(Qt::WA_SetCursor));
            QCOMPARE(label->cursor().pixmap().toImage(), shaded);
        }
    }

    // The tab order is a loop of two: OK, then the icon, then OK again.
    void tab_goesBetweenOKAndTheIcon()
    {
        TestApp app;
        frmAbout &about = openAbout(app);
        QVERIFY(QTest::qWaitForWindowActive(&about));
        QCOMPARE(QApplication::focusWidget(), about.cmdOK);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), about.picIcon);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), about.cmdOK);
    }
};

QTEST_MAIN(AboutWindowTest)
#include "about_window_test.moc"
