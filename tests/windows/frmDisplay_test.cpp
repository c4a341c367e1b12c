// The card: its ways back to the selection, out to the exit window and into a session.
#include "tests/support/TestApp.h"
#include "web/modHelp.h"

#include <QGroupBox>
#include <QPointer>
#include <QTest>

using namespace kavora;
using kavora::test::operate;
using kavora::test::samePicture;
using kavora::test::TestApp;

class FrmDisplayTest : public test::WidgetSuite {
    Q_OBJECT
private Q_SLOTS:
    // Every way back from the card to the selection window; the ways out are in leaving_showsOnlyTheExitWindow.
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
        // A QPointer turns null if the selection window is deleted, so the check below can tell
        // the same window from a rebuilt one.
        const QPointer<frmMain> selection = &app.forms.Main();
        // The checks below expect this choice back after going back: Apas, duration index 2, and
        // rows 1 and 3 marked.
        frmDisplay &card = app.proceed(3, {1, 3}, 2);
        operate(&card, route);
        // Flushes deferred deletes so that the closed card is gone before the visible windows are
        // listed.
        test::flushDeletes();

        QCOMPARE(test::visibleWindows(), QStringList{"frmMain"});
        // The selection window shown again is the one left by "Proceed", not a fresh one.
        QVERIFY(selection);
        QCOMPARE(&app.forms.Main(), selection.data());
        QVERIFY(!app.forms.isLoaded(FormId::Display));
        // After going back, the exit window is loaded but not shown.
        QVERIFY(app.forms.isLoaded(FormId::Exit));
        QVERIFY(!app.forms.Exit().isVisible());
        QVERIFY(!app.forms.Startup().isVisible());

        frmMain &main = app.forms.Main();
        QCOMPARE(main.cmbTattwaElement->currentText(), QStringLiteral("Apas"));
        QCOMPARE(main.cmbTimeDuration->currentIndex(), 2);
        // Rows 1 and 3, the ones passed to proceed, stay marked and keep their slot pictures; rows
        // 0 and 2 stay empty.
        const bool marked[] = {false, true, false, true};
        for (int row = 0; row < 4; ++row) {
            QCOMPARE(main.lstSubTattwaElement->isMarked(row), marked[row]);
            QCOMPARE(main.slot(row)->hasPicture(), marked[row]);
        }
        // Going back shows no message, opens no page and ends nothing.
        QVERIFY(app.fakes.messages.shown.isEmpty());
        QVERIFY(app.fakes.browser.opened.isEmpty());
        QCOMPARE(app.fakes.process.ends, 0);
    }

    void back_thenProceed_loadsAFreshCard()
    {
        TestApp app;
        app.start();
        frmDisplay *first = &app.proceed(1, {0});
        first->cmdBack->click();
        test::flushDeletes();
        frmMain &main = app.forms.Main();
        // List index 2 with row 2 marked leads to a new card named Vayu, whose picture matches
        // IMGTattwa image 3.
        main.setTattwaListIndex(2);
        main.lstSubTattwaElement->setMarked(2, true);
        main.cmdNext->click();
        QCOMPARE(app.forms.Display().lblName->text(), QStringLiteral("Vayu"));
        QVERIFY(samePicture(app.forms.Display().picTattwa->picture(), main.IMGTattwa.image(3)));
        QCOMPARE(test::visibleWindows(), QStringList{"frmDisplay"});
    }

    // Every way out of the card, the close box among them.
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
        frmDisplay &card = app.proceed(1, {0});
        operate(&card, route);
        test::flushDeletes();

        QCOMPARE(test::visibleWindows(), QStringList{"frmExit"});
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
        frmDisplay &card = app.proceed(0, {2});
        app.forms.sessionWindowClosed = true; // as an earlier session leaves it
        // The queued No answers the one message the session shows.
        app.fakes.messages.answers = {MessageAnswer::No};

        operate(&card, route);
        // Right after the start, the card is still loaded but hidden, only the session window is
        // on screen, and the flag has been cleared.
        QCOMPARE(test::visibleWindows(), QStringList{"frmFullScreen"});
        QVERIFY(app.forms.isLoaded(FormId::Display));
        QVERIFY(!app.forms.sessionWindowClosed);

        QCoreApplication::processEvents(); // the session runs, and "No" ends it
        QCOMPARE(app.fakes.messages.shown.size(), 1);
        QCOMPARE(test::visibleWindows(), QStringList{"frmDisplay"});
        // When the session ends, the same card object is shown again, not a rebuilt one.
        QCOMPARE(&app.forms.Display(), &card);
    }

    void aClickOnTheBottomPanel_opensTheBrandingOffer()
    {
        TestApp app;
        app.start();
        frmDisplay &card = app.proceed(0, {0});
        auto *panel = card.findChild<QGroupBox *>(QStringLiteral("Frame5"));
        // The click point is the centre of lblCobrand's box. The full-brand label shares that box
        // and lies in front, so it takes the click.
        const QPoint where = card.lblCobrand->geometry().center();
        QCOMPARE(panel->childAt(where), card.lblFullBrand);
        QTest::mouseClick(panel->childAt(where), Qt::LeftButton);
        // The click opens the fully-branded page address, recorded by the fake browser.
        QCOMPARE(app.fakes.browser.opened, QStringList{pageAddress(QStringLiteral("fully-branded"))});
    }
};

QTEST_MAIN(FrmDisplayTest)
#include "frmDisplay_test.moc"
