// River stones with carved runes: the sign stones, the planet stones and the
// uncarved spare stone.

#include "noise.h"
#include "picgen.h"
#include "runes.h"

#include <QPainter>
#include <QPen>
#include <QTransform>

#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <vector>

namespace picgen {

namespace {

constexpr double kPi = 3.14159265358979323846;

// Plain 3-vector used only for surface normals and light directions in the shading of renderStone.
struct Vec3 {
    double x, y, z;
};

// Scales to unit length. Every caller passes a vector with a positive z part (the light, the
// halfway vector, a normal with z = 1), so the length is never zero here.
Vec3 normalised(Vec3 v) {
    const double len = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    return {v.x / len, v.y / len, v.z / len};
}

double dot(const Vec3& a, const Vec3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// Separable box blur, run a few times to approximate a gaussian.
void blur(std::vector<float>& buf, int w, int h, int radius, int passes) {
    // Each pass averages 2*radius+1 samples along rows into tmp, then along columns back into buf.
    // With radius 3, every sample is the mean of 7 neighbours, and three passes give a bell-like
    // falloff. A radius of zero or less returns at once and leaves buf unchanged.
    if (radius <= 0) return;
    // tmp holds the row-blurred values, so the column pass reads them unmixed. It is reused across
    // passes.
    std::vector<float> tmp(buf.size());
    for (int pass = 0; pass < passes; ++pass) {
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                float sum = 0;
                for (int k = -radius; k <= radius; ++k) {
                    // Indices are clamped to the border, so pixels near an edge repeat the edge
                    // value instead of averaging in zeros.
                    const int xx = std::clamp(x + k, 0, w - 1);
                    sum += buf[std::size_t(y) * w + xx];
                }
                tmp[std::size_t(y) * w + x] = sum / float(2 * radius + 1);
            }
        }
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                float sum = 0;
                for (int k = -radius; k <= radius; ++k) {
                    const int yy = std::clamp(y + k, 0, h - 1);
                    sum += tmp[std::size_t(yy) * w + x];
                }
                buf[std::size_t(y) * w + x] = sum / float(2 * radius + 1);
            }
        }
    }
}

// Coverage of the outline, 0..1 per pixel, drawn with anti-aliasing.
std::vector<float> coverage(const QSize& size, const QPainterPath& path, QPointF offset) {
    // The path is filled white into a transparent image and only alpha is read back. Each value is
    // therefore the anti-aliased fraction of that pixel covered by the path moved by offset.
    QImage mask(size, QImage::Format_ARGB32_Premultiplied);
    mask.fill(Qt::transparent);
    {
        // The painter is scoped so it ends before the scanlines are read.
        QPainter p(&mask);
        p.setRenderHint(QPainter::Antialiasing, true);
        p.translate(offset);
        p.fillPath(path, Qt::white);
    }
    // Row-major width*height buffer, the same layout blur expects.
    std::vector<float> out(std::size_t(size.width()) * size.height());
    for (int y = 0; y < size.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(mask.constScanLine(y));
        for (int x = 0; x < size.width(); ++x)
            out[std::size_t(y) * size.width() + x] = float(qAlpha(line[x])) / 255.0f;
    }
    return out;
}

}  // namespace

// Starts from 1 and adds amp[i]*cos((i+2)*theta+phase[i]) for harmonics 2..7. With all amplitudes
// zero the outline is the plain ellipse. In stonePicture the amplitudes add up to at most 0.102,
// so the factor stays between about 0.9 and 1.1.
double StoneShape::radiusFactor(double theta) const {
    double f = 1.0;
    for (std::size_t i = 0; i < amp.size(); ++i)
        f += amp[i] * std::cos(double(i + 2) * theta + phase[i]);
    return f;
}

// Samples segments evenly spaced angles, scales the ellipse radii by radiusFactor at each, rotates
// by angle about centre and joins the points as a closed polygon. The default of 360 gives one
// vertex per degree.
QPainterPath StoneShape::path(int segments) const {
    QPolygonF outline;
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    for (int i = 0; i < segments; ++i) {
        const double t = 2.0 * kPi * double(i) / double(segments);
        const double f = radiusFactor(t);
        const double lx = rx * f * std::cos(t);
        const double ly = ry * f * std::sin(t);
        const QPointF pt(centre.x() + lx * c - ly * s, centre.y() + lx * s + ly * c);
        outline << pt;
    }
    QPainterPath path;
    path.addPolygon(outline);
    path.closeSubpath();
    return path;
}

