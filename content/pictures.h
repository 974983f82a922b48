#pragma once

#include <QIcon>
#include <QString>
#include <QStringList>

// The program's pictures, compiled in as a resource: their paths, in the order the readings
// address them.
namespace pictures {

QStringList sunSigns();         // 12 pictures, 200 x 200, Aries first
QStringList signStones();       // 12 rune stones, 113 x 151, Fehu first
QStringList planetStones();     // 7 rune stones: Ansuz, Isa, Jera, Mannaz, Perthro, Thurisaz, blank
QStringList hexagramFigures();  // 33 six-line figures
QString icon(int size);         // 16, 32, 48, 64, 128 or 256
QIcon appIcon();                // the program's icon in all its sizes

}  // namespace pictures
