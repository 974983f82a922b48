#include <gtest/gtest.h>

#include <QImage>

#include "content/pictures.h"
#include "engine/hexagramlines.h"
#include "widgets/imagelist.h"

namespace {

TEST(Pictures, EveryListHoldsItsPicturesAtTheirSizes) {
    struct Case {
        QStringList paths;
        QSize size;
    } cases[] = {{pictures::sunSigns(), {200, 200}},
                 {pictures::signStones(), {113, 151}},
                 {pictures::planetStones(), {113, 151}}};
    EXPECT_EQ(cases[0].paths.size(), 12);
    EXPECT_EQ(cases[1].paths.size(), 12);
    EXPECT_EQ(cases[2].paths.size(), 7);
    for (const Case& c : cases) {
        for (const QString& path : c.paths) {
            const QImage image(path);
            EXPECT_FALSE(image.isNull()) << path.toStdString();
            EXPECT_EQ(image.size(), c.size) << path.toStdString();
        }
    }
    for (int size : {16, 32, 48, 64, 128, 256}) {
        EXPECT_EQ(QImage(pictures::icon(size)).size(), QSize(size, size)) << size;
    }
    const ImageList list(pictures::signStones());
    EXPECT_TRUE(list.picture(0).isNull());
    EXPECT_TRUE(list.picture(13).isNull());
    EXPECT_EQ(list.picture(12).size(), QSize(113, 151));
}

// Reads a figure back: the rows that are mostly dark form bars; along the middle of a bar, one
// dark run is a solid line and two runs are a broken one.
std::string readFigure(const QImage& image) {
    auto dark = [&](int x, int y) { return qGray(image.pixel(x, y)) < 128; };
    std::vector<std::pair<int, int>> bars;  // first and last row of each bar
    for (int y = 0; y < image.height(); ++y) {
        int count = 0;
        for (int x = 0; x < image.width(); ++x) count += dark(x, y);
        const bool barRow = count > image.width() / 3;
        if (barRow && (bars.empty() || bars.back().second != y - 1)) bars.push_back({y, y});
        if (barRow) bars.back().second = y;
    }
    std::string lines;
    for (auto [top, bottom] : bars) {
        const int y = (top + bottom) / 2;
        int runs = 0;
        for (int x = 0; x < image.width(); ++x) {
            if (dark(x, y) && (x == 0 || !dark(x - 1, y))) ++runs;
        }
        lines += runs == 1 ? 'S' : runs == 2 ? 'B' : '?';
    }
    return lines;
}

TEST(Pictures, EveryHexagramFigureShowsItsSixLinesTopFirst) {
    const QStringList paths = pictures::hexagramFigures();
    ASSERT_EQ(paths.size(), engine::kHexagramFigureCount);
    for (int i = 0; i < paths.size(); ++i) {
        const QImage image(paths[i]);
        ASSERT_FALSE(image.isNull()) << paths[i].toStdString();
        EXPECT_GE(image.width(), 79);
        EXPECT_LE(image.width(), 85);
        EXPECT_GE(image.height(), 75);
        EXPECT_LE(image.height(), 80);
        EXPECT_EQ(readFigure(image), engine::kHexagramLines[static_cast<std::size_t>(i)])
            << paths[i].toStdString();
    }
}

}  // namespace
