#pragma once

// Shared declarations of the picture generator.

#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QPointF>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

namespace picgen {

struct RuneShape;

// Collects what was written and what went wrong, for the final summary.
struct Report {
    QStringList written;
    QStringList errors;
};

// Writes img to path (creating the folder), format taken from the suffix.
// quality is used for JPEG; pass -1 for the format's default.
bool saveImage(const QImage& img, const QString& path, int quality, Report& report);

// ---- river stones -------------------------------------------------------

// Outline of a pebble: an ellipse whose radius is bent by a few low harmonics.
struct StoneShape {
    QPointF centre;
    double rx = 40;
    double ry = 60;
    double angle = 0;             // radians, turns the whole outline
    std::array<double, 6> amp{};  // harmonic k = 2..7 stored at k - 2
    std::array<double, 6> phase{};

    double radiusFactor(double theta) const;
    QPainterPath path(int segments = 360) const;
    // Normalised distance of (x, y) from the centre: 0 at the centre,
    // 1 on the outline.
    double rho(double x, double y) const;
};

// Colour and surface of a pebble.
struct StoneLook {
    QColor base;         // main tone
    QColor tint;         // second tone blended in by slow mottling
    double bump = 1.0;   // strength of the surface unevenness
    double grain = 1.0;  // strength of fine speckle
    bool vein = false;   // a pale quartz vein across the stone
    std::uint64_t seed = 1;
};

// Renders a lit pebble with its cast shadow. unit is the size of one "picture
// pixel" in real pixels, so a stone rendered at 4x for later downscaling keeps
// the same surface detail. With transparent set the background stays clear,
// otherwise it is white. Returns a premultiplied ARGB image.
QImage renderStone(const QSize& size, const StoneShape& shape, const StoneLook& look, double unit,
                   bool transparent);

// Draws a rune as a groove filled with red pigment. centre is the middle of
// the rune's box, height its height in pixels, stroke the groove's width.
void carveRune(QPainter& p, const RuneShape& rune, QPointF centre, double height, double stroke,
               double angleDegrees);

// ---- the picture sets ---------------------------------------------------

void makeSunSigns(const QString& outDir, Report& report);
void makeStones(const QString& outDir, Report& report);
void makeHexagrams(const QString& outDir, Report& report);
void makeIcons(const QString& outDir, Report& report);

}  // namespace picgen
