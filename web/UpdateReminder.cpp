/*
 * Decides at start-up whether to ask the user about updates, from a date kept in the settings.
 * reminderStep reads the stored text, first as ISO, then in the locale's short-date form with a
 * four-digit and then a two-digit year, and compares it with today's date from the clock service.
 * ShowUpdateReminder acts on that step: it stores today, does nothing, or asks, stores today and
 * opens the download page on Yes.
 */
#include "web/UpdateReminder.h"

#include "core/AppIdentity.h"
#include "core/SettingsStore.h"
#include "core/services/Services.h"
#include "web/modHelp.h"

#include <cstdlib>

namespace kavora {

namespace {

// The locale's short-date form with each year field written with `digits` digits. Text between
// single quotes is literal and stays as it is.
QString withYearDigits(const QString &format, int digits)
{
    // Each run of y's becomes exactly `digits` y's, and the quote characters themselves are
    // copied. For example, "dd/MM/yy" with 4 gives "dd/MM/yyyy", and "d.M.yyyy" with 2 gives
    // "d.M.yy".
    QString out;
    bool quoted = false;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format.at(i);
        if (c == QLatin1Char('\'')) {
            quoted = !quoted;
        } else if (!quoted && c == QLatin1Char('y')) {
            while (i + 1 < format.size() && format.at(i + 1) == QLatin1Char('y'))
                ++i;
            out += QString(digits, QLatin1Char('y'));
            continue;
        }
        out += c;
    }
    return out;
}

// A date read with a two-digit year (Qt gives 19xx), moved into the century nearest `today`; of two
// equally near, the earlier.
QDate nearestCentury(const QDate &date, const QDate &today)
{
    // Example: today in 2024, "25" read as 1925 gives centuryYear 2025, which is 1 year away and
    // beats 1925. "98" gives 2098, which is 74 years away, so 1998, 26 years away, stays.
    const int centuryYear = today.year() - today.year() % 100 + date.year() % 100;
    int best = centuryYear - 100;
    // The candidates are tried in rising order, and only a strictly nearer one replaces best, so
    // of two equally near the earlier is kept.
    for (const int year : {centuryYear, centuryYear + 100}) {
        if (std::abs(year - today.year()) < std::abs(best - today.year()))
            best = year;
    }
    return date.addYears(best - date.year());
}

} // namespace

QString reminderDateText(const QDate &date)
{
    return date.toString(Qt::ISODate);
}

QDate readReminderDate(const QString &text, const QLocale &locale, const QDate &today)
{
    // ISO is tried first, so a date written by reminderDateText reads back whatever the current
    // locale is.
    const QDate iso = QDate::fromString(text, Qt::ISODate);
    if (iso.isValid())
        return iso;
    const QString shortFormat = locale.dateFormat(QLocale::ShortFormat);
    const QDate fourDigit = locale.toDate(text, withYearDigits(shortFormat, 4));
    if (fourDigit.isValid())
        return fourDigit;
    const QDate twoDigit = locale.toDate(text, withYearDigits(shortFormat, 2));
    if (twoDigit.isValid())
        return nearestCentury(twoDigit, today);
    return {};
}

ReminderStep reminderStep(const QString &stored, const QLocale &locale, const QDate &today)
{
    // Nothing stored means the first run: only today's date is written, and no question is asked.
    if (stored.isEmpty())
        return ReminderStep::StoreToday;
    const QDate date = readReminderDate(stored, locale, today);
    // Text that is not a date gives Nothing. Since Nothing writes nothing, such text stays in
    // place and the question is not asked.
    if (!date.isValid())
        return ReminderStep::Nothing;
    // abs counts a date in the future as well as one in the past. Exactly 14 days away gives
    // Nothing; 15 gives Ask.
    return std::abs(date.daysTo(today)) > reminderIntervalDays ? ReminderStep::Ask : ReminderStep::Nothing;
}

void ShowUpdateReminder(Services &services, SettingsStore &settings)
{
    ShowUpdateReminder(services, settings, QLocale());
}

void ShowUpdateReminder(Services &services, SettingsStore &settings, const QLocale &locale)
{
    const QString section = QString::fromLatin1(reminderSection);
    const QString key = QString::fromLatin1(reminderKey);
    const QDate today = services.clock.today();
    // Captures the same `today` that the step was decided on, so the written date matches the
    // comparison.
    const auto storeToday = [&] { settings.WriteSetting(section, key, reminderDateText(today)); };

    switch (reminderStep(settings.ReadSetting(section, key), locale, today)) {
    case ReminderStep::StoreToday:
        storeToday();
        return;
    case ReminderStep::Nothing:
        return;
    case ReminderStep::Ask:
        break;
    }

    // A carriage return alone separates the two sentences.
    const MessageAnswer answer =
        services.messages.show(QStringLiteral("There maybe an update to this software available\r"
                                              "Do you want to check for an update?"),
                               applicationTitle(), MessageIcon::Information, MessageButtons::YesNo);
    // Today's date is stored whatever the answer, so after a No the next question waits another
    // interval.
    storeToday();
    if (answer == MessageAnswer::Yes)
        OpenWebPage(services.browser, pages::downloadWebPage);
}

} // namespace kavora
