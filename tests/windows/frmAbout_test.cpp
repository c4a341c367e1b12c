/*
 * Drives the About dialog through the test application. Each test starts a TestApp and opens the
 * dialog with the mnuAbout command from the selection window or from the card. It then checks the
 * dialog's modality, ownership, geometry, controls, focus and the ways it closes. Both openAbout
 * helpers go through the same menu path, so a test that has already started the app can open the
 * dialog a second time from any main window. Each data-driven test pairs a _data slot that fills
 * QTest rows with the slot of the same name, which reads them with QFETCH and runs once per row.
 */
#include "DeploymentConfig.h"
#include "tests/support/LayoutChecks.h"
#include "tests/support/TestApp.h"
#include "web/modHelp.h"

#include <QTest>

using namespace kavora;
using kavora::test::TestApp;

namespace {

// Opens the dialog through the menu command of a window that is already shown and returns the form
// the registry then holds. The reference is only good until the dialog is closed and its deferred
// delete is flushed.
frmAbout &openAbout(TestApp &app, QMainWindow &from)
{
    test::operate(&from, QStringLiteral("mnuAbout"));
    return app.forms.About();
}

// Starts the app before opening. A test that needs a second opening uses the other overload, as
// closing_unloads_andTheNextOpeningBuildsItAfresh does.
frmAbout &openAbout(TestApp &app)
{
    app.start();
    return openAbout(app, app.forms.Main());
}

} // namespace

class FrmAboutTest : public test::WidgetSuite {
    Q_OBJECT

private Q_SLOTS:
    // Two rows: the dialog opened from the selection window, and opened from the card reached with
    // proceed.
    void opens_modalDialog_withTheFocusOnOK_data()
    {
        QTest::addColumn<QString>("from");
        QTest::newRow("from the selection window") << "frmMain";
        QTest::newRow("from the card") << "frmDisplay";
    }
    void opens_modalDialog_withTheFocusOnOK()
    {
        QFETCH(QString, from);
        TestApp app;
        app.start();
        QMainWindow *window = &app.forms.Main();
        // For the card row, the card from proceed(0, {0}) replaces the selection window as the
        // window whose menu is used.
        if (from == QLatin1String("frmDisplay"))
            window = &app.proceed(0, {0});
        test::operate(window, QStringLiteral("mnuAbout"));
        QVERIFY(app.forms.isLoaded(FormId::About));
        frmAbout &about = app.forms.About();
        // The fakes count modal loops; a count of exactly one means opening the dialog ran a
        // single modal loop.
        QCOMPARE(app.fakes.events.modalLoops, 1);
        QVERIFY(about.isVisible());
        QCOMPARE(about.windowModality(), Qt::ApplicationModal);
        // A dialog of its own, owned by no window: no button of its own on the taskbar.
        QCOMPARE(about.windowType(), Qt::Dialog);
        QVERIFY(about.parentWidget() == nullptr);
        // Fixed caption and a fixed client area of 423 by 264 logical pixels.
        test::checkFixedWindow(&about, QStringLiteral("Kavora Tattvas v1.15"), QSize(423, 264));
        QCOMPARE(about.focusWidget(), about.cmdOK);
        // Only the dialog and the window it came from are on screen; the opener stays visible
        // behind it.
        QCOMPARE(test::visibleWindows(), (QStringList{"frmAbout", from}));
    }

    void closing_unloads_andTheNextOpeningBuildsItAfresh_data()
    {
        QTest::addColumn<QString>("route"); // "" for a key
        QTest::addColumn<int>("key");
        // A key of 0 marks a row that operates the named route; a nonzero key marks a row that
        // sends that key to the focus widget instead.
        QTest::newRow("&OK") << "cmdOK" << 0;
        QTest::newRow("close box") << "close box" << 0;
        QTest::newRow("Esc") << "" << int(Qt::Key_Escape);
        QTest::newRow("Enter") << "" << int(Qt::Key_Return);
        QTest::newRow("Enter on the keypad") << "" << int(Qt::Key_Enter);
    }
    void closing_unloads_andTheNextOpeningBuildsItAfresh()
    {
        QFETCH(QString, route);
        QFETCH(int, key);
        TestApp app;
        QPointer<frmAbout> about = &openAbout(app);
        if (key == 0) {
            test::operate(about, route);
        } else {
            // A key click goes to the focus widget, so the dialog must be the active window first
            // or the key lands elsewhere.
            QVERIFY(QTest::qWaitForWindowActive(about));
            // Keypad Enter carries the keypad modifier, as the real key would, which keeps it a
            // case apart from Return.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(key),
                            key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        }
        // The form is unloaded at once, but the widget is only deleted later; the QPointer turns
        // null only after the deferred deletes are flushed.
        QVERIFY(!app.forms.isLoaded(FormId::About));
        test::flushDeletes();
        QVERIFY(about.isNull());
        QCOMPARE(test::visibleWindows(), QStringList{"frmMain"});
        // Closing the dialog ends nothing: the process end count stays at 0.
        QCOMPARE(app.fakes.process.ends, 0);

        // A second opening from the same selection window builds a new dialog and shows it.
        QVERIFY(openAbout(app, app.forms.Main()).isVisible());
    }

