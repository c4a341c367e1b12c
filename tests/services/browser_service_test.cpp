// The program's real browser service, with a stand-in for the desktop's handler of http addresses.
#include "core/services/QtServices.h"
#include "web/modTellAFriend.h"

#include <QDesktopServices>
#include <QTest>
#include <QUrl>

using namespace kavora;

namespace {

// Stands in for the desktop's http handler: QDesktopServices calls the slot named "open" on this
// object, so it must stay a slot.
class UrlRecorder : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
public Q_SLOTS:
    void open(const QUrl &url) { urls << url; }
};

} // namespace

class BrowserServiceTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void open_handsTheAddressOnUnchanged()
    {
        // The fields hold &, #, +, %, =, CR LF and non-ASCII text, so any decoding or re-escaping
        // on the way to the desktop would change the address.
        ReferralForm form{QStringLiteral("Ann & Bob #1"), QStringLiteral("a+b@x.example"),
                          QString::fromUtf8("Grüße\r\n100% = ok?"), QStringLiteral("C=D"),
                          QStringLiteral("c@x.example")};
        const QString address = referralAddress(form);

        UrlRecorder recorder;
        QDesktopServices::setUrlHandler(QStringLiteral("http"), &recorder, "open");
        QtBrowserService browser;
        browser.open(address);
        // Unset before any QCOMPARE, because a failed comparison returns at once and would leave
        // the handler pointing at the destroyed recorder.
        QDesktopServices::unsetUrlHandler(QStringLiteral("http"));

        QCOMPARE(recorder.urls.size(), 1);
        // toEncoded() gives the percent-encoded bytes, so this only matches if the address is
        // passed on byte for byte.
        QCOMPARE(recorder.urls.first().toEncoded(), address.toLatin1());
    }
};

QTEST_MAIN(BrowserServiceTest)
#include "browser_service_test.moc"
