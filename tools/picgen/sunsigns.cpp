// The twelve sun sign medallions: a gilded ring around a starry disc in the
// colours of the sign's element, the sign's glyph in the middle and its name
// below.

#include "noise.h"
#include "picgen.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

namespace picgen {

namespace {

constexpr double kPi = 3.14159265358979323846;

// Selects the palette. makeSunSigns assigns elements to the signs in a repeating Fire, Earth, Air,
// Water cycle.
enum class Element { Fire, Earth, Air, Water };

// paletteFor fills these fields by position, so its initialiser lists must follow this field
// order.
struct Palette {
    QColor skyCentre;  // middle of the disc
    QColor skyEdge;    // rim of the disc
    QColor ringLight;  // metal ring, lit side
    QColor ringMid;
    QColor ringDark;    // metal ring, shaded side
    QColor glyphLight;  // glyph fill, top
    QColor glyphDark;   // glyph fill, bottom
    QColor outline;     // glyph outline
    QColor caption;
    QColor star;
};

Palette paletteFor(Element e) {
    switch (e) {
        case Element::Fire:
            return {QColor(176, 40, 26),  QColor(70, 10, 12),  QColor(255, 236, 160),
                    QColor(214, 160, 52), QColor(120, 70, 16), QColor(255, 240, 170),
                    QColor(232, 150, 40), QColor(80, 20, 6),   QColor(255, 232, 176),
                    QColor(255, 226, 150)};
        case Element::Earth:
            return {QColor(70, 112, 58),   QColor(36, 44, 24), QColor(236, 214, 160),
                    QColor(168, 128, 72),  QColor(86, 58, 28), QColor(246, 234, 196),
                    QColor(200, 168, 104), QColor(40, 30, 12), QColor(240, 228, 190),
                    QColor(236, 224, 176)};
        case Element::Air:
            return {QColor(128, 170, 210), QColor(50, 84, 130),   QColor(255, 255, 255),
                    QColor(188, 198, 212), QColor(104, 116, 136), QColor(255, 255, 255),
                    QColor(196, 216, 238), QColor(30, 52, 92),    QColor(246, 250, 255),
                    QColor(255, 255, 255)};
        case Element::Water:
            return {QColor(24, 106, 128),  QColor(8, 22, 60),   QColor(226, 246, 250),
                    QColor(140, 178, 190), QColor(50, 82, 102), QColor(226, 252, 255),
                    QColor(96, 196, 206),  QColor(4, 22, 40),   QColor(210, 240, 246),
                    QColor(210, 244, 255)};
    }
    return {};
}

// A four-pointed twinkle.
QPainterPath sparkle(QPointF c, double r) {
    // Four quadratic curves run clockwise from the top point through right, bottom and left. Each
    // control point lies 0.088*r from the centre on a diagonal, which pulls the edges inward into
    // thin arms. For r 5 that is 0.44 px in x and in y.
    QPainterPath path;
    const double w = r * 0.22;
    path.moveTo(c.x(), c.y() - r);
    path.quadTo(c.x() + w * 0.4, c.y() - w * 0.4, c.x() + r, c.y());
    path.quadTo(c.x() + w * 0.4, c.y() + w * 0.4, c.x(), c.y() + r);
    path.quadTo(c.x() - w * 0.4, c.y() + w * 0.4, c.x() - r, c.y());
    path.quadTo(c.x() - w * 0.4, c.y() - w * 0.4, c.x(), c.y() - r);
    path.closeSubpath();
    return path;
}

// Paints layers from back to front on a white 200 x 200 image: shadow, ring, groove and studs,
// then the sky disc. Everything inside the disc is drawn under a clip path, and the rim lines come
// after the clip ends. The glyph, caption and divider boxes are computed before the stars so the
// stars can avoid them. index 0..11 chooses the bright stud, the seeds and the glyph.
QImage signPicture(int index, const QString& name, Element element) {
    const int size = 200;
    const QPointF centre(100.0, 99.0);
    const double outerR = 95.0;  // outside of the metal ring
    const double innerR = 84.0;  // inside of the metal ring = sky disc
    const Palette pal = paletteFor(element);

    QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);

