#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// The longest name the name box takes, in characters.
inline constexpr std::size_t kNameMaxChars = 32767;

// What the name box does with one typed character code.
struct KeyVerdict {
    char32_t code;  // the code that enters the box; 0 when the character is dropped
    bool refused;   // true when the "only alphabet" message is due
};

// The name box's key filter: letters become capitals; backspace (8), Enter (13) and space (32)
// pass unchanged; every other code is refused.
KeyVerdict FilterNameKey(char32_t code);

// Text that reaches the name box in one piece (pasted or dropped) passes the same rule as typing,
// character by character; line breaks and other control characters are refused like any other
// non-letter. `refused` tells whether any character was dropped.
struct TextVerdict {
    std::u32string text;
    bool refused;
};
TextVerdict FilterNameText(std::u32string_view text);

enum class EntryFault {
    None,           // a reading may be generated
    EmptyName,      // "Please Enter Your Name !"
    ImpossibleDate  // "Please Enter Correct Date Of Birth"
};

// Checks the entries before a reading, first failing check first: an empty name (compared
// untrimmed, so spaces pass), then a day the month does not have. February always has 29 days;
// the year is never looked at. Positions are month - 1 and day - 1.
EntryFault CheckEntries(bool nameIsEmpty, int monthPos, int dayPos);

}  // namespace engine
