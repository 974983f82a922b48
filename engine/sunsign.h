#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace engine {

// The twelve sign names, in the sign table's order.
inline constexpr std::array<std::string_view, 12> kSignNames = {
    "Aries", "Taurus",  "Gemini",      "Cancer",    "Leo",      "Virgo",
    "Libra", "Scorpio", "Sagittarius", "Capricorn", "Aquarius", "Pisces"};

inline constexpr std::array<std::string_view, 12> kMonthNames = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};

inline constexpr int kFirstYear = 1900;
inline constexpr int kLastYear = 2050;

// The sun sign of a birthday given as list positions (month - 1, day - 1). The year plays no
// part. Positions outside 0..11 and 0..30 give no sign. Whether the day exists in the month is
// not checked here: the entry rules refuse such dates first.
std::optional<std::string_view> SunSignFor(int monthPos, int dayPos);

}  // namespace engine
