// The vendor's pages: where each lies, and the link of every window that opens one.
#include "tests/support/TestApp.h"
#include "web/modHelp.h"

#include <QTest>

#include <utility>

// Registers FormId so it can be a QTest data column and be read back with QFETCH.
Q_DECLARE_METATYPE(kavora::FormId)

using namespace kavora;
using kavora::test::TestApp;

class ModHelpTest : public test::WidgetSuite {
    Q_OBJECT

private Q_SLOTS:
    void everyLink_opensExactlyItsPage_data()
    {
        QTest::addColumn<FormId>("window");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("page");

        // Names each row "window control", for example "frmMain mnuOnline", so a failing link
        // shows where it lives.
        const auto row = [](FormId window, const char *windowName, const char *control, const char *page) {
            QTest::addRow("%s %s", windowName, control) << window << control << page;
        };
        // The selection window and the card carry the same menus, link and offers.
        const std::pair<FormId, const char *> promotionWindows[] = {{FormId::Main, "frmMain"},
                                                                    {FormId::Display, "frmDisplay"}};
        // Adds the same eight controls for both windows, giving sixteen of the twenty rows.
        for (const auto &[window, name] : promotionWindows) {
            row(window, name, "mnuOnline", "help-web-page");
            row(window, name, "mnuVisit", "home-page");
            row(window, name, "mnuUpdate", "download-web-page");
            row(window, name, "mnuDonate", "donate");
            row(window, name, "mnuMakeMoneyOnline", "fully-branded");
            row(window, name, "Label61", "home-page");
            row(window, name, "lblCobrand", "co-brand");
            row(window, name, "lblFullBrand", "fully-branded");
        }
        row(FormId::About, "frmAbout", "Label5", "fully-branded");
        row(FormId::About, "frmAbout", "lblHomePage", "home-page");
        row(FormId::Exit, "frmExit", "Check1", "home-page");
        row(FormId::Exit, "frmExit", "lblGoToHome", "zentharsoftwares");
    }
    void everyLink_opensExactlyItsPage()
    {
        QFETCH(FormId, window);
        QFETCH(QString, control);
        QFETCH(QString, page);

        TestApp app;
        QWidget *form = &app.reach(window);
        // Taken before the control is operated, so the later comparison proves that the link
        // opened no window and closed none.
        const QStringList onScreen = test::visibleWindows();
        QVERIFY(onScreen.contains(form->objectName()));

        // Controls that are plain widgets, such as the labels and the check box, give no QAction
        // here and go through test::operate.
        auto *item = form->findChild<QAction *>(control);
        if (item && !item->isVisible()) {
            // An item the menu keeps switched off and out of sight opens nothing; switched on, it still has
            // its page.
            QVERIFY(!item->isEnabled());
            // A disabled QAction does nothing when triggered, so no address may be recorded yet.
            item->trigger();
            QCOMPARE(app.fakes.browser.opened, QStringList());
            item->setEnabled(true);
            item->trigger();
        } else {
            test::operate(form, control);
        }
        // Lets queued work from the click run before the fakes are read.
        QCoreApplication::processEvents();

        // Exactly one address, and only this page's: a second open or a different page fails.
        QCOMPARE(app.fakes.browser.opened, QStringList{pageAddress(page)});
        // No question first, not even for the update.
        QCOMPARE(app.fakes.messages.shown.size(), 0);
        QCOMPARE(test::visibleWindows(), onScreen);
        // The link must not end the program, not even from the exit window.
        QCOMPARE(app.fakes.process.ends, 0);
    }

    // Pins the address form: http, the vendor host, the product path, then a page query;
    // productPageAddress is the same path with no query.
    void pages_areAddressedOnTheVendorsSite()
    {
        QCOMPARE(pageAddress(QStringLiteral("donate")),
                 QStringLiteral("http://") + vendorHost() + QStringLiteral("/kavora-free-tattvas/ssd.php?page=donate"));
        QCOMPARE(productPageAddress(),
                 QStringLiteral("http://") + vendorHost() + QStringLiteral("/kavora-free-tattvas/"));
    }
};

QTEST_MAIN(ModHelpTest)
#include "modHelp_test.moc"
