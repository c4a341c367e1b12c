// The start-up window: the sequence it runs once, the single-instance rule, and the offer it brings to
// the front of the selection window.
#include "tests/support/TestApp.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>

using namespace kavora;
using kavora::test::TestApp;

// Each slot builds its own TestApp, whose fakes record messages, random seeds, process ends and
// opened pages, so every check reads what one start did.
class FrmStartupTest : public test::WidgetSuite {
    Q_OBJECT
private Q_SLOTS:
    // After one full start and an end, Startup() reaches the window again; the checks then require
    // that no step of the sequence runs a second time.
    void startupWindowLoadedAgain_repeatsNoStep()
    {
        TestApp app;
        app.start();
        app.forms.EndApplication();
        // Kept so that a second seeding would show as a difference below.
        const int seeds = app.fakes.random.seeds;
        // Emptied, the setting would be written again by a repeated update-reminder step.
        QVERIFY(app.settings.WriteSetting(QStringLiteral("Settings"), QStringLiteral("Duration"), QString()));
        test::flushDeletes();

        // Hiding and then dispatching events gives any step queued by the new load its chance to
        // run before the checks.
        app.forms.Startup().Hide();
        QCoreApplication::processEvents();
        QCOMPARE(app.fakes.messages.shown.size(), 0);
        QCOMPARE(app.fakes.random.seeds, seeds);
        QVERIFY(!app.forms.isLoaded(FormId::Main));
        QCOMPARE(app.settings.ReadSetting(QStringLiteral("Settings"), QStringLiteral("Duration")), QString());
        QCOMPARE(test::visibleWindows(), QStringList());
    }

    // Only a running copy refuses the start; a marker that cannot be made is a skipped step.
    void markerThatCannotBeMade_startsAnyway()
    {
        TestApp app;
        // A directory at the lock path means no marker can be made there; start-up must still
        // reach frmMain, with no message and no end.
        QDir(app.fakes.files.runtime).mkdir(QStringLiteral("KavoraFreeTattvas.lock"));
        app.start();
        QCOMPARE(app.fakes.messages.shown.size(), 0);
        QCOMPARE(app.fakes.process.ends, 0);
        QCOMPARE(test::visibleWindows(), QStringList{"frmMain"});
        app.forms.EndApplication();
        // The obstacle is still a directory after the end, so nothing removed it.
        QVERIFY(QFileInfo(QDir(app.fakes.files.runtime).filePath(QStringLiteral("KavoraFreeTattvas.lock"))).isDir());
    }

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
        // A mark on row 1, checked at the end, shows that the second start left the first one's
        // selection as it was.
        first.forms.Main().lstSubTattwaElement->setMarked(1, true);

        TestApp second;
        // Sharing the runtime directory is what puts the second start's marker on the first one's.
        second.fakes.files.runtime = first.fakes.files.runtime;
        second.start();
        QCOMPARE(second.fakes.messages.shown.size(), 1);
        test::checkMessage(second.fakes.messages.shown[0], QStringLiteral("Application is already running"),
                           MessageIcon::Information, MessageButtons::Ok);
        QCOMPARE(second.fakes.process.ends, 1);
        // No seed shows that the refusal came before the random draw.
        QCOMPARE(second.fakes.random.seeds, 0);
        QVERIFY(!second.forms.isLoaded(FormId::Main));

        QCOMPARE(first.fakes.process.ends, 0);
        QVERIFY(first.forms.Main().isVisible());
        QVERIFY(first.forms.Main().lstSubTattwaElement->isMarked(1));
        QCOMPARE(test::visibleWindows(), QStringList{"frmMain"});
    }

    // Each row hands one value to the fake random source and names the label expected in front; in
    // the row called stored order, lblCobrand is on top.
    void startupDraw_bringsAnOfferToTheFront_data()
    {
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
        // QWidget::childAt returns the topmost child at a point, so the label found at
        // lblCobrand's centre is the one in front.
        const QPoint middle = main.lblCobrand->geometry().center();
        QCOMPARE(panel->childAt(middle)->objectName(), front);
    }

    void frontOffer_isTheOneAClickOpens()
    {
        TestApp app;
        // 0.25 is the value whose data row expects lblFullBrand in front, which matches the page
        // checked below.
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

QTEST_MAIN(FrmStartupTest)
#include "frmStartup_test.moc"
