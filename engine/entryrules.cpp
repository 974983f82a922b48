/*
 * Applies the name box's character rules and the checks made before a reading; FilterNameText runs
 * FilterNameKey on each character so pasted text and typing agree.
 */
#include "engine/entryrules.h"

namespace engine {

namespace {

constexpr bool isCapital(char32_t c) { return c >= U'A' && c <= U'Z'; }
constexpr bool isSmall(char32_t c) { return c >= U'a' && c <= U'z'; }

}  // namespace

KeyVerdict FilterNameKey(char32_t code) {
    if (!isCapital(code) && !isSmall(code)) {
        // Backspace, Enter and space pass unrefused; every other non-letter is dropped as code 0
        // and flagged.
        if (code == 8 || code == 13 || code == 32) return {code, false};
        return {0, true};
    }
    // ASCII small letters sit 32 above capitals, so 'a' (97) becomes 'A' (65).
    if (isSmall(code)) return {code - 32, false};
    return {code, false};
}

TextVerdict FilterNameText(std::u32string_view text) {
    TextVerdict out{{}, false};
    out.text.reserve(text.size());
    for (char32_t c : text) {
        const KeyVerdict v = FilterNameKey(c);
        // Backspace and Enter pass the key filter but are dropped and flagged inside pasted text;
        // space is kept.
        if (v.refused || v.code == 8 || v.code == 13) {
            out.refused = true;
            continue;
        }
        out.text.push_back(v.code);
    }
    return out;
}

EntryFault CheckEntries(bool nameIsEmpty, int monthPos, int dayPos) {
    if (nameIsEmpty) return EntryFault::EmptyName;
    // Positions 3, 5, 8 and 10 are April, June, September and November; dayPos 30 means day 31.
    const bool thirtyDays = monthPos == 3 || monthPos == 5 || monthPos == 8 || monthPos == 10;
    if (thirtyDays && dayPos > 29) return EntryFault::ImpossibleDate;
    if (monthPos == 1 && dayPos > 28) return EntryFault::ImpossibleDate;
    return EntryFault::None;
}

}  // namespace engine
