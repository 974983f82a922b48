// The program icon: a blue-grey river stone carrying the Fehu rune in red,
// with a small golden star at its shoulder.
//
// Every size is drawn natively on its own pixel grid, in one style: the same
// pebble outline with a dark rim, the same light-from-the-upper-left shading,
// the rune as a flat red inlay cut with straight edges, and the same four-point
// star. Nothing is rendered large and scaled down. Each size has its own
// layout in whole pixels, so the rune's stave and the branch ends sit exactly
// on pixel edges and stay sharp; the branches climb one pixel for every two
// across, which gives clean steps at the small sizes. Up to 48 pixels the
// rune, its groove wall and the star are set pixel by pixel, and at 16 the
// rim as well; only the stone's outline is smoothed there. The largest sizes
// add a faint grain to the stone.
//
// Nothing reaches the outermost row or column of pixels: desktops draw icons
// edge to edge, and a star tip on the edge looks cut off.

#include "noise.h"
#include "picgen.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace picgen {

namespace {

const double kPi = 3.14159265358979323846;

// Where everything goes at one size, in whole pixels unless noted.
struct IconLayout {
    int size;
    QRect stone;      // the pebble's box, rim included (right and bottom exclusive)
    int rim;          // width of the dark rim
    int staveLeft;    // the rune's stave: x of its left edge ...
    int stroke;       // ... its width ...
    int runeTop;      // ... and its top and bottom edges
    int runeBottom;
    int branchEnd;    // x where both branches are cut off
    int upperJoin;    // y of the lower edge of each branch where it leaves the stave
    int lowerJoin;
    int branchDepth;  // vertical thickness of a branch
    int wall;         // width of the lit groove wall below and right of the rune
    QPointF star;     // centre of the star (may sit on a pixel centre)
    double starRadius;
    bool grain;       // faint speckle on the stone
};

// clang-format off
const IconLayout kLayouts[] = {
    // size  stone box                 rim  stave  w  top bottom end  up  low  dep wall  star                     r     grain
    {  16, QRect(1, 1, 13, 14),           1,   4,   2,   4,  13,  10,   8,  11,   2,  0, QPointF(12.5, 3.5),    2.5,  false},
    {  22, QRect(1, 1, 19, 20),           2,   6,   3,   5,  17,  14,  11,  15,   3,  1, QPointF(17.5, 4.5),    3.5,  false},
    {  24, QRect(1, 1, 20, 22),           2,   7,   3,   5,  20,  15,  11,  16,   3,  1, QPointF(19.5, 4.5),    3.5,  false},
    {  32, QRect(1, 2, 27, 29),           2,   8,   4,   7,  26,  21,  15,  21,   4,  1, QPointF(26.5, 5.5),    4.5,  false},
    {  48, QRect(1, 4, 40, 43),           2,  12,   5,   9,  42,  31,  22,  31,   6,  1, QPointF(39.5, 9.5),    7.5,  false},
    {  64, QRect(2, 5, 52, 58),           2,  16,   6,  12,  56,  42,  29,  41,   7,  1, QPointF(51.5, 12.5),  10.5,  false},
    {  96, QRect(2, 8, 79, 87),           3,  25,   8,  18,  84,  63,  42,  60,   9,  2, QPointF(79.5, 17.5),  15.0,  true},
    { 128, QRect(3, 10, 105, 116),        3,  33,  11,  24, 112,  84,  56,  80,  12,  2, QPointF(102.5, 25.5), 19.0,  true},
    { 256, QRect(6, 20, 210, 232),        5,  66,  21,  48, 224, 167, 111, 160,  23,  3, QPointF(208, 48),     37.0,  true},
    { 512, QRect(12, 40, 420, 464),      10, 132,  42,  96, 448, 334, 222, 320,  46,  6, QPointF(416, 96),     74.0,  true},
};
// clang-format on

// The pebble's outline: an ellipse bent by a few low harmonics and tilted a
// little, stretched to fill box exactly.
QPainterPath pebblePath(const QRectF& box) {
    const double amp[] = {0.035, 0.022, 0.012, 0.005, 0.003, 0.002};
    const double phase[] = {0.6, 2.1, 4.0, 1.2, 5.1, 3.3};
    const double tilt = -0.10;
    const double c = std::cos(tilt);
    const double s = std::sin(tilt);
    QPolygonF outline;
    const int segments = 720;
    for (int i = 0; i < segments; ++i) {
        const double t = 2.0 * kPi * double(i) / double(segments);
        double f = 1.0;
        for (int k = 0; k < 6; ++k) f += amp[k] * std::cos(double(k + 2) * t + phase[k]);
        const double lx = 0.82 * f * std::cos(t);
        const double ly = 1.0 * f * std::sin(t);
        outline << QPointF(lx * c - ly * s, lx * s + ly * c);
    }
    const QRectF b = outline.boundingRect();
    for (QPointF& pt : outline) {
        pt.setX(box.left() + (pt.x() - b.left()) / b.width() * box.width());
        pt.setY(box.top() + (pt.y() - b.top()) / b.height() * box.height());
    }
    QPainterPath path;
    path.addPolygon(outline);
    path.closeSubpath();
    return path;
}

// Fehu as one filled shape: the stave and two branches rising one pixel for
// every two across, all corners on whole pixels.
QPainterPath fehuPath(const IconLayout& l) {
    const int x0 = l.staveLeft;
    const int x1 = l.staveLeft + l.stroke;
    QPainterPath path;
    path.addRect(QRectF(x0, l.runeTop, l.stroke, l.runeBottom - l.runeTop));
    const double rise = (l.branchEnd - x1) / 2.0;
    for (int join : {l.upperJoin, l.lowerJoin}) {
        // Each branch starts at the stave's left edge so that it meets the
        // stave without a seam; its lower edge leaves the stave at join.
        const double startY = join + (x1 - x0) / 2.0;
        QPainterPath branch;
        branch.moveTo(x0, startY);
        branch.lineTo(l.branchEnd, join - rise);
        branch.lineTo(l.branchEnd, join - rise - l.branchDepth);
        branch.lineTo(x0, startY - l.branchDepth);
        branch.closeSubpath();
        path = path.united(branch);
    }
    return path;
}

QPainterPath starPath(QPointF c, double r) {
    // Four long points and four short ones.
    QPolygonF outline;
    for (int i = 0; i < 16; ++i) {
        const double a = -kPi / 2.0 + kPi * i / 8.0;
        double len;
        if (i % 4 == 0)
            len = r;
        else if (i % 2 == 0)
            len = r * 0.42;
        else
            len = r * 0.30;
        outline << c + QPointF(std::cos(a), std::sin(a)) * len;
    }
    QPainterPath path;
    path.addPolygon(outline);
    path.closeSubpath();
    return path;
}

const QColor kRim(36, 42, 54);
const QColor kStoneLight(190, 202, 216);
const QColor kStoneMid(124, 139, 158);
const QColor kStoneDark(74, 85, 104);
const QColor kRed(190, 36, 24);
const QColor kGold(250, 202, 72);
const QColor kGoldPale(255, 248, 214);
const QColor kGoldEdge(122, 72, 10);
const QColor kGoldDeep(214, 142, 26);

// Up to 48 pixels the rune, its groove wall and the star are set pixel by
// pixel, without smoothing: a stroke there is at most five pixels wide, and a
// half-covered pixel along each of its edges reads as blur.
bool pixelSet(const IconLayout& l) { return l.size <= 48; }

// A one-pixel rim is set pixel by pixel too: stroked with smoothing along a
// curve it spreads over two pixels at half strength each and no longer reads
// as a dark edge.
bool pixelRim(const IconLayout& l) { return l.rim == 1; }

void drawStar(QPainter& p, const IconLayout& l) {
    if (pixelSet(l)) {
        // A gold cross one pixel wide with a pale heart and dark tips, its
        // arms as long as the radius allows (five pixels across at 16). From
        // 22 pixels on, the arms are flanked in deeper gold near the heart,
        // for a third of their length, so that they taper.
        p.setRenderHint(QPainter::Antialiasing, false);
        const int cx = int(l.star.x());
        const int cy = int(l.star.y());
        const int arm = int(l.starRadius);
        for (int side : {-1, 1}) {
            const int flank = arm / 3;
            p.fillRect(QRect(cx + side, cy - flank, 1, 2 * flank + 1), kGoldDeep);
            p.fillRect(QRect(cx - flank, cy + side, 2 * flank + 1, 1), kGoldDeep);
        }
        p.fillRect(QRect(cx, cy - arm, 1, 2 * arm + 1), kGoldEdge);
        p.fillRect(QRect(cx - arm, cy, 2 * arm + 1, 1), kGoldEdge);
        p.fillRect(QRect(cx, cy - arm + 1, 1, 2 * arm - 1), kGold);
        p.fillRect(QRect(cx - arm + 1, cy, 2 * arm - 1, 1), kGold);
        if (arm >= 6) {
            // Room for a brighter heart and the short points between the arms.
            for (int dx : {-1, 1}) {
                for (int dy : {-1, 1}) {
                    p.fillRect(QRect(cx + dx, cy + dy, 1, 1), kGold);
                    p.fillRect(QRect(cx + 2 * dx, cy + 2 * dy, 1, 1), kGoldDeep);
                }
            }
        }
        p.fillRect(QRect(cx, cy, 1, 1), kGoldPale);
        return;
    }
    p.setRenderHint(QPainter::Antialiasing, true);
    QRadialGradient g(l.star, l.starRadius * 0.6);
    g.setColorAt(0.0, kGoldPale);
    g.setColorAt(0.35, kGold);
    g.setColorAt(1.0, kGoldDeep);
    const double edge = std::max(1.0, std::round(l.size / 80.0));
    p.setPen(QPen(kGoldEdge, edge, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(g);
    p.drawPath(starPath(l.star, l.starRadius - edge / 2.0));
}

// A faint speckle over the stone, only where there are pixels enough for it
// to read as surface rather than noise.
void addGrain(QImage& img, const QPainterPath& stone) {
    const std::uint64_t seed = 4242;
    const double cell = img.width() / 64.0;
    for (int y = 0; y < img.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            if (qAlpha(line[x]) < 255) continue;
            if (!stone.contains(QPointF(x + 0.5, y + 0.5))) continue;
            const double mottle = fbm(seed, x / (cell * 6.0), y / (cell * 6.0), 3);
            const double speck = latticeValue(seed + 17, x, y);
            const double k = 1.0 + 0.05 * mottle + 0.03 * speck;
            auto ch = [k](int v) { return std::clamp(int(std::lround(v * k)), 0, 255); };
            line[x] = qRgba(ch(qRed(line[x])), ch(qGreen(line[x])), ch(qBlue(line[x])), 255);
        }
    }
}

// Darkens the outermost pixels of the stone, those with a clear pixel beside
// them, into a rim one pixel wide.
void setRim(QImage& img) {
    const QImage before = img.copy();
    auto clear = [&](int x, int y) {
        return x < 0 || y < 0 || x >= before.width() || y >= before.height() ||
               qAlpha(before.pixel(x, y)) == 0;
    };
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            if (clear(x, y)) continue;
            if (clear(x - 1, y) || clear(x + 1, y) || clear(x, y - 1) || clear(x, y + 1))
                img.setPixel(x, y, kRim.rgba());
        }
    }
}

