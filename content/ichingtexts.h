#pragma once

#include <array>
#include <string_view>

// The judgement and image texts of the 33 hexagrams that the readings use,
// written for this program. Lines are joined by CR LF; no text has an empty
// line or a line break at its end.
namespace content {

struct HexagramTexts {
    std::string_view Judgement;
    std::string_view Image;
};

// Index i belongs to figure position i + 1 (see engine/hexagramlines.h).
extern const std::array<HexagramTexts, 33> kHexagramTexts;

}  // namespace content
