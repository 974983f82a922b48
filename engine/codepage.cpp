/*
 * Converts between Unicode characters and the single-byte code page in both directions.
 * CodePageCharacter and CodePageByte handle one character each, and ToCodePage and FromCodePage
 * apply them over whole texts. Only bytes 0x80..0x9F need the table; every other byte equals its
 * own code point.
 */
#include "engine/codepage.h"

#include <array>

namespace engine {

namespace {

// Bytes 0x80..0x9F; the rest of the code page equals the first 256 Unicode code points.
constexpr std::array<char32_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80..87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88..8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90..97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98..9F
};

}  // namespace

char32_t CodePageCharacter(unsigned char byte) {
    // Subtracting 0x80 gives the table index, e.g. byte 0x85 reads kHigh[5].
    if (byte >= 0x80 && byte <= 0x9F) return kHigh[byte - 0x80u];
    return byte;
}

std::optional<unsigned char> CodePageByte(char32_t c) {
    // Code points below 0x80 and from 0xA0 to 0xFF map straight through. Anything else is found by
    // a linear search of the table, or yields nothing, as U+0100 does.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<unsigned char>(c);
    for (std::size_t i = 0; i < kHigh.size(); ++i) {
        if (kHigh[i] == c) return static_cast<unsigned char>(0x80 + i);
    }
    return std::nullopt;
}

std::string ToCodePage(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t c : text) {
        if (const auto b = CodePageByte(c)) out.push_back(static_cast<char>(*b));
    }
    return out;
}

std::u32string FromCodePage(std::string_view bytes) {
    std::u32string out;
    out.reserve(bytes.size());
    for (char b : bytes) out.push_back(CodePageCharacter(static_cast<unsigned char>(b)));
    return out;
}

}  // namespace engine
