/*
 * Tests the update reminder. ShowUpdateReminder asks whether to look for an update only when the
 * date in the "Duration" setting lies more than fourteen days from the fake clock's date, in
 * either direction. A Yes opens the download page, and the date becomes today's whenever it asks
 * or nothing was stored. Each test builds its own TestApp, sets the fake clock and answers, seeds
 * the setting with store, then checks the messages, the opened pages and the setting. Further
 * tests check that the stored text is ISO 8601 and reads back in every locale, which forms
 * readReminderDate accepts, the start-up order, and the Update menu.
 */
#include "core/SettingCodec.h"
#include "tests/support/TestApp.h"
#include "web/UpdateReminder.h"
#include "web/modHelp.h"

#include <QTest>

using namespace kavora;
using kavora::test::TestApp;

namespace {

// The fixed day every row counts from: the fake clock is set to it, and readReminderDate takes it
// as the day of reference.
const QDate today(2026, 3, 21);
// The exact question expected, with "\r" between its two lines.
const QString question = QStringLiteral("There maybe an update to this software available\r"
                                        "Do you want to check for an update?");

// The reminder date lives under section "Settings", key "Duration".
QString stored(TestApp &app)
{
    return app.settings.ReadSetting(QStringLiteral("Settings"), QStringLiteral("Duration"));
}

// A failed write marks the test failed but returns only from this helper.
void store(TestApp &app, const QString &value)
{
    QVERIFY(app.settings.WriteSetting(QStringLiteral("Settings"), QStringLiteral("Duration"), value));
}

} // namespace

class UpdateReminderTest : public test::WidgetSuite {
    Q_OBJECT

private Q_SLOTS:
    // Eleven cases for each of seven locales; "asks" is the expected number of questions, zero or
    // one.
    void reminder_asksOnlyBeyondFourteenDays_data()
    {
        QTest::addColumn<QString>("localeName");
        QTest::addColumn<QString>("before"); // what the settings hold at start
        QTest::addColumn<bool>("yes");
        QTest::addColumn<bool>("asks");
        QTest::addColumn<bool>("storesToday");

        for (const char *name : {"C", "en_US", "en_GB", "de_DE", "fr_FR", "ja_JP", "ru_RU"}) {
            const QLocale locale{QString::fromLatin1(name)};
            // Three ways to write the day n days from today: the program's own text, the locale's
            // short form, and ISO 8601.
            const auto ours = [&](int days) { return reminderDateText(today.addDays(days)); };
            const auto own = [&](int days) { return locale.toString(today.addDays(days), QLocale::ShortFormat); };
            const auto iso = [](int days) { return today.addDays(days).toString(Qt::ISODate); };
            const auto row = [&](const char *what, const QString &before, bool yes, bool asks, bool storesToday) {
                QTest::addRow("%s, %s", name, what)
                    << QString::fromLatin1(name) << before << yes << asks << storesToday;
            };
            row("nothing stored", QString(), true, false, true);
            row("today", ours(0), true, false, false);
            row("14 days back", ours(-14), true, false, false);
            row("15 days back, Yes", ours(-15), true, true, true);
            row("15 days back, No", ours(-15), false, true, true);
            row("14 days ahead", ours(14), true, false, false);
            row("15 days ahead", ours(15), true, true, true);
            // The locale's short form must be read too: fourteen days back stays quiet, a year
            // back asks.
            row("14 days back in the locale's own short form", own(-14), true, false, false);
            row("a year back in the locale's own short form", own(-365), false, true, true);
            row("15 days back in ISO 8601", iso(-15), true, true, true);
            // Unreadable text neither asks nor is overwritten.
            row("not a date", QStringLiteral("someday"), true, false, false);
        }
    }
    void reminder_asksOnlyBeyondFourteenDays()
    {
        QFETCH(QString, localeName);
        QFETCH(QString, before);
        QFETCH(bool, yes);
        QFETCH(bool, asks);
        QFETCH(bool, storesToday);

        const QLocale locale(localeName);
        TestApp app;
        app.fakes.clock.date = today;
        // The single answer is used only if the question is shown.
        app.fakes.messages.answers = {yes ? MessageAnswer::Yes : MessageAnswer::No};
        // An empty "before" leaves the setting unwritten, which is the first-run case.
        if (!before.isEmpty())
            store(app, before);

        ShowUpdateReminder(app.services, app.settings, locale);

        QCOMPARE(app.fakes.messages.shown.size(), asks ? 1 : 0);
        if (asks) {
            test::checkMessage(app.fakes.messages.shown.first(), question, MessageIcon::Information,
                               MessageButtons::YesNo);
        }
        const QStringList download{pageAddress(QStringLiteral("download-web-page"))};
        // The page opens only when the reminder asked and the answer was Yes.
        QCOMPARE(app.fakes.browser.opened, asks && yes ? download : QStringList());
        if (storesToday) {
            // The stored text is the program's own form, and it reads back as today in the row's
            // locale.
            QCOMPARE(stored(app), reminderDateText(today));
            QCOMPARE(readReminderDate(stored(app), locale, today), today);
        } else {
            QCOMPARE(stored(app), before);
        }
    }