    void openedFromTheCard_returnsToTheCardUnchanged()
    {
        TestApp app;
        app.start();
        frmDisplay &card = app.proceed(0, {1});
        // The name is read before the dialog opens, so the comparison at the end shows that the
        // round trip through About left the card's contents as they were.
        const QString name = card.lblName->text();
        frmAbout &about = openAbout(app, card);
        QCOMPARE(test::visibleWindows(), (QStringList{"frmAbout", "frmDisplay"}));
        about.cmdOK->click();
        test::flushDeletes();
        QCOMPARE(test::visibleWindows(), QStringList{"frmDisplay"});
        QCOMPARE(card.lblName->text(), name);
    }

    void controls_data()
    {
        test::addControlColumns();

        // The description ends with the deployment's rights sentence, read as UTF-8, so the
        // expected text follows the build's configuration.
        const QString description =
            QStringLiteral(
                "Tattvas or principles of reality can help you in experiencing and understanding the five "
                "elements like never before. Kavora Tattvas can help you achieve mental peace by undergoing a "
                "Tattva vision session. ") +
            QString::fromUtf8(deployment::rightsSentence);
        const QString offer =
            QStringLiteral("Home Business Opportunity. Start your own Internet business and make money online. Get "
                           "this software fully branded for your website.");
        // The picture box's back colour is the platform palette's Base colour, so the row matches
        // whatever style runs the test.
        const QString systemWindow = QApplication::palette().color(QPalette::Base).name();

        // clang-format off
        // Logical pixels in the client area. A label that sizes itself to its text keeps its left and top; its width
        // depends on the face that stands in for Verdana (and on the vendor's address), its height hardly at all.
        // Points 0: no text, the font is not checked.
        const auto row = [](const char *name, const char *kind, QRect r, const QString &text, double pt, bool b, bool u,
                            const char *fore, const QString &back, bool autoSize, bool wraps) {
            // Each call adds one row for controls(), and every control on this window sits in the
            // client container.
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
        // Line2 starts at -4 and is 428 wide, so it runs past both sides of the 423-wide client
        // area; controls() exempts it from the inside-the-window check.
        row("Line2",       "QWidget",            {-4, 224, 428, 1},   "",                                               0,    false, false, "",        "#ffffc0",    false, false);
        row("cmdOK",       "QPushButton",        {330, 232, 84, 23},  "&OK",                                            8.25, true,  false, "",        "#e0e0e0",    false, false);
        // clang-format on
    }
    void controls()
    {
        QFETCH(test::ExpectedControl, control);
        TestApp app;
        frmAbout &about = openAbout(app);
        // Labels on this window are expected to be left aligned.
        test::checkControl(&about, control, {.labelAlignment = Qt::AlignLeft});
        // Stops after a failed check, so the child lookup below only runs for a control the check
        // found.
        if (QTest::currentTestFailed())
            return;
        const QWidget *w = about.findChild<QWidget *>(control.name);
        // QRect::right() is left + width - 1, so a control lies inside when its right is below the
        // client width. For Line2 that is -4 + 428 - 1 = 423, which is not below 423.
        QVERIFY2(w->geometry().right() < about.centralWidget()->width() || control.name == QLatin1String("Line2"),
                 "inside the window");
    }

    void window_hasItsGroundFontAndIcon()
    {
        TestApp app;
        frmAbout &about = openAbout(app);
        QCOMPARE(about.palette().color(QPalette::Window).name(), QStringLiteral("#280f4f"));
        // The family is compared through askedFamily, not against the literal name, since the face
        // the system hands out may carry another name.
        QCOMPARE(about.font().family(), test::askedFamily(QStringLiteral("MS Sans Serif")));
        QCOMPARE(about.font().pointSizeF(), 8.25);
        QVERIFY(!about.picIcon->picture().isNull());
        // The size is taken device-independently, so a high-DPI pixmap still measures 32 by 32.
        QCOMPARE(about.picIcon->picture().deviceIndependentSize().toSize(), QSize(32, 32));
    }

    void linkLabels_showTheShadedHand()
    {
        TestApp app;
        frmAbout &about = openAbout(app);
        test::checkHand(about.Label5, resources::HandStyle::Shaded);
        test::checkHand(about.lblHomePage, resources::HandStyle::Shaded);
    }

    void tab_goesBetweenOKAndTheIcon()
    {
        TestApp app;
        frmAbout &about = openAbout(app);
        // Only OK and the icon take focus, so two Tab presses go from OK to the icon and back to
        // OK.
        QVERIFY(QTest::qWaitForWindowActive(&about));
        QCOMPARE(QApplication::focusWidget(), about.cmdOK);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), about.picIcon);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), about.cmdOK);
    }
};

QTEST_MAIN(FrmAboutTest)
#include "frmAbout_test.moc"