    // Soft shadow on the white ground.
    {
        // The shadow circle is 4 px larger than the ring and shifted by (1.5, 3). It stays dark to
        // 90% of its radius, then fades over the last 10%, showing as a soft rim below and to the
        // right of the ring.
        QRadialGradient g(centre + QPointF(1.5, 3.0), outerR + 4.0);
        g.setColorAt(0.0, QColor(0, 0, 0, 90));
        g.setColorAt(0.90, QColor(0, 0, 0, 70));
        g.setColorAt(0.955, QColor(0, 0, 0, 24));
        g.setColorAt(1.0, QColor(0, 0, 0, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(centre + QPointF(1.5, 3.0), outerR + 4.0, outerR + 4.0);
    }

    // Metal ring, lit from the upper left.
    {
        // The gradient runs along the diagonal of the ring's box. The darkened light stop at 0.70,
        // placed after the mid stop, adds a second bright band.
        QLinearGradient g(centre + QPointF(-outerR, -outerR), centre + QPointF(outerR, outerR));
        g.setColorAt(0.0, pal.ringLight);
        g.setColorAt(0.45, pal.ringMid);
        g.setColorAt(0.70, pal.ringLight.darker(115));
        g.setColorAt(1.0, pal.ringDark);
        p.setBrush(g);
        p.setPen(QPen(pal.ringDark.darker(140), 1.0));
        p.drawEllipse(centre, outerR, outerR);
    }
    // A fine groove running round the ring, and twelve studs in it, the one at
    // this sign's place brighter than the others.
    {
        // Groove radius 89.5 is the middle of the ring. A dark line shifted down-right and a light
        // line shifted up-left make the groove look cut in.
        const double grooveR = (outerR + innerR) / 2.0;
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(0, 0, 0, 60), 1.0));
        p.drawEllipse(centre + QPointF(0.4, 0.4), grooveR, grooveR);
        p.setPen(QPen(QColor(255, 255, 255, 80), 0.8));
        p.drawEllipse(centre + QPointF(-0.4, -0.4), grooveR, grooveR);
        for (int i = 0; i < 12; ++i) {
            // Aries sits at the top, the signs follow clockwise.
            const double a = -kPi / 2.0 + 2.0 * kPi * i / 12.0;
            const QPointF c = centre + QPointF(std::cos(a), std::sin(a)) * grooveR;
            const bool own = i == index;
            // This sign's stud has radius 3 against 1.9 for the others and a white-to-glyphDark
            // gradient. Its focus is moved up-left to match the ring's lighting.
            const double r = own ? 3.0 : 1.9;
            QRadialGradient g(c + QPointF(-r * 0.35, -r * 0.35), r * 1.3);
            g.setColorAt(0.0, own ? QColor(255, 255, 255) : pal.ringLight);
            g.setColorAt(1.0, own ? pal.glyphDark : pal.ringDark);
            p.setPen(QPen(QColor(0, 0, 0, 90), 0.6));
            p.setBrush(g);
            p.drawEllipse(c, r, r);
        }
    }

    // The sky disc.
    QPainterPath disc;
    disc.addEllipse(centre, innerR, innerR);
    {
        // The centre is moved 14 px up and the radius is 8% larger than the disc. The top of the
        // disc therefore stays lighter, while the bottom reaches the edge colour.
        QRadialGradient g(centre + QPointF(0, -14), innerR * 1.08);
        g.setColorAt(0.0, pal.skyCentre);
        g.setColorAt(1.0, pal.skyEdge);
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawPath(disc);
    }
    p.save();
    // Everything up to restore() is clipped to the disc, so clouds, stars, glow and text stay off
    // the ring.
    p.setClipPath(disc);

    // Faint nebula clouds.
    {
        // Seeds depend on index (here 1000 + 31*index; stars use 77 + 1013*index). Signs differ
        // from each other, but each repeats exactly from run to run.
        Rng rng(1000 + std::uint64_t(index) * 31);
        for (int i = 0; i < 5; ++i) {
            const QPointF c = centre + QPointF(rng.range(-60, 60), rng.range(-60, 40));
            const double r = rng.range(22, 46);
            QRadialGradient g(c, r);
            QColor tint = pal.star;
            // Cloud alpha is 10..23, so each cloud tints only faintly.
            tint.setAlpha(int(rng.range(10, 24)));
            g.setColorAt(0.0, tint);
            tint.setAlpha(0);
            g.setColorAt(1.0, tint);
            p.setBrush(g);
            p.drawEllipse(c, r, r);
        }
    }

