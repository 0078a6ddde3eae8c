/*
 * Holds the fixed texts of the calculation screens and the rules for which of them a type shows.
 * What a type shows comes mostly from its CalcTypeOf entry, read only after IsCalcType accepts the
 * number; other numbers get 0 or false. Captions and hints are chosen from the window's integer
 * flags, where 1 picks the first wording. Apart from the constant lists there is no state.
 */
#include "workspace/CalcScreen.h"

#include "engine/RecommendedSurfaceTemp.h"
#include "text/TextFormat.h"
#include "workspace/NumberRules.h"

namespace rezadiv {

// Indexed by calculation type; entry 0 is the heading of the program as a whole.
const std::array<std::string_view, CalcTypeCount> TypeHeadings{
    "Программа расчетов тепловой изоляции\n с применением\nцилиндров из стекловолокна",
    "Расчет толщины изоляции\n по нормам плотности теплового потока",
    "Расчет толщины изоляции\n с целью предотвращения конденсации влаги\n на поверхности изоляции",
    "Расчет толщины изоляции\n по заданной температуре\n на поверхности изоляции",
    "Расчет толщины изоляции\n с целью предотвращения\n замерзания воды в трубопроводе",
    "Расчет толщины изоляции\n трубопроводов тепловых сетей\n двухтрубной канальной прокладки",
};

// In ascending order, since a type's list is this one with its smallest diameters cut off the
// front.
const std::array<std::string_view, 25> DiameterItems{
    "15", "18",  "21",  "28",  "35",  "42",  "45",  "48",  "57",  "60",  "64",  "70",  "76",
    "89", "102", "108", "114", "133", "140", "159", "169", "194", "219", "273", "325",
};

const std::array<std::string_view, 6> RegionItems{
    "Европейские районы", "Урал",           "Западная Сибирь",
    "Восточная Сибирь",   "Дальний Восток", "Районы Крайнего Севера",
};

const std::array<std::string_view, 3> SupplyTempItems{"65", "90", "110"};

int FirstDiameterItem(int calcType) {
    return IsCalcType(calcType) ? CalcTypeOf(calcType).firstDiameterItem : 0;
}

// A view into DiameterItems, not a copy, so its positions are shifted: with a first item of 3 it
// starts at "28", holds 22 items, and its item 0 is item 3 of the full list.
std::span<const std::string_view> DiameterItemsOf(int calcType) {
    return std::span(DiameterItems).subspan(static_cast<std::size_t>(FirstDiameterItem(calcType)));
}

// Compares numbers, not spelling, and returns the first equal item, or -1 without one. Among the
// supply temperatures, a text read as 90 gives 1.
int MatchingItem(std::span<const std::string_view> items, std::string_view boxText) {
    const double value = ReadBoxNumber(boxText);
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (ReadBoxNumber(items[i]) == value) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

bool ShowsLocationAndCover(int calcType) {
    return IsCalcType(calcType) && CalcTypeOf(calcType).locationAndCover;
}

bool ShowsRegionAndHours(int calcType) {
    return IsCalcType(calcType) && CalcTypeOf(calcType).regionAndHours;
}

int RegionPanelTop(int calcType) {
    return IsCalcType(calcType) ? CalcTypeOf(calcType).regionPanelTop : 0;
}

std::string_view StatCaption(int statFlag) {
    return statFlag == 1 ? "Расположение\nв помещении" : "Расположение\nна открытом воздухе";
}

std::string_view TypeCaption(int typeFlag) {
    return typeFlag == 1 ? "Покрытие\nметалл" : "Покрытие\nнеметалл";
}

std::string_view TimeCaption(int timeFlag) {
    return timeFlag == 1 ? "Число часов работы\nсвыше 5000 в год"
                         : "Число часов работы\nне более 5000 в год";
}

std::string_view SeasonCaption(int seasonFlag) {
    return seasonFlag == 1 ? "Работает в отопительный период" : "Работает круглый год";
}

// Only type 1 outdoors has the season choice; flag 0 is the open-air location in StatCaption.
bool ShowsSeason(int calcType, int statFlag) {
    return calcType == 1 && statFlag == 0;
}

double HintCoolantTemp(std::string_view coolantText) {
    return ReadLeadingNumber(coolantText);
}

std::string SurfaceTempHint(bool indoors, bool metalCover, double coolantTemp) {
    const double recommended = RecommendedSurfaceTemp(indoors, metalCover, coolantTemp);
    return "Рекомендуется +" + FormatFixed(recommended, 0, 0) + "С";
}

// Passes a fixed cover, so the hint varies with the coolant temperature alone.
std::string IndoorSurfaceTempHint(double coolantTemp) {
    return SurfaceTempHint(true, false, coolantTemp);
}

// Passes 0.0 for the coolant, so the hint varies with the cover alone.
std::string OutdoorSurfaceTempHint(int typeFlag) {
    return SurfaceTempHint(false, typeFlag == 1, 0.0);
}

// Chosen when the flags are ints; bools go to the overload above. Flags 0 and 1 mean outdoors with
// a metal cover.
std::string SurfaceTempHint(int statFlag, int typeFlag, double coolantTemp) {
    return SurfaceTempHint(statFlag == 1, typeFlag == 1, coolantTemp);
}

}  // namespace rezadiv
