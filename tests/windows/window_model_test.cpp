/*
 * Qt Test suite for the window lifecycle, run against a TestApp whose fakes count process ends,
 * shown message boxes, random seeds and opened browser pages. The tests check that windows load on
 * first reference and stay in load order, that Unload destroys a window, and that Back, Close and
 * EndApplication leave the right windows. They also check that the program ends exactly once, that
 * the running-copy marker file guards the start, and that the start-up draw decides which offer is
 * in front. Each test builds its own TestApp and calls start() before touching any window.
 * Data-driven tests pair a `_data` slot with a body that fetches its columns.
 */
#include "tests/fakes/TestApp.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

using namespace kavora;
using kavora::test::TestApp;

namespace {

// Gives the whole file, or an empty array when it cannot be opened, so two snapshots of a missing
// file compare equal.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Collects the loaded windows' ids in the order Forms reports them, so tests can check both the
// load order and the count.
QList<FormId> loadedIds(const Forms &forms)
{
    QList<FormId> ids;
    for (Form *form : forms.loadedInOrder())
        ids << form->formId();
    return ids;
}

} // namespace

class WindowModelTest : public test::WidgetSuite {
    Q_OBJECT
private Q_SLOTS:
    // After start() exactly the start-up and selection windows are loaded, in that order. A second
    // Main() gives back the same object, and the start-up window is hidden by then.
    void reference_loadsOnce_inLoadOrder()
    {
        TestApp app;
        app.start();
        QCOMPARE(loadedIds(app.forms), (QList<FormId>{FormId::Startup, FormId::Main}));
        frmMain *first = &app.forms.Main();
        QCOMPARE(&app.forms.Main(), first);
        QVERIFY(!app.forms.Startup().isVisible());
    }

    // Hide() on a window that is not loaded loads it without showing it, and appends it at the end
    // of the load order.
    void hidingAnUnloadedWindow_loadsItHidden()
    {
        TestApp app;
        app.start();
        QVERIFY(!app.forms.isLoaded(FormId::Exit));
        app.forms.Exit().Hide();
        QVERIFY(app.forms.isLoaded(FormId::Exit));
        QVERIFY(!app.forms.Exit().isVisible());
        QCOMPARE(loadedIds(app.forms).last(), FormId::Exit);
    }

    // The QPointer turns null only once deferred deletes are flushed, so isLoaded is checked
    // before the flush. The fresh card shows the label's own text "lblName", proving the "changed"
    // text went with the old object.
    void unload_destroys_andALaterReferenceBuildsAFreshWindow()
    {
        TestApp app;
        app.start();
        app.proceed(0, {1});
        QPointer<frmDisplay> card = &app.forms.Display();
        card->lblName->setText(QStringLiteral("changed"));
        card->Unload();
        QVERIFY(!app.forms.isLoaded(FormId::Display));
        test::flushDeletes();
        QVERIFY(card.isNull());
        QCOMPARE(app.forms.Display().lblName->text(), QStringLiteral("lblName"));
    }

    void back_leavesExactlyTheSelection_withTheChoiceIntact()
    {
        TestApp app;
        app.start();
        frmMain &main = app.forms.Main();
        // The arguments given here are the ones the checks below read back from the selection
        // window: element "Apas", duration index 2 and sub-element 2 marked.
        app.proceed(3, {2}, 2);
        app.forms.Display().cmdBack_Click();
        // Lets anything the Back click posted to the event loop run before the windows on screen
        // are counted.
        QCoreApplication::processEvents();

        QCOMPARE(test::visibleWindows(), QStringList{"frmMain"});
        QVERIFY(!app.forms.isLoaded(FormId::Display));
        // Back hides the card but leaves the exit window loaded. The selection window must keep
        // every choice made before Proceed.
        QVERIFY(app.forms.isLoaded(FormId::Exit));
        QCOMPARE(main.cmbTattwaElement->currentText(), QStringLiteral("Apas"));
        QCOMPARE(main.cmbTimeDuration->currentIndex(), 2);
        QVERIFY(main.lstSubTattwaElement->isMarked(2));
        QVERIFY(main.picThree->hasPicture());
    }

    // Closing the card with its close box shows only the exit window. The selection window stays
    // loaded but hidden, and the card is unloaded.
    void closingTheCard_leavesOnlyTheExitWindow()
    {
        TestApp app;
        app.start();
        app.proceed(0, {0});
        app.forms.Display().close();
        QCOMPARE(test::visibleWindows(), QStringList{"frmExit"});
        QVERIFY(app.forms.isLoaded(FormId::Main));
        QVERIFY(!app.forms.isLoaded(FormId::Display));
    }