    // Glyph outline from the font, scaled into its box.
    QFont glyphFont(QStringLiteral("DejaVu Sans"));
    // The glyph is drawn as text at 100 px into a path, then scaled to fit an 80 x 80 box with its
    // aspect ratio kept. It is centred 14 px above the disc centre. The path's own box centre is
    // moved to the origin first, so the baseline position does not matter.
    glyphFont.setPixelSize(100);
    QPainterPath glyph;
    // The code point is 0x2648 + index.
    glyph.addText(0, 0, glyphFont, QString(QChar(char16_t(0x2648 + index))));
    {
        const QRectF b = glyph.boundingRect();
        const double box = 80.0;
        const double scale = std::min(box / b.width(), box / b.height());
        QTransform t;
        t.translate(centre.x(), centre.y() - 14.0);
        t.scale(scale, scale);
        t.translate(-b.center().x(), -b.center().y());
        glyph = t.map(glyph);
    }
    const QRectF glyphBox = glyph.boundingRect();

    // Caption.
    QFont capFont(QStringLiteral("DejaVu Serif"));
    capFont.setBold(true);
    capFont.setCapitalization(QFont::AllUppercase);
    capFont.setLetterSpacing(QFont::AbsoluteSpacing, 1.4);
    double capPx = 15.0;
    capFont.setPixelSize(int(capPx));
    // The caption starts at 15 px and shrinks one pixel at a time until the name fits in 116 px.
    // It stops at 10 px, and a name still too wide is drawn at that size.
    while (QFontMetricsF(capFont).horizontalAdvance(name) > 116.0 && capPx > 10) {
        capPx -= 1.0;
        capFont.setPixelSize(int(capPx));
    }
    const QFontMetricsF capMetrics(capFont);
    // One letter spacing (1.4) is subtracted so the trailing gap does not shift the centring.
    const double capWidth = capMetrics.horizontalAdvance(name) - 1.4;
    // The baseline lies 54 px below the centre, at y 153. The divider sits 9 px above the top of
    // the capitals.
    const double capBaseline = centre.y() + 54.0;
    const QRectF capBox(centre.x() - capWidth / 2.0, capBaseline - capMetrics.capHeight(), capWidth,
                        capMetrics.capHeight());
    const double dividerY = capBaseline - capMetrics.capHeight() - 9.0;
    const QRectF dividerBox(centre.x() - 34.0, dividerY - 5.0, 68.0, 10.0);

    // Stars, kept clear of the glyph and the caption.
    {
        Rng rng(77 + std::uint64_t(index) * 1013);
        int placed = 0;
        int tries = 0;
        // Rejection sampling with up to 2000 tries to place 34 stars. Points inside the padded
        // glyph box, caption box or divider box are skipped. If the tries run out, fewer stars are
        // drawn.
        while (placed < 34 && tries < 2000) {
            ++tries;
            const double a = rng.range(0, 2 * kPi);
            // Taking the sqrt of a uniform value spreads points evenly over the disc's area
            // instead of bunching them at the centre. The factor 0.97 keeps them off the rim.
            const double d = innerR * std::sqrt(rng.unit()) * 0.97;
            const QPointF c = centre + QPointF(std::cos(a), std::sin(a)) * d;
            // big is drawn before the rejection check, so rejected tries still advance the
            // sequence. Above 0.88 (about 12%) a star is a sparkle with a halo, above 0.55 a
            // larger dot, otherwise a small dot.
            const double big = rng.unit();
            if (glyphBox.adjusted(-7, -7, 7, 7).contains(c) ||
                capBox.adjusted(-8, -6, 8, 6).contains(c) || dividerBox.contains(c))
                continue;
            QColor col = pal.star;
            if (big > 0.88) {
                const double r = rng.range(3.8, 5.6);
                col.setAlpha(230);
                p.setBrush(col);
                p.drawPath(sparkle(c, r));
                QRadialGradient g(c, r * 0.9);
                QColor halo = col;
                halo.setAlpha(110);
                g.setColorAt(0, halo);
                halo.setAlpha(0);
                g.setColorAt(1, halo);
                p.setBrush(g);
                p.drawEllipse(c, r * 0.9, r * 0.9);
            } else {
                const double r = big > 0.55 ? rng.range(0.9, 1.3) : rng.range(0.45, 0.8);
                col.setAlpha(int(rng.range(120, 230)));
                p.setBrush(col);
                p.drawEllipse(c, r, r);
            }
            ++placed;
        }
    }

