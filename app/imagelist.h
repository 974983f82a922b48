#pragma once

#include <QIcon>
#include <QPixmap>
#include <QStringList>
#include <vector>

// An image list: pictures addressed by 1-based position. Each picture is decoded the first time
// it is asked for and kept for the rest of the run, so start-up decodes nothing.
class ImageList {
public:
    explicit ImageList(QStringList paths);

    int count() const { return static_cast<int>(paths_.size()); }
    // The picture at `position` (1-based); a null pixmap outside 1..count().
    QPixmap picture(int position) const;

private:
    QStringList paths_;
    mutable std::vector<QPixmap> pictures_;
    mutable std::vector<bool> decoded_;
};

// The program's picture lists, in the order the readings address them.
namespace pictures {
QStringList sunSigns();         // 12 pictures, 200 x 200, Aries first
QStringList signStones();       // 12 rune stones, 113 x 151, Fehu first
QStringList planetStones();     // 7 rune stones: Ansuz, Isa, Jera, Mannaz, Perthro, Thurisaz, blank
QStringList hexagramFigures();  // 33 six-line figures
QString icon(int size);         // 16, 32, 48, 64, 128 or 256
QIcon appIcon();                // the program's icon in all its sizes
}  // namespace pictures