    void endApplication_isFinal_whenUnloadHandlersShowOrEndAgain_data()
    {
        QTest::addColumn<bool>("exitLoadedFirst");
        // Loaded before the selection window is unloaded, the exit window is shown again by that unload;
        // not loaded yet, it is loaded by it. Its own unload calls EndApplication again. Either way the
        // process ends once and nothing stays on screen.
        QTest::newRow("exit window loaded by Proceed") << true;
        QTest::newRow("exit window not loaded") << false;
    }
    // The second EndApplication call must not end the process a second time, nor may the unload
    // handlers that run inside the first call.
    void endApplication_isFinal_whenUnloadHandlersShowOrEndAgain()
    {
        QFETCH(bool, exitLoadedFirst);
        TestApp app;
        app.start();
        // In this row the exit window is loaded by Proceed and is still loaded after Back, before
        // the program is ended.
        if (exitLoadedFirst) {
            app.proceed(0, {0});
            app.forms.Display().cmdBack_Click();
        }
        app.forms.EndApplication();
        QCOMPARE(app.fakes.process.ends, 1);
        QVERIFY(app.forms.loadedInOrder().isEmpty());
        QCOMPARE(test::visibleWindows(), QStringList());
        app.forms.EndApplication();
        QCOMPARE(app.fakes.process.ends, 1);
    }

    // Every window loaded, in different orders: the unload handlers that show the exit window or
    // hide the start-up window (loading fresh ones) must neither repeat the start-up sequence nor
    // put up a box, and nothing may stay loaded or on screen.
    void endApplication_withEveryWindowLoaded_endsSilently_data()
    {
        QTest::addColumn<QList<FormId>>("order");
        QTest::newRow("card route") << QList<FormId>{FormId::Exit, FormId::Display, FormId::FullScreen, FormId::About};
        QTest::newRow("reversed") << QList<FormId>{FormId::About, FormId::FullScreen, FormId::Display, FormId::Exit};
        QTest::newRow("exit window last but one")
            << QList<FormId>{FormId::Display, FormId::About, FormId::Exit, FormId::FullScreen};
    }
    // Hiding each of the four remaining windows loads it, which with the start-up and selection
    // windows makes six. The marker file exists while the program runs.
    void endApplication_withEveryWindowLoaded_endsSilently()
    {
        QFETCH(QList<FormId>, order);
        TestApp app;
        app.start();
        for (const FormId id : order)
            app.form(id).Hide();
        QCOMPARE(loadedIds(app.forms).size(), 6);
        const QString marker = QDir(app.fakes.files.runtime).filePath(QStringLiteral("KavoraFreeTattvas.lock"));
        QVERIFY(QFile::exists(marker));

        app.forms.EndApplication();
        QCOMPARE(app.fakes.process.ends, 1);
        // No message box may appear on the way out.
        QCOMPARE(app.fakes.messages.shown.size(), 0);
        QVERIFY(app.forms.loadedInOrder().isEmpty());
        QCOMPARE(test::visibleWindows(), QStringList());
        QVERIFY(!QFile::exists(marker)); // released on every normal end
    }

    // Each way out after "Proceed": the exit window ends the program without any box, unloading everything.
    void leavingAfterProceed_endsWithoutABox_data()
    {
        QTest::addColumn<QString>("leaveCard"); // "cmdBack" then closes the selection window
        QTest::addColumn<QString>("leaveExit");
        QTest::newRow("card closed, E&xit") << "close box"
                                            << "cmdClose";
        QTest::newRow("card closed, close box") << "close box"
                                                << "close box";
        QTest::newRow("card &Exit, E&xit") << "cmdExit"
                                           << "cmdClose";
        QTest::newRow("&Back, selection closed, close box") << "cmdBack"
                                                            << "close box";
        QTest::newRow("&Back, selection closed, E&xit") << "cmdBack"
                                                        << "cmdClose";
    }
    // test::operate drives the named button, or the window's close box. After "cmdBack" the
    // selection window is closed by hand, so every row reaches the exit window alone.
    void leavingAfterProceed_endsWithoutABox()
    {
        QFETCH(QString, leaveCard);
        QFETCH(QString, leaveExit);
        TestApp app;
        app.start();
        test::operate(&app.proceed(0, {1}), leaveCard);
        if (leaveCard == QLatin1String("cmdBack")) {
            QCoreApplication::processEvents();
            app.forms.Main().close();
        }
        QCOMPARE(test::visibleWindows(), QStringList{"frmExit"});
        test::operate(&app.forms.Exit(), leaveExit);
        QCOMPARE(app.fakes.process.ends, 1);
        QCOMPARE(app.fakes.messages.shown.size(), 0);
        QVERIFY(app.forms.loadedInOrder().isEmpty());
        // Windows scheduled for deletion are removed before the screen is checked.
        test::flushDeletes();
        QCOMPARE(test::visibleWindows(), QStringList());
    }

