/*
 * Converts calendar days to and from the fixed "yyyy-MM-dd" text that the update reminder stores,
 * and counts the days between two dates. From the stored text and today, DecideReminder chooses
 * whether start-up asks about an update and whether it records today. It reads the stored text
 * through ParseStoredDay, which refuses anything not exactly in that form.
 */
#include "engine/reminder.h"

#include <cstdio>

namespace engine {

namespace {

constexpr int kQuietDays = 14;

// Gives the value of an all-digit string, and -1 as soon as any character is outside 0-9, so
// callers can treat -1 as a refusal.
int digits(std::string_view s) {
    int n = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return -1;
        n = n * 10 + (c - '0');
    }
    return n;
}

}  // namespace

std::string StoredDay(Day day) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(day.year()),
                  static_cast<unsigned>(day.month()), static_cast<unsigned>(day.day()));
    return text;
}

std::optional<Day> ParseStoredDay(std::string_view text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    const int y = digits(text.substr(0, 4));
    const int m = digits(text.substr(5, 2));
    const int d = digits(text.substr(8, 2));
    // A part that is 0 or -1 (it held a non-digit) fails here. A day such as February 30 passes
    // this check and is refused by ok() below.
    if (y < 1 || m < 1 || d < 1) return std::nullopt;
    const Day day{std::chrono::year(y), std::chrono::month(static_cast<unsigned>(m)),
                  std::chrono::day(static_cast<unsigned>(d))};
    if (!day.ok()) return std::nullopt;
    return day;
}

long DaysBetween(Day from, Day to) {
    return static_cast<long>((std::chrono::sys_days(to) - std::chrono::sys_days(from)).count());
}

ReminderStep DecideReminder(std::string_view stored, Day today) {
    const std::optional<Day> last = ParseStoredDay(stored);
    if (!last) return {false, true};
    // The result is positive when the stored day lies after today. A stored day 20 days earlier
    // gives -20, which is outside the 14-day window, so start-up asks and records today.
    const long d = DaysBetween(today, *last);
    if (d >= -kQuietDays && d <= kQuietDays) return {false, false};
    return {true, true};
}

}  // namespace engine
