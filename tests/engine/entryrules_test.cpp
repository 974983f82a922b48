/*
 * Tests the engine's entry rules: which single keys a name field accepts and how each is turned
 * into a capital, how pasted text is filtered, and which fault CheckEntries reports for a name and
 * a date. Each test runs a table of cases in a loop and prints the code or day of any failure.
 */
#include "engine/entryrules.h"

#include <gtest/gtest.h>

namespace {

using engine::EntryFault;

TEST(NameKeyFilter, LettersBecomeCapitalsEditingKeysPassAndTheRestIsRefused) {
    // Letters become capitals, while backspace (8), Enter (13) and space pass unchanged. Every
    // refused key comes back with code 0. Codes 91 to 96 lie between 'Z' and 'a', so they would
    // catch a letter test written as the range 'A' to 'z'.
    struct Case {
        char32_t in;
        char32_t out;
        bool refused;
    } cases[] = {
        {U'A', U'A', false}, {U'Z', U'Z', false}, {U'a', U'A', false},
        {U'z', U'Z', false}, {U'm', U'M', false}, {8, 8, false},
        {13, 13, false},     {32, 32, false},                     // backspace, Enter, space
        {91, 0, true},       {92, 0, true},       {93, 0, true},  // [ \ ]
        {94, 0, true},       {95, 0, true},       {96, 0, true},  // ^ _ `
        {U'0', 0, true},     {U'9', 0, true},     {U'-', 0, true},
        {U'\'', 0, true},    {64, 0, true},       {123, 0, true},
        {127, 0, true},  // @ { DEL
        {0, 0, true},        {9, 0, true},        {10, 0, true},
        {27, 0, true},       {0xE9, 0, true},     {0xC4, 0, true},
        {0x1F600, 0, true},  // accented letters, emoji
    };
    for (const Case& c : cases) {
        const engine::KeyVerdict v = engine::FilterNameKey(c.in);
        EXPECT_EQ(v.code, c.out) << "code " << static_cast<unsigned>(c.in);
        EXPECT_EQ(v.refused, c.refused) << "code " << static_cast<unsigned>(c.in);
    }
}

TEST(NameTextFilter, PastedTextKeepsWhatTypingWouldAllow) {
    // Pasted text keeps only what a key would pass, in capitals, and is marked refused when
    // anything was dropped: "anna 2" keeps "ANNA " and is refused. Line breaks are dropped even
    // though Enter passes as a key. Empty text is not refused.
    struct Case {
        std::u32string in;
        std::u32string out;
        bool refused;
    } cases[] = {
        {U"anna lee", U"ANNA LEE", false},
        {U"anna 2", U"ANNA ", true},
        {U"O'Brien-Smith", U"OBRIENSMITH", true},
        {U"Bea\r\n", U"BEA", true},  // a copied line's break is not part of a name
        {U"J\u00f6rg", U"JRG", true},
        {U"", U"", false},
        {U"123", U"", true},
    };
    for (const Case& c : cases) {
        const engine::TextVerdict v = engine::FilterNameText(c.in);
        EXPECT_EQ(v.text, c.out);
        EXPECT_EQ(v.refused, c.refused);
    }
}

TEST(CheckEntries, EveryMonthAcceptsItsOwnDaysAndRefusesTheRest) {
    // February keeps its 29th in every year: the year is never looked at.
    constexpr int kAccepted[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Month and day both count from 0. Day 28 of month 1 is 29 February: 28 < 29 gives None, while
    // day 29 gives ImpossibleDate.
    for (int month = 0; month < 12; ++month) {
        for (int day = 0; day <= 30; ++day) {
            const EntryFault expected =
                day < kAccepted[month] ? EntryFault::None : EntryFault::ImpossibleDate;
            EXPECT_EQ(engine::CheckEntries(false, month, day), expected)
                << "day " << day + 1 << " of month " << month + 1;
        }
    }
}

// The first argument says whether the name is empty. An empty name is reported even when the date
// is also impossible.
TEST(CheckEntries, AnEmptyNameIsReportedBeforeAnImpossibleDate) {
    EXPECT_EQ(engine::CheckEntries(true, 3, 30), EntryFault::EmptyName);  // 31 April
    EXPECT_EQ(engine::CheckEntries(true, 1, 29), EntryFault::EmptyName);  // 30 February
    EXPECT_EQ(engine::CheckEntries(true, 0, 0), EntryFault::EmptyName);
}

}  // namespace
