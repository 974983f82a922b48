#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "engine/entryrules.h"

namespace engine {

// The character shift that reading files and the stored reminder date use: every character code
// of the 8-bit code page is raised by 85 to encode and lowered by 85 to decode. A character whose
// shifted code would leave 0..255, and one the code page has no byte for, is left out.
std::string ShiftUp(std::string_view bytes);
std::string ShiftDown(std::string_view bytes);
std::u32string EncodeText(std::u32string_view text);
std::u32string DecodeText(std::u32string_view text);

// The four inputs of a reading, as a reading file holds them.
struct ReadingInputs {
    std::u32string name;
    int day = 0;
    std::u32string month;
    int year = 0;
};

// A reading file: four lines (name, day, month name, year), each the encoded text followed by
// CR LF, and nothing else.
std::string ReadingFileBytes(const ReadingInputs& inputs);

// The largest file the program writes, and so the most that reading one looks at: the longest
// name the name box takes, a day and a year as 16-bit numbers ("-32768" at the widest) and the
// longest month name, each followed by its line break.
inline constexpr std::size_t kReadingFileMaxBytes =
    (kNameMaxChars + 2) + (6 + 2) + (9 + 2) + (6 + 2);

// The first four lines of a file, still encoded. A line ends at CR LF, CR or LF, or at the end of
// the file; a line the file does not have is empty. Only the first kReadingFileMaxBytes bytes are
// looked at, and a line they cut short is treated as missing.
std::array<std::string, 4> ReadingFileLines(std::string_view bytes);

// What opening a reading file puts back into the main window. The name keeps only what the name
// box accepts (letters, made capitals, and spaces). A day, month or year that is not an entry of
// its list has no position, and that list keeps its selection.
struct RestoredReading {
    std::u32string name;
    std::optional<int> dayPos;    // day - 1
    std::optional<int> monthPos;  // month - 1
    std::optional<int> yearPos;   // year - 1900
};
RestoredReading RestoreReading(const std::array<std::string, 4>& lines);

}  // namespace engine
