/*
 * Holds the twelve-row table of everything a reading shows for each sun sign. The table is built
 * once from literal data, plus per-sign texts picked by each sign's place. makeRow spreads a
 * sign's own rune, its planet's rune and its characteristics into one SignRecord. The six
 * planet-rune constants are reused across rows, so signs that share a planet rune show identical
 * planet-rune fields. FindSignRecord looks a row up by its exact sign name, and IchingRuneNames
 * gives the two rune names for the hexagram lookup. Every text field is a string_view, so a record
 * refers to text held elsewhere rather than owning it.
 */
#include "engine/signtable.h"

#include "content/signtexts.h"

namespace engine {

namespace {

using content::kFamousPeople;
using content::kNegativeTraits;
using content::kPositiveTraits;
using content::kRuneText;

// The fields that belong to a planet's rune alone; rows with the same planet rune share them.
struct PlanetRune {
    // The rune's name, which makeRow copies into SignRecord::PlanetRune.
    std::string_view name;
    int image;  // position in the planet-rune picture list
    std::string_view alternativeNames;
    std::string_view keywords;
    std::string_view text;
    std::string_view god;
};

// Pictures 1..6 of the planet-rune list hold these runes in this order.
const PlanetRune kAnsuz{"Ansuz",
                        1,
                        "Os, Ass, Ansur",
                        "Rebirth, Knowledge, Communication, Justice",
                        content::kAnsuzText,
                        "Odin,Freya,Dwarves"};
// kAnsuz above serves Taurus, Gemini, Virgo and Libra; Isa serves only Cancer. Editing a constant
// changes every row that uses it.
const PlanetRune kIsa{"Isa",
                      2,
                      "Icz, Iss, Is",
                      "Constraint, Massive Force, Gradual Integration, Delay",
                      content::kIsaText,
                      "Rime Thurses"};
// Used only by Leo.
const PlanetRune kJera{"Jera",
                       3,
                       "Gaar, Ar, Ger, Jara",
                       "Cycles, Right Action, Completion, Fertility, Natural Law",
                       content::kJeraText,
                       "Freyr,Sol"};
// Used by Sagittarius and Pisces.
const PlanetRune kMannaz{"Mannaz",
                         4,
                         "Manna, Madr, Mann, Madur",
                         "Godhood, Humanity, Ancestors",
                         content::kMannazText,
                         "Heimdall,Odin"};
// Used by Capricorn and Aquarius.
const PlanetRune kPerthro{"Perthro",
                          5,
                          "Pertra, Peordh",
                          "Birth, Wisdom, Kinship, Manifestation, Chance, Luck",
                          content::kPerthroText,
                          "Nornir"};
// Used by Aries and Scorpio.
const PlanetRune kThurisaz{"Thurisaz",
                           6,
                           "Thuith, Thorn, Thurs",
                           "Protection, Action, Destruction, Willpower",
                           content::kThurisazText,
                           "Thor"};

// The fields of a sign's own rune, written inline in each row. Row literals fill them in member
// order: name, alternative names, keywords, favourable colour, Nordic god. Alternative names come
// before keywords here, the reverse of SignRecord, and makeRow swaps them back.
struct SignRune {
    std::string_view name;
    std::string_view alternativeNames;
    std::string_view keywords;
    std::string_view favorableColor;
    std::string_view nordicGod;
};

// The row literals fill these members in order: element, lucky number, lucky colour, lucky day,
// compatibility, birth stone, quality. Values written out of order would land in the wrong fields
// without any error.
struct Characteristics {
    std::string_view element, luckyNumber, luckyColor, luckyDay, compatibility, birthStone, quality;
};

// place is the sign's 1-based position, Aries 1 to Pisces 12, and it serves three roles. It gives
// the index place - 1 into the rune-text, famous-people and trait arrays, and it becomes both
// RuneImage and SignImage. For example, Libra, with place 7, reads entry 6 of each content array
// and shows picture 7 of both lists.
SignRecord makeRow(int place, std::string_view sign, const SignRune& rune, std::string_view planet,
                   const PlanetRune& pr, std::string_view planetColor, const Characteristics& c) {
    // A place outside 1..12 would index outside the content arrays; only the literal rows below
    // call this, with 1 to 12.
    const auto i = static_cast<std::size_t>(place - 1);
    // SignRecord is an aggregate filled by position, so this order must match its member
    // declarations. Neighbouring string_view members would accept a swapped value without
    // complaint.
    return SignRecord{sign,
                      rune.name,
                      rune.keywords,
                      rune.alternativeNames,
                      kRuneText[i],
                      rune.favorableColor,
                      rune.nordicGod,
                      place,
                      planet,
                      pr.name,
                      pr.image,
                      pr.alternativeNames,
                      pr.keywords,
                      pr.text,
                      pr.god,
                      planetColor,
                      c.element,
                      c.luckyNumber,
                      c.luckyColor,
                      c.luckyDay,
                      c.compatibility,
                      c.birthStone,
                      c.quality,
                      kFamousPeople[i],
                      kPositiveTraits[i],
                      kNegativeTraits[i],
                      place};
}

// The rows run in sign order, Aries first, as kSignNames does. Row n must have place n, because
// the pictures and content lookups all follow place.
std::array<SignRecord, 12> buildTable() {
    return {
        makeRow(1, "Aries",
                {"Fehu", "Faihu, Foeh, Fe", "Wealth, Mobility, Fulfillment, Intuition", "Light Red",
                 "Aesir"},
                "Mars", kThurisaz, "Bright Red",
                {"Fire", "9", "Red", "Tuesday", "Leo and Sagittarius", "Diamond", "Cardinal"}),
        makeRow(2, "Taurus",
                {"Uruz", "Uraz, Uros, Ur", "Beginnings, Spirituality, Opportunity, Harmony",
                 "Dark Green", "Vanir"},
                "Venus", kAnsuz, "Dark Blue,Light Red",
                {"Earth", "6", "Green", "Friday", "Capricorn and Virgo", "Emerald", "Fixed"}),
        makeRow(
            3, "Gemini",
            {"Ehwaz", "Eys, Ehol, Ior, Eoh, Eykur, Eh, Eol",
             "Duality, Movement, Partnership, Interaction, Harmony", "White", "Freya,Freyr,Aclis"},
            "Mercury", kAnsuz, "Dark Blue",
            {"Air", "5", "Yellow", "Wednesday", "Aquarius and Libra", "Agate", "Mutable"}),
        makeRow(4, "Cancer",
                {"Algiz", "Algis, Elhaz, Eolh, Elgr",
                 "Spirit, Protection, Sanctuary, Refuge, Power, Divinity", "Gold", "Valkyrjur"},
                "The Moon", kIsa, "Black",
                {"Water", "2", "Silver", "Monday", "Pisces and Scorpio", "Pearl", "Cardinal"}),
        makeRow(5, "Leo",
                {"Wunjo", "Uuinne, Vend, Wynn, Vin", "Joy, Pleasure, Hope, Fellowship", "Yellow",
                 "Freyr,Elves"},
                "The Sun", kJera, "Light Blue,White,Silver",
                {"Fire", "8 and 9", "Gold", "Sunday", "Aries and Sagittarius", "Ruby", "Fixed"}),
        makeRow(6, "Virgo",
                {"Berkano", "Berkana, Bercna, Bjarkan, Beroc",
                 "Nurturing, Rebirth, Growth, Transition, Spirit, Concealment, Protection, "
                 "Ancestry",
                 "Dark Green", "Frigg,Nerthus,Hel"},
                "Mercury", kAnsuz, "Dark Blue",
                {"Earth", "3 and 5", "Blue", "Wednesday", "Capricorn and Taurus", "Sapphire",
                 "Mutable"}),
        makeRow(7, "Libra",
                {"Tiwaz", "Tys, Tyr, Tir, Tiw, Ty",
                 "Justice, Order, Victory, Support, Self-sacrifice, Faith, Loyalty", "Bright Red",
                 "Tyr,Mani"},
                "Venus", kAnsuz, "Dark Blue,Light Red",
                {"Air", "6 and 9", "Blue", "Friday", "Aquarius and Gemini", "Opal", "Cardinal"}),
        makeRow(
            8, "Scorpio",
            {"Eihwaz", "Ezck, Yr, Eo", "Communication, Death, Regeneration, Knowledge, Dreaming",
             "Dark Blue", "Idhunna,Ullr"},
            "Pluto and Mars", kThurisaz, "Bright Red",
            {"Water", "2 and 4", "Burgundy and Black", "Tuesday", "Cancer and Pisces", "Topaz",
             "Fixed"}),
        makeRow(9, "Sagittarius",
                {"Raidho", "Raidha, Rad, Raid", "Rhythm, Movement, Travel, Spiritual", "Bright Red",
                 "Forseti"},
                "Jupiter", kMannaz, "Deep Red",
                {"Fire", "5 and 7", "Purple", "Thursday", "Aries and Leo", "Turquoise", "Mutable"}),
        makeRow(
            10, "Capricorn",
            {"Nauthiz", "Noicz, Naud, Naudr, Nied", "Need, Help, Resistance, Love", "Black",
             "Nornir,Etins"},
            "Saturn", kPerthro, "Black",
            {"Earth", "8 and 2", "Brown", "Saturday", "Taurus and Virgo", "Garnet", "Cardinal"}),
        makeRow(11, "Aquarius",
                {"Hagalaz", "Haal, Hagall, Hagl", "Transformation, Change, Evolution, Protection",
                 "Light Blue", "Ymir"},
                "Uranus and Saturn", kPerthro, "Black",
                {"Air", "1 and 7", "Blue, Violet", "Wednesday", "Taurus and Virgo", "Amethyst",
                 "Fixed"}),
        makeRow(12, "Pisces",
                {"Gebo", "Geuua, Gipt, Giof, Geofu, Gjof", "Gift, Exchange, Interaction, Balance",
                 "Deep Blue", "Odin,Freya"},
                "Neptune and Jupiter", kMannaz, "Deep Red",
                {"Water", "2 and 6", "Sea green", "Friday", "Taurus and Virgo", "Aquamarine",
                 "Mutable"}),
    };
}

}  // namespace

const std::array<SignRecord, 12>& SignTable() {
    // A function-local static: it is built on the first call, its initialisation is thread-safe
    // under C++11 and later, and it lives until exit, so pointers into it stay valid.
    static const std::array<SignRecord, 12> table = buildTable();
    return table;
}

// A linear search of the twelve rows. "aries" or " Aries" find nothing and give nullptr, which
// callers must check.
const SignRecord* FindSignRecord(std::string_view sign) {
    for (const SignRecord& row : SignTable()) {
        if (row.SignName == sign) return &row;
    }
    return nullptr;
}

IchingRunes IchingRuneNames(const SignRecord& row) {
    // Only Libra's rune, Tiwaz, is renamed; every other row passes its Rune unchanged. The literal
    // has static storage, so the returned view stays valid.
    const std::string_view signRune = row.Rune == "Tiwaz" ? std::string_view("Teiwaz") : row.Rune;
    return {signRune, row.PlanetRune};
}

}  // namespace engine
