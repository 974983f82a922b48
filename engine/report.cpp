/*
 * Builds the report as an ordered list of formatted text runs. ComposeReport walks a fixed recipe
 * of labels, headings and value slots and fills each slot through a reader the caller supplies.
 * The file also gives the screen and paper shade of each of the three report colours, measures the
 * contrast between two colours and formats the date line. A step whose format parts are empty
 * carries the previous run's format forward, so the runs must be applied in recipe order.
 */
#include "engine/report.h"

#include <algorithm>
#include <cmath>

#include "engine/messages.h"

namespace engine {

namespace {

using C = ReportColor;
using V = ReportValue;

constexpr std::optional<bool> kOn = true;
constexpr std::optional<bool> kOff = false;
// An empty optional means that part of the format stays as the previous run left it.
constexpr std::optional<bool> kSameWeight = std::nullopt;
constexpr std::optional<ReportColor> kSameColor = std::nullopt;

// Labels are bold black and headings bold yellow. Values are plain white and have no text of their
// own; the reader supplies it.
ReportStep label(std::string_view text) { return {text, V::None, kOn, C::Black}; }
ReportStep heading(std::string_view text) { return {text, V::None, kOn, C::Yellow}; }
ReportStep value(V v) { return {{}, v, kOff, C::White}; }
// A second value straight after the first, in the format the first left.
ReportStep moreValue(V v) { return {{}, v, kSameWeight, kSameColor}; }

}  // namespace

const std::vector<ReportStep>& ReportRecipe() {
    // The recipe is built once, on the first call, and kept for the whole run, so callers may hold
    // the reference. The opening and closing texts set no format, so the opening takes the report
    // box's own format.
    static const std::vector<ReportStep> recipe = {
        {kReportOpening, V::None, kSameWeight, kSameColor},
        label("Name :- "),
        value(V::Name),
        label("Date Of Birth :- "),
        value(V::BirthDate),
        heading("Corresponding Rune Stone\r\n\r\n"),
        label("Your Sun Sign :-"),
        value(V::lblSunSign),
        label("Corresponding Rune Stone :-"),
        value(V::lblCorrespondingRuneStone),
        label("Alternative Name :-"),
        value(V::lblAlternativeName),
        label("Favorable Color :-"),
        value(V::lblFavorableColor),
        label("Nordic God :-"),
        value(V::lblNordicGod),
        label("Key Wards :-"),
        value(V::lblKeywards),
        label("About Your Rune Stone :-"),
        value(V::txtAboutYourRuneStone),
        label("Corresponding Iching :-\r\n"),
        value(V::txtIching0),
        moreValue(V::txtIching1),
        label("Your Favorable Planet is :-"),
        value(V::lblFavorablePlanet),
        label("God Associated With Planet :-"),
        value(V::lblGodWithPlanet),
        label("Color Associated With Planet :-"),
        value(V::lblColorWithPlanet),
        label("Stone Associated With Planet :-"),
        value(V::lblStoneWithPlanet),
        label("Alternative Names :-"),
        value(V::lblAlternativeNameWithPlanet),
        label("Keywords :-"),
        value(V::lblKeywardsWithPlanet),
        label("About Your Rune Stone Associate With Planet :-"),
        value(V::txtAboutYourRuneStoneWithPlanet),
        label("Corresponding Iching :-\r\n"),
        value(V::txtIching2),
        moreValue(V::txtIching3),
        heading("Sun Sign Characteristics\r\n\r\n"),
        label("Element :-"),
        value(V::lblSunSignElement),
        label("Lucky Number :-"),
        value(V::lblSunSignNumber),
        label("Lucky Color :-"),
        value(V::lblSunSignColor),
        label("Lucky Day :-"),
        value(V::lblSunSignDay),
        label("Compatibility :-"),
        value(V::lblSunSignCompatibility),
        label("Birth Stone :-"),
        value(V::lblSunSignBirthStone),
        label("Quality :-"),
        value(V::lblSunSignQuality),
        label("Famous Personalities born under this sign :-"),
        value(V::lblSunSignFamousPersonBorn),
        label("Positive Traits :-"),
        value(V::txtSunSignPositiveTraits),
        label("Negative Traits :-"),
        value(V::txtSunSignNegativeTraits),
        {kReportClosing, V::None, kSameWeight, kSameColor},
    };
    return recipe;
}

std::vector<ReportRun> ComposeReport(const ReportValueReader& read) {
    std::vector<ReportRun> runs;
    runs.reserve(ReportRecipe().size());
    for (const ReportStep& step : ReportRecipe()) {
        // Each run starts from the step's fixed text and format; for a value step that text is
        // empty.
        ReportRun run{std::string(step.text), step.bold, step.color};
        if (step.value != V::None) {
            // A value "Venus" becomes "Venus\r\n\r\n". When the reader gives nothing, the run
            // keeps its empty text but its format still applies.
            if (const std::optional<std::string> v = read(step.value)) run.text = *v + "\r\n\r\n";
        }
        runs.push_back(std::move(run));
    }
    return runs;
}

Rgb ScreenRgb(ReportColor color) {
    switch (color) {
        case C::Black:
            return {0, 0, 0};
        case C::White:
            return {255, 255, 255};
        case C::Yellow:
            return {255, 255, 0};
    }
    // This is reached only when color holds a value outside the three enumerators, which then
    // counts as black.
    return {0, 0, 0};
}

Rgb PaperRgb(ReportColor color) {
    switch (color) {
        case C::Black:
            return {0, 0, 0};
        case C::White:
            return {0, 100, 0};
        case C::Yellow:
            return {120, 72, 0};
    }
    return {0, 0, 0};
}

double ContrastRatio(Rgb a, Rgb b) {
    // Turns a 0..255 channel into linear light with the sRGB curve: values up to 0.04045 are
    // scaled linearly, and higher ones follow the 2.4 power law.
    auto channel = [](int v) {
        const double c = v / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    auto luminance = [&](Rgb x) {
        // Relative luminance weights green most and blue least.
        return 0.2126 * channel(x.r) + 0.7152 * channel(x.g) + 0.0722 * channel(x.b);
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    // The lighter luminance goes over the darker, with 0.05 added to each. Black on white gives (1
    // + 0.05) / (0 + 0.05) = 21, and two equal colours give 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Nothing is padded or checked: ("March", "21", "1980") gives "March/21/1980".
std::string ReportDate(std::string_view month, std::string_view day, std::string_view year) {
    std::string out(month);
    out += '/';
    out += day;
    out += '/';
    out += year;
    return out;
}

}  // namespace engine
