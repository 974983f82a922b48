/*
 * Tests when the update reminder asks and when it records today, its calendar-day arithmetic and
 * its stored day format. It also tests that every site page address is one script address with a
 * page key.
 */
#include "engine/reminder.h"

#include <gtest/gtest.h>

#include "engine/pages.h"

namespace {

using engine::Day;
using std::chrono::year;

// The reminder asks only when today and the stored day are more than 14 days apart in either
// direction: 11-27 is 15 days before 12-12 and asks, while 11-28 does not. Record is true whenever
// it asks, and also when the stored text is not an exact YYYY-MM-DD date that exists, which counts
// as a first start-up.
TEST(UpdateReminder, AsksOnlyMoreThanFourteenDaysAwayFromTheLastReminder) {
    const Day today = year(2026) / 12 / 12;
    struct Case {
        const char* stored;
        bool ask, record;
    } cases[] = {
        {"", false, true},             // first start-up: only record the day
        {"2026-12-12", false, false},  // the same day
        {"2026-11-28", false, false},  // 14 days before
        {"2026-11-27", true, true},    // 15 days before
        {"2026-12-26", false, false},  // 14 days ahead
        {"2026-12-27", true, true},    // 15 days ahead: the clock was set back
        {"2020-02-29", true, true},    // years ago
        {"garbage", false, true},      // unreadable: like a first start-up
        {"12/11/2026", false, true},   // another date format
        {"2026-02-30", false, true},   // no such day
        {"2026-12-12 ", false, true},
        {"+026-12-12", false, true},
    };
    for (const Case& c : cases) {
        const engine::ReminderStep s = engine::DecideReminder(c.stored, today);
        EXPECT_EQ(s.ask, c.ask) << c.stored;
        EXPECT_EQ(s.record, c.record) << c.stored;
    }
}

// DaysBetween is negative when the second day is earlier. 2024 is a leap year, so 28 Feb to 1 Mar
// is 2 days; 2000 has 366 days but 1900 has 365, since a century year is a leap year only when it
// divides by 400.
TEST(UpdateReminder, CountsCalendarDaysAcrossMonthsYearsAndLeapDays) {
    EXPECT_EQ(engine::DaysBetween(year(2026) / 12 / 31, year(2027) / 1 / 1), 1);
    EXPECT_EQ(engine::DaysBetween(year(2024) / 2 / 28, year(2024) / 3 / 1), 2);
    EXPECT_EQ(engine::DaysBetween(year(2023) / 2 / 28, year(2023) / 3 / 1), 1);
    EXPECT_EQ(engine::DaysBetween(year(2000) / 1 / 1, year(2001) / 1 / 1), 366);
    EXPECT_EQ(engine::DaysBetween(year(1900) / 1 / 1, year(1901) / 1 / 1), 365);
    EXPECT_EQ(engine::DaysBetween(year(2027) / 1 / 1, year(2026) / 12 / 31), -1);
    // StoredDay pads month and day to two digits, and ParseStoredDay refuses a day the year does
    // not have.
    EXPECT_EQ(engine::StoredDay(year(2026) / 3 / 5), "2026-03-05");
    EXPECT_EQ(engine::ParseStoredDay("2024-02-29"), Day(year(2024) / 2 / 29));
    EXPECT_EQ(engine::ParseStoredDay("2023-02-29"), std::nullopt);
}

// Only the page key at the end of the address differs between pages.
TEST(Pages, EveryPageIsTheSiteScriptWithItsKey) {
    const std::pair<engine::Page, const char*> cases[] = {
        {engine::Page::Home, "home-page"},
        {engine::Page::Help, "help-web-page"},
        {engine::Page::Download, "download-web-page"},
        {engine::Page::Donate, "donate"},
        {engine::Page::CoBrand, "co-brand"},
        {engine::Page::FullBrand, "fully-branded"},
    };
    for (const auto& [page, key] : cases) {
        EXPECT_EQ(
            engine::PageAddress(page),
            std::string("https://www.kelvarovelmora.com/kelvaro-free-velmora/ssd.php?page=") + key);
    }
}

}  // namespace
