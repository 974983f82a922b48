#pragma once

#include <array>
#include <string_view>

namespace engine {

// The six lines of each hexagram figure, top line first: 'S' is a solid line,
// 'B' a broken one. Index i is figure position i + 1 of the display window's
// hexagram picture list, in the order in which the hexagrams first occur in the
// hexagram slot table. Each comment gives that picture position, then the
// hexagram's number in the classical order of the sixty-four, its name and its
// two trigrams, upper over lower.
inline constexpr int kHexagramFigureCount = 33;

inline constexpr std::array<std::string_view, kHexagramFigureCount> kHexagramLines = {
    "BSSBBB",  //  1  no. 45  Gathering Together            (Lake over Earth)
    "BBBBSS",  //  2  no. 19  Approach                      (Earth over Lake)
    "BBSBBB",  //  3  no. 16  Enthusiasm                    (Thunder over Earth)
    "BBBBBS",  //  4  no. 24  Return                        (Earth over Thunder)
    "BBBSBB",  //  5  no. 15  Modesty                       (Earth over Mountain)
    "SSBBBB",  //  6  no. 20  Contemplation                 (Wind over Earth)
    "SBBBSS",  //  7  no. 41  Decrease                      (Mountain over Lake)
    "BBSSBB",  //  8  no. 62  Preponderance of the Small    (Thunder over Mountain)
    "SBBBBS",  //  9  no. 27  The Corners of the Mouth      (Mountain over Thunder)
    "SSBSBB",  // 10  no. 53  Development                   (Wind over Mountain)
    "SBBSSB",  // 11  no. 18  Work on What Has Been Spoiled (Mountain over Wind)
    "SSBBSS",  // 12  no. 61  Inner Truth                   (Wind over Lake)
    "BSSSSB",  // 13  no. 28  Preponderance of the Great    (Lake over Wind)
    "SSBBBS",  // 14  no. 42  Increase                      (Wind over Thunder)
    "BBSSSB",  // 15  no. 32  Duration                      (Thunder over Wind)
    "BBSBBS",  // 16  no. 51  Shock                         (Thunder over Thunder)
    "BSSBBS",  // 17  no. 17  Following                     (Lake over Thunder)
    "BSSBSS",  // 18  no. 58  The Joyous                    (Lake over Lake)
    "SBSBSB",  // 19  no. 64  Before Completion             (Fire over Water)
    "BSBSBS",  // 20  no. 63  After Completion              (Water over Fire)
    "SBSBSS",  // 21  no. 38  Opposition                    (Fire over Lake)
    "BSBSSB",  // 22  no. 48  The Well                      (Water over Wind)
    "BSBBBS",  // 23  no. 3   Difficulty at the Beginning   (Water over Thunder)
    "BSBSBB",  // 24  no. 39  Obstruction                   (Water over Mountain)
    "SSBBSB",  // 25  no. 59  Dispersion                    (Wind over Water)
    "SSSBSB",  // 26  no. 6   Conflict                      (Heaven over Water)
    "BSBSSS",  // 27  no. 5   Waiting                       (Water over Heaven)
    "SSSSBS",  // 28  no. 13  Fellowship with Men           (Heaven over Fire)
    "SBSSSS",  // 29  no. 14  Possession in Great Measure   (Fire over Heaven)
    "SBSSSB",  // 30  no. 50  The Caldron                   (Fire over Wind)
    "SBBBBB",  // 31  no. 23  Splitting Apart               (Mountain over Earth)
    "SSSSSB",  // 32  no. 44  Coming to Meet                (Heaven over Wind)
    "SSBSSS",  // 33  no. 9   The Taming Power of the Small (Wind over Heaven)
};

}  // namespace engine
