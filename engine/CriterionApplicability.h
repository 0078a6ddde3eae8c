#pragma once

#include <optional>
#include <string_view>

namespace rezadiv {

// Whether a criterion applies to a pipe; when it does not, why, in words the
// designer reads beside the criterion.
struct Applicability {
    bool applies = false;
    std::string_view reason;  // empty when the criterion applies

    bool operator==(const Applicability&) const = default;
};

// Why a criterion does not apply.
namespace applicability {
inline constexpr std::string_view NotNormed = "не нормируется";
inline constexpr std::string_view CoolantNotWarmer = "теплоноситель не теплее воздуха";
inline constexpr std::string_view NotInServiceZone = "не в зоне обслуживания";
inline constexpr std::string_view CoolantNotAboveRecommended =
    "теплоноситель не горячее рекомендуемой температуры поверхности";
inline constexpr std::string_view CoolantNotColder = "теплоноситель не холоднее воздуха";
inline constexpr std::string_view NotIndoors = "трубопровод не в помещении";
inline constexpr std::string_view AirNotBelowZero = "воздух не ниже 0 °C";
inline constexpr std::string_view NoFlowTimeNotGiven = "время без движения воды не задано";
}  // namespace applicability

// The coldest coolant the norms of heat-flux density hold a figure for, °C:
// the first temperature of their tables for that location.
double NormsLowestCoolant(bool indoors);

// The norms apply to a coolant warmer than their air from the lowest
// temperature of their tables up; a coolant hotter than the tables reach
// still applies, and the method itself refuses it.
Applicability NormsApplicability(double coolant, double air, bool indoors);

// The surface temperature applies to a pipe in a working or service zone
// whose coolant is hotter than the surface temperature recommended for its
// location and cover (RecommendedSurfaceTemp).
Applicability SurfaceTempApplicability(double coolant, bool indoors, bool metalCover,
                                       bool serviceZone);

// Condensation applies indoors to a coolant colder than the room's air.
Applicability CondensationApplicability(double coolant, double air, bool indoors);

// Freezing applies when its air is below 0 °C and the time the water may
// stand without flow is given.
Applicability FreezingApplicability(double air, bool noFlowTimeGiven);

// The temperature the standing water starts cooling from: the water's own
// when given, else the coolant's.
double FreezingWaterStart(std::optional<double> water, double coolant);

}  // namespace rezadiv
