#include "engine/sunsign.h"

namespace engine {

namespace {

// Each month is split into two runs of days. lastOfFirst is the last day position of the first
// run; the second run goes from lastOfFirst + 1 to position 30.
struct MonthSplit {
    int lastOfFirst;
    std::string_view first;
    std::string_view second;
};

constexpr std::array<MonthSplit, 12> kMonths = {{
    {18, "Capricorn", "Aquarius"},    // January: 1-19, 20-31
    {17, "Aquarius", "Pisces"},       // February: 1-18, 19-31
    {19, "Pisces", "Aries"},          // March
    {19, "Aries", "Taurus"},          // April
    {19, "Taurus", "Gemini"},         // May
    {19, "Gemini", "Cancer"},         // June
    {19, "Cancer", "Leo"},            // July
    {19, "Leo", "Virgo"},             // August
    {19, "Virgo", "Libra"},           // September
    {19, "Libra", "Scorpio"},         // October
    {19, "Scorpio", "Sagittarius"},   // November
    {19, "Sagittarius", "Capricorn"}  // December
}};

}  // namespace

std::optional<std::string_view> SunSignFor(int monthPos, int dayPos) {
    if (monthPos < 0 || monthPos >= static_cast<int>(kMonths.size())) return std::nullopt;
    const MonthSplit& m = kMonths[static_cast<std::size_t>(monthPos)];
    if (dayPos >= 0 && dayPos <= m.lastOfFirst) return m.first;
    if (dayPos > m.lastOfFirst && dayPos <= 30) return m.second;
    return std::nullopt;
}

}  // namespace engine
