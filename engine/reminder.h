#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A calendar day.
using Day = std::chrono::year_month_day;

// The day as stored by the update reminder: always "yyyy-MM-dd", whatever the user's language.
std::string StoredDay(Day day);
// A stored day read back; nothing when the text is not a real day in that form.
std::optional<Day> ParseStoredDay(std::string_view text);
// Days from `from` to `to`: positive when `to` is later.
long DaysBetween(Day from, Day to);

// What start-up does about the update reminder, given the stored day (decoded; empty when none
// is stored) and today.
struct ReminderStep {
    bool ask;     // ask whether to look for an update
    bool record;  // store today as the day of the last reminder
};
// No stored day yet, or one that cannot be read: record today and ask nothing. A stored day
// within 14 days of today, before or after: nothing. Further away: ask, and record today
// whatever the answer.
ReminderStep DecideReminder(std::string_view stored, Day today);

}  // namespace engine
