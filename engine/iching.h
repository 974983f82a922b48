#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// The runes the I Ching correspondence knows, positions 0..23. The rune at position r owns
// hexagram slots 2r and 2r + 1.
inline constexpr int kIchingRuneCount = 24;
extern const std::array<std::string_view, kIchingRuneCount> IchingRuneList;

struct HexagramSlot {
    std::string_view Title;
    std::string_view Judgement;  // lines joined by CR LF
    std::string_view Image;      // lines joined by CR LF
    std::int16_t Figure;         // 1-based position in the display window's figure list
};

inline constexpr int kHexagramSlotCount = 48;
const std::array<HexagramSlot, kHexagramSlotCount>& HexagramTable();

// What a hexagram pane shows for a slot: title, blank line, judgement, blank line, image.
std::string PaneText(int slot);

// The four hexagram panes of a reading: panes 0 and 1 belong to the sign's rune, 2 and 3 to the
// planet's rune. A rune name that is not in the list (compared exactly, case-sensitive) leaves
// its two panes unfilled and their slots at 0, whose figure is picture 1.
struct IchingPanes {
    std::array<std::int16_t, 4> PaneSlots{0, 0, 0, 0};
    std::array<bool, 4> Filled{false, false, false, false};
};
IchingPanes LookupIchingPanes(std::string_view signRune, std::string_view planetRune);

}  // namespace engine
