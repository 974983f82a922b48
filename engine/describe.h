#pragma once

#include <string>
#include <string_view>

// What a screen reader says for the display window's pictures: what each one shows.
namespace engine {

// "Rune stone Fehu"
std::string RuneStoneDescription(std::string_view rune);
// "Aries medallion"
std::string SignMedallionDescription(std::string_view sign);
// The figure beside a hexagram pane: the slot's title, then the six lines from the bottom up,
// e.g. "Happiness (The Hollow Thunder): broken, broken, broken, solid, broken, broken".
std::string HexagramFigureDescription(int slot);

}  // namespace engine
