#pragma once

#include <QString>

class WindowOwner;

namespace modRunicAstrology {

// Fills the display window's four hexagram panes and their figures for a reading's two runes:
// panes 0 and 1 for the sign's rune, 2 and 3 for the planet's rune. A name the I Ching table
// does not know (exact, case-sensitive) leaves its panes empty, with figure 1 beside them.
void FindCorrespondingIching(WindowOwner& owner, const QString& SignRune,
                             const QString& PlanetRune);

}  // namespace modRunicAstrology
