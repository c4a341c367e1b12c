/*
 * Drives the card window, reached through proceedTo, along named routes that operate turns into a
 * close, a button click, a menu action or a label click, and checks what follows. After each route
 * the tests read which top-level windows are visible, which forms stay loaded, and what the fakes
 * recorded: messages, opened pages, process ends and modal loops. Going back must leave the
 * selection exactly as it was chosen. Each test's TestApp must take all its windows with it, which
 * cleanup checks after every test.
 */
#include "tests/card/CardFixture.h"
#include "web/modHelp.h"
#include "windows/frmAbout.h"
#include "windows/frmExit.h"
#include "windows/frmFullScreen.h"

#include <QAction>
#include <QGroupBox>
#include <QTest>

using namespace kavora;
using kavora::test::proceedTo;
using kavora::test::samePicture;
using kavora::test::TestApp;

namespace {

// Presses a button by its name, chooses a menu item by its name, or closes the window ("close box").
void operate(frmDisplay &card, const QString &route)
{
    // The lookup order matters: the close route first, then buttons, menu actions and labels, so a
    // name is taken by the first kind that has a child of that name.
    if (route == QLatin1String("close box")) {
        card.close();
    } else if (auto *button = card.findChild<QPushButton *>(route)) {
        QTest::mouseClick(button, Qt::LeftButton);
    } else if (auto *item = card.findChild<QAction *>(route)) {
        // Triggering a disabled action does nothing, so a route to one would pass silently; this
        // check fails and names the route instead.
        QVERIFY2(item->isEnabled() && item->isVisible(), qPrintable(route));
        item->trigger();
    } else if (auto *label = card.findChild<Label *>(route)) {
        QTest::mouseClick(label, Qt::LeftButton);
    } else {
        QFAIL(qPrintable(QStringLiteral("no control ") + route));
    }
}

} // namespace

class CardWindowTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // QTest runs this after every test function; the check holds only if each TestApp takes all
    // its windows with it when it goes out of scope.
    void cleanup()
    {
        // Every window goes with its test's application.
        TestApp::flushDeletes();
        QVERIFY(QApplication::topLevelWidgets().isEmpty());
    }

    void back_leavesOnlyTheSelection_withTheChoiceIntact_data()
    {
        QTest::addColumn<QString>("route");
        QTest::newRow("button") << "cmdBack";
        QTest::newRow("menu") << "mnuFileBack";
    }
    void back_leavesOnlyTheSelection_withTheChoiceIntact()
    {
        QFETCH(QString, route);
        TestApp app;
        app.start();
        // Tattva position 3, rows 1 and 3 marked, duration position 2; the checks below read back
        // exactly these.
        frmDisplay &card = proceedTo(app, 3, {1, 3}, 2);
        operate(card, route);
        // Deferred deletions run first, so a closed card is gone before the windows are listed.
        TestApp::flushDeletes();

        QCOMPARE(TestApp::visibleWindows(), QStringList{"frmMain"});
        QVERIFY(!app.forms.isLoaded(FormId::Display));
        // Going back loads frmExit but keeps it hidden.
        QVERIFY(app.forms.isLoaded(FormId::Exit));
        QVERIFY(!app.forms.Exit().isVisible());
        QVERIFY(!app.forms.Startup().isVisible());

        frmMain &main = app.forms.Main();
        QCOMPARE(main.cmbTattwaElement->currentText(), QStringLiteral("Apas"));
        QCOMPARE(main.cmbTimeDuration->currentIndex(), 2);
        // Rows 1 and 3, as marked by proceedTo; each marked row also has a picture in its slot,
        // and each unmarked row has none.
        const bool marked[] = {false, true, false, true};
        for (int row = 0; row < 4; ++row) {
            QCOMPARE(main.lstSubTattwaElement->isMarked(row), marked[row]);
            QCOMPARE(main.slot(row)->hasPicture(), marked[row]);
        }
        QVERIFY(app.fakes.messages.shown.isEmpty());
        QVERIFY(app.fakes.browser.opened.isEmpty());
        QCOMPARE(app.fakes.process.ends, 0);
    }

    void back_thenProceed_loadsAFreshCard()
    {
        TestApp app;
        app.start();
        frmDisplay *first = &proceedTo(app, 1, {0});
        first->cmdBack->click();
        TestApp::flushDeletes();
        frmMain &main = app.forms.Main();
        main.setTattwaListIndex(2);
        main.lstSubTattwaElement->setMarked(2, true);
        main.cmdNext->click();
        QCOMPARE(app.forms.Display().lblName->text(), QStringLiteral("Vayu"));
        // The card shows the second choice, not the first: its name and its picture both follow
        // the tattva at position 2.
        QVERIFY(samePicture(app.forms.Display().picTattwa->picture(), main.IMGTattwa.image(3)));
        QCOMPARE(TestApp::visibleWindows(), QStringList{"frmDisplay"});
    }

    void leaving_showsOnlyTheExitWindow_data()
    {
        QTest::addColumn<QString>("route");
        QTest::newRow("&Exit button") << "cmdExit";
        QTest::newRow("E&xit menu item") << "mnuExit";
        QTest::newRow("close box") << "close box";
    }
    void leaving_showsOnlyTheExitWindow()
    {
        QFETCH(QString, route);
        TestApp app;
        app.start();
        frmDisplay &card = proceedTo(app, 1, {0});
        operate(card, route);
        TestApp::flushDeletes();

        QCOMPARE(TestApp::visibleWindows(), QStringList{"frmExit"});
        QVERIFY(!app.forms.isLoaded(FormId::Display));
        QVERIFY(app.forms.isLoaded(FormId::Main)); // hidden, never shown again
        QVERIFY(!app.forms.Startup().isVisible());
        QCOMPARE(app.fakes.process.ends, 0);
    }

    void startSession_hidesTheCard_showsTheSessionWindow_andClearsTheFlag_data()
    {
        QTest::addColumn<QString>("route");
        QTest::newRow("button") << "cmdStartSession";
        QTest::newRow("menu") << "mnuStartSession";
    }
    void startSession_hidesTheCard_showsTheSessionWindow_andClearsTheFlag()
    {
        QFETCH(QString, route);
        TestApp app;
        app.start();
        frmDisplay &card = proceedTo(app, 0, {2});
        app.forms.sessionWindowClosed = true; // as an earlier session leaves it
        // The fake answers the session's one question with No, which ends the session.
        app.fakes.messages.answers = {MessageAnswer::No};

        operate(card, route);
        QCOMPARE(TestApp::visibleWindows(), QStringList{"frmFullScreen"});
        // The card is hidden, not unloaded, while the session window is up.
        QVERIFY(app.forms.isLoaded(FormId::Display));
        QVERIFY(!app.forms.sessionWindowClosed);

        QCoreApplication::processEvents(); // the session runs, and "No" ends it
        QCOMPARE(app.fakes.messages.shown.size(), 1);
        QCOMPARE(TestApp::visibleWindows(), QStringList{"frmDisplay"});
        // The same object comes back, so the card was never made anew.
        QCOMPARE(&app.forms.Display(), &card);
    }

    void pageItems_openTheirPage_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("page");
        QTest::newRow("&Online Help") << "mnuOnline"
                                      << "help-web-page";
        QTest::newRow("&Visit Us Online") << "mnuVisit"
                                          << "home-page";
        QTest::newRow("&Check for Software Update") << "mnuUpdate"
                                                    << "download-web-page";
        QTest::newRow("&Donate") << "mnuDonate"
                                 << "donate";
        QTest::newRow("discussion board link") << "Label61"
                                               << "home-page";
        QTest::newRow("co-branding offer") << "lblCobrand"
                                           << "co-brand";
        QTest::newRow("branding offer") << "lblFullBrand"
                                        << "fully-branded";
    }
    void pageItems_openTheirPage()
    {
        QFETCH(QString, route);
        QFETCH(QString, page);
        TestApp app;
        app.start();
        frmDisplay &card = proceedTo(app, 0, {0});
        operate(card, route);
        // Exactly one page is opened, at the address pageAddress builds for the row's page name.
        QCOMPARE(app.fakes.browser.opened, QStringList{pageAddress(page)});
        // No question first, not even for the update; the card stays.
        QVERIFY(app.fakes.messages.shown.isEmpty());
        QCOMPARE(TestApp::visibleWindows(), QStringList{"frmDisplay"});
    }

    void switchedOffItem_keepsItsPage()
    {
        // Never available to the user; switched on, it opens the branding offer like its label.
        TestApp app;
        app.start();
        frmDisplay &card = proceedTo(app, 0, {0});
        QAction *item = card.findChild<QAction *>(QStringLiteral("mnuMakeMoneyOnline"));
        // The action is both disabled and hidden, and a trigger while disabled opens nothing.
        QVERIFY(item && !item->isEnabled() && !item->isVisible());
        item->trigger();
        QVERIFY(app.fakes.browser.opened.isEmpty());
        // Only enabled, still hidden: a hidden but enabled action still triggers.
        item->setEnabled(true);
        item->trigger();
        QCOMPARE(app.fakes.browser.opened, QStringList{pageAddress(QStringLiteral("fully-branded"))});
    }

    void aClickOnTheBottomPanel_opensTheBrandingOffer()
    {
        TestApp app;
        app.start();
        frmDisplay &card = proceedTo(app, 0, {0});
        auto *panel = card.findChild<QGroupBox *>(QStringLiteral("Frame5"));
        const QPoint where = card.lblCobrand->geometry().center();
        // On the card, lblFullBrand lies over lblCobrand's centre, so a click there reaches the
        // branding offer.
        QCOMPARE(panel->childAt(where), card.lblFullBrand);
        QTest::mouseClick(panel->childAt(where), Qt::LeftButton);
        QCOMPARE(app.fakes.browser.opened, QStringList{pageAddress(QStringLiteral("fully-branded"))});
    }

    void aboutSoftware_showsTheAboutWindowModal()
    {
        TestApp app;
        app.start();
        frmDisplay &card = proceedTo(app, 0, {0});
        operate(card, QStringLiteral("mnuAbout"));
        // The fake counts one modal loop, so the About window was run modally rather than only
        // shown.
        QCOMPARE(app.fakes.events.modalLoops, 1);
        QVERIFY(app.forms.isLoaded(FormId::About));
        QCOMPARE(app.forms.About().windowModality(), Qt::ApplicationModal);
        // No parent: the About window is a top-level window of its own.
        QVERIFY(app.forms.About().parentWidget() == nullptr);
        QVERIFY(app.forms.About().isVisible());
        app.forms.About().Unload();
        QCOMPARE(TestApp::visibleWindows(), QStringList{"frmDisplay"});
    }
};

QTEST_MAIN(CardWindowTest)
#include "card_window_test.moc"
