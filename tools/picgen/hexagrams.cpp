// The hexagram figures: six black bars on white, pixel-aligned, so the
// pictures stay exact after JPEG compression.

#include "picgen.h"

#include "engine/hexagramlines.h"

#include <QPainter>

namespace picgen {

namespace {

constexpr int kWidth = 81;
constexpr int kHeight = 77;
constexpr int kBarHeight = 7;
constexpr int kBarGap = 4;      // white space between two bars
constexpr int kSideMargin = 8;  // left and right
constexpr int kBrokenGap = 13;  // opening in the middle of a broken bar

QImage hexagramPicture(std::string_view lines) {
    QImage img(kWidth, kHeight, QImage::Format_RGB32);
    img.fill(Qt::white);

    const int barWidth = kWidth - 2 * kSideMargin;   // 65
    const int stack = 6 * kBarHeight + 5 * kBarGap;  // 62
    const int top = (kHeight - stack) / 2;           // 7 above, 8 below
    const int half = (barWidth - kBrokenGap) / 2;    // 26

    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, false);
    for (int i = 0; i < 6; ++i) {
        const int y = top + i * (kBarHeight + kBarGap);
        if (lines[std::size_t(i)] == 'S') {
            p.fillRect(QRect(kSideMargin, y, barWidth, kBarHeight), Qt::black);
        } else {
            p.fillRect(QRect(kSideMargin, y, half, kBarHeight), Qt::black);
            p.fillRect(QRect(kWidth - kSideMargin - half, y, half, kBarHeight), Qt::black);
        }
    }
    return img;
}

}  // namespace

void makeHexagrams(const QString& outDir, Report& report) {
    static_assert(6 * kBarHeight + 5 * kBarGap + 10 <= kHeight, "hexagram needs a 5 px margin");
    for (int i = 0; i < engine::kHexagramFigureCount; ++i) {
        const auto lines = engine::kHexagramLines[std::size_t(i)];
        if (lines.size() != 6) {
            report.errors << QStringLiteral("hexagram %1 does not have six lines").arg(i + 1);
            continue;
        }
        const QString file = QStringLiteral("%1/hexagrams/hex%2.jpg")
                                 .arg(outDir)
                                 .arg(i + 1, 2, 10, QLatin1Char('0'));
        saveImage(hexagramPicture(lines), file, 100, report);
    }
}

}  // namespace picgen
