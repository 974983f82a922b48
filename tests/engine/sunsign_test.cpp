#include "engine/sunsign.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct SignStart {
    int month;  // 1..12
    int day;
    const char* sign;
};

// Where each sign begins, in calendar order. A date belongs to the last sign that began on or
// before it; dates before 20 January belong to Capricorn, which began the December before.
constexpr SignStart kStarts[] = {
    {1, 20, "Aquarius"}, {2, 19, "Pisces"},   {3, 21, "Aries"},        {4, 21, "Taurus"},
    {5, 21, "Gemini"},   {6, 21, "Cancer"},   {7, 21, "Leo"},          {8, 21, "Virgo"},
    {9, 21, "Libra"},    {10, 21, "Scorpio"}, {11, 21, "Sagittarius"}, {12, 21, "Capricorn"}};

std::string expectedSign(int month, int day) {
    std::string sign = "Capricorn";
    for (const SignStart& s : kStarts) {
        if (month > s.month || (month == s.month && day >= s.day)) sign = s.sign;
    }
    return sign;
}

TEST(SunSign, EveryDayOfTheYearFallsInItsSignsPeriod) {
    constexpr int kDaysIn[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    for (int month = 1; month <= 12; ++month) {
        for (int day = 1; day <= kDaysIn[month - 1]; ++day) {
            const auto sign = engine::SunSignFor(month - 1, day - 1);
            ASSERT_TRUE(sign.has_value()) << month << "/" << day;
            EXPECT_EQ(*sign, expectedSign(month, day)) << "day " << day << " of month " << month;
        }
    }
}

TEST(SunSign, BoundariesAroundTheYearEnd) {
    struct Case {
        int month, day;
        const char* sign;
    } cases[] = {{1, 19, "Capricorn"},  {1, 20, "Aquarius"},     {2, 18, "Aquarius"},
                 {2, 19, "Pisces"},     {2, 29, "Pisces"},       {3, 20, "Pisces"},
                 {3, 21, "Aries"},      {12, 20, "Sagittarius"}, {12, 21, "Capricorn"},
                 {12, 31, "Capricorn"}, {1, 1, "Capricorn"}};
    for (const Case& c : cases) {
        EXPECT_EQ(engine::SunSignFor(c.month - 1, c.day - 1), c.sign) << c.month << "/" << c.day;
    }
}

TEST(SunSign, DaysTheListsCannotHoldStillFollowTheTable) {
    // The entry rules refuse these dates before the sign is asked for; the table alone decides.
    EXPECT_EQ(engine::SunSignFor(1, 30), "Pisces");  // 31 February
    EXPECT_EQ(engine::SunSignFor(3, 30), "Taurus");  // 31 April
}

TEST(SunSign, PositionsOutsideTheListsGiveNoSign) {
    for (auto [month, day] : {std::pair{-1, 0}, {12, 0}, {0, -1}, {0, 31}, {11, 31}}) {
        EXPECT_FALSE(engine::SunSignFor(month, day).has_value()) << month << "," << day;
    }
}

}  // namespace
