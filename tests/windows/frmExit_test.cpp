/*
 * Drives the exit window through a fake-backed TestApp and checks what a user would meet. It
 * covers the routes that end the program, the caption and picture set at load, the appeal text
 * picked by the random draw, and the home-page check box. It also covers placeholders that clear
 * and return with focus, the refusal of typed spaces in the e-mail boxes, and the referral form
 * sent as a browser address. Each test builds its own TestApp, so the fakes for process ends,
 * random values, message boxes and the browser start fresh. Tests that press keys first make the
 * window active through exitActive.
 */
#include "tests/support/LayoutChecks.h"
#include "tests/support/TestApp.h"
#include "web/modHelp.h"
#include "web/modTellAFriend.h"

#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QUrl>
#include <QUrlQuery>

using namespace kavora;
using kavora::test::TestApp;

namespace {

// The same, active, so that the focus and keys behave as for a user.
frmExit &exitActive(TestApp &app)
{
    // Showing does not activate the window, and keyboard focus and key events only reach widgets
    // of the active window, so activation is asked for separately.
    frmExit &exit = app.showExitWindow();
    exit.activateWindow();
    // A timeout only warns; the test carries on, and its later focus or key checks are what fail.
    if (!QTest::qWaitForWindowActive(&exit))
        qWarning("the exit window did not become active");
    return exit;
}

// The box must be a QLineEdit or a QPlainTextEdit, the two kinds the form's text boxes use;
// anything else reaches the second branch as a null cast.
void setTextOf(QWidget *box, const QString &text)
{
    if (auto *edit = qobject_cast<QLineEdit *>(box))
        edit->setText(text);
    else
        qobject_cast<QPlainTextEdit *>(box)->setPlainText(text);
}

// Records whether a window of the given name was ever shown.
class ShowSpy : public test::WidgetSuite {
public:
    // The filter is installed on the application, so it sees Show events of every object,
    // including windows created after the spy; the destructor removes it before the spy goes away.
    explicit ShowSpy(QString name) : name(std::move(name)) { qApp->installEventFilter(this); }
    ~ShowSpy() override { qApp->removeEventFilter(this); }
    bool shown = false;

protected:
    // Matching is by objectName, so any object with that name counts; returning false passes every
    // event on, so spying changes nothing the window does.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && watched->objectName() == name)
            shown = true;
        return false;
    }

private:
    QString name;
};

} // namespace

