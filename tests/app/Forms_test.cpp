// The window model: loading on first reference, unloading, and the end of the program.
#include "tests/support/TestApp.h"

#include <QTest>

using namespace kavora;
using kavora::test::TestApp;

namespace {

QList<FormId> loadedIds(const Forms &forms)
{
    QList<FormId> ids;
    for (Form *form : forms.loadedInOrder())
        ids << form->formId();
    return ids;
}

} // namespace

class FormsTest : public test::WidgetSuite {
    Q_OBJECT
private Q_SLOTS:
    void reference_loadsOnce_inLoadOrder()
    {
        TestApp app;
        app.start();
        QCOMPARE(loadedIds(app.forms), (QList<FormId>{FormId::Startup, FormId::Main}));
        frmMain *first = &app.forms.Main();
        QCOMPARE(&app.forms.Main(), first);
        QVERIFY(!app.forms.Startup().isVisible());
    }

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

    void endApplication_isFinal_whenUnloadHandlersShowOrEndAgain_data()
    {
        QTest::addColumn<bool>("exitLoadedFirst");
        // Loaded before the selection window is unloaded, the exit window is shown again by that unload;
        // not loaded yet, it is loaded by it. Its own unload calls EndApplication again. Either way the
        // process ends once and nothing stays on screen.
        QTest::newRow("exit window loaded by Proceed") << true;
        QTest::newRow("exit window not loaded") << false;
    }
    void endApplication_isFinal_whenUnloadHandlersShowOrEndAgain()
    {
        QFETCH(bool, exitLoadedFirst);
        TestApp app;
        app.start();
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
    void endApplication_withEveryWindowLoaded_endsSilently()
    {
        QFETCH(QList<FormId>, order);
        TestApp app;
        app.start();
        for (const FormId id : order)
            app.form(id).Hide();
        QCOMPARE(loadedIds(app.forms).size(), 6);
        InstanceGuard nextCopy(app.fakes.files.runtime, app.forms.applicationName);
        QCOMPARE(nextCopy.acquire(), InstanceGuard::Result::HeldByAnother);

        app.forms.EndApplication();
        QCOMPARE(app.fakes.process.ends, 1);
        QCOMPARE(app.fakes.messages.shown.size(), 0);
        QVERIFY(app.forms.loadedInOrder().isEmpty());
        QCOMPARE(test::visibleWindows(), QStringList());
        QCOMPARE(nextCopy.acquire(), InstanceGuard::Result::Taken); // released on every normal end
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
        test::flushDeletes();
        QCOMPARE(test::visibleWindows(), QStringList());
    }
};

QTEST_MAIN(FormsTest)
#include "Forms_test.moc"
