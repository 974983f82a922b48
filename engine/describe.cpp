/*
 * Builds the screen-reader texts for the display window's pictures; a hexagram figure's text is
 * assembled from the slot table and the line strings.
 */
#include "engine/describe.h"

#include "engine/hexagramlines.h"
#include "engine/iching.h"

namespace engine {

std::string RuneStoneDescription(std::string_view rune) {
    return "Rune stone " + std::string(rune);
}

std::string SignMedallionDescription(std::string_view sign) {
    return std::string(sign) + " medallion";
}

std::string HexagramFigureDescription(int slot) {
    // An out-of-range slot yields an empty string rather than an error.
    if (slot < 0 || slot >= kHexagramSlotCount) return {};
    const HexagramSlot& s = HexagramTable()[static_cast<std::size_t>(slot)];
    std::string out(s.Title);
    out += ':';
    // Figure is 1-based, so figure 3 reads kHexagramLines[2]. The strings store the top line
    // first, so reverse iteration speaks them from the bottom up.
    const std::string_view lines = kHexagramLines[static_cast<std::size_t>(s.Figure - 1)];
    for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
        out += line == lines.rbegin() ? " " : ", ";
        out += *line == 'S' ? "solid" : "broken";
    }
    return out;
}

}  // namespace engine
