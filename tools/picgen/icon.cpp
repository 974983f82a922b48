// The program icon: a blue-grey river stone carrying the Fehu rune in red,
// with a small golden star at its shoulder. The large sizes are rendered in
// detail and scaled down; 16 and 32 pixels are drawn by hand on the pixel grid
// with thick strokes and no texture.

#include "noise.h"
#include "picgen.h"
#include "runes.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <QPolygonF>

#include <algorithm>
#include <cmath>

namespace picgen {

namespace {

QPainterPath starPath(QPointF c, double r) {
    // Four long points and four short ones.
    QPolygonF outline;
    const double kPi = 3.14159265358979323846;
    for (int i = 0; i < 16; ++i) {
        const double a = -kPi / 2.0 + kPi * i / 8.0;
        double len;
        if (i % 4 == 0)
            len = r;
        else if (i % 2 == 0)
            len = r * 0.50;
        else
            len = r * 0.34;
        const QPointF pt = c + QPointF(std::cos(a), std::sin(a)) * len;
        outline << pt;
    }
    QPainterPath path;
    path.addPolygon(outline);
    path.closeSubpath();
    return path;
}

void drawStar(QPainter& p, QPointF c, double r, bool glow) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    if (glow) {
        QRadialGradient g(c, r * 1.1);
        g.setColorAt(0.0, QColor(255, 236, 150, 150));
        g.setColorAt(1.0, QColor(255, 236, 150, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(c, r * 1.1, r * 1.1);
    }
    QRadialGradient g(c, r);
    g.setColorAt(0.0, QColor(255, 252, 224));
    g.setColorAt(0.45, QColor(250, 206, 84));
    g.setColorAt(1.0, QColor(200, 130, 20));
    p.setBrush(g);
    p.setPen(QPen(QColor(120, 70, 10, 200), std::max(0.6, r * 0.06)));
    p.drawPath(starPath(c, r));
    p.restore();
}

// Detailed icon, rendered at 4x and scaled down.
QImage detailedIcon(int size) {
    const int big = size * 4;
    StoneShape shape;
    shape.centre = QPointF(big * 0.47, big * 0.53);
    shape.rx = big * 0.355;
    shape.ry = big * 0.435;
    shape.angle = -0.10;
    shape.amp = {0.035, 0.022, 0.012, 0.005, 0.003, 0.002};
    shape.phase = {0.6, 2.1, 4.0, 1.2, 5.1, 3.3};

    StoneLook look;
    look.base = QColor(106, 120, 138);
    look.tint = QColor(132, 142, 154);
    // Fine texture would only turn to mush at the small sizes.
    look.bump = size >= 128 ? 0.6 : 0.4;
    look.grain = size >= 128 ? 0.6 : 0.3;
    look.vein = false;
    look.seed = 4242;

    const double unit = shape.ry / 62.0;
    QImage img = renderStone(QSize(big, big), shape, look, unit, true);
    {
        QPainter p(&img);
        const RuneShape* fehu = findRune(QStringLiteral("fehu"));
        const double runeHeight = shape.ry * 1.08;
        const double stroke = big * (size >= 128 ? 0.075 : 0.095);
        carveRune(p, *fehu, shape.centre + QPointF(-big * 0.01, big * 0.01), runeHeight, stroke,
                  -3.0);
        drawStar(p, QPointF(big * 0.80, big * 0.17), big * 0.135, true);
    }
    return img.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_ARGB32);
}

// Hand-drawn small icon on the pixel grid.
QImage smallIcon(int size) {
    QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);

    // Stone.
    const QRectF stoneRect =
        size == 16 ? QRectF(0.5, 1.5, 13.0, 14.0) : QRectF(1.5, 3.5, 25.0, 27.5);
    QLinearGradient g(stoneRect.topLeft(), stoneRect.bottomRight());
    g.setColorAt(0.0, QColor(176, 188, 202));
    g.setColorAt(0.5, QColor(120, 134, 152));
    g.setColorAt(1.0, QColor(70, 80, 96));
    p.setBrush(g);
    p.setPen(QPen(QColor(40, 46, 58), size == 16 ? 1.0 : 1.2));
    p.drawEllipse(stoneRect);

    // Fehu: a stave and two rising branches.
    const QColor red(176, 30, 20);
    p.setPen(Qt::NoPen);
    if (size == 16) {
        // At this size the rune is set pixel by pixel: a two-pixel stave and
        // two branches climbing in two-pixel steps.
        p.end();
        for (int y = 3; y <= 13; ++y) {
            img.setPixel(4, y, red.rgba());
            img.setPixel(5, y, red.rgba());
        }
        for (int i = 0; i < 4; ++i) {
            for (int dx = 0; dx < 2; ++dx) {
                img.setPixel(6 + i + dx, 6 - i, red.rgba());   // upper branch
                img.setPixel(6 + i + dx, 10 - i, red.rgba());  // lower branch
            }
        }
        p.begin(&img);
        p.setRenderHint(QPainter::Antialiasing, true);
    } else {
        // Groove shadow, then pigment.
        QPainterPath rune;
        rune.moveTo(10.5, 9.0);
        rune.lineTo(10.5, 26.0);
        rune.moveTo(10.5, 14.5);
        rune.lineTo(19.5, 9.5);
        rune.moveTo(10.5, 20.0);
        rune.lineTo(19.5, 15.0);
        p.strokePath(rune.translated(-0.5, -0.5), QPen(QColor(30, 20, 20, 150), 3.6, Qt::SolidLine,
                                                       Qt::RoundCap, Qt::RoundJoin));
        p.strokePath(rune, QPen(red, 3.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    }

    // Star at the shoulder.
    if (size == 16) {
        p.setRenderHint(QPainter::Antialiasing, false);
        const QColor gold(246, 196, 60);
        const QColor edge(170, 110, 20);
        p.fillRect(QRect(13, 0, 1, 5), edge);
        p.fillRect(QRect(11, 2, 5, 1), edge);
        p.fillRect(QRect(12, 1, 3, 3), gold);
        p.fillRect(QRect(13, 2, 1, 1), QColor(255, 250, 220));
    } else {
        drawStar(p, QPointF(25.5, 6.5), 6.5, false);
    }
    p.end();
    return img.convertToFormat(QImage::Format_ARGB32);
}

}  // namespace

void makeIcons(const QString& outDir, Report& report) {
    for (int size : {16, 32, 48, 64, 128, 256}) {
        const QImage img = size <= 32 ? smallIcon(size) : detailedIcon(size);
        saveImage(img, QStringLiteral("%1/icon/kelvaro-velmora-%2.png").arg(outDir).arg(size), -1,
                  report);
    }
}

}  // namespace picgen
