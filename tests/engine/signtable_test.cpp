/*
 * Checks the sign table's rows. It covers their order and picture numbers, the planet-rune fields
 * that rows sharing a rune must repeat, and fixed single values. It also checks that every row's
 * runes resolve in the I Ching lookup, the length and form of the long texts, and, against a
 * fixture of birth dates, that each listed famous person was born under the row's sign. Rows are
 * reached by index through SignTable() and by exact name through FindSignRecord.
 */
#include "engine/signtable.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/iching.h"
#include "engine/sunsign.h"
#include "split.h"

namespace {

using engine::SignRecord;
using engine::SignTable;

// The views split returns point into list, so they are copied into owned strings that can outlive
// it; an empty list gives one empty name.
std::vector<std::string> splitNames(std::string_view list) {
    const std::vector<std::string_view> names = split(list, ", ");
    return {names.begin(), names.end()};
}

// Row i must carry the i-th entry of kSignNames and picture number i + 1 for both images, so
// pictures count from 1. FindSignRecord returns a pointer into the table itself and matches names
// exactly, refusing other case, a trailing space and the empty name.
TEST(SignTable, RowsFollowTheSignOrderAndPicturePositions) {
    const auto& table = SignTable();
    for (std::size_t i = 0; i < table.size(); ++i) {
        const SignRecord& row = table[i];
        EXPECT_EQ(row.SignName, engine::kSignNames[i]);
        EXPECT_EQ(row.RuneImage, static_cast<int>(i) + 1) << row.SignName;
        EXPECT_EQ(row.SignImage, static_cast<int>(i) + 1) << row.SignName;
        EXPECT_EQ(engine::FindSignRecord(row.SignName), &row);
    }
    EXPECT_EQ(engine::FindSignRecord("aries"), nullptr);
    EXPECT_EQ(engine::FindSignRecord("Aries "), nullptr);
    EXPECT_EQ(engine::FindSignRecord(""), nullptr);
}

// The six planet runes map to pictures 1 to 6. The first row seen for each rune is the reference,
// and every later row with that rune must repeat its alternative names, keywords, text and god
// word for word. The final count of six proves that every rune occurs.
TEST(SignTable, PlanetRuneFieldsDependOnlyOnThePlanetRune) {
    const std::map<std::string_view, int> pictureOf = {
        {"Ansuz", 1}, {"Isa", 2}, {"Jera", 3}, {"Mannaz", 4}, {"Perthro", 5}, {"Thurisaz", 6}};
    std::map<std::string_view, const SignRecord*> first;
    for (const SignRecord& row : SignTable()) {
        ASSERT_TRUE(pictureOf.count(row.PlanetRune)) << row.SignName << ": " << row.PlanetRune;
        EXPECT_EQ(row.PlanetRuneImage, pictureOf.at(row.PlanetRune)) << row.SignName;
        // emplace keeps the first row for a rune and returns false for later ones, which then fall
        // through to the comparison.
        auto [it, inserted] = first.emplace(row.PlanetRune, &row);
        if (inserted) continue;
        const SignRecord& a = *it->second;
        EXPECT_EQ(row.PlanetRuneAlternativeNames, a.PlanetRuneAlternativeNames) << row.SignName;
        EXPECT_EQ(row.PlanetRuneKeywords, a.PlanetRuneKeywords) << row.SignName;
        EXPECT_EQ(row.PlanetRuneText, a.PlanetRuneText) << row.SignName;
        EXPECT_EQ(row.PlanetGod, a.PlanetGod) << row.SignName;
    }
    EXPECT_EQ(first.size(), 6u);
}

// Planet colour follows the favourable planet for Venus and Mercury; the remaining checks pin
// single values by sign.
TEST(SignTable, ValuesThatFollowThePlanetOrRepeatAcrossRows) {
    for (const SignRecord& row : SignTable()) {
        if (row.FavorablePlanet == "Venus") {
            EXPECT_EQ(row.PlanetColor, "Dark Blue,Light Red");
        }
        if (row.FavorablePlanet == "Mercury") {
            EXPECT_EQ(row.PlanetColor, "Dark Blue");
        }
    }
    for (const char* sign : {"Capricorn", "Aquarius", "Pisces"}) {
        EXPECT_EQ(engine::FindSignRecord(sign)->Compatibility, "Taurus and Virgo") << sign;
    }
    const SignRecord& libra = *engine::FindSignRecord("Libra");
    EXPECT_EQ(libra.Rune, "Tiwaz");
    EXPECT_EQ(libra.RuneImage, 7);
    EXPECT_EQ(engine::FindSignRecord("Capricorn")->LuckyNumber, "8 and 2");
    EXPECT_EQ(engine::FindSignRecord("Scorpio")->FavorablePlanet, "Pluto and Mars");
    EXPECT_EQ(engine::FindSignRecord("Aquarius")->LuckyColor, "Blue, Violet");
    EXPECT_EQ(engine::FindSignRecord("Leo")->PlanetColor, "Light Blue,White,Silver");
}

// IchingRuneNames passes the planet rune through unchanged but gives Libra's sign rune as Teiwaz
// instead of the table's Tiwaz, and every pane the lookup returns for the pair must be filled.
TEST(SignTable, EveryRowsRunesAreKnownToTheIchingLookup) {
    for (const SignRecord& row : SignTable()) {
        const engine::IchingRunes runes = engine::IchingRuneNames(row);
        const engine::IchingPanes panes =
            engine::LookupIchingPanes(runes.signRune, runes.planetRune);
        for (bool filled : panes.Filled) EXPECT_TRUE(filled) << row.SignName;
        EXPECT_EQ(runes.planetRune, row.PlanetRune);
        EXPECT_EQ(runes.signRune, row.SignName == "Libra" ? "Teiwaz" : row.Rune) << row.SignName;
    }
}

// Lengths of the long texts, in characters: what each text is written to, give or take a fifth.
TEST(SignTable, LongTextsAreCleanProseOfTheirIntendedLength) {
    // Targets per row in table order; the last field is the number of famous people, not a length.
    struct Lengths {
        int rune, positive, negative;
        std::size_t famous;
    } lengths[] = {{590, 730, 600, 5},  {490, 760, 400, 5}, {230, 740, 530, 5}, {300, 870, 610, 5},
                   {320, 1000, 650, 6}, {280, 510, 330, 5}, {320, 720, 370, 5}, {340, 700, 540, 5},
                   {440, 870, 380, 7},  {280, 730, 550, 7}, {450, 750, 660, 5}, {420, 680, 420, 5}};
    const std::map<std::string_view, int> planetText = {{"Thurisaz", 660}, {"Ansuz", 400},
                                                        {"Isa", 440},      {"Jera", 320},
                                                        {"Mannaz", 310},   {"Perthro", 370}};
    // Accepts a length within a fifth of the target either way: for 590 that is 472 to 708
    // characters.
    auto near = [](std::string_view text, int target) {
        const auto n = static_cast<double>(text.size());
        return n >= 0.8 * target && n <= 1.2 * target;
    };
    // Fails on an empty text, a leading or trailing space, a double space or a '<'.
    auto clean = [](std::string_view text) {
        return !text.empty() && text.front() != ' ' && text.back() != ' ' &&
               text.find("  ") == std::string_view::npos &&
               text.find('<') == std::string_view::npos;
    };
    for (std::size_t i = 0; i < 12; ++i) {
        const SignRecord& row = SignTable()[i];
        SCOPED_TRACE(std::string(row.SignName));
        EXPECT_TRUE(near(row.RuneText, lengths[i].rune)) << row.RuneText.size();
        EXPECT_TRUE(near(row.PositiveTraits, lengths[i].positive)) << row.PositiveTraits.size();
        EXPECT_TRUE(near(row.NegativeTraits, lengths[i].negative)) << row.NegativeTraits.size();
        EXPECT_TRUE(near(row.PlanetRuneText, planetText.at(row.PlanetRune)));
        for (std::string_view t : {row.RuneText, row.PlanetRuneText, row.PositiveTraits,
                                   row.NegativeTraits, row.FamousPeople}) {
            EXPECT_TRUE(clean(t)) << t;
        }
        // One paragraph each; Aries's rune text alone has a second, after one CR LF.
        const std::size_t breaks = row.SignName == "Aries" ? 1 : 0;
        // Counts CR LF pairs, searching again two past each match so that no pair is counted
        // twice.
        std::size_t crlf = 0;
        for (std::size_t p = row.RuneText.find("\r\n"); p != std::string_view::npos;
             p = row.RuneText.find("\r\n", p + 2)) {
            ++crlf;
        }
        EXPECT_EQ(crlf, breaks);
        for (std::string_view t :
             {row.PlanetRuneText, row.PositiveTraits, row.NegativeTraits, row.FamousPeople}) {
            // These texts may hold neither CR nor LF, whether alone or paired.
            EXPECT_EQ(t.find_first_of("\r\n"), std::string_view::npos);
        }
        // The count uses the same ", " separator as the birthday check, so two names joined by a
        // bare comma would count as one.
        EXPECT_EQ(splitNames(row.FamousPeople).size(), lengths[i].famous);
        EXPECT_NE(row.FamousPeople.back(), '.');
    }
}

// Each famous person really was born under the sign that names them; the fixture gives their
// birth dates and must cover every name in the table.
TEST(SignTable, FamousPeopleWereBornUnderTheirSign) {
    // KV_FIXTURES_DIR is a string literal joined to the file name at compile time. Each line other
    // than blank and # lines is sign|name|YYYY-MM-DD; the date must be ten characters long, with
    // the month at positions 5 and 6 and the day at 8 and 9.
    std::ifstream in(KV_FIXTURES_DIR "/famous_birthdays.txt");
    ASSERT_TRUE(in) << "missing fixture";
    std::map<std::string, std::set<std::string>> dated;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        std::string sign, name, date;
        std::getline(fields, sign, '|');
        std::getline(fields, name, '|');
        std::getline(fields, date);
        ASSERT_EQ(date.size(), 10u) << line;
        const int month = std::stoi(date.substr(5, 2));
        const int day = std::stoi(date.substr(8, 2));
        // SunSignFor takes zero-based month and day, hence the minus one on each.
        EXPECT_EQ(engine::SunSignFor(month - 1, day - 1), sign) << line;
        dated[sign].insert(name);
    }
    // The sets are compared, so order in FamousPeople does not matter. Each listed name must
    // appear in the fixture under that sign, and each fixture name for the sign must be listed;
    // operator[] gives an empty set for a sign the fixture lacks.
    for (const SignRecord& row : SignTable()) {
        const std::vector<std::string> names = splitNames(row.FamousPeople);
        const std::set<std::string> listed(names.begin(), names.end());
        EXPECT_EQ(listed, dated[std::string(row.SignName)]) << row.SignName;
    }
}

}  // namespace
