#pragma once

#include <array>
#include <string_view>

// The long texts of the sign table, written for this program. Line breaks
// inside a text are CR LF.
namespace content {

// Indexed by the sign's place in the table: 0 Aries, 1 Taurus, 2 Gemini,
// 3 Cancer, 4 Leo, 5 Virgo, 6 Libra, 7 Scorpio, 8 Sagittarius, 9 Capricorn,
// 10 Aquarius, 11 Pisces.
extern const std::array<std::string_view, 12> kRuneText;
extern const std::array<std::string_view, 12> kPositiveTraits;
extern const std::array<std::string_view, 12> kNegativeTraits;
extern const std::array<std::string_view, 12> kFamousPeople;

// Descriptions of the six runes that stand beside the favourable planets.
extern const std::string_view kAnsuzText;
extern const std::string_view kIsaText;
extern const std::string_view kJeraText;
extern const std::string_view kMannazText;
extern const std::string_view kPerthroText;
extern const std::string_view kThurisazText;

}  // namespace content
