#pragma once

// Stroke shapes of the Elder Futhark runes used by the program.

#include <QPointF>
#include <QString>
#include <QVector>

namespace picgen {

struct RuneShape {
    QString name;      // lower-case name, also the picture's file name
    double width = 0;  // width of the figure in units of its height
    // Each stroke is a polyline; x runs 0..width, y runs 0 (top) .. 1 (bottom).
    QVector<QVector<QPointF>> strokes;
};

// Looks up a rune by its lower-case name; returns nullptr for an unknown name.
const RuneShape* findRune(const QString& name);

// All runes known to the generator, in futhark order.
const QVector<RuneShape>& allRunes();

}  // namespace picgen
