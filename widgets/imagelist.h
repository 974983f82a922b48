#pragma once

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
