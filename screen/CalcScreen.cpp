/*
 * Answers what the screen of each calculation type shows besides its input rows: headings, picker
 * items, option captions, the region panel and the surface temperature hint. Layout differences
 * come from TypeScreens through ScreenOf, while the visibility of options and their captions come
 * from the option table, so a change there reaches the screen by itself. Apart from
 * ProposeSiteRegion, which may set the state's region, the functions only compute from their
 * arguments and constant tables.
 */
#include "screen/CalcScreen.h"

#include <vector>

#include "calc/OptionTable.h"
#include "calc/SiteRegion.h"
#include "engine/RecommendedSurfaceTemp.h"
#include "engine/StandardPipes.h"
#include "screen/CalcState.h"
#include "text/NumberRules.h"
#include "text/TextFormat.h"

namespace rezadiv {

const std::array<std::string_view, CalcTypeCount> TypeHeadings{
    "Программа расчетов тепловой изоляции\n с применением\nцилиндров из стекловолокна",
    "Расчет толщины изоляции\n по нормам плотности теплового потока",
    "Расчет толщины изоляции\n с целью предотвращения конденсации влаги\n на поверхности изоляции",
    "Расчет толщины изоляции\n по заданной температуре\n на поверхности изоляции",
    "Расчет толщины изоляции\n с целью предотвращения\n замерзания воды в трубопроводе",
    "Расчет толщины изоляции\n трубопроводов тепловых сетей\n двухтрубной канальной прокладки",
};

const std::array<std::string_view, 3> SupplyTempItems{"65", "90", "110"};

namespace {

// What the screen of a type lays out besides its input rows.
struct TypeScreen {
    int firstDiameterItem = 0;  // the standard diameters it offers start at this item
    int regionPanelTop = 0;     // where its region panel stands; 0 without one
};

// Channel networks are laid only for pipes from 42 mm up; the channel has
// more input rows, so its region panel sits lower.
constexpr std::array<TypeScreen, CalcTypeCount> TypeScreens{{
    {},
    {.regionPanelTop = 338},
    {},
    {},
    {},
    {.firstDiameterItem = 5, .regionPanelTop = 402},
}};

const TypeScreen& ScreenOf(int calcType) {
    // A number that is no calculation type falls back to entry 0, which offers the diameters from
    // the first item and has no region panel. This keeps the index inside the table.
    return TypeScreens[static_cast<std::size_t>(IsCalcType(calcType) ? calcType : 0)];
}

}  // namespace

int FirstDiameterItem(int calcType) {
    return ScreenOf(calcType).firstDiameterItem;
}

std::span<const std::string_view> DiameterItemsOf(int calcType) {
    // The pipes never change: their texts are written once.
    static const auto texts = [] {
        std::vector<std::string> all;
        for (const StandardPipe& pipe : StandardPipes()) {
            all.push_back(BoxTextOf(pipe.outerMm));
        }
        return all;
    }();
    // The views point into the strings of `texts`, so that vector has to be complete before they
    // are taken and must not change afterwards.
    static const std::vector<std::string_view> items(texts.begin(), texts.end());
    // Positions count from the first item offered: on type 5, item 0 is standard pipe 5. Add
    // FirstDiameterItem to get back to the index among all the pipes.
    return std::span(items).subspan(static_cast<std::size_t>(FirstDiameterItem(calcType)));
}

int MatchingItem(std::span<const std::string_view> items, std::string_view boxText) {
    const double value = ReadBoxNumber(boxText);
    for (std::size_t i = 0; i < items.size(); ++i) {
        // Both texts go through the same reader, so equal numbers compare equal exactly and no
        // tolerance is needed.
        if (ReadBoxNumber(items[i]) == value) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

bool ShowsLocationAndCover(int calcType) {
    // The Location row of the option table decides for the cover as well.
    return IsCalcType(calcType) && IsReadBy(RowOf(OptionId::Location), calcType);
}

bool ShowsRegionAndHours(int calcType) {
    return IsCalcType(calcType) && IsReadBy(RowOf(OptionId::Hours), calcType);
}

void ProposeSiteRegion(CalcState& state) {
    if (const auto region = SiteRegion(state.Site.site)) {
        state.Region = *region;
    }
}

std::string ReportRegionText(const CalcState& state, int region) {
    // Both conditions are needed: a type that does not read the region makes no mention of the
    // site, even when the region matches it.
    return RegionShortText(
        region, ShowsRegionAndHours(state.CurCalcType) && IsSiteRegion(state.Site.site, region));
}

int RegionPanelTop(int calcType) {
    return ScreenOf(calcType).regionPanelTop;
}

std::string_view StatCaption(int statFlag) {
    // Only a flag of exactly 1 counts as set here and in the captions below, whereas
    // CalcState::OptionsOf takes any value but 0 as set. The flags therefore have to stay 0 or 1.
    return RowOf(OptionId::Location).screen.For(statFlag == 1);
}

std::string_view TypeCaption(int typeFlag) {
    return RowOf(OptionId::Cover).screen.For(typeFlag == 1);
}

std::string_view TimeCaption(int timeFlag) {
    return RowOf(OptionId::Hours).screen.For(timeFlag == 1);
}

std::string_view SeasonCaption(int seasonFlag) {
    return RowOf(OptionId::Season).screen.For(seasonFlag == 1);
}

bool ShowsSeason(int calcType, int statFlag) {
    return calcType == 1 && statFlag == 0;
}

double HintCoolantTemp(std::string_view coolantText) {
    // "95,7" is read as 95.
    return ReadLeadingNumber(coolantText);
}

std::string SurfaceTempHint(bool indoors, bool metalCover, double coolantTemp) {
    const double recommended = RecommendedSurfaceTemp(indoors, metalCover, coolantTemp);
    return "Рекомендуется +" + FormatFixed(recommended, 0, 0) + "С";
}

std::string IndoorSurfaceTempHint(double coolantTemp) {
    // With the cover fixed as not metal, the hint indoors varies with the coolant temperature
    // alone.
    return SurfaceTempHint(true, false, coolantTemp);
}

std::string OutdoorSurfaceTempHint(int typeFlag) {
    // With the coolant temperature fixed at 0, the hint outdoors varies with the cover alone.
    return SurfaceTempHint(false, typeFlag == 1, 0.0);
}

std::string SurfaceTempHint(int statFlag, int typeFlag, double coolantTemp) {
    // The comparisons turn the flags into bool, which selects the overload that does the work.
    // Passing the int flags straight on would call this function again without end.
    return SurfaceTempHint(statFlag == 1, typeFlag == 1, coolantTemp);
}

}  // namespace rezadiv
