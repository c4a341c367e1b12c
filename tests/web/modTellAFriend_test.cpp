/*
 * Checks the two halves of the refer-a-friend step: SubmitReferral's checks and the address that
 * referralAddress builds. Each submit row starts from valid(), changes the fields it is about, and
 * runs SubmitReferral against FakeServices. A row then expects one of two results: one critical Ok
 * message with its exact complaint and no browser opened, or no message and exactly
 * referralAddress(form) opened. The address rows parse the built address strictly with QUrl and
 * compare the decoded query items page, taf1 to taf5 and taf6 against the trimmed boxes.
 */
#include "tests/fakes/FakeServices.h"
#include "web/modHelp.h"
#include "web/modTellAFriend.h"

#include <QTest>
#include <QUrl>
#include <QUrlQuery>

using namespace kavora;

Q_DECLARE_METATYPE(kavora::ReferralForm)

namespace {

// The message placeholder keeps its trailing CR LF; the submit rows show that this text passes the
// message check while the bare text fails.
const QString untouchedMessage = QStringLiteral("Your Message\r\n");

// Fields run name, email, message, friend's name, friend's email, the same order the address
// carries as taf1 to taf5.
ReferralForm untouched()
{
    return {QStringLiteral("Your Name"), QStringLiteral("Your Email Address"), untouchedMessage,
            QStringLiteral("Friend's Name"), QStringLiteral("Friend's Email Address")};
}

// A form that passes every check; each case changes what it is about.
ReferralForm valid()
{
    return {QStringLiteral("Ann"), QStringLiteral("ann@mail.example"), QStringLiteral("Hello"), QStringLiteral("Bob"),
            QStringLiteral("bob@mail.example")};
}

} // namespace

class ModTellAFriendTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void submit_checksInOrder_data()
    {
        QTest::addColumn<ReferralForm>("form");
        // Otherwise the exact text of the single critical message expected.
        QTest::addColumn<QString>("complaint"); // empty: the referral page opens

        const QString distinct = QStringLiteral("Please Enter Distinct Email Addresses");
        const QString proper = QStringLiteral("Please Enter Proper Email Address");
        const QString name = QStringLiteral("Please Enter Your Name");
        const QString message = QStringLiteral("Please Enter Your Message");
        const QString friendName = QStringLiteral("Please Enter Your Friend's Name");

        // Copies valid() and applies one change, so a row fails only for the field it alters.
        auto with = [](auto change) {
            ReferralForm form = valid();
            change(form);
            return form;
        };

        // The name placeholder would fail too, but the address check comes first: neither address
        // placeholder holds an @.
        QTest::newRow("untouched form: the placeholders hold no @") << untouched() << proper;
        QTest::newRow("same address twice") << with([](ReferralForm &f) { f.friendEmail = f.email; }) << distinct;
        // "nonsense" has no @ and the name is the placeholder, yet the complaint is about distinct
        // addresses, so the sameness check runs first.
        QTest::newRow("same malformed address twice, before the form checks") << with([](ReferralForm &f) {
            f.email = f.friendEmail = QStringLiteral("nonsense");
            f.name = QStringLiteral("Your Name");
        }) << distinct;
        // The two addresses are compared after trimming spaces, so these two count as one address.
        QTest::newRow("same address once padded with spaces") << with([](ReferralForm &f) {
            f.email = QStringLiteral("  ann@mail.example");
            f.friendEmail = QStringLiteral("ann@mail.example ");
        }) << distinct;
        // The comparison is case-sensitive: these pass and the page opens.
        QTest::newRow("addresses differing in case only are distinct")
            << with([](ReferralForm &f) { f.friendEmail = QStringLiteral("Ann@Mail.example"); }) << QString();
        QTest::newRow("own address without @")
            << with([](ReferralForm &f) { f.email = QStringLiteral("ann.example"); }) << proper;
        QTest::newRow("friend's address without @")
            << with([](ReferralForm &f) { f.friendEmail = QStringLiteral("bob.example"); }) << proper;
        // An @ alone is not enough; the address also needs a dot.
        QTest::newRow("own address with @ but no dot")
            << with([](ReferralForm &f) { f.email = QStringLiteral("ann@mail"); }) << proper;
        QTest::newRow("friend's address with @ but no dot")
            << with([](ReferralForm &f) { f.friendEmail = QStringLiteral("bob@mail"); }) << proper;
        // The empty name would fail, but the bad address is reported first.
        QTest::newRow("addresses checked before the name") << with([](ReferralForm &f) {
            f.email = QStringLiteral("ann@mail");
            f.name.clear();
        }) << proper;
        QTest::newRow("name still the placeholder")
            << with([](ReferralForm &f) { f.name = QStringLiteral("Your Name"); }) << name;
        // The name is trimmed before it is compared with the placeholder.
        QTest::newRow("placeholder name padded with spaces")
            << with([](ReferralForm &f) { f.name = QStringLiteral("  Your Name "); }) << name;
        QTest::newRow("name of spaces only") << with([](ReferralForm &f) { f.name = QStringLiteral("   "); }) << name;
        // A tab survives the trim, so "\t" counts as a name and the form goes through.
        QTest::newRow("name of a tab: only spaces are trimmed")
            << with([](ReferralForm &f) { f.name = QStringLiteral("\t"); }) << QString();
        QTest::newRow("name checked before the message") << with([](ReferralForm &f) {
            f.name.clear();
            f.message.clear();
        }) << name;
        QTest::newRow("empty message") << with([](ReferralForm &f) { f.message.clear(); }) << message;
        // Only the text with the CR LF passes as untouched; without the line break it equals the
        // placeholder and fails.
        QTest::newRow("message exactly the placeholder")
            << with([](ReferralForm &f) { f.message = QStringLiteral("Your Message"); }) << message;
        QTest::newRow("untouched message passes with its line break")
            << with([&](ReferralForm &f) { f.message = untouchedMessage; }) << QString();
        QTest::newRow("missing friend's name") << with([](ReferralForm &f) { f.friendName.clear(); }) << friendName;
        // After trimming, " Friend's Name " equals the placeholder.
        QTest::newRow("friend's name still the placeholder")
            << with([](ReferralForm &f) { f.friendName = QStringLiteral(" Friend's Name "); }) << friendName;
        QTest::newRow("complete form") << valid() << QString();
    }
    void submit_checksInOrder()
    {
        QFETCH(ReferralForm, form);
        QFETCH(QString, complaint);

        test::FakeServices fakes;
        Services services = fakes.services();
        // Results are seen only through the fakes: the browser's opened list and the shown
        // messages.
        SubmitReferral(services, form);

        if (complaint.isEmpty()) {
            QCOMPARE(fakes.messages.shown.size(), 0);
            // The submission opens the same address that referralAddress builds for this form.
            QCOMPARE(fakes.browser.opened, QStringList{referralAddress(form)});
        } else {
            QCOMPARE(fakes.browser.opened, QStringList());
            QCOMPARE(fakes.messages.shown.size(), 1);
            // Checks the text, the critical icon and the single Ok button.
            test::checkMessage(fakes.messages.shown.first(), complaint, MessageIcon::Critical, MessageButtons::Ok);
        }
    }

    void address_carriesExactlyTheTrimmedBoxes_data()
    {
        QTest::addColumn<ReferralForm>("form");
        QTest::addColumn<QStringList>("expected"); // taf1 to taf5 as the server reads them

        QTest::newRow("plain") << valid() << QStringList{"Ann", "ann@mail.example", "Hello", "Bob", "bob@mail.example"};
        // An & or = left raw would split a box into extra query items; the key comparison then
        // fails because it expects exactly seven keys.
        QTest::newRow("ampersand, equals and plus")
            << ReferralForm{"Ann & Bob=1", "a+b@x.example", "a&taf6=evil", "C&&D", "c@x.example"}
            << QStringList{"Ann & Bob=1", "a+b@x.example", "a&taf6=evil", "C&&D", "c@x.example"};
        // A raw # would start a fragment and a raw ? would be read as the query's start, so both
        // must arrive encoded.
        QTest::newRow("hash and question mark") << ReferralForm{"#1", "a@x.example", "see #2? yes", "?", "c@x.example"}
                                                << QStringList{"#1", "a@x.example", "see #2? yes", "?", "c@x.example"};
        QTest::newRow("spaces inside kept, outside trimmed")
            << ReferralForm{"  Ann  Lee  ", " a b@x.example ", " hi there ", "Bob ", "c@x.example"}
            << QStringList{"Ann  Lee", "a b@x.example", "hi there", "Bob", "c@x.example"};
        // Tabs and line breaks are not trimmed and must reach the server unchanged.
        QTest::newRow("line breaks and tabs stay")
            << ReferralForm{"\tAnn\t", "a@x.example", "one\r\ntwo\r\n", "Bob", "c@x.example"}
            << QStringList{"\tAnn\t", "a@x.example", "one\r\ntwo\r\n", "Bob", "c@x.example"};
        QTest::newRow("untouched message with its CR LF")
            << ReferralForm{"Ann", "a@x.example", untouchedMessage, "Bob", "c@x.example"}
            << QStringList{"Ann", "a@x.example", untouchedMessage, "Bob", "c@x.example"};
        // Each % must be encoded, otherwise "%41" would decode to another character on the way
        // back.
        QTest::newRow("percent signs") << ReferralForm{"100%", "a@x.example", "%41%zz%", "Bob", "c@x.example"}
                                       << QStringList{"100%", "a@x.example", "%41%zz%", "Bob", "c@x.example"};
        // Non-ASCII text must round-trip through QUrl's full decoding unchanged.
        QTest::newRow("letters outside ASCII")
            << ReferralForm{QString::fromUtf8("Zoë Łukasz"), QString::fromUtf8("zoë@exämple.de"),
                            QString::fromUtf8("Привет, 日本 \u2019"), QString::fromUtf8("José"),
                            QStringLiteral("c@x.example")}
            << QStringList{QString::fromUtf8("Zoë Łukasz"), QString::fromUtf8("zoë@exämple.de"),
                           QString::fromUtf8("Привет, 日本 \u2019"), QString::fromUtf8("José"),
                           QStringLiteral("c@x.example")};
    }
    void address_carriesExactlyTheTrimmedBoxes()
    {
        QFETCH(ReferralForm, form);
        QFETCH(QStringList, expected);

        const QString address = referralAddress(form);
        const QString page = pageAddress(QStringLiteral("kavzen-refer-a-friend"));
        // pageAddress already ends in the page query, so the boxes follow it starting with
        // "&taf1=".
        QVERIFY2(address.startsWith(page + QStringLiteral("&taf1=")), qPrintable(address));

        // Plain ASCII with nothing that would end the address or start a fragment.
        for (const QChar c : address)
            QVERIFY2(c.unicode() > 0x20 && c.unicode() < 0x7f && c != u'#', qPrintable(address));

        // Strict mode rejects malformed percent escapes, so a stray % or raw character fails here.
        const QUrl url = QUrl::fromEncoded(address.toLatin1(), QUrl::StrictMode);
        QVERIFY2(url.isValid(), qPrintable(url.errorString()));
        // FullyDecoded gives each value as the server would read it.
        const QList<std::pair<QString, QString>> items = QUrlQuery(url).queryItems(QUrl::FullyDecoded);
        QStringList keys;
        for (const auto &item : items)
            keys << item.first;
        // Exactly seven keys in this order: no box may add one or lose one.
        QCOMPARE(keys, (QStringList{"page", "taf1", "taf2", "taf3", "taf4", "taf5", "taf6"}));
        QCOMPARE(items[0].second, QStringLiteral("kavzen-refer-a-friend"));
        for (int i = 0; i < 5; ++i)
            QCOMPARE(items[i + 1].second, expected[i]);
        // The last item carries the product page address.
        QCOMPARE(items[6].second, productPageAddress());

        // Qt hands the address on exactly as it was built.
        QCOMPARE(url.toEncoded(), address.toLatin1());
        // Parsing the text leniently also leaves it as built, so nothing in it is re-encoded.
        QCOMPARE(QUrl(address, QUrl::TolerantMode).toEncoded(), address.toLatin1());
    }

    void address_encodesTheUntouchedMessageAsCrLf()
    {
        ReferralForm form = valid();
        form.message = untouchedMessage;
        // A space is %20 rather than +, CR LF is %0D%0A in upper-case hex, and taf4 follows at
        // once.
        QVERIFY(referralAddress(form).contains(QStringLiteral("&taf3=Your%20Message%0D%0A&taf4=")));
    }
};

// These tests use no widgets, so a core application is enough.
QTEST_GUILESS_MAIN(ModTellAFriendTest)
#include "modTellAFriend_test.moc"
