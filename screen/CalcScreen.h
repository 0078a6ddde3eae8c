#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "screen/FieldLayout.h"

namespace rezadiv {

struct CalcState;

// What the input screen of each calculation type shows, apart from its input
// rows (FieldLayout.h). The window, the headless tool and the report share it.

// The heading over the right half: the program title at index 0, then the
// heading of each type. "\n" breaks a line.
extern const std::array<std::string_view, CalcTypeCount> TypeHeadings;

// The channel network of type 5 is laid only for pipes from 42 mm up.
int FirstDiameterItem(int calcType);

// The items that the diameter picker offers on the screen of a type: the
// outer diameters of the standard pipes in millimetres, "108".
std::span<const std::string_view> DiameterItemsOf(int calcType);

// The item of a picker that stands for the value in its box: the first item
// whose number equals the box's number, so that "108", "108,0" and
// "108 (мм)" all select "108"; -1 when no item does.
int MatchingItem(std::span<const std::string_view> items, std::string_view boxText);

// The supply temperatures of a heat network, in °C.
extern const std::array<std::string_view, 3> SupplyTempItems;

// Types 1 to 3 depend on where the pipe lies and on its cover.
bool ShowsLocationAndCover(int calcType);
// Types 1 and 5 depend on the region and the operating hours.
bool ShowsRegionAndHours(int calcType);

// Choosing a building site proposes the region of its subject in the one
// region list of the window; the designer may choose another afterwards,
// the regions of the Far North included. A site whose subject proposes none,
// or no site, leaves the region as it is.
void ProposeSiteRegion(CalcState& state);

// The region the list shows as the report of the type on the screen names
// it, saying when it is the one of the site's subject.
std::string ReportRegionText(const CalcState& state, int region);

// Where the region panel stands on the screens that show it; type 5 has more
// input rows, so its panel sits lower.
inline constexpr int RegionPanelLeft = 398;
int RegionPanelTop(int calcType);

// The captions of the option labels for a flag of 1 or 0.
std::string_view StatCaption(int statFlag);
std::string_view TypeCaption(int typeFlag);
std::string_view TimeCaption(int timeFlag);
std::string_view SeasonCaption(int seasonFlag);

// Only the norms outdoors depend on the season: their air is the mean of
// the year, or of the heating period for a pipe working only then.
bool ShowsSeason(int calcType, int statFlag);

// The coolant temperature in the form the recommendation reads it: the
// leading number of the raw box text, so that a comma ends the number.
double HintCoolantTemp(std::string_view coolantText);

// The recommended surface temperature shown as the hint of the type-3 surface
// temperature box: "Рекомендуется +45С".
std::string SurfaceTempHint(bool indoors, bool metalCover, double coolantTemp);
std::string IndoorSurfaceTempHint(double coolantTemp);
std::string OutdoorSurfaceTempHint(int typeFlag);
std::string SurfaceTempHint(int statFlag, int typeFlag, double coolantTemp);

}  // namespace rezadiv