// Undoes the rotation used by path, divides by the ellipse radii, then divides by radiusFactor in
// that direction. The result is exactly 1 where path put its outline point. Example: angle 0, rx
// 40, no harmonics, a point 20 px right of centre gives lx 0.5, ly 0, rho 0.5.
double StoneShape::rho(double x, double y) const {
    const double dx = x - centre.x();
    const double dy = y - centre.y();
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    const double lx = (dx * c + dy * s) / rx;
    const double ly = (-dx * s + dy * c) / ry;
    const double theta = std::atan2(ly, lx);
    return std::sqrt(lx * lx + ly * ly) / radiusFactor(theta);
}

QImage renderStone(const QSize& size, const StoneShape& shape, const StoneLook& look, double unit,
                   bool transparent) {
    const int w = size.width();
    const int h = size.height();
    // One outline serves the shadow mask, the contact bounds and the stone's own coverage.
    const QPainterPath outline = shape.path();

    // Cast shadow: the silhouette moved down and to the right and softened,
    // plus a darker contact patch where the stone rests.
    std::vector<float> shadow = coverage(size, outline, QPointF(1.6 * unit, 3.2 * unit));
    // The blur radius grows with unit and is at least 1. At unit 1 it is lround(2.5) = 3; at unit
    // 4 it is 10.
    blur(shadow, w, h, std::max(1, int(std::lround(2.5 * unit))), 3);
    const QRectF bounds = outline.boundingRect();
    // Contact patch: an ellipse centred 3*unit above the outline's bottom, with an x radius of 36%
    // of the stone's width and a y radius of 6*unit.
    const double contactX = shape.centre.x() + 2.0 * unit;
    const double contactY = bounds.bottom() - 3.0 * unit;
    const double contactRx = bounds.width() * 0.36;
    const double contactRy = 6.0 * unit;

    const std::vector<float> cover = coverage(size, outline, QPointF(0, 0));

    // Peak height of the dome is 0.55 of the smaller radius, e.g. 24.2 for rx 44.
    const double dome = 0.55 * std::min(shape.rx, shape.ry);
    const std::uint64_t seed = look.seed;
    // Height field used only for its slope. rho is clamped to 1 so points outside the outline stay
    // finite. The profile (1 - r^2.4)^0.55 falls from dome at the centre to 0 on the outline and
    // steepens near the edge. Two noise layers scaled by unit add bumps and fine ripple. Noise
    // coordinates are divided by unit, so a 4x render samples the same pattern per picture pixel.
    auto height = [&](double x, double y) {
        const double r = std::min(shape.rho(x, y), 1.0);
        const double base = dome * std::pow(std::max(0.0, 1.0 - std::pow(r, 2.4)), 0.55);
        const double bumps = look.bump * unit *
                             (0.9 * fbm(seed + 11, x / unit / 16.0, y / unit / 16.0, 3) +
                              0.10 * valueNoise(seed + 12, x / unit / 2.5, y / unit / 2.5));
        return base + bumps;
    };

    // The light comes from the upper left (negative x and y, with screen y pointing down) and from
    // above. halfway is the half-vector between this light and a viewer looking straight down z,
    // used for the highlight.
    const Vec3 light = normalised({-0.50, -0.72, 0.78});
    const Vec3 halfway = normalised({light.x, light.y, light.z + 1.0});

    // A pale quartz vein: a wavy band across the stone, in stone coordinates.
    Rng veinRng(seed + 99);
    // Drawn before the pixel loop in a fixed order from seed + 99, so slope, offset, wave and
    // width depend only on look.seed.
    const double veinSlope = veinRng.range(-0.9, 0.9);
    const double veinOffset = veinRng.range(-0.25, 0.25) * shape.ry;
    const double veinWave = veinRng.range(2.0, 4.0) * unit;
    const double veinWidth = veinRng.range(0.7, 1.3) * unit;

    QImage out(size, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < w; ++x) {
            // Samples are taken at pixel centres.
            const double px = x + 0.5;
            const double py = y + 0.5;
            const std::size_t idx = std::size_t(y) * w + x;

            // Background with shadow.
            double shadowAlpha = 0.30 * shadow[idx];
            {
                // d is the squared normalised distance inside the contact ellipse. (1 - d)^2 gives
                // 0.26 at its centre and 0 at its rim. The larger of this and the blurred cast
                // shadow wins, so the two never add.
                const double ex = (px - contactX) / contactRx;
                const double ey = (py - contactY) / contactRy;
                const double d = ex * ex + ey * ey;
                if (d < 1.0) shadowAlpha = std::max(shadowAlpha, 0.26 * (1.0 - d) * (1.0 - d));
            }
            double r, g, b, a;
            // Transparent mode leaves black at shadowAlpha, which in premultiplied form is already
            // a darkening layer. Opaque mode darkens white directly: shadowAlpha 0.2 gives grey
            // 204.
            if (transparent) {
                r = g = b = 0.0;
                a = shadowAlpha;
            } else {
                r = g = b = 255.0 * (1.0 - shadowAlpha);
                a = 1.0;
            }

            // Stone shading and the costly height samples run only where the outline covers the
            // pixel at all.
            const double c = cover[idx];
            if (c > 0.0) {
                // The normal comes from central differences of the height field 0.6 px on either
                // side. A slope rising to the right gives the normal a negative x, tilting it away
                // from the rise.
                const double dh = 0.6;
                const double gx = (height(px + dh, py) - height(px - dh, py)) / (2 * dh);
                const double gy = (height(px, py + dh) - height(px, py - dh)) / (2 * dh);
                const Vec3 n = normalised({-gx, -gy, 1.0});
                const double diffuse = std::max(0.0, dot(n, light));
                const double specular = std::pow(std::max(0.0, dot(n, halfway)), 26.0);

                // Surface colour: mottled between the two tones, fine grain,
                // scattered mineral specks.
                const double mott = std::clamp(
                    0.5 + 0.9 * fbm(seed + 21, px / unit / 24.0, py / unit / 24.0, 3), 0.0, 1.0);
                // mott 0 gives base and 1 gives tint. The fbm is scaled by 0.9 around 0.5 and
                // clamped, so broad patches saturate to one tone.
                double sr = look.base.redF() * (1 - mott) + look.tint.redF() * mott;
                double sg = look.base.greenF() * (1 - mott) + look.tint.greenF() * mott;
                double sb = look.base.blueF() * (1 - mott) + look.tint.blueF() * mott;
                // Brightness starts at 1. It gets a slow variation of up to 6%, then a
                // per-picture-pixel grain of up to 5% times look.grain from the lattice hash at
                // floored coordinates.
                double bright = 1.0 + 0.06 * fbm(seed + 31, px / unit / 5.0, py / unit / 5.0, 2);
                bright += 0.05 * look.grain *
                          latticeValue(seed + 41, std::int64_t(std::floor(px / unit)),
                                       std::int64_t(std::floor(py / unit)));
                // Specks darken or lighten past fixed thresholds. With grain 1, a speck value of
                // 0.80 lowers bright by 0.13, and -0.88 raises it by 0.12.
                const double speck = valueNoise(seed + 51, px / unit / 1.7, py / unit / 1.7);
                if (speck > 0.70)
                    bright -= look.grain * (speck - 0.70) * 1.3;
                else if (speck < -0.78)
                    bright += look.grain * (-0.78 - speck) * 1.2;
                sr *= bright;
                sg *= bright;
                sb *= bright;

                if (look.vein) {
                    const double dx = px - shape.centre.x();
                    const double dy = py - shape.centre.y();
                    // along and across are the offset from centre, rotated by veinSlope taken as
                    // an angle in radians. d measures distance from a band that is shifted by
                    // veinOffset, waved with period 18*pi*unit and roughened by noise.
                    const double along = dx * std::cos(veinSlope) + dy * std::sin(veinSlope);
                    const double across = -dx * std::sin(veinSlope) + dy * std::cos(veinSlope);
                    const double d = across - veinOffset -
                                     veinWave * std::sin(along / (9.0 * unit)) -
                                     0.8 * unit * fbm(seed + 61, along / unit / 6.0, 0.0, 2);
                    // Gaussian falloff: v is 1 on the band and about 0.37 at one veinWidth away.
                    // At most 55% of the pale colour is mixed in.
                    const double v = std::exp(-(d * d) / (veinWidth * veinWidth));
                    const double k = 0.55 * v;
                    sr = sr * (1 - k) + 0.93 * k;
                    sg = sg * (1 - k) + 0.91 * k;
                    sb = sb * (1 - k) + 0.87 * k;
                }

                // shade ranges from 0.30 in full shadow to 1.18 facing the light, and sheen adds
                // up to 0.20 of white. The clamps keep overbright sums within 0..255.
                const double shade = 0.30 + 0.88 * diffuse;
                const double sheen = 0.20 * specular;
                const double cr = std::clamp(255.0 * (sr * shade + sheen), 0.0, 255.0);
                const double cg = std::clamp(255.0 * (sg * shade + sheen), 0.0, 255.0);
                const double cb = std::clamp(255.0 * (sb * shade + sheen), 0.0, 255.0);

                // Stone over background (premultiplied).
                r = cr * c + r * (1 - c);
                g = cg * c + g * (1 - c);
                b = cb * c + b * (1 - c);
                // Alpha is a union of stone and background. Over the opaque ground it stays 1.
                // Over a transparent ground, an edge pixel with c 0.5 and shadow 0.3 gets 0.65.
                a = c + a * (1 - c);
            }
            line[x] = qRgba(int(std::lround(r)), int(std::lround(g)), int(std::lround(b)),
                            int(std::lround(255.0 * a)));
        }
    }
    return out;
}

