/*
 * Tests the I Ching tables and the text built from them. It checks each slot's figure and the line
 * counts and form of its judgement and image, which slots share texts, and the exact spelling of
 * titles. It also checks how PaneText joins a slot's parts, how LookupIchingPanes turns a sign and
 * a planet name into slot numbers, and the descriptions given for figures, rune stones and
 * medallions. kShapes gives the expected shape of each of the 33 figures.
 */
#include "engine/iching.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/describe.h"
#include "engine/hexagramlines.h"
#include "split.h"

namespace {

using engine::HexagramTable;
using engine::IchingRuneList;
using engine::LookupIchingPanes;

// Texts in the table separate their lines with "\r\n"; every line count below goes through this
// split.
std::vector<std::string_view> lines(std::string_view text) { return split(text, "\r\n"); }

// Per figure position: the classical hexagram whose texts it carries, and their line counts.
struct Shape {
    const char* name;
    std::size_t judgement, image;
};
// Indexed by figure number minus one: figure 3 is Enthusiasm, with 2 judgement lines and 7 image
// lines.
constexpr Shape kShapes[33] = {{"Gathering Together", 6, 4},
                               {"Approach", 4, 6},
                               {"Enthusiasm", 2, 7},
                               {"Return", 6, 7},
                               {"Modesty", 2, 5},
                               {"Contemplation", 3, 5},
                               {"Decrease", 7, 4},
                               {"Preponderance of the Small", 7, 5},
                               {"The Corners of the Mouth", 5, 4},
                               {"Development", 4, 4},
                               {"Work on What Has Been Spoiled", 5, 4},
                               {"Inner Truth", 4, 3},
                               {"Preponderance of the Great", 4, 6},
                               {"Increase", 3, 4},
                               {"Duration", 3, 3},
                               {"Shock", 5, 4},
                               {"Following", 2, 4},
                               {"The Joyous", 2, 4},
                               {"Before Completion", 4, 5},
                               {"After Completion", 4, 5},
                               {"Opposition", 1, 4},
                               {"The Well", 7, 3},
                               {"Difficulty at the Beginning", 4, 4},
                               {"Obstruction", 4, 4},
                               {"Dispersion", 4, 4},
                               {"Conflict", 6, 4},
                               {"Waiting", 4, 4},
                               {"Fellowship with Men", 4, 4},
                               {"Possession in Great Measure", 2, 4},
                               {"The Caldron", 2, 4},
                               {"Splitting Apart", 2, 4},
                               {"Coming to Meet", 2, 4},
                               {"The Taming Power of the Small", 3, 4}};

// A set the same size as the list means no name appears twice. "Tiwaz" must be absent, so looking
// up that spelling finds no sign.
TEST(IchingTables, RuneListHoldsTwentyFourDistinctNames) {
    const std::set<std::string_view> distinct(IchingRuneList.begin(), IchingRuneList.end());
    EXPECT_EQ(distinct.size(), IchingRuneList.size());
    EXPECT_EQ(IchingRuneList[2], "Teiwaz");
    EXPECT_EQ(distinct.count("Tiwaz"), 0u);
}

TEST(IchingTables, EverySlotHasTheShapeOfItsHexagramsTexts) {
    std::set<int> figuresUsed;
    for (int s = 0; s < engine::kHexagramSlotCount; ++s) {
        const engine::HexagramSlot& slot = HexagramTable()[static_cast<std::size_t>(s)];
        SCOPED_TRACE("slot " + std::to_string(s));
        ASSERT_GE(slot.Figure, 1);
        ASSERT_LE(slot.Figure, 33);
        figuresUsed.insert(slot.Figure);
        // A figure outside 1 to 33 stops this slot at the ASSERTs above, before it is used as an
        // index here.
        const Shape& shape = kShapes[slot.Figure - 1];
        const auto judgement = lines(slot.Judgement);
        const auto image = lines(slot.Image);
        EXPECT_EQ(judgement.size(), shape.judgement);
        EXPECT_EQ(image.size(), shape.image);
        // Each line must be non-empty, hold no stray CR or LF left over from the split, and not
        // end in a space.
        for (const auto& part : {judgement, image}) {
            for (std::string_view line : part) {
                EXPECT_FALSE(line.empty());
                EXPECT_EQ(line.find_first_of("\r\n"), std::string_view::npos);
                EXPECT_NE(line.back(), ' ');
            }
        }
        // rfind with position 0 tests whether the judgement starts with the hexagram's name.
        EXPECT_EQ(slot.Judgement.rfind(shape.name, 0), 0u) << slot.Judgement.substr(0, 40);
        // Every judgement goes on from the name in the same way: a full stop and a space.
        EXPECT_EQ(slot.Judgement.substr(std::string_view(shape.name).size(), 2), std::string_view(". "))
            << slot.Judgement.substr(0, 40);
    }
    // Every one of the 33 figures is carried by at least one slot.
    EXPECT_EQ(figuresUsed.size(), 33u);
}

TEST(IchingTables, SlotsThatShareAHexagramShareItsTextsAndTitlesKeepTheirSpelling) {
    const auto& t = HexagramTable();
    // Each listed pair of slots must carry the same judgement and image. For example, slots 31 and
    // 34 both carry figure 22's texts.
    for (auto [a, b] : {std::pair{5, 6},
                        {16, 20},
                        {16, 21},
                        {16, 23},
                        {17, 22},
                        {13, 24},
                        {12, 25},
                        {15, 26},
                        {14, 27},
                        {31, 34},
                        {42, 44},
                        {43, 47},
                        {18, 19}}) {
        EXPECT_EQ(t[a].Judgement, t[b].Judgement) << a << " " << b;
        EXPECT_EQ(t[a].Image, t[b].Image) << a << " " << b;
    }
    // Titles are compared character for character: slots 15 and 26 differ only in the case of one
    // letter, and both spellings are pinned.
    EXPECT_EQ(t[15].Title, "Persistence (The TRailing Thunder)");
    EXPECT_EQ(t[26].Title, "Persistence (The Trailing Thunder)");
    // Slots 5 and 6 share texts, but their titles must differ.
    EXPECT_NE(t[5].Title, t[6].Title);
    EXPECT_EQ(t[31].Title, "Change (Wood Smoke)");
    // Slot 31's title does not name its hexagram: it carries figure 22, The Well, with 7 judgement
    // lines and 3 image lines.
    EXPECT_EQ(t[31].Figure, 22);
}

TEST(IchingTables, EachFigureHasSixLinesAndTextsOfItsOwn) {
    std::set<std::string_view> judgements;
    // Each figure is six characters, each of them S or B.
    for (std::string_view l : engine::kHexagramLines) {
        EXPECT_EQ(l.size(), 6u);
        EXPECT_EQ(l.find_first_not_of("SB"), std::string_view::npos);
    }
    for (const auto& slot : HexagramTable()) judgements.insert(slot.Judgement);
    // Across all slots exactly 33 different judgements occur.
    EXPECT_EQ(judgements.size(), 33u);
}

TEST(PaneText, TitleBlankLineJudgementBlankLineImage) {
    // Slot 2 carries Enthusiasm: a title, a blank line, 2 judgement lines, a blank line and 7
    // image lines, which makes 12 lines. parts[4] is the blank line before the image.
    const std::string text = engine::PaneText(2);
    const auto parts = lines(text);
    ASSERT_EQ(parts.size(), 1u + 1u + 2u + 1u + 7u);
    EXPECT_EQ(parts[0], "Happiness (The Hollow Thunder)");
    EXPECT_TRUE(parts[1].empty());
    EXPECT_EQ(parts[2].rfind("Enthusiasm", 0), 0u);
    EXPECT_TRUE(parts[4].empty());
    // The text ends without a trailing line break.
    EXPECT_EQ(text.substr(text.size() - 2).find('\n'), std::string::npos);
    EXPECT_EQ(text, std::string(HexagramTable()[2].Title) + "\r\n\r\n" +
                        std::string(HexagramTable()[2].Judgement) + "\r\n\r\n" +
                        std::string(HexagramTable()[2].Image));
}

TEST(LookupIchingPanes, OnlyExactNamesMatch) {
    // The first two slot numbers come from the sign and the last two from the planet, and each
    // name gives a pair of consecutive slots. A name that does not match gives 0 with Filled
    // false. Filled is needed because Hagalaz really does fill slot 0.
    struct Case {
        std::string_view sign, planet;
        std::array<std::int16_t, 4> slotNumbers;
        std::array<bool, 4> filled;
    } cases[] = {
        {"Fehu", "Thurisaz", {2, 3, 32, 33}, {true, true, true, true}},
        {"fehu", "Thurisaz", {0, 0, 32, 33}, {false, false, true, true}},
        {"Fehu ", "Thurisaz", {0, 0, 32, 33}, {false, false, true, true}},
        {"", "", {0, 0, 0, 0}, {false, false, false, false}},
        {"Hagalaz", "", {0, 1, 0, 0}, {true, true, false, false}},
        {"Mannaz", "Mannaz", {10, 11, 10, 11}, {true, true, true, true}},
        {"Dagaz", "Hagalaz", {46, 47, 0, 1}, {true, true, true, true}},
        {"Tiwaz", "Ansuz", {0, 0, 34, 35}, {false, false, true, true}},
    };
    // Case differences and trailing spaces break a match. The same name used as both sign and
    // planet gives the same pair twice.
    for (const Case& c : cases) {
        const engine::IchingPanes p = LookupIchingPanes(c.sign, c.planet);
        EXPECT_EQ(p.PaneSlots, c.slotNumbers) << "'" << c.sign << "' '" << c.planet << "'";
        EXPECT_EQ(p.Filled, c.filled) << "'" << c.sign << "' '" << c.planet << "'";
    }
}

}  // namespace

namespace {

// Lines are read from the bottom: slot 33's figure, written top first as "B S B S B B", is heard
// as broken, broken, solid, broken, solid, broken.
TEST(IchingDescriptions, AFigureIsHeardAsItsTitleAndItsLinesFromTheBottom) {
    EXPECT_EQ(engine::HexagramFigureDescription(2),
              "Happiness (The Hollow Thunder): broken, broken, broken, solid, broken, broken");
    // Slot 33 carries Obstruction, "B S B S B B" top first.
    EXPECT_EQ(engine::HexagramFigureDescription(33),
              "Removing Obstacles (Young Thunder): broken, broken, solid, broken, solid, broken");
    // Slot 48 gets an empty description.
    EXPECT_EQ(engine::HexagramFigureDescription(48), "");
    EXPECT_EQ(engine::RuneStoneDescription("Fehu"), "Rune stone Fehu");
    EXPECT_EQ(engine::SignMedallionDescription("Aries"), "Aries medallion");
}

}  // namespace