    // After the program has ended, referencing the start-up window builds a fresh one. Hiding it
    // must not seed the random source again, show a box, load the selection window or rewrite the
    // settings file; the file is compared byte for byte.
    void startupWindowLoadedAgain_repeatsNoStep()
    {
        TestApp app;
        app.start();
        app.forms.EndApplication();
        const int seeds = app.fakes.random.seeds;
        const QByteArray settings = readAll(app.settings.filePath());
        test::flushDeletes();

        app.forms.Startup().Hide();
        QCoreApplication::processEvents();
        QCOMPARE(app.fakes.messages.shown.size(), 0);
        QCOMPARE(app.fakes.random.seeds, seeds);
        QVERIFY(!app.forms.isLoaded(FormId::Main));
        QCOMPARE(readAll(app.settings.filePath()), settings);
        QCOMPARE(test::visibleWindows(), QStringList());
    }

    // Only a running copy refuses the start; a marker that cannot be made is a skipped step.
    void markerThatCannotBeMade_startsAnyway()
    {
        // A directory in the marker's place stops the marker file from being made. The start goes
        // on without a box, and the directory is still there after the end.
        TestApp app;
        QDir(app.fakes.files.runtime).mkdir(QStringLiteral("KavoraFreeTattvas.lock"));
        app.start();
        QCOMPARE(app.fakes.messages.shown.size(), 0);
        QCOMPARE(app.fakes.process.ends, 0);
        QCOMPARE(test::visibleWindows(), QStringList{"frmMain"});
        app.forms.EndApplication();
        QVERIFY(QFileInfo(QDir(app.fakes.files.runtime).filePath(QStringLiteral("KavoraFreeTattvas.lock"))).isDir());
    }

    // Unloading the start-up window by itself ends the process and leaves no window on screen.
    void unloadingTheStartupWindow_endsTheProgram()
    {
        TestApp app;
        app.start();
        app.forms.Startup().Unload();
        QCOMPARE(app.fakes.process.ends, 1);
        QCOMPARE(test::visibleWindows(), QStringList());
    }

    void secondInstance_saysSo_andEnds_leavingTheFirstUntouched()
    {
        TestApp first;
        first.start();
        first.forms.Main().lstSubTattwaElement->setMarked(1, true);

        TestApp second;
        // Sharing the runtime directory makes the second copy find the first copy's marker. It
        // then shows one information box and ends without seeding or loading the selection window,
        // while the first copy keeps its window and its marked item.
        second.fakes.files.runtime = first.fakes.files.runtime;
        second.start();
        QCOMPARE(second.fakes.messages.shown.size(), 1);
        test::checkMessage(second.fakes.messages.shown[0], QStringLiteral("Application is already running"),
                           MessageIcon::Information, MessageButtons::Ok);
        QCOMPARE(second.fakes.process.ends, 1);
        QCOMPARE(second.fakes.random.seeds, 0);
        QVERIFY(!second.forms.isLoaded(FormId::Main));

        QCOMPARE(first.fakes.process.ends, 0);
        QVERIFY(first.forms.Main().isVisible());
        QVERIFY(first.forms.Main().lstSubTattwaElement->isMarked(1));
        QCOMPARE(test::visibleWindows(), QStringList{"frmMain"});
    }

    void startupDraw_bringsAnOfferToTheFront_data()
    {
        // x is the fake random source's first draw, and front is the label expected on top of the
        // two overlapping offers.
        QTest::addColumn<double>("x");
        QTest::addColumn<QString>("front");
        QTest::newRow("n = 1") << 0.0 << "lblCobrand";
        QTest::newRow("n = 2") << 0.25 << "lblFullBrand";
        QTest::newRow("n = 5") << 0.6667 << "lblCobrand";
        QTest::newRow("n = 6") << 0.8 << "lblFullBrand";
        QTest::newRow("n = 7: stored order") << 0.95 << "lblCobrand";
    }
    void startupDraw_bringsAnOfferToTheFront()
    {
        QFETCH(double, x);
        QFETCH(QString, front);
        TestApp app;
        app.fakes.random.values = {x};
        app.start();
        QCOMPARE(app.fakes.random.seeds, 1);
        frmMain &main = app.forms.Main();
        QWidget *panel = main.lblCobrand->parentWidget();
        const QPoint middle = main.lblCobrand->geometry().center();
        // childAt gives the topmost child at the middle of lblCobrand, which is whichever offer
        // label the draw brought to the front.
        QCOMPARE(panel->childAt(middle)->objectName(), front);
    }

    void frontOffer_isTheOneAClickOpens()
    {
        TestApp app;
        // With the draw 0.25 the fully-branded offer is in front, so one click on it must open
        // exactly that page.
        app.fakes.random.values = {0.25};
        app.start();
        frmMain &main = app.forms.Main();
        QWidget *panel = main.lblCobrand->parentWidget();
        QWidget *front = panel->childAt(main.lblCobrand->geometry().center());
        QTest::mouseClick(front, Qt::LeftButton, {}, front->rect().center());
        QCOMPARE(app.fakes.browser.opened.size(), 1);
        QVERIFY(app.fakes.browser.opened[0].endsWith(QStringLiteral("?page=fully-branded")));
    }
};

// The class is declared in this .cpp with Q_OBJECT, so its moc output is included at the end.
QTEST_MAIN(WindowModelTest)
#include "window_model_test.moc"