    // Soft glow behind the glyph.
    {
        // The glow follows the glyph's box, which sits 14 px above the disc centre.
        QRadialGradient g(glyphBox.center(), 50);
        QColor glow = pal.glyphLight;
        glow.setAlpha(60);
        g.setColorAt(0, glow);
        glow.setAlpha(0);
        g.setColorAt(1, glow);
        p.setBrush(g);
        p.drawEllipse(glyphBox.center(), 50, 50);
    }

    // Inner shading along the rim so the disc sits below the ring.
    {
        // Transparent out to 86% of innerR, reaching alpha 90 at the rim.
        QRadialGradient g(centre, innerR);
        g.setColorAt(0.86, QColor(0, 0, 0, 0));
        g.setColorAt(1.0, QColor(0, 0, 0, 90));
        p.setBrush(g);
        p.drawPath(disc);
    }

    // Glyph: drop shadow, gilded fill, outline, a light edge at the top.
    p.setBrush(QColor(0, 0, 0, 110));
    // The pen is still Qt::NoPen from the sky disc, so the shadow is fill only, shifted by (1.4,
    // 2).
    p.drawPath(glyph.translated(1.4, 2.0));
    {
        // The gradient spans the glyph's own box, so each glyph gets the full light-to-dark range
        // whatever its shape.
        QLinearGradient g(glyphBox.topLeft(), glyphBox.bottomLeft());
        g.setColorAt(0.0, pal.glyphLight);
        g.setColorAt(0.55, pal.glyphLight.darker(104));
        g.setColorAt(1.0, pal.glyphDark);
        p.setBrush(g);
        p.setPen(QPen(pal.outline, 1.3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(glyph);
    }

    // Divider between glyph and caption: a short line with a diamond.
    {
        // Two 24 px lines leave a 12 px gap around the 6 px wide diamond.
        const double y = dividerY;
        QColor c = pal.caption;
        c.setAlpha(170);
        p.setPen(QPen(c, 1.0));
        p.drawLine(QPointF(centre.x() - 30, y), QPointF(centre.x() - 6, y));
        p.drawLine(QPointF(centre.x() + 6, y), QPointF(centre.x() + 30, y));
        QPainterPath diamond;
        diamond.moveTo(centre.x(), y - 3);
        diamond.lineTo(centre.x() + 3, y);
        diamond.lineTo(centre.x(), y + 3);
        diamond.lineTo(centre.x() - 3, y);
        diamond.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        p.drawPath(diamond);
    }

    // Caption text with a faint shadow.
    p.setFont(capFont);
    // The shadow text goes first, offset by (0.8, 1). The caption colour is then drawn over it
    // from capBox.left(), the centred start.
    p.setPen(QColor(0, 0, 0, 140));
    p.drawText(QPointF(capBox.left() + 0.8, capBaseline + 1.0), name);
    p.setPen(pal.caption);
    p.drawText(QPointF(capBox.left(), capBaseline), name);

    // Ends the disc clip, because the rim lines below cross the disc edge.
    p.restore();

    // Thin bright line where the ring meets the disc.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0, 0, 0, 110), 1.0));
    p.drawEllipse(centre, innerR + 0.5, innerR + 0.5);
    p.setPen(QPen(QColor(255, 255, 255, 90), 0.8));
    p.drawEllipse(centre, innerR + 1.6, innerR + 1.6);
    p.end();

    // The ground is opaque white, so dropping alpha changes no pixel before the JPEG write.
    return img.convertToFormat(QImage::Format_RGB32);
}

}  // namespace

// The position i sets both the bright stud and the glyph, so the array must stay in this order.
// The name is both the file name and the caption.
void makeSunSigns(const QString& outDir, Report& report) {
    struct Sign {
        const char* name;
        Element element;
    };
    const Sign signs[12] = {
        {"Aries", Element::Fire},      {"Taurus", Element::Earth},  {"Gemini", Element::Air},
        {"Cancer", Element::Water},    {"Leo", Element::Fire},      {"Virgo", Element::Earth},
        {"Libra", Element::Air},       {"Scorpio", Element::Water}, {"Sagittarius", Element::Fire},
        {"Capricorn", Element::Earth}, {"Aquarius", Element::Air},  {"Pisces", Element::Water},
    };
    for (int i = 0; i < 12; ++i) {
        const QString name = QString::fromLatin1(signs[i].name);
        const QImage img = signPicture(i, name, signs[i].element);
        saveImage(img, outDir + "/sunsign/" + name + ".jpg", 92, report);
    }
}

}  // namespace picgen