    // Asking stores the asking day even after a No. With a 40-day-old date, the first call asks.
    // Fourteen days later nothing is shown, and fifteen days later it asks again, making two
    // questions.
    void reminder_nextDayAfterAsking_staysQuiet()
    {
        TestApp app;
        app.fakes.clock.date = today;
        store(app, today.addDays(-40).toString(Qt::ISODate));
        app.fakes.messages.answers = {MessageAnswer::No};
        const QLocale locale(QStringLiteral("de_DE"));
        ShowUpdateReminder(app.services, app.settings, locale);
        app.fakes.clock.date = today.addDays(14);
        ShowUpdateReminder(app.services, app.settings, locale);
        QCOMPARE(app.fakes.messages.shown.size(), 1);
        app.fakes.clock.date = today.addDays(15);
        ShowUpdateReminder(app.services, app.settings, locale);
        QCOMPARE(app.fakes.messages.shown.size(), 2);
    }

    // Written in ISO 8601, the date reads back as the same day after any change of locale.
    void dateText_survivesAChangeOfLocale_data()
    {
        QTest::addColumn<QString>("written");
        QTest::addColumn<QString>("read");
        QTest::newRow("en_US to de_DE") << "en_US"
                                        << "de_DE";
        QTest::newRow("en_US to en_GB") << "en_US"
                                        << "en_GB";
        QTest::newRow("de_DE to ja_JP") << "de_DE"
                                        << "ja_JP";
        QTest::newRow("ar_EG to C") << "ar_EG"
                                    << "C";
    }
    void dateText_survivesAChangeOfLocale()
    {
        QFETCH(QString, written);
        QFETCH(QString, read);
        TestApp app;
        app.fakes.clock.date = QDate(2026, 11, 12);
        ShowUpdateReminder(app.services, app.settings, QLocale(written));
        // Whatever the locale, the stored text is ISO 8601.
        QCOMPARE(stored(app), QStringLiteral("2026-11-12"));
        QCOMPARE(readReminderDate(stored(app), QLocale(read), today), QDate(2026, 11, 12));
    }

    void readDate_acceptsTheKnownForms_data()
    {
        QTest::addColumn<QString>("localeName");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDate>("expected");

        QTest::newRow("en_US four-digit year") << "en_US"
                                               << "3/7/2026" << QDate(2026, 3, 7);
        QTest::newRow("en_GB reads day first") << "en_GB"
                                               << "07/03/2026" << QDate(2026, 3, 7);
        QTest::newRow("C with a month name") << "C"
                                             << "7 Mar 2026" << QDate(2026, 3, 7);
        QTest::newRow("ISO 8601 in any locale") << "ja_JP"
                                                << "2026-03-07" << QDate(2026, 3, 7);
        QTest::newRow("en_US two-digit year, this century") << "en_US"
                                                            << "3/7/26" << QDate(2026, 3, 7);
        QTest::newRow("de_DE two-digit year, this century") << "de_DE"
                                                            << "07.03.26" << QDate(2026, 3, 7);
        // Two-digit years go to the century nearer to today (2026). "99" becomes 1999, 27 years
        // back, rather than 2099, 73 ahead. "60" becomes 2060, 34 ahead, rather than 1960, 66
        // back.
        QTest::newRow("two-digit year nearer the last century") << "en_US"
                                                                << "12/31/99" << QDate(1999, 12, 31);
        QTest::newRow("two-digit year nearer the next decades") << "en_US"
                                                                << "1/1/60" << QDate(2060, 1, 1);
        // "76" is 50 years either way, 1976 or 2076, and the tie goes to the past.
        QTest::newRow("two-digit year halfway: the past") << "en_US"
                                                          << "6/1/76" << QDate(1976, 6, 1);
        QTest::newRow("en_GB two-digit year") << "en_GB"
                                              << "07/03/26" << QDate(2026, 3, 7);
        QTest::newRow("ja_JP two-digit year") << "ja_JP"
                                              << "26/03/07" << QDate(2026, 3, 7);
        QTest::newRow("de_DE four-digit year") << "de_DE"
                                               << "07.03.2026" << QDate(2026, 3, 7);
        // Impossible days, words and empty text all give a null QDate.
        QTest::newRow("no such day") << "en_US"
                                     << "2/30/2026" << QDate();
        QTest::newRow("words") << "en_US"
                               << "someday" << QDate();
        QTest::newRow("empty") << "en_US"
                               << "" << QDate();
    }
    void readDate_acceptsTheKnownForms()
    {
        QFETCH(QString, localeName);
        QFETCH(QString, text);
        QFETCH(QDate, expected);
        QCOMPARE(readReminderDate(text, QLocale(localeName), today), expected);
    }

