/*
 * Keeps a list of image paths and decodes each picture on first request, caching it by position.
 */
#include "widgets/imagelist.h"

ImageList::ImageList(QStringList paths)
    : paths_(std::move(paths)),
      pictures_(static_cast<std::size_t>(paths_.size())),
      decoded_(static_cast<std::size_t>(paths_.size()), false) {}

QPixmap ImageList::picture(int position) const {
    if (position < 1 || position > count()) return {};
    const auto i = static_cast<std::size_t>(position - 1);
    // decoded_ records that a load was tried, not that it worked, so a failed file is never
    // retried and keeps returning a null pixmap.
    if (!decoded_[i]) {
        pictures_[i].load(paths_[position - 1]);
        decoded_[i] = true;
    }
    return pictures_[i];
}
