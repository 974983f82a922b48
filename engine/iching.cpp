/*
 * Holds the rune-to-hexagram correspondence. Each of the 24 runes in IchingRuneList owns two
 * consecutive slots of a 48-slot table, and each slot pairs a title with the judgement and image
 * texts of one figure. The table is built on the first call to HexagramTable and shared by
 * reference afterwards. PaneText formats one slot for a pane, and LookupIchingPanes turns the
 * sign's and the planet's rune names into the four slot numbers a reading shows.
 */
#include "engine/iching.h"

#include "content/ichingtexts.h"

namespace engine {

const std::array<std::string_view, kIchingRuneCount> IchingRuneList = {
    "Hagalaz",  "Fehu",    "Teiwaz", "Berkano", "Ehwaz", "Mannaz", "Gebo",   "Raidho",
    "Kenaz",    "Nauthiz", "Uruz",   "Perthro", "Algiz", "Eihwaz", "Othila", "Isa",
    "Thurisaz", "Ansuz",   "Laguz",  "Inguz",   "Jera",  "Wunjo",  "Sowilo", "Dagaz"};

namespace {

// A slot carries the texts of the hexagram whose figure it shows.
HexagramSlot slot(std::string_view title, std::int16_t figure) {
    // Figure is 1-based, so figure 1 reads kHexagramTexts[0]. Texts follow the figure rather than
    // the title, so slots that share a figure also share texts.
    const content::HexagramTexts& t = content::kHexagramTexts[static_cast<std::size_t>(figure - 1)];
    return {title, t.Judgement, t.Image, figure};
}

// The comments give each slot's index, and on even slots the rune at position index / 2 that owns
// the pair. Several entries repeat a title and figure, e.g. slots 18 and 19 both show figure 18.
std::array<HexagramSlot, kHexagramSlotCount> buildTable() {
    return {
        slot("Gathering Together (Patches of Fog)", 1),    // 0 Hagalaz
        slot("Approach (The Creeping Mist)", 2),           // 1
        slot("Happiness (The Hollow Thunder)", 3),         // 2 Fehu
        slot("Returning (Repeating Thunder)", 4),          // 3
        slot("Stripping Away (Valley of Shadow)", 5),      // 4 Teiwaz
        slot("Humility (The Big Valley)", 6),              // 5
        slot("Sensitivity (Lingering Feeling)", 6),        // 6 Berkano
        slot("Decrease (The Shrinking Hills)", 7),         // 7
        slot("Great Smallness (Receding Thunder)", 8),     // 8 Ehwaz
        slot("Nourishment (Mouth of the Volcano)", 9),     // 9
        slot("Growth (The Clouds Gathering)", 10),         // 10 Mannaz
        slot("Disruption (The Smoking Volcano)", 11),      // 11
        slot("Inmost Sincerity (The Swirling Mist)", 12),  // 12 Gebo
        slot("Excess (The Fog Bank)", 13),                 // 13
        slot("Increase (Storm Brewing)", 14),              // 14 Raidho
        slot("Persistence (The TRailing Thunder)", 15),    // 15
        slot("Marrying Maiden (Old Thunder)", 16),         // 16 Kenaz
        slot("Following (The Foghorn)", 17),               // 17
        slot("The Joyous (The Great Nebula)", 18),         // 18 Nauthiz
        slot("The Joyous (The Great Nebula)", 18),         // 19
        slot("Thunder (The Thunderbolt)", 16),             // 20 Uruz
        slot("Thunder (The Thunderbolt)", 16),             // 21
        slot("Following (The Foghorn)", 17),               // 22 Perthro
        slot("Marrying Maiden (Old Thunder)", 16),         // 23
        slot("Excess (The Fog Bank)", 13),                 // 24 Algiz
        slot("Inmost Sincerity (The Swirling Mist)", 12),  // 25
        slot("Persistence (The Trailing Thunder)", 15),    // 26 Eihwaz
        slot("Increase (Storm Brewing)", 14),              // 27
        slot("Before Completion (Green-Wood Fire)", 19),   // 28 Othila
        slot("Completion (The Boiling Water)", 20),        // 29
        slot("Opposition (The Guiding Light)", 21),        // 30 Isa
        slot("Change (Wood Smoke)", 22),                   // 31
        slot("Initial Difficulty (The White Water)", 23),  // 32 Thurisaz
        slot("Removing Obstacles (Young Thunder)", 24),    // 33
        slot("The Well (The Drinking Water)", 22),         // 34 Ansuz
        slot("Dispersal (The Driving Rain)", 25),          // 35
        slot("Contention (The Moon and Tides)", 26),       // 36 Laguz
        slot("Waiting (The Milky Way)", 27),               // 37
        slot("Companionship (Constellations)", 28),        // 38 Inguz
        slot("Great Possession (Shooting Stars)", 29),     // 39
        slot("The Cauldron (The Licking Flames)", 30),     // 40 Jera
        slot("Family (The Warm Front)", 31),               // 41
        slot("Meeting (Clouds in Motion)", 32),            // 42 Wunjo
        slot("Taming Force (Comet's Tail)", 33),           // 43
        slot("Meeting (Clouds in Motion)", 32),            // 44 Sowilo
        slot("Taming Force (Comet's Tail)", 33),           // 45
        slot("Meeting (Clouds in Motion)", 32),            // 46 Dagaz
        slot("Taming Force (Comet's Tail)", 33),           // 47
    };
}

}  // namespace

const std::array<HexagramSlot, kHexagramSlotCount>& HexagramTable() {
    // A function-local static is initialised once, on the first call, and C++ runs that
    // initialisation only once even when threads race. The returned reference stays valid for the
    // life of the program.
    static const std::array<HexagramSlot, kHexagramSlotCount> table = buildTable();
    return table;
}

std::string PaneText(int slotIndex) {
    // at() throws std::out_of_range for an index outside 0..47, whereas HexagramFigureDescription
    // returns an empty string for such an index.
    const HexagramSlot& s = HexagramTable().at(static_cast<std::size_t>(slotIndex));
    std::string text;
    // The 8 extra characters are the two CR LF CR LF separators.
    text.reserve(s.Title.size() + s.Judgement.size() + s.Image.size() + 8);
    text.append(s.Title).append("\r\n\r\n").append(s.Judgement).append("\r\n\r\n").append(s.Image);
    return text;
}

IchingPanes LookupIchingPanes(std::string_view signRune, std::string_view planetRune) {
    IchingPanes panes;
    // Every position is tested against both names; the loop never stops early.
    for (int r = 0; r < kIchingRuneCount; ++r) {
        const std::string_view name = IchingRuneList[static_cast<std::size_t>(r)];
        // Rune r owns slots 2r and 2r + 1, e.g. Mannaz at position 5 owns slots 10 and 11.
        const auto first = static_cast<std::int16_t>(2 * r);
        const auto second = static_cast<std::int16_t>(2 * r + 1);
        // The two names are tested independently. When the sign and planet runes are the same, all
        // four panes get the same two slots.
        if (name == signRune) {
            panes.PaneSlots[0] = first;
            panes.PaneSlots[1] = second;
            panes.Filled[0] = panes.Filled[1] = true;
        }
        if (name == planetRune) {
            panes.PaneSlots[2] = first;
            panes.PaneSlots[3] = second;
            panes.Filled[2] = panes.Filled[3] = true;
        }
    }
    return panes;
}

}  // namespace engine
