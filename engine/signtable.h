#pragma once

#include <array>
#include <string_view>

namespace engine {

// One row of the sign table: everything a reading shows about one sun sign. Picture fields are
// 1-based positions in the main window's image lists.
struct SignRecord {
    std::string_view SignName;

    // The rune that belongs to the sign.
    std::string_view Rune;
    std::string_view RuneKeywords;
    std::string_view RuneAlternativeNames;
    std::string_view RuneText;
    std::string_view FavorableColor;
    std::string_view NordicGod;
    int RuneImage;

    // The favourable planet and its rune.
    std::string_view FavorablePlanet;
    std::string_view PlanetRune;
    int PlanetRuneImage;
    std::string_view PlanetRuneAlternativeNames;
    std::string_view PlanetRuneKeywords;
    std::string_view PlanetRuneText;
    std::string_view PlanetGod;
    std::string_view PlanetColor;

    // The sun sign's own characteristics.
    std::string_view Element;
    std::string_view LuckyNumber;
    std::string_view LuckyColor;
    std::string_view LuckyDay;
    std::string_view Compatibility;
    std::string_view BirthStone;
    std::string_view Quality;
    std::string_view FamousPeople;
    std::string_view PositiveTraits;
    std::string_view NegativeTraits;
    int SignImage;
};

// The twelve rows, Aries first.
const std::array<SignRecord, 12>& SignTable();

// The row whose SignName equals `sign` exactly (case-sensitive), or nullptr.
const SignRecord* FindSignRecord(std::string_view sign);

// The two rune names handed to the I Ching lookup for a row: its rune and its planet's rune,
// except that the I Ching table knows Libra's Tiwaz under the older spelling "Teiwaz".
struct IchingRunes {
    std::string_view signRune;
    std::string_view planetRune;
};
IchingRunes IchingRuneNames(const SignRecord& row);

}  // namespace engine