void carveRune(QPainter& p, const RuneShape& rune, QPointF centre, double height, double stroke,
               double angleDegrees) {
    // The transform maps rune units to pixels. It scales by height so y 0..1 spans the height and
    // x spans width, shifts so the box centre sits at the origin, rotates, then moves to centre.
    // Example: height 60 and width 0.5 give a 30 x 60 box whose top-left starts at centre minus
    // (15, 30) before rotation.
    const double width = rune.width * height;
    QTransform t;
    t.translate(centre.x(), centre.y());
    t.rotate(angleDegrees);
    t.translate(-width / 2.0, -height / 2.0);
    t.scale(height, height);

    // All strokes go into one path. Each stroke begins with moveTo, so separate polylines are not
    // joined.
    QPainterPath path;
    for (const auto& strokeLine : rune.strokes) {
        for (int i = 0; i < strokeLine.size(); ++i) {
            const QPointF pt = t.map(strokeLine[i]);
            if (i == 0)
                path.moveTo(pt);
            else
                path.lineTo(pt);
        }
    }

    // The outer save and restore keep the caller's render hints. Each draw also saves, so its
    // shift does not accumulate.
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    auto draw = [&](const QColor& colour, double penWidth, QPointF shift) {
        QPen pen(colour, penWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        p.save();
        p.translate(shift);
        p.strokePath(path, pen);
        p.restore();
    };
    // off is the wall offset: 13% of stroke, but at least half a pixel. For stroke 6.4 it is about
    // 0.83.
    const double off = std::max(0.5, stroke * 0.13);
    // The groove's walls: the far (lower right) wall catches the light, the
    // near (upper left) one lies in shadow.
    draw(QColor(255, 252, 244, 120), stroke + 2.0 * off, QPointF(off, off));
    // This wider dark stroke, shifted up-left, covers most of the light wall drawn before it. Only
    // a rim of about 1.8*off of the light wall shows on the lower right.
    draw(QColor(20, 14, 12, 170), stroke + 1.6 * off, QPointF(-0.6 * off, -0.6 * off));
    // Red pigment in the groove, darker on the shadowed side.
    draw(QColor(158, 36, 24), stroke, QPointF(0, 0));
    draw(QColor(96, 18, 12, 120), stroke * 0.45, QPointF(-0.22 * stroke, -0.22 * stroke));
    p.restore();
}

namespace {

// One colour pair from kTones, copied into StoneLook.base and tint.
struct Tone {
    QColor base;
    QColor tint;
};

// Stone colours: all greys of river pebbles, some cooler, some warmer.
const Tone kTones[] = {
    {QColor(118, 122, 126), QColor(96, 100, 106)},   // slate grey
    {QColor(104, 116, 130), QColor(128, 136, 144)},  // blue grey
    {QColor(134, 126, 116), QColor(112, 106, 100)},  // warm grey
    {QColor(112, 120, 110), QColor(132, 134, 124)},  // green grey
    {QColor(130, 116, 102), QColor(150, 140, 126)},  // sandy brown
    {QColor(92, 96, 102), QColor(112, 114, 118)},    // charcoal
};

// Folds each UTF-16 unit of name into a running mix64 hash. Each name, including "blank", gets a
// fixed seed that does not depend on call order.
std::uint64_t nameSeed(const QString& name) {
    std::uint64_t h = 0x5eed5eedULL;
    for (QChar ch : name) h = mix64(h ^ ch.unicode());
    return h;
}

// Every random choice comes from rng, seeded by the name, in a fixed order: centre jitter, radii,
// tilt, harmonics, then look. Reordering these draws changes every stone. Only the tone comes from
// the caller.
QImage stonePicture(const QString& runeName, int toneIndex) {
    const QSize size(113, 151);
    Rng rng(nameSeed(runeName));

    StoneShape shape;
    // The centre jitters by at most one pixel around (56.5, 71), slightly above the picture's
    // middle at y 75.5.
    shape.centre = QPointF(56.5 + rng.range(-1.0, 1.0), 71.0 + rng.range(-1.0, 1.0));
    shape.rx = rng.range(44.0, 48.5);
    shape.ry = rng.range(61.0, 64.0);
    shape.angle = rng.range(-0.07, 0.07);
    // Amplitude limits fall with the harmonic number, so low harmonics bend the outline most and
    // high ones add small wobbles.
    const double amps[6] = {0.040, 0.030, 0.016, 0.008, 0.005, 0.003};
    for (std::size_t i = 0; i < shape.amp.size(); ++i) {
        shape.amp[i] = rng.range(-amps[i], amps[i]);
        shape.phase[i] = rng.range(0.0, 2.0 * kPi);
    }

    // toneIndex wraps over the six tones, so the 19 stones made by makeStones cycle through them
    // in order.
    const Tone& tone = kTones[toneIndex % int(std::size(kTones))];
    StoneLook look;
    look.base = tone.base;
    look.tint = tone.tint;
    look.bump = rng.range(0.8, 1.3);
    look.grain = rng.range(0.8, 1.2);
    // About 35% of stones get a vein.
    look.vein = rng.unit() < 0.35;
    look.seed = rng.next();

    QImage img = renderStone(size, shape, look, 1.0, false);

    // A name with no rune, such as "blank", gives an uncarved stone.
    if (const RuneShape* rune = findRune(runeName)) {
        QPainter p(&img);
        // The rune's height equals ry (2*ry*0.5), about 61 to 64 px. It is centred 2 px above the
        // stone centre and turned half as far as the stone, converted to degrees.
        const double runeHeight = 2.0 * shape.ry * 0.50;
        carveRune(p, *rune, QPointF(shape.centre.x(), shape.centre.y() - 2.0), runeHeight, 6.4,
                  shape.angle * 180.0 / kPi * 0.5);
    }
    // The ground is opaque white and JPEG stores no alpha, so RGB32 is enough.
    return img.convertToFormat(QImage::Format_RGB32);
}

}  // namespace

void makeStones(const QString& outDir, Report& report) {
    const char* signRunes[] = {"fehu",  "uruz",   "ehwaz",  "algiz",   "wunjo",   "berkano",
                               "tiwaz", "eihwaz", "raidho", "nauthiz", "hagalaz", "gebo"};
    const char* planetRunes[] = {"ansuz", "isa", "jera", "mannaz", "perthro", "thurisaz"};

    int toneIndex = 0;
    for (const char* name : signRunes) {
        const QImage img = stonePicture(QString::fromLatin1(name), toneIndex++);
        saveImage(img, outDir + "/stones/" + name + ".jpg", 92, report);
    }
    for (const char* name : planetRunes) {
        const QImage img = stonePicture(QString::fromLatin1(name), toneIndex++);
        saveImage(img, outDir + "/planet/" + name + ".jpg", 92, report);
    }
    saveImage(stonePicture(QStringLiteral("blank"), toneIndex++), outDir + "/planet/blank.jpg", 92,
              report);
}

}  // namespace picgen
