#pragma once

#include <array>
#include <string_view>

namespace engine {

// The six lines of each hexagram figure, top line first: 'S' is a solid line,
// 'B' a broken one. Index i is figure position i + 1 of the display window's
// hexagram picture list, in the order in which the hexagrams first occur in the
// hexagram slot table.
inline constexpr int kHexagramFigureCount = 33;

inline constexpr std::array<std::string_view, kHexagramFigureCount> kHexagramLines = {
    "BSSBBB",  //  1 Gathering Together          (Lake over Earth)
    "BBBBSS",  //  2 Approach                    (Earth over Lake)
    "BBSBBB",  //  3 Enthusiasm                  (Thunder over Earth)
    "BBBBBS",  //  4 Return                      (Earth over Thunder)
    "BBBSBB",  //  5 Modesty                     (Earth over Mountain)
    "SSBBBB",  //  6 Contemplation               (Wind over Earth)
    "SBBBSS",  //  7 Decrease                    (Mountain over Lake)
    "BBSSBB",  //  8 Preponderance of the Small  (Thunder over Mountain)
    "SBBBBS",  //  9 The Corners of the Mouth    (Mountain over Thunder)
    "SSBSBB",  // 10 Development                 (Wind over Mountain)
    "SBBSSB",  // 11 Work on What Has Been Spoiled (Mountain over Wind)
    "SSBBSS",  // 12 Inner Truth                 (Wind over Lake)
    "BSSSSB",  // 13 Preponderance of the Great  (Lake over Wind)
    "SSBBBS",  // 14 Increase                    (Wind over Thunder)
    "BBSSSB",  // 15 Duration                    (Thunder over Wind)
    "BBSBBS",  // 16 Shock                       (Thunder over Thunder)
    "BSSBBS",  // 17 Following                   (Lake over Thunder)
    "BSSBSS",  // 18 The Joyous                  (Lake over Lake)
    "SBSBSB",  // 19 Before Completion           (Fire over Water)
    "BSBSBS",  // 20 After Completion            (Water over Fire)
    "SBSBSS",  // 21 Opposition                  (Fire over Lake)
    "BSBSSB",  // 22 The Well                    (Water over Wind)
    "BSBBBS",  // 23 Difficulty at the Beginning (Water over Thunder)
    "BSBSBB",  // 24 Obstruction                 (Water over Mountain)
    "SSBBSB",  // 25 Dispersion                  (Wind over Water)
    "SSSBSB",  // 26 Conflict                    (Heaven over Water)
    "BSBSSS",  // 27 Waiting                     (Water over Heaven)
    "SSSSBS",  // 28 Fellowship with Men         (Heaven over Fire)
    "SBSSSS",  // 29 Possession in Great Measure (Fire over Heaven)
    "SBSSSB",  // 30 The Caldron                 (Fire over Wind)
    "SBBBBB",  // 31 Splitting Apart             (Mountain over Earth)
    "SSSSSB",  // 32 Coming to Meet              (Heaven over Wind)
    "SSBSSS",  // 33 The Taming Power of the Small (Wind over Heaven)
};

}  // namespace engine
