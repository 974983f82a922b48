#pragma once

#include <cstdint>
#include <string>

namespace engine {

// The values of the current reading: one set for the whole run, empty at start-up and
// written only by the generate command. Strings are UTF-8.
struct ReadingState {
    std::string Name;  // the name box's text, trimmed of spaces
    std::int16_t Year = 0;
    std::string Month;  // month name, e.g. "March"
    std::int16_t Day = 0;
    std::string SunSign;  // one of the twelve sign names
};

}  // namespace engine
