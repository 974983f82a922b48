#include "engine/links.h"

#include <array>

namespace engine {

namespace {

constexpr std::array<std::u32string_view, 4> kPrefixes = {U"http://", U"https://", U"mailto:",
                                                          U"www."};

// Only ASCII letters are folded. Every prefix is lowercase ASCII, so comparing the folded text
// with it matches the prefix in any case.
char32_t lower(char32_t c) { return c >= U'A' && c <= U'Z' ? c + 32 : c; }

bool startsWithNoCase(std::u32string_view text, std::u32string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (lower(text[i]) != prefix[i]) return false;
    }
    return true;
}

bool isWordCharacter(char32_t c) {
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || (c >= U'0' && c <= U'9') ||
           c == U'_' || c == U'-' || c == U'.' || c == U'/' || c == U'@' || c == U':';
}

bool endsAddress(char32_t c) {
    // This range covers space, the C0 controls, DEL, the C1 controls and the no-break space.
    if (c <= 0x20 || (c >= 0x7F && c <= 0xA0)) return true;  // spaces and control characters
    switch (c) {
        case U'"':
        case U'<':
        case U'>':
        case 0x1680:
        case 0x2028:
        case 0x2029:
        case 0x202F:
        case 0x205F:
        case 0x3000:
        case 0xFEFF:
            return true;
        default:
            // These ranges cover further Unicode spaces, zero-width characters and
            // direction-formatting characters.
            return (c >= 0x2000 && c <= 0x200F) || (c >= 0x202A && c <= 0x202E) ||
                   (c >= 0x2066 && c <= 0x2069);
    }
}

// The length of an address once punctuation that follows it in a sentence is set aside.
std::size_t trimmedLength(std::u32string_view address) {
    std::size_t n = address.size();
    while (n > 0) {
        const char32_t c = address[n - 1];
        if (c == U'.' || c == U',' || c == U';' || c == U':' || c == U'!' || c == U'?' ||
            c == U'\'') {
            --n;
            continue;
        }
        const char32_t open = c == U')' ? U'(' : c == U']' ? U'[' : c == U'}' ? U'{' : 0;
        if (open == 0) break;
        int depth = 0;
        for (std::size_t i = 0; i < n; ++i) {
            if (address[i] == open) ++depth;
            if (address[i] == c) --depth;
        }
        if (depth >= 0) break;  // it closes a bracket the address opened
        --n;
    }
    return n;
}

}  // namespace

std::vector<FoundLink> FindLinks(std::u32string_view text) {
    std::vector<FoundLink> links;
    std::size_t i = 0;
    while (i < text.size()) {
        // Position 0 always counts as the start of a word.
        const bool wordStart = i == 0 || !isWordCharacter(text[i - 1]);
        std::size_t prefix = 0;
        if (wordStart) {
            for (std::u32string_view p : kPrefixes) {
                if (startsWithNoCase(text.substr(i), p)) {
                    prefix = p.size();
                    break;
                }
            }
        }
        if (prefix == 0) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < text.size() && !endsAddress(text[end])) ++end;
        const std::size_t length = trimmedLength(text.substr(i, end - i));
        if (length > prefix) {
            links.push_back({i, length});
            i += length;
        } else {
            // A run that fails is skipped whole, so no text inside it can start a link; the i + 1
            // branch still advances when the run is empty.
            i = end > i ? end : i + 1;
        }
    }
    return links;
}

std::optional<std::u32string> LinkTarget(std::u32string_view linkText) {
    const std::vector<FoundLink> found = FindLinks(linkText);
    // Only a text that is one whole address, and nothing else, is opened.
    if (found.size() != 1 || found[0].start != 0 || found[0].length != linkText.size()) {
        return std::nullopt;
    }
    if (startsWithNoCase(linkText, U"www.")) return U"http://" + std::u32string(linkText);
    return std::u32string(linkText);
}

}  // namespace engine
