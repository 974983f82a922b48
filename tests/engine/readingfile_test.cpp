/*
 * Tests the reading-file format from end to end. The format shifts each character up by 85 and
 * maps bytes and characters through a code page. A bounded line reader splits a file into four
 * lines, and restoring rules turn those lines into a name and three list positions.
 * ReadingFileBytes writes a file, ReadingFileLines splits one back, and RestoreReading decides
 * which values the main window may take, so the round-trip tests call them in that order.
 */
#include "engine/readingfile.h"

#include <gtest/gtest.h>

#include "engine/codepage.h"

namespace {

using engine::ReadingFileLines;
using engine::RestoreReading;

// Builds a byte string from integer codes, so tests can spell out bytes above 127 whatever the
// signedness of char; each code is narrowed by static_cast, so 0x96 becomes the single byte 0x96.
std::string bytes(std::initializer_list<int> codes) {
    std::string out;
    for (int c : codes) out.push_back(static_cast<char>(c));
    return out;
}

// Worked numbers: '5' is 53 (0x35) and 53 + 85 = 138 (0x8A); '1' is 49 + 85 = 134 (0x86); a space
// is 32 + 85 = 117, which is the letter 'u'.
TEST(ReadingFileCodec, StoresEachCharacterRaisedBy85) {
    EXPECT_EQ(engine::ShiftUp("5"), bytes({0x8A}));
    EXPECT_EQ(engine::ShiftUp("1980"), bytes({0x86, 0x8E, 0x8D, 0x85}));
    EXPECT_EQ(engine::ShiftUp("January"), bytes({0x9F, 0xB6, 0xC3, 0xCA, 0xB6, 0xC7, 0xCE}));
    EXPECT_EQ(engine::ShiftUp(" "), "u");
    EXPECT_EQ(engine::ShiftUp("abc"), bytes({0xB6, 0xB7, 0xB8}));
    // As characters of the code page: "abc" becomes the three characters of those bytes.
    EXPECT_EQ(engine::EncodeText(U"abc"), U"\u00b6\u00b7\u00b8");
}

// Codes 0 to 170 shift to c + 85, at most 170 + 85 = 255, so the result is still one byte and
// shifts back unchanged; codes from 171 up would pass 255 and are dropped. In the ShiftDown check
// below, 0x55 (85) becomes 0 and 0x96 (150) becomes 0x41 (65), while 0x54 (84) and the smaller
// bytes are dropped.
TEST(ReadingFileCodec, EveryCodeUpTo170ComesBackAndHigherCodesAreLeftOut) {
    for (int c = 0; c <= 255; ++c) {
        const std::string one = bytes({c});
        const std::string encoded = engine::ShiftUp(one);
        if (c <= 170) {
            ASSERT_EQ(encoded, bytes({c + 85})) << c;
            EXPECT_EQ(engine::ShiftDown(encoded), one) << c;
            const std::u32string text = engine::FromCodePage(one);
            EXPECT_EQ(engine::DecodeText(engine::EncodeText(text)), text) << c;
        } else {
            EXPECT_EQ(encoded, "") << c;
        }
    }
    // Decoding leaves out what encoding can never produce: bytes below 85.
    EXPECT_EQ(engine::ShiftDown(bytes({0x00, 0x0D, 0x0A, 0x54, 0x55, 0x96})), bytes({0x00, 0x41}));
    // A character the code page has no byte for is left out (Cyrillic Zhe), and so is one whose
    // code is above 170 (e acute, 233); the euro sign is byte 128 and comes back.
    EXPECT_EQ(engine::EncodeText(U"A\u0416B\u00e9"), U"\u2013\u2014");
    // The euro sign is byte 128, and 128 + 85 = 213 still fits a byte, so it survives. In the
    // check above, A (65) and B (66) shift to bytes 150 and 151, which the code page reads as
    // U+2013 and U+2014.
    EXPECT_EQ(engine::DecodeText(engine::EncodeText(U"\u20ac")), U"\u20ac");
}

// Every one of the 256 bytes must map to a character that maps back to the same byte; a character
// the code page lacks, such as U+0100, gives nullopt.
TEST(ReadingFileCodec, CodePageMapsBytesAndCharactersOneToOne) {
    for (int b = 0; b <= 255; ++b) {
        const char32_t c = engine::CodePageCharacter(static_cast<unsigned char>(b));
        EXPECT_EQ(engine::CodePageByte(c), static_cast<unsigned char>(b)) << b;
    }
    EXPECT_EQ(engine::CodePageCharacter(0x80), U'\u20ac');
    EXPECT_EQ(engine::CodePageCharacter(0x99), U'\u2122');
    EXPECT_EQ(engine::CodePageByte(U'\u0100'), std::nullopt);
}

// Each line is shifted text followed by an unshifted CR LF (0x0D 0x0A), four lines with nothing
// after them. Restored positions count from zero: day 5 is position 4, January is 0, and 1980 is
// 80, so the year list starts at 1900.
TEST(ReadingFile, HoldsFourEncodedLinesAndNothingElse) {
    const std::string file = engine::ReadingFileBytes({U"ANNA LEE", 5, U"January", 1980});
    EXPECT_EQ(file, bytes({0x96, 0xA3, 0xA3, 0x96, 0x75, 0xA1, 0x9A, 0x9A, 0x0D, 0x0A,  //
                           0x8A, 0x0D, 0x0A,                                            //
                           0x9F, 0xB6, 0xC3, 0xCA, 0xB6, 0xC7, 0xCE, 0x0D, 0x0A,        //
                           0x86, 0x8E, 0x8D, 0x85, 0x0D, 0x0A}));
    const engine::RestoredReading back = RestoreReading(ReadingFileLines(file));
    EXPECT_EQ(back.name, U"ANNA LEE");
    EXPECT_EQ(back.dayPos, 4);
    EXPECT_EQ(back.monthPos, 0);
    EXPECT_EQ(back.yearPos, 80);
}

// A line ends at CR LF, a lone CR or a lone LF, and a blank line between two breaks stays as an
// empty line. Lines after the fourth are ignored, unfilled slots stay empty, text with no break is
// one line, and a NUL byte is ordinary content.
TEST(ReadingFile, LinesEndAtCrLfCrOrLfAndMissingLinesAreEmpty) {
    struct Case {
        std::string file;
        std::array<std::string, 4> lines;
    } cases[] = {
        {"", {}},
        {"ab\r\n", {"ab"}},
        {"ab\r\ncd", {"ab", "cd"}},
        {"ab\ncd\nef\ngh\n", {"ab", "cd", "ef", "gh"}},
        {"ab\rcd\ref\rgh\r", {"ab", "cd", "ef", "gh"}},
        {"ab\r\n\r\ncd", {"ab", "", "cd"}},
        {"a\r\nb\r\nc\r\nd\r\ne\r\nf\r\n", {"a", "b", "c", "d"}},
        {"no line break at all", {"no line break at all"}},
        {std::string("a\0b\r\n", 5), {std::string("a\0b", 3)}},
    };
    for (const Case& c : cases) EXPECT_EQ(ReadingFileLines(c.file), c.lines) << c.file;
}

// A 50 MiB file that is one unbroken line gives four empty lines, because that line never ends
// within kReadingFileMaxBytes.
TEST(ReadingFile, LooksAtNoMoreThanTheLargestFileTheProgramWrites) {
    const std::string huge(50 * 1024 * 1024, '\x96');
    EXPECT_EQ(ReadingFileLines(huge), (std::array<std::string, 4>{}));
    // Lines that end within the limit are kept; the one the limit cuts short is not.
    const std::string start = "\x96\r\n\x8a\r\n";
    // The two short lines take 6 bytes, then a full limit's worth follows, so the third line runs
    // past the limit and is dropped while the first two are kept.
    const std::string cut = start + std::string(engine::kReadingFileMaxBytes, '\x96');
    EXPECT_EQ(ReadingFileLines(cut), (std::array<std::string, 4>{"\x96", "\x8a"}));
    // Here the third line ends exactly at the limit with no line break and is kept whole, so the
    // end of the file also ends a line.
    const std::string exact = start + std::string(engine::kReadingFileMaxBytes - start.size(), 'x');
    EXPECT_EQ(ReadingFileLines(exact)[2].size(), engine::kReadingFileMaxBytes - start.size());

    // The longest reading the program can save reads back whole.
    const engine::ReadingInputs longest{std::u32string(engine::kNameMaxChars, U'W'), -32768,
                                        U"September", -32768};
    // The longest name, the longest month name and -32768 for day and year make the largest file.
    // Its size must equal kReadingFileMaxBytes exactly, which ties the reader's limit to what the
    // writer can produce.
    const std::string file = engine::ReadingFileBytes(longest);
    EXPECT_EQ(file.size(), engine::kReadingFileMaxBytes);
    const std::array<std::string, 4> lines = ReadingFileLines(file);
    EXPECT_EQ(engine::FromCodePage(engine::ShiftDown(lines[0])), longest.name);
    EXPECT_EQ(lines[3], engine::ShiftUp("-32768"));
}

// In these cases the name comes back in capitals with everything but letters and spaces removed:
// anna-2 gives ANNA, and CR LF X tab gives X. Each field is judged on its own, so 1900 still gives
// position 0 beside a refused 32 and a refused "March " with its trailing space. A leading zero,
// lower-case month, 0, -1 and 1899 are refused, and missing lines give an empty name and no
// positions.
TEST(ReadingFile, RestoresOnlyWhatTheListsAndTheNameBoxCanHold) {
    auto encoded = [](std::string_view s) { return engine::ShiftUp(s); };
    struct Case {
        std::array<std::string, 4> lines;
        std::u32string name;
        // An empty optional means that line was refused and no list position is restored.
        std::optional<int> day, month, year;
    } cases[] = {
        {{encoded("BO"), encoded("31"), encoded("December"), encoded("2050")}, U"BO", 30, 11, 150},
        {{encoded("BO"), encoded("2")}, U"BO", 1, {}, {}},
        {{}, U"", {}, {}, {}},
        {{encoded("anna-2"), encoded("05"), encoded("march"), encoded("1899")},
         U"ANNA",
         {},
         {},
         {}},
        {{encoded("\r\nX\t"), encoded("32"), encoded("March "), encoded("1900")}, U"X", {}, {}, 0},
        {{encoded("A"), encoded("0"), encoded(""), encoded("-1")}, U"A", {}, {}, {}},
    };
    for (const Case& c : cases) {
        const engine::RestoredReading r = RestoreReading(c.lines);
        EXPECT_EQ(r.name, c.name);
        EXPECT_EQ(r.dayPos, c.day);
        EXPECT_EQ(r.monthPos, c.month);
        EXPECT_EQ(r.yearPos, c.year);
    }
}

}  // namespace
