#include "runes.h"

namespace picgen {

namespace {

using Line = QVector<QPointF>;

QVector<RuneShape> buildRunes() {
    QVector<RuneShape> r;

    // Stave with two branches rising to the right, the upper one from a quarter
    // of the way down, the lower one from the middle.
    r.push_back(
        {"fehu",
         0.52,
         {Line{{0, 0}, {0, 1}}, Line{{0, 0.30}, {0.52, 0.02}}, Line{{0, 0.58}, {0.52, 0.30}}}});

    // Full stave on the left, a roof sloping down to a shorter right stave.
    r.push_back({"uruz", 0.55, {Line{{0, 1}, {0, 0}, {0.55, 0.34}, {0.55, 1}}}});

    // Stave with a pointed thorn on the right at mid height.
    r.push_back(
        {"thurisaz", 0.46, {Line{{0, 0}, {0, 1}}, Line{{0, 0.27}, {0.46, 0.5}, {0, 0.73}}}});

    // Stave with two branches falling to the right, the first from its top.
    r.push_back(
        {"ansuz", 0.50, {Line{{0.50, 0.28}, {0, 0}, {0, 1}}, Line{{0, 0.30}, {0.50, 0.58}}}});

    // Angular R: a closed triangle head and a leg back down to the right.
    r.push_back({"raidho", 0.50, {Line{{0, 1}, {0, 0}, {0.50, 0.25}, {0, 0.50}, {0.50, 1}}}});

    // A plain X.
    r.push_back({"gebo", 0.72, {Line{{0, 0}, {0.72, 1}}, Line{{0.72, 0}, {0, 1}}}});

    // Stave with a small pennant at the top right.
    r.push_back({"wunjo", 0.44, {Line{{0, 1}, {0, 0}, {0.44, 0.22}, {0, 0.44}}}});

    // Two staves joined by one diagonal bar falling to the right.
    r.push_back(
        {"hagalaz",
         0.56,
         {Line{{0, 0}, {0, 1}}, Line{{0.56, 0}, {0.56, 1}}, Line{{0, 0.36}, {0.56, 0.62}}}});

    // Stave crossed by a short diagonal falling to the right.
    r.push_back({"nauthiz", 0.50, {Line{{0.25, 0}, {0.25, 1}}, Line{{0, 0.36}, {0.50, 0.62}}}});

    // A single stave.
    r.push_back({"isa", 0.0, {Line{{0, 0}, {0, 1}}}});

    // Two angle marks, one opening right above, one opening left below,
    // offset sideways so they do not touch.
    r.push_back({"jera",
                 0.72,
                 {Line{{0.32, 0.04}, {0, 0.32}, {0.32, 0.60}},
                  Line{{0.40, 0.40}, {0.72, 0.68}, {0.40, 0.96}}}});

    // Stave with a hook down to the right at the top and up to the left at
    // the bottom.
    r.push_back({"eihwaz", 0.50, {Line{{0, 0.75}, {0.25, 1}, {0.25, 0}, {0.50, 0.25}}}});

    // Stave with an open angle at each end, both turned to the right.
    r.push_back({"perthro",
                 0.50,
                 {Line{{0.50, 0.02}, {0.25, 0.27}, {0, 0}, {0, 1}, {0.25, 0.73}, {0.50, 0.98}}}});

    // Stave with two arms rising from below a third of its height, like an elk's
    // antlers.
    r.push_back(
        {"algiz", 0.60, {Line{{0.30, 0}, {0.30, 1}}, Line{{0, 0.04}, {0.30, 0.40}, {0.60, 0.04}}}});

    // Arrow pointing up.
    r.push_back(
        {"tiwaz", 0.60, {Line{{0.30, 0}, {0.30, 1}}, Line{{0, 0.32}, {0.30, 0}, {0.60, 0.32}}}});

    // Angular B.
    r.push_back(
        {"berkano",
         0.46,
         {Line{{0, 0}, {0, 1}}, Line{{0, 0}, {0.46, 0.25}, {0, 0.50}, {0.46, 0.75}, {0, 1}}}});

    // Two staves joined at their tops by a dipping V.
    r.push_back({"ehwaz", 0.60, {Line{{0, 1}, {0, 0}, {0.30, 0.30}, {0.60, 0}, {0.60, 1}}}});

    // Two staves with crossing diagonals between their upper parts.
    r.push_back({"mannaz",
                 0.60,
                 {Line{{0, 1}, {0, 0}, {0.60, 0.42}}, Line{{0.60, 1}, {0.60, 0}, {0, 0.42}}}});

    return r;
}

}  // namespace

const QVector<RuneShape>& allRunes() {
    static const QVector<RuneShape> runes = buildRunes();
    return runes;
}

const RuneShape* findRune(const QString& name) {
    for (const RuneShape& rune : allRunes()) {
        if (rune.name == name) return &rune;
    }
    return nullptr;
}

}  // namespace picgen
