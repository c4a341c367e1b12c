#pragma once

#include <QDate>
#include <QLocale>
#include <QString>

namespace kavora {

struct Services;
class SettingsStore;

// The reminder date lives in section "Settings" under key "Duration".
inline constexpr char reminderSection[] = "Settings";
inline constexpr char reminderKey[] = "Duration";
// A stored date further away than this, in either direction, brings the question.
inline constexpr int reminderIntervalDays = 14;

// How a date is stored: ISO 8601 (yyyy-MM-dd), which reads back as the same day whatever locale the
// user changes to.
QString reminderDateText(const QDate &date);

// Reads a stored date: ISO 8601, or what earlier versions wrote, the locale's short-date form with a
// four- or a two-digit year (two digits: the century nearest `today`). Invalid when the text is none
// of these.
QDate readReminderDate(const QString &text, const QLocale &locale, const QDate &today);

enum class ReminderStep {
    StoreToday, // nothing stored yet: remember today, ask nothing
    Nothing,    // within the interval, or a stored text that is not a date
    Ask,        // ask, store today, open the download page on Yes
};
ReminderStep reminderStep(const QString &stored, const QLocale &locale, const QDate &today);

// At start-up: asks about updates when the stored reminder date lies more than 14 days away.
void ShowUpdateReminder(Services &services, SettingsStore &settings);
void ShowUpdateReminder(Services &services, SettingsStore &settings, const QLocale &locale);

} // namespace kavora
