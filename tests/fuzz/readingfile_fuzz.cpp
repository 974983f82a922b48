// Opening a reading file, from the file's bytes to the four values put back into the main
// window: the bounded line reader, the character shift and the restoring rules. Whatever the
// bytes, the name holds only capitals and spaces, each list position is one of its list's, no
// line reaches past the reading limit, and writing the restored values and opening them again
// gives the same values.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/readingfile.h"
#include "engine/sunsign.h"

namespace {

void check(bool ok) {
    if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::array<std::string, 4> lines = engine::ReadingFileLines(bytes);
    std::size_t total = 0;
    for (const std::string& line : lines) {
        check(line.find_first_of("\r\n") == std::string::npos);
        total += line.size();
    }
    check(total <= engine::kReadingFileMaxBytes);

    const engine::RestoredReading r = engine::RestoreReading(lines);
    for (char32_t c : r.name) check(c == U' ' || (c >= U'A' && c <= U'Z'));
    check(!r.dayPos || (*r.dayPos >= 0 && *r.dayPos <= 30));
    check(!r.monthPos || (*r.monthPos >= 0 && *r.monthPos <= 11));
    check(!r.yearPos || (*r.yearPos >= 0 && *r.yearPos <= engine::kLastYear - engine::kFirstYear));

    if (r.dayPos && r.monthPos && r.yearPos) {
        const std::string_view month = engine::kMonthNames[static_cast<std::size_t>(*r.monthPos)];
        const std::string file = engine::ReadingFileBytes(
            {r.name, *r.dayPos + 1, std::u32string(month.begin(), month.end()),
             *r.yearPos + engine::kFirstYear});
        const engine::RestoredReading again =
            engine::RestoreReading(engine::ReadingFileLines(file));
        check(again.name == r.name && again.dayPos == r.dayPos && again.monthPos == r.monthPos &&
              again.yearPos == r.yearPos);
    }
    return 0;
}
