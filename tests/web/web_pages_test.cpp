#include "tests/fakes/TestApp.h"
#include "web/modHelp.h"

#include <QTest>

using namespace kavora;
using kavora::test::TestApp;

namespace {

// Brings up the window that holds the control, as a user would reach it.
QWidget *reach(TestApp &app, const QString &window)
{
    if (window == QLatin1String("frmExit"))
        return &app.showExitWindow();
    app.start();
    if (window == QLatin1String("frmAbout")) {
        test::operate(&app.forms.Main(), QStringLiteral("mnuAbout"));
        return &app.forms.About();
    }
    if (window == QLatin1String("frmDisplay"))
        return &app.proceed(0, {0});
    return &app.forms.Main();
}

} // namespace

class WebPagesTest : public test::WidgetSuite {
    Q_OBJECT

private Q_SLOTS:
    void everyLink_opensExactlyItsPage_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("page");

        const auto row = [](const char *window, const char *control, const char *page) {
            QTest::addRow("%s %s", window, control) << window << control << page;
        };
        // The selection window and the card carry the same menus, link and offers.
        for (const char *window : {"frmMain", "frmDisplay"}) {
            row(window, "mnuOnline", "help-web-page");
            row(window, "mnuVisit", "home-page");
            row(window, "mnuUpdate", "download-web-page");
            row(window, "mnuDonate", "donate");
            row(window, "mnuMakeMoneyOnline", "fully-branded");
            row(window, "Label61", "home-page");
            row(window, "lblCobrand", "co-brand");
            row(window, "lblFullBrand", "fully-branded");
        }
        row("frmAbout", "Label5", "fully-branded");
        row("frmAbout", "lblHomePage", "home-page");
        row("frmExit", "Check1", "home-page");
        row("frmExit", "lblGoToHome", "zentharsoftwares");
    }
    void everyLink_opensExactlyItsPage()
    {
        QFETCH(QString, window);
        QFETCH(QString, control);
        QFETCH(QString, page);

        TestApp app;
        QWidget *form = reach(app, window);
        const QStringList onScreen = test::visibleWindows();
        QVERIFY(onScreen.contains(window));

        auto *item = form->findChild<QAction *>(control);
        if (item && !item->isVisible()) {
            // An item the menu keeps switched off and out of sight opens nothing; switched on, it still has
            // its page.
            QVERIFY(!item->isEnabled());
            item->trigger();
            QCOMPARE(app.fakes.browser.opened, QStringList());
            item->setEnabled(true);
            item->trigger();
        } else {
            test::operate(form, control);
        }
        QCoreApplication::processEvents();

        QCOMPARE(app.fakes.browser.opened, QStringList{pageAddress(page)});
        // No question first, not even for the update.
        QCOMPARE(app.fakes.messages.shown.size(), 0);
        QCOMPARE(test::visibleWindows(), onScreen);
        QCOMPARE(app.fakes.process.ends, 0);
    }
};

QTEST_MAIN(WebPagesTest)
#include "web_pages_test.moc"