    void dateText_survivesTheStoreInEveryLocale()
    {
        // Every locale Qt knows; demanding more than a hundred keeps the loop from passing on a
        // near-empty list.
        const QList<QLocale> locales =
            QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
        QVERIFY(locales.size() > 100);
        for (const QLocale &locale : locales) {
            // The dates include a leap day and years on both sides of 2000.
            for (const QDate date : {today, QDate(1999, 12, 31), QDate(2028, 2, 29), QDate(2070, 1, 1)}) {
                const QString text = reminderDateText(date);
                const QString why = locale.name() + u' ' + text;
                // The settings codec must hand back the same text, and that text must read as the
                // same day.
                QVERIFY2(DecodeSetting(EncodeSetting(text)) == text, qPrintable(why));
                QVERIFY2(readReminderDate(text, locale, today) == date, qPrintable(why));
            }
        }
    }

    // On first run, start-up stores today without a question and shows only the selection window.
    void startUp_firstRun_storesTodayWithoutAsking()
    {
        TestApp app;
        app.fakes.clock.date = today;
        app.start();
        QCOMPARE(app.fakes.messages.shown.size(), 0);
        QCOMPARE(stored(app), reminderDateText(today));
        QCOMPARE(test::visibleWindows(), QStringList{"frmMain"});
    }

    void startUp_oldDate_asksBeforeAnyWindowShows()
    {
        TestApp app;
        app.fakes.clock.date = today;
        store(app, reminderDateText(today.addDays(-30)));
        // Starts as "not asked" so that the comparison fails if no question is ever shown.
        QStringList onScreenWhileAsking{"not asked"};
        // Takes a snapshot of the windows on screen at the moment the question appears.
        app.fakes.messages.onShow = [&](const test::RecordedMessage &) {
            onScreenWhileAsking = test::visibleWindows();
        };
        app.fakes.messages.answers = {MessageAnswer::Yes};
        app.start();
        QCOMPARE(onScreenWhileAsking, QStringList());
        QCOMPARE(app.fakes.browser.opened, QStringList{pageAddress(QStringLiteral("download-web-page"))});
        QCOMPARE(stored(app), reminderDateText(today));
        QCOMPARE(test::visibleWindows(), QStringList{"frmMain"});
    }

    // The old date is written after start(), so the first-run store at start-up cannot hide it.
    void updateMenu_opensTheDownloadPage_leavingTheDateAlone()
    {
        TestApp app;
        app.fakes.clock.date = today;
        app.start();
        const QString old = today.addDays(-100).toString(Qt::ISODate);
        store(app, old);
        test::operate(&app.forms.Main(), QStringLiteral("mnuUpdate"));
        QCOMPARE(app.fakes.messages.shown.size(), 0);
        QCOMPARE(app.fakes.browser.opened, QStringList{pageAddress(QStringLiteral("download-web-page"))});
        QCOMPARE(stored(app), old);
    }
};

QTEST_MAIN(UpdateReminderTest)
#include "UpdateReminder_test.moc"