// Qt Test runs each slot as a test, and for a slot with a _data companion, once per row that the
// companion adds.
class FrmExitTest : public test::WidgetSuite {
    Q_OBJECT

private Q_SLOTS:
    void closing_endsTheProgram_data()
    {
        QTest::addColumn<QString>("route");
        // "cmdClose" and "close box" are handed to test::operate, while "Alt+X" and "Enter" are
        // pressed as keys below.
        QTest::newRow("E&xit") << "cmdClose";
        QTest::newRow("Alt+X") << "Alt+X";
        QTest::newRow("Enter on E&xit") << "Enter";
        QTest::newRow("close box") << "close box";
    }
    void closing_endsTheProgram()
    {
        QFETCH(QString, route);
        // Only the key routes need the window active; a click or the close box works on a window
        // that is merely shown.
        const bool key = route == QLatin1String("Alt+X") || route == QLatin1String("Enter");
        TestApp app;
        frmExit &exit = key ? exitActive(app) : app.showExitWindow();
        // Before closing, the exit window is the only one visible, so the empty list at the end
        // shows that it went away.
        QCOMPARE(test::visibleWindows(), QStringList{"frmExit"});
        // Alt+X goes to whichever widget holds the focus, which opens_withTheFocusOnExit shows is
        // cmdClose.
        if (route == QLatin1String("Alt+X"))
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_X, Qt::AltModifier);
        else if (route == QLatin1String("Enter"))
            QTest::keyClick(exit.cmdClose, Qt::Key_Return);
        else
            test::operate(&exit, route);
        // An access key presses its button a moment later, as a click would look.
        QTRY_COMPARE(app.fakes.process.ends, 1);
        // Ending the program also unloads every form, so no form is left loaded.
        QVERIFY(app.forms.loadedInOrder().isEmpty());
        test::flushDeletes();
        QCOMPARE(test::visibleWindows(), QStringList());
    }

    void load_setsCaptionPictureAndTopmost_withoutShowing()
    {
        TestApp app;
        app.start();
        // The spy exists before the form loads, so a Show during loading would be caught.
        ShowSpy spy(QStringLiteral("frmExit"));
        frmExit &exit = app.forms.Exit();
        exit.Hide(); // as "Proceed" loads it
        QVERIFY(!spy.shown);
        QVERIFY(!exit.isVisible());

        QCOMPARE(exit.windowTitle(), QStringLiteral("Kavora Tattvas v1.15"));
        QCOMPARE(exit.Label1->text(), QStringLiteral("Kavora Tattvas v1.15"));
        // The heading sizes itself to its text: it is wider than 48 and equal to its own size
        // hint.
        QVERIFY2(exit.Label1->width() > 48, "the heading widens to its text");
        QCOMPARE(exit.Label1->size(), exit.Label1->sizeHint());
        // The window icon comes with the first show (the exit layout test checks it).
        QCOMPARE(exit.Picture1->picture().deviceIndependentSize().toSize(), QSize(32, 32));
        // The box is 36 by 36 around a 32 by 32 picture, 4 pixels more each way.
        QCOMPARE(exit.Picture1->size(), QSize(36, 36));
        QVERIFY(exit.windowFlags() & Qt::WindowStaysOnTopHint);
        // WA_ShowWithoutActivating: showing the window does not take activation from the window
        // that has it.
        QVERIFY(exit.testAttribute(Qt::WA_ShowWithoutActivating));

        exit.Show();
        QVERIFY(spy.shown);
        // The stay-on-top flag set at load survives the first show.
        QVERIFY(exit.windowFlags() & Qt::WindowStaysOnTopHint);
    }

    void opens_withTheFocusOnExit()
    {
        TestApp app;
        frmExit &exit = exitActive(app);
        QCOMPARE(QApplication::focusWidget(), exit.cmdClose);
    }

    void appeal_followsTheDraw_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<int>("r");
        // The rows probe each edge of four equal bands of the draw, so r is the integer part of
        // 4x: 0.4999999 * 4 = 1.9999996 gives 1, and 0.5 * 4 = 2 gives 2.
        QTest::newRow("0") << 0.0 << 0;
        QTest::newRow("just below 0.25") << 0.2499999 << 0;
        QTest::newRow("0.25") << 0.25 << 1;
        QTest::newRow("just below 0.5") << 0.4999999 << 1;
        QTest::newRow("0.5") << 0.5 << 2;
        QTest::newRow("just below 0.75") << 0.7499999 << 2;
        QTest::newRow("0.75") << 0.75 << 3;
        QTest::newRow("just below 1") << 0.9999999 << 3;
    }
    void appeal_followsTheDraw()
    {
        QFETCH(double, x);
        QFETCH(int, r);
        // The four expected texts are listed in the order r indexes them, and each embeds whatever
        // vendorDomain returns.
        const QString d = vendorDomain();
        const QString appeals[] = {
            QStringLiteral("Zenthar Softwares, such as this can be created and maintained only with your support. The "
                           "best way to support Quillora is to visit ") +
                d + QStringLiteral(" regularly and take part in the discussions and other activities on the board."),
            QStringLiteral("Visit ") + d + QStringLiteral(" regularly. Support ") + d +
                QStringLiteral(" by taking part in the discussions and other activities. These softwares cannot be "
                               "supported and maintained, without you regularly visiting ") +
                d,
            d + QStringLiteral(" is a FREE online discussion forum for all things zenthar. To help ") + d +
                QStringLiteral(" develop and maintain this software visit Quillora regularly."),
            d + QStringLiteral(" needs your help. All you need to do is visit ") + d +
                QStringLiteral(" regularly and take part in the various discussions and activites to help us "
                               "maintain and develop more Zenthar Softwares."),
        };

        TestApp app;
        app.start();
        // The seed count is read after start, so the comparison below counts only seeding done by
        // loading the exit form.
        const int seeds = app.fakes.random.seeds;
        // The fake holds exactly one value; the empty queue afterwards shows that loading made
        // exactly one draw.
        app.fakes.random.values = {x};
        frmExit &exit = app.forms.Exit();
        QCOMPARE(app.fakes.random.seeds, seeds + 1);
        QVERIFY(app.fakes.random.values.empty());
        QCOMPARE(exit.Label2->text(), appeals[r]);
    }

    void check1_opensTheHomePageOncePerClick_andIsReleased()
    {
        TestApp app;
        frmExit &exit = exitActive(app);
        const QString home = pageAddress(QStringLiteral("home-page"));
        // One click opens the home page once and leaves the box unchecked, so it can be clicked
        // again.
        QTest::mouseClick(exit.Check1, Qt::LeftButton);
        QCOMPARE(app.fakes.browser.opened, QStringList{home});
        QVERIFY(!exit.Check1->isChecked());
        QTest::mouseClick(exit.Check1, Qt::LeftButton);
        exit.Check1->setFocus();
        // The second click and the Space key each open the page again, which makes three openings
        // in all.
        QTest::keyClick(exit.Check1, Qt::Key_Space);
        QCOMPARE(app.fakes.browser.opened, (QStringList{home, home, home}));
        QVERIFY(!exit.Check1->isChecked());
        // The button is released as well as unchecked; it is not left looking pressed.
        QVERIFY(!exit.Check1->isDown());
        // Opening the page opens no window of the program's own, and the exit window stays up.
        QCOMPARE(test::visibleWindows(), QStringList{"frmExit"});
    }

    void placeholders_clearOnFocus_andComeBackWhenLeftEmpty_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("before"); // "-" leaves the box as it loaded
        QTest::addColumn<QString>("afterFocus");
        QTest::addColumn<QString>("typed"); // "-" types nothing
        QTest::addColumn<QString>("afterLeaving");

        const QString untouched = QStringLiteral("-");
        // boxRows adds five rows for a single-line box. Empty or spaces-only text gets the
        // placeholder back on leaving. Text whose trimmed form equals the placeholder is cleared
        // on focus, and any other text is kept through both focus changes.
        const auto boxRows = [&](const char *box, const QString &placeholder) {
            QTest::addRow("%s untouched", box) << box << untouched << "" << untouched << placeholder;
            QTest::addRow("%s spaces only", box) << box << untouched << ""
                                                 << "   " << placeholder;
            QTest::addRow("%s typed", box) << box << untouched << ""
                                           << "x y"
                                           << "x y";
            QTest::addRow("%s placeholder with spaces", box)
                << box << (QStringLiteral("  ") + placeholder + QStringLiteral(" ")) << "" << untouched << placeholder;
            QTest::addRow("%s holding text", box) << box << "Ann"
                                                  << "Ann" << untouched << "Ann";
        };
        boxRows("txtName", QStringLiteral("Your Name"));
        boxRows("txtFriendName", QStringLiteral("Friend's Name"));
        // Typing a space is refused in the e-mail boxes; placing one there is not.
        boxRows("txtEmail", QStringLiteral("Your Email Address"));
        boxRows("txtFriendEmail", QStringLiteral("Friend's Email Address"));
        // Its line break keeps the untouched message from matching the placeholder.
        QTest::newRow("txtMessage untouched") << "txtMessage" << untouched << "Your Message\n"
                                              << untouched << "Your Message\n";
        // Once emptied, the message box gets its placeholder back without the line break it was
        // loaded with.
        QTest::newRow("txtMessage emptied") << "txtMessage" << untouched << "Your Message\n"
                                            << ""
                                            << "Your Message";
        // The placeholder alone, without the line break, counts as the placeholder: focus clears
        // it and leaving restores it.
        QTest::newRow("txtMessage placeholder alone") << "txtMessage"
                                                      << "Your Message"
                                                      << "" << untouched << "Your Message";
    }
    void placeholders_clearOnFocus_andComeBackWhenLeftEmpty()
    {
        QFETCH(QString, box);
        QFETCH(QString, before);
        QFETCH(QString, afterFocus);
        QFETCH(QString, typed);
        QFETCH(QString, afterLeaving);

        TestApp app;
        frmExit &exit = exitActive(app);
        QWidget *widget = exit.findChild<QWidget *>(box);
        if (before != QLatin1String("-"))
            setTextOf(widget, before);
        // The focus changes use TabFocusReason, as a user tabbing would;
        // placeholders_ignoreTheWindowLosingTheFocus shows that window-activation focus events
        // leave the text alone.
        widget->setFocus(Qt::TabFocusReason);
        QCOMPARE(QApplication::focusWidget(), widget);
        QCOMPARE(test::controlText(widget), afterFocus);
        if (typed != QLatin1String("-"))
            setTextOf(widget, typed);
        // Moving the focus away to Exit is what brings the placeholder back.
        exit.cmdClose->setFocus(Qt::TabFocusReason);
        QCOMPARE(test::controlText(widget), afterLeaving);
        // Text is set rather than typed, so even the spaces rows raise no message box.
        QCOMPARE(app.fakes.messages.shown.size(), 0);
    }

    void placeholders_ignoreTheWindowLosingTheFocus()
    {
        TestApp app;
        frmExit &exit = exitActive(app);
        exit.txtName->setFocus(Qt::TabFocusReason);
        QCOMPARE(exit.txtName->text(), QString());
        // Another program, or a message box, takes the focus and gives it back.
        QFocusEvent out(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
        // Losing the focus to another window does not restore the placeholder into the empty box.
        QCoreApplication::sendEvent(exit.txtName, &out);
        QCOMPARE(exit.txtName->text(), QString());
        exit.txtName->setText(QStringLiteral("Your Name"));
        QFocusEvent in(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
        // Getting the focus back from another window does not clear the placeholder text that is
        // now there.
        QCoreApplication::sendEvent(exit.txtName, &in);
        QCOMPARE(exit.txtName->text(), QStringLiteral("Your Name"));
    }

    void spaceKey_isRefusedInTheEmailBoxesOnly_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<bool>("refused");
        QTest::newRow("txtEmail") << "txtEmail" << true;
        QTest::newRow("txtFriendEmail") << "txtFriendEmail" << true;
        QTest::newRow("txtName") << "txtName" << false;
        QTest::newRow("txtFriendName") << "txtFriendName" << false;
        QTest::newRow("txtMessage") << "txtMessage" << false;
    }
    void spaceKey_isRefusedInTheEmailBoxesOnly()
    {
        QFETCH(QString, box);
        QFETCH(bool, refused);
        TestApp app;
        frmExit &exit = exitActive(app);
        QWidget *widget = exit.findChild<QWidget *>(box);
        // The box is emptied first, so before is "ab" in every row.
        setTextOf(widget, QString());
        widget->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(widget, QStringLiteral("ab"));
        const QString before = test::controlText(widget);
        // A message box takes the focus while it is up.
        app.fakes.messages.onShow = [&](const test::RecordedMessage &) { exit.cmdClose->setFocus(); };

        QTest::keyClick(widget, Qt::Key_Space);

        if (refused) {
            // Exactly one critical message with an OK button refuses the typed space.
            QCOMPARE(app.fakes.messages.shown.size(), 1);
            test::checkMessage(app.fakes.messages.shown.first(), QStringLiteral("Email Address Cannot Contain Space"),
                               MessageIcon::Critical, MessageButtons::Ok);
            // The refused space is not inserted, and the focus comes back to the box after the
            // message box took it.
            QCOMPARE(test::controlText(widget), before);
            QCOMPARE(QApplication::focusWidget(), widget);
        } else {
            QCOMPARE(app.fakes.messages.shown.size(), 0);
            // In the name and message boxes the space is simply added after "ab".
            QCOMPARE(test::controlText(widget), before + u' ');
        }
    }

    void pastedSpaces_areKept_andSentUnchanged()
    {
        TestApp app;
        frmExit &exit = exitActive(app);
        exit.txtName->setText(QStringLiteral("Ann"));
        exit.txtFriendName->setText(QStringLiteral("Bob"));
        exit.txtFriendEmail->setText(QStringLiteral("bob@x.example"));
        exit.txtEmail->setFocus(Qt::TabFocusReason);
        QGuiApplication::clipboard()->setText(QStringLiteral("ann lee@x.example"));
        // A paste can put a space into the e-mail box, which typing cannot.
        QTest::keyClick(exit.txtEmail, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(exit.txtEmail->text(), QStringLiteral("ann lee@x.example"));
        QCOMPARE(app.fakes.messages.shown.size(), 0);

        exit.cmdSubmit->click();
        QCOMPARE(app.fakes.browser.opened.size(), 1);
        // The opened address is parsed back into its query; taf2 carries the e-mail exactly as
        // pasted, space included.
        const QUrlQuery query(QUrl::fromEncoded(app.fakes.browser.opened.first().toLatin1()));
        QCOMPARE(query.queryItemValue(QStringLiteral("taf2"), QUrl::FullyDecoded), QStringLiteral("ann lee@x.example"));
    }

    // The window has no default button: Enter presses the button that holds the focus, and nothing else.
    void enter_pressesTheFocusedButtonOnly_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("key");
        // ends counts how many times the fake process recorded the program ending.
        QTest::addColumn<int>("ends");
        QTest::addColumn<QStringList>("messages");
        const QStringList none;
        QTest::newRow("Return on E&xit") << "cmdClose" << int(Qt::Key_Return) << 1 << none;
        QTest::newRow("keypad Enter on E&xit") << "cmdClose" << int(Qt::Key_Enter) << 1 << none;
        // Enter on the submit button submits the untouched form, which is refused with the e-mail
        // complaint instead of opening the browser.
        QTest::newRow("Return on Refer A Friend &Now")
            << "cmdSubmit" << int(Qt::Key_Return) << 0 << QStringList{"Please Enter Proper Email Address"};
        // Enter in a text box presses no button at all: no end, no message and no page.
        QTest::newRow("Return in a text box") << "txtName" << int(Qt::Key_Return) << 0 << none;
        QTest::newRow("Return in the message box") << "txtMessage" << int(Qt::Key_Return) << 0 << none;
    }
    void enter_pressesTheFocusedButtonOnly()
    {
        QFETCH(QString, focus);
        QFETCH(int, key);
        QFETCH(int, ends);
        QFETCH(QStringList, messages);
        TestApp app;
        frmExit &exit = exitActive(app);
        auto *target = exit.findChild<QWidget *>(focus);
        target->setFocus(Qt::TabFocusReason);
        QTest::keyClick(target, Qt::Key(key));
        QCOMPARE(app.fakes.process.ends, ends);
        QStringList shown;
        for (const auto &box : app.fakes.messages.shown)
            shown << box.text;
        QCOMPARE(shown, messages);
        // No row opens the browser; even the submit row is refused before it does.
        QCOMPARE(app.fakes.browser.opened, QStringList());
    }

    void submit_typedForm_sendsWhatWasTyped_withTheUntouchedMessage_data()
    {
        QTest::addColumn<bool>("byEnter");
        QTest::newRow("click") << false;
        QTest::newRow("Enter on the focused button") << true;
    }
    void submit_typedForm_sendsWhatWasTyped_withTheUntouchedMessage()
    {
        QFETCH(bool, byEnter);
        TestApp app;
        frmExit &exit = exitActive(app);
        const auto type = [&](QLineEdit *box, const QString &text) {
            box->setFocus(Qt::TabFocusReason); // clears the placeholder
            QTest::keyClicks(box, text);
        };
        // The "&" and "#" in the name come back intact from the parsed query, so they are escaped
        // rather than splitting the query or starting a fragment.
        type(exit.txtName, QStringLiteral("Ann & Bob #1"));
        type(exit.txtEmail, QStringLiteral("ann@x.example"));
        type(exit.txtFriendName, QStringLiteral("Zo"));
        // The "ë" is sent as a key event carrying its text, which makes the friend's name "Zoë"
        // and checks that non-ASCII text survives the address encoding.
        QTest::sendKeyEvent(QTest::Click, exit.txtFriendName, Qt::Key_Ediaeresis, QString::fromUtf8("ë"),
                            Qt::NoModifier);
        type(exit.txtFriendEmail, QStringLiteral("zoe@x.example"));
        if (byEnter) {
            exit.cmdSubmit->setFocus(Qt::TabFocusReason);
            QTest::keyClick(exit.cmdSubmit, Qt::Key_Return);
        } else {
            QTest::mouseClick(exit.cmdSubmit, Qt::LeftButton);
        }

        QCOMPARE(app.fakes.messages.shown.size(), 0);
        QCOMPARE(app.fakes.browser.opened.size(), 1);
        // The address is parsed as already encoded; FullyDecoded turns the escapes back into the
        // characters that were typed.
        const QUrlQuery query(QUrl::fromEncoded(app.fakes.browser.opened.first().toLatin1()));
        const auto value = [&](const char *key) {
            return query.queryItemValue(QString::fromLatin1(key), QUrl::FullyDecoded);
        };
        QCOMPARE(value("page"), QStringLiteral("kavzen-refer-a-friend"));
        QCOMPARE(value("taf1"), QStringLiteral("Ann & Bob #1"));
        QCOMPARE(value("taf2"), QStringLiteral("ann@x.example"));
        // The message box was never focused, so its loaded "Your Message\n" is sent, with its line
        // break turned into CR LF.
        QCOMPARE(value("taf3"), QStringLiteral("Your Message\r\n"));
        QCOMPARE(value("taf4"), QString::fromUtf8("Zoë"));
        QCOMPARE(value("taf5"), QStringLiteral("zoe@x.example"));
        QCOMPARE(value("taf6"), productPageAddress());
        // Nothing changes on screen, nothing is cleared.
        QCOMPARE(test::visibleWindows(), QStringList{"frmExit"});
        QCOMPARE(exit.txtName->text(), QStringLiteral("Ann & Bob #1"));
    }

    void submit_untouchedForm_complains_andKeepsTheForm()
    {
        TestApp app;
        // The window is only shown, not activated; a programmatic click needs no focus.
        frmExit &exit = app.showExitWindow();
        exit.cmdSubmit->click();
        QCOMPARE(app.fakes.messages.shown.size(), 1);
        QCOMPARE(app.fakes.messages.shown.first().text, QStringLiteral("Please Enter Proper Email Address"));
        QCOMPARE(app.fakes.browser.opened, QStringList());
        // The refusal leaves the placeholders exactly as they were loaded.
        QCOMPARE(exit.txtEmail->text(), QStringLiteral("Your Email Address"));
        QCOMPARE(exit.txtMessage->toPlainText(), QStringLiteral("Your Message\n"));
        QVERIFY(exit.isVisible());
    }

    void lines_inTheMessage_areSentAsCrLf()
    {
        TestApp app;
        frmExit &exit = exitActive(app);
        exit.txtMessage->setFocus(Qt::TabFocusReason);
        // The loaded "Your Message\n" does not match the placeholder, so focus does not clear it;
        // selecting everything makes the typing replace it.
        exit.txtMessage->selectAll();
        QTest::keyClicks(exit.txtMessage, QStringLiteral("one"));
        QTest::keyClick(exit.txtMessage, Qt::Key_Return);
        QTest::keyClicks(exit.txtMessage, QStringLiteral("two"));
        // Each line break becomes CR LF: "one", Return and "two" give "one\r\ntwo".
        QCOMPARE(exit.referralForm().message, QStringLiteral("one\r\ntwo"));
    }
};

// QTEST_MAIN supplies main and creates the application object that these widget tests need.
QTEST_MAIN(FrmExitTest)
#include "frmExit_test.moc"
