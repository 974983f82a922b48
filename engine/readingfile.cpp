/*
 * Writes and reads back a reading file. Each of the four fields (name, day, month, year) is put
 * into the code page, every byte is shifted up by 85, and the field ends with CR LF. Reading
 * reverses this: ReadingFileLines takes at most four lines from a size-capped buffer, and
 * RestoreReading shifts each line down and turns it into filtered name text or list positions.
 */
#include "engine/readingfile.h"

#include "engine/codepage.h"
#include "engine/entryrules.h"
#include "engine/sunsign.h"

namespace engine {

namespace {

constexpr int kShift = 85;

std::string shift(std::string_view bytes, int by) {
    std::string out;
    out.reserve(bytes.size());
    for (char b : bytes) {
        const int code = static_cast<unsigned char>(b) + by;
        // Bytes whose shifted code falls outside 0..255 are dropped, not wrapped. Shifting up,
        // byte 200 would become 285 and is lost; shifting down, byte 40 would become -45.
        if (code >= 0 && code <= 255) out.push_back(static_cast<char>(code));
    }
    return out;
}

std::u32string ascii(std::string_view s) { return {s.begin(), s.end()}; }

// The position of `text` among `entries`, compared exactly.
template <typename Entries>
std::optional<int> positionIn(const Entries& entries, std::u32string_view text) {
    int pos = 0;
    for (const auto& entry : entries) {
        if (ascii(entry) == text) return pos;
        ++pos;
    }
    return std::nullopt;
}

std::optional<int> numberPosition(std::u32string_view text, int first, int last) {
    for (int n = first; n <= last; ++n) {
        // Matches only the number's plain decimal text, so "07" or " 7" finds nothing. With first
        // = 1, "7" gives position 6.
        if (ascii(std::to_string(n)) == text) return n - first;
    }
    return std::nullopt;
}

}  // namespace

std::string ShiftUp(std::string_view bytes) { return shift(bytes, kShift); }

std::string ShiftDown(std::string_view bytes) { return shift(bytes, -kShift); }

std::u32string EncodeText(std::u32string_view text) {
    // Characters the code page lacks are lost, and so are bytes that the shift would push past
    // 255.
    return FromCodePage(ShiftUp(ToCodePage(text)));
}

std::u32string DecodeText(std::u32string_view text) {
    return FromCodePage(ShiftDown(ToCodePage(text)));
}

std::string ReadingFileBytes(const ReadingInputs& inputs) {
    std::string out;
    // Day and year are written as decimal digits, and name and month as code-page text. The CR LF
    // goes on after the shift, and shifting up by 85 never yields byte 10 or 13, so field bytes
    // cannot be taken for line breaks.
    for (const std::string& field : {ToCodePage(inputs.name), std::to_string(inputs.day),
                                     ToCodePage(inputs.month), std::to_string(inputs.year)}) {
        out += ShiftUp(field);
        out += "\r\n";
    }
    return out;
}

std::array<std::string, 4> ReadingFileLines(std::string_view bytes) {
    const bool cut = bytes.size() > kReadingFileMaxBytes;
    // A cut file cannot supply a final line that lacks its break.
    if (cut) bytes = bytes.substr(0, kReadingFileMaxBytes);
    std::array<std::string, 4> lines;
    std::size_t pos = 0;
    for (std::string& line : lines) {
        if (pos >= bytes.size()) break;
        const std::size_t end = bytes.find_first_of("\r\n", pos);
        if (end == std::string_view::npos) {
            // The last line of a file may lack its line break, but not one the limit cut short.
            if (!cut) line = bytes.substr(pos);
            break;
        }
        line = bytes.substr(pos, end - pos);
        pos = end + 1;
        // A CR followed by LF counts as one break, and a lone CR or lone LF also ends a line.
        if (bytes[end] == '\r' && pos < bytes.size() && bytes[pos] == '\n') ++pos;
    }
    return lines;
}

RestoredReading RestoreReading(const std::array<std::string, 4>& lines) {
    auto decoded = [&](std::size_t i) { return FromCodePage(ShiftDown(lines[i])); };
    RestoredReading out;
    // The name passes the same filter as pasted text, so any character other than a letter or
    // space is dropped.
    out.name = FilterNameText(decoded(0)).text;
    // Each field that matches nothing is left as an empty optional.
    out.dayPos = numberPosition(decoded(1), 1, 31);
    out.monthPos = positionIn(kMonthNames, decoded(2));
    out.yearPos = numberPosition(decoded(3), kFirstYear, kLastYear);
    return out;
}

}  // namespace engine
