#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The report: one formatted document made of runs of text. Field labels are bold black, values
// plain bright white and the two section headings bold light yellow. The first run takes the
// report box's own format; a run that sets no format keeps the one before it.
enum class ReportColor { Black, White, Yellow };

struct Rgb {
    int r, g, b;
    bool operator==(const Rgb&) const = default;
};

// On screen the report lies on a muted green chosen so that black, white and yellow all stand
// out from it; the report box's own text color is black.
inline constexpr Rgb kReportBackground{72, 126, 94};
Rgb ScreenRgb(ReportColor color);
// On white paper white and yellow would vanish: values print dark green, headings dark amber.
Rgb PaperRgb(ReportColor color);

// How two colors differ in lightness, as the usual accessibility guidelines measure it: from 1
// (the same) to 21 (black on white).
double ContrastRatio(Rgb a, Rgb b);

// Where a value run takes its text from: the reading's name, the date as the main window's lists
// show it, or a control of the display window.
enum class ReportValue {
    None,  // a fixed text
    Name,
    BirthDate,  // month/day/year, e.g. March/21/1980
    lblSunSign,
    lblCorrespondingRuneStone,
    lblAlternativeName,
    lblFavorableColor,
    lblNordicGod,
    lblKeywards,
    txtAboutYourRuneStone,
    txtIching0,
    txtIching1,
    lblFavorablePlanet,
    lblGodWithPlanet,
    lblColorWithPlanet,
    lblStoneWithPlanet,
    lblAlternativeNameWithPlanet,
    lblKeywardsWithPlanet,
    txtAboutYourRuneStoneWithPlanet,
    txtIching2,
    txtIching3,
    lblSunSignElement,
    lblSunSignNumber,
    lblSunSignColor,
    lblSunSignDay,
    lblSunSignCompatibility,
    lblSunSignBirthStone,
    lblSunSignQuality,
    lblSunSignFamousPersonBorn,
    txtSunSignPositiveTraits,
    txtSunSignNegativeTraits,
};

// One row of the report's recipe. A fixed run inserts `text`; a value run inserts the value and
// two line breaks. An empty optional leaves that part of the format as it was.
struct ReportStep {
    std::string_view text;
    ReportValue value;
    std::optional<bool> bold;
    std::optional<ReportColor> color;
};

// The 62 runs of the report, in order.
const std::vector<ReportStep>& ReportRecipe();

// A run ready to be applied to a rich-text box: set the format parts given, then insert `text`.
struct ReportRun {
    std::string text;  // UTF-8, line breaks CR LF
    std::optional<bool> bold;
    std::optional<ReportColor> color;
};

// Reads one value (UTF-8, line breaks CR LF); nothing when it cannot be read. Such a value is
// left out together with its two line breaks, while its label and its format still apply.
using ReportValueReader = std::function<std::optional<std::string>(ReportValue)>;

std::vector<ReportRun> ComposeReport(const ReportValueReader& read);

// The date line's value: month name, day and year as the lists show them.
std::string ReportDate(std::string_view month, std::string_view day, std::string_view year);

}  // namespace engine