QImage drawIcon(const IconLayout& l) {
    QImage img(l.size, l.size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);

    // A stroked rim runs along the outline, so the outline runs half a rim
    // inside the box; with an odd rim that puts it on pixel centres. A rim set
    // pixel by pixel is cut from the stone itself, which fills the whole box.
    const double half = pixelRim(l) ? 0.0 : l.rim / 2.0;
    const QRectF inner = QRectF(l.stone).adjusted(half, half, -half, -half);
    const QPainterPath stone = pebblePath(inner);

    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, !pixelRim(l));

    // Stone body, lit from the upper left.
    QRadialGradient body(QPointF(l.stone.left() + l.stone.width() * 0.36,
                                 l.stone.top() + l.stone.height() * 0.28),
                         std::max(l.stone.width(), l.stone.height()) * 0.80);
    body.setColorAt(0.0, kStoneLight);
    body.setColorAt(0.50, kStoneMid);
    body.setColorAt(1.0, kStoneDark);
    p.setPen(Qt::NoPen);
    p.setBrush(body);
    p.drawPath(stone);

    if (l.grain || pixelRim(l)) {
        p.end();
        if (l.grain) addGrain(img, stone);
        if (pixelRim(l)) setRim(img);
        p.begin(&img);
    }

    // The rune and the lit wall of its groove. At the small sizes they are set
    // without smoothing so that every pixel is either rune, wall or stone.
    const QPainterPath rune = fehuPath(l);
    p.setRenderHint(QPainter::Antialiasing, !pixelSet(l));
    p.setPen(Qt::NoPen);
    if (l.wall > 0) {
        p.setBrush(QColor(232, 238, 246, 170));
        p.drawPath(rune.translated(l.wall, l.wall));
    }
    p.setBrush(kRed);
    p.drawPath(rune);

    if (!pixelRim(l)) {
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(kRim, l.rim, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(stone);
    }

    drawStar(p, l);
    p.end();
    return img.convertToFormat(QImage::Format_ARGB32);
}

// Whether anything was drawn on the outermost row or column of pixels.
bool touchesEdge(const QImage& img) {
    const int last = img.width() - 1;
    for (int i = 0; i <= last; ++i) {
        for (const QPoint pt : {QPoint(i, 0), QPoint(i, last), QPoint(0, i), QPoint(last, i)})
            if (qAlpha(img.pixel(pt)) != 0) return true;
    }
    return false;
}

}  // namespace

void makeIcons(const QString& outDir, Report& report) {
    for (const IconLayout& layout : kLayouts) {
        const QImage img = drawIcon(layout);
        if (touchesEdge(img))
            report.errors << QStringLiteral("the %1 pixel icon reaches its edge").arg(layout.size);
        saveImage(img,
                  QStringLiteral("%1/icon/kelvaro-velmora-%2.png").arg(outDir).arg(layout.size), -1,
                  report);
    }
}

}  // namespace picgen
