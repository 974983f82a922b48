#include <gtest/gtest.h>

#include <QImage>

#include <cstdlib>
#include <utility>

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

// The program's icon at every size the package installs; those compiled into the program are
// among them.
const int kIconSizes[] = {16, 22, 24, 32, 48, 64, 96, 128, 256, 512};

QImage iconAt(int size) {
    return QImage(QStringLiteral(KV_ICON_DIR "/kelvaro-velmora-%1.png").arg(size))
        .convertToFormat(QImage::Format_ARGB32);
}

// Share of the rows and columns that, looked along from either end, meet the stone at an opaque
// dark rim pixel: the first pixel at least half covered or the one behind it.
double rimShare(const QImage& icon) {
    const int n = icon.width();
    auto inside = [n](QPoint p) { return p.x() >= 0 && p.y() >= 0 && p.x() < n && p.y() < n; };
    auto dark = [&](QPoint p) {
        return inside(p) && qAlpha(icon.pixel(p)) == 255 && qGray(icon.pixel(p)) < 80;
    };
    int lines = 0, rimmed = 0;
    for (int i = 0; i < n; ++i) {
        const std::pair<QPoint, QPoint> ends[] = {
            {{0, i}, {1, 0}}, {{n - 1, i}, {-1, 0}}, {{i, 0}, {0, 1}}, {{i, n - 1}, {0, -1}}};
        for (auto [p, step] : ends) {
            while (inside(p) && qAlpha(icon.pixel(p)) < 128) p += step;
            if (!inside(p)) continue;
            ++lines;
            rimmed += dark(p) || dark(p + step);
        }
    }
    return double(rimmed) / lines;
}

// Share of the drawn pixels that are only half covered: partly transparent along the outline,
// or, beside the rune, a mix of its red and the colour across from it. Half is a quarter to
// three quarters of the way from one to the other.
double halfCoveredShare(const QImage& icon) {
    auto rune = [](QRgb c) {  // the rune's flat red, 190, 36, 24
        return qAlpha(c) == 255 &&
               std::abs(qRed(c) - 190) + std::abs(qGreen(c) - 36) + std::abs(qBlue(c) - 24) < 24;
    };
    // How far c lies from a towards b, or -1 when c is no mix of the two.
    auto mix = [](QRgb a, QRgb c, QRgb b) {
        const double d[] = {double(qRed(b) - qRed(a)), double(qGreen(b) - qGreen(a)),
                            double(qBlue(b) - qBlue(a))};
        const double e[] = {double(qRed(c) - qRed(a)), double(qGreen(c) - qGreen(a)),
                            double(qBlue(c) - qBlue(a))};
        double dd = 0, de = 0;
        for (int i = 0; i < 3; ++i) dd += d[i] * d[i], de += d[i] * e[i];
        const double t = de / dd;
        double off = 0;
        for (int i = 0; i < 3; ++i) off += (e[i] - t * d[i]) * (e[i] - t * d[i]);
        return off <= 0.01 * dd ? t : -1.0;
    };
    const int n = icon.width();
    int drawn = 0, half = 0;
    for (int y = 1; y + 1 < n; ++y) {
        for (int x = 1; x + 1 < n; ++x) {
            const QRgb c = icon.pixel(x, y);
            if (qAlpha(c) == 0) continue;
            ++drawn;
            bool isHalf = qAlpha(c) >= 64 && qAlpha(c) <= 191;
            for (QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                const QRgb a = icon.pixel(QPoint(x, y) - d);
                const QRgb b = icon.pixel(QPoint(x, y) + d);
                if (!rune(a) || rune(c) || rune(b) || qAlpha(b) < 255) continue;
                const double t = mix(a, c, b);
                isHalf = isHalf || (t >= 0.25 && t <= 0.75);
            }
            half += isHalf;
        }
    }
    return double(half) / drawn;
}

TEST(Pictures, IconAtEverySizeKeepsClearOfItsEdgeShowsItsRimAndIsCrisp) {
    for (int size : kIconSizes) {
        SCOPED_TRACE(size);
        const QImage icon = iconAt(size);
        ASSERT_EQ(icon.size(), QSize(size, size));
        int onEdge = 0;
        for (int i = 0; i < size; ++i) {
            for (QPoint p : {QPoint(i, 0), QPoint(i, size - 1), QPoint(0, i), QPoint(size - 1, i)})
                onEdge += qAlpha(icon.pixel(p)) != 0;
        }
        EXPECT_EQ(onEdge, 0);
        // Only the rows and columns that meet the star or graze the stone miss the rim; a rim
        // smoothed into the stone and the clear around it misses nearly everywhere.
        EXPECT_GE(rimShare(icon), 0.6);
        // A smoothed outline alone stays well below; a small icon whose rune or star is drawn
        // smoothed as well goes past.
        EXPECT_LE(halfCoveredShare(icon), 0.075);
    }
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
