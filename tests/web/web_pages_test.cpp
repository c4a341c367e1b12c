#include "core/services/QtServices.h"
#include "tests/fakes/TestApp.h"
#include "web/modHelp.h"
#include "web/modTellAFriend.h"
#include "windows/frmAbout.h"
#include "windows/frmExit.h"
#include "windows/frmMain.h"

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QTest>
#include <QUrl>

using namespace kavora;
using kavora::test::TestApp;

namespace {

// Stands in for the desktop's handler of http addresses.
class UrlRecorder : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
public Q_SLOTS:
    void open(const QUrl &url) { urls << url; }
};

// Brings up the window that holds the control, as a user would reach it.
QWidget *reach(TestApp &app, const QString &window)
{
    app.start();
    if (window == QLatin1String("frmAbout")) {
        app.forms.Main().findChild<QAction *>(QStringLiteral("mnuAbout"))->trigger();
        return &app.forms.About();
    }
    if (window == QLatin1String("frmExit")) {
        app.forms.Main().close();
        return &app.forms.Exit();
    }
    return &app.forms.Main();
}

} // namespace

class WebPagesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cleanup()
    {
        TestApp::flushDeletes();
        QVERIFY(QApplication::topLevelWidgets().isEmpty());
    }

    void everyLink_opensExactlyItsPage_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("page");

        const auto row = [](const char *window, const char *control, const char *page) {
            QTest::addRow("%s %s", window, control) << window << control << page;
        };
        row("frmMain", "mnuOnline", "help-web-page");
        row("frmMain", "mnuVisit", "home-page");
        row("frmMain", "mnuUpdate", "download-web-page");
        row("frmMain", "mnuDonate", "donate");
        row("frmMain", "mnuMakeMoneyOnline", "fully-branded");
        row("frmMain", "Label61", "home-page");
        row("frmMain", "lblCobrand", "co-brand");
        row("frmMain", "lblFullBrand", "fully-branded");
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
        const QStringList onScreen = TestApp::visibleWindows();
        QVERIFY(onScreen.contains(window));

        if (auto *action = form->findChild<QAction *>(control)) {
            // An item that the menu keeps switched off still has its page: switch it on to reach it.
            action->setEnabled(true);
            action->trigger();
        } else {
            QWidget *widget = form->findChild<QWidget *>(control);
            QVERIFY2(widget, qPrintable(control));
            QTest::mouseClick(widget, Qt::LeftButton);
        }
        QCoreApplication::processEvents();

        QCOMPARE(app.fakes.browser.opened, QStringList{pageAddress(page)});
        QCOMPARE(app.fakes.messages.shown.size(), 0);
        QCOMPARE(TestApp::visibleWindows(), onScreen);
        QCOMPARE(app.fakes.process.ends, 0);
    }

    void browserService_handsTheAddressOnUnchanged()
    {
        ReferralForm form{QStringLiteral("Ann & Bob #1"), QStringLiteral("a+b@x.example"),
                          QString::fromUtf8("Grüße\r\n100% = ok?"), QStringLiteral("C=D"),
                          QStringLiteral("c@x.example")};
        const QString address = referralAddress(form);

        UrlRecorder recorder;
        QDesktopServices::setUrlHandler(QStringLiteral("http"), &recorder, "open");
        QtBrowserService browser;
        browser.open(address);
        QDesktopServices::unsetUrlHandler(QStringLiteral("http"));

        QCOMPARE(recorder.urls.size(), 1);
        QCOMPARE(recorder.urls.first().toEncoded(), address.toLatin1());
    }
};

QTEST_MAIN(WebPagesTest)
#include "web_pages_test.moc"
