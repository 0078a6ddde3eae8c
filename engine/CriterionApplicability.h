#pragma once

#include <optional>

namespace rezadiv {

// Why a criterion does not apply to a pipe.
enum class Inapplicable {
    NotNormed,                   // the norms hold no figure for so cold a coolant
    CoolantNotWarmer,            // than the air
    NotInServiceZone,            // nobody touches the pipe
    CoolantNotAboveRecommended,  // not hotter than the surface recommended
    CoolantNotColder,            // than the air
    NotIndoors,
    AirNotBelowZero,
    NoFlowTimeNotGiven,
    NotWater,  // the medium is not above 0 °C, so it is not water that may freeze
};

// Whether a criterion applies to a pipe; when it does not, why.
struct Applicability {
    bool applies = false;
    std::optional<Inapplicable> reason;  // none when the criterion applies

    bool operator==(const Applicability&) const = default;
};

// The coldest coolant the norms of heat-flux density hold a figure for, °C:
// the first temperature of their tables for that location.
double NormsLowestCoolant(bool indoors);

// The norms apply to a coolant warmer than their air from the lowest
// temperature of their tables up; a coolant hotter than the tables reach
// still applies, and the method itself refuses it. They apply to a medium
// below 0 °C too, whatever the air (NormsForColdMedium).
Applicability NormsApplicability(double coolant, double air, bool indoors);

// True for a medium below 0 °C: the norms hold figures of heat-flux density
// for it, but the program has no tables of them, so the criterion applies and
// cannot be calculated; by all criteria it stops rather than say that no
// insulation is needed.
bool NormsForColdMedium(double coolant);

// The surface temperature applies to a pipe in a working or service zone
// whose coolant is hotter than the surface temperature recommended for its
// location and cover (RecommendedSurfaceTemp).
Applicability SurfaceTempApplicability(double coolant, bool indoors, bool metalCover,
                                       bool serviceZone);

// Condensation applies indoors to a coolant colder than the room's air.
Applicability CondensationApplicability(double coolant, double air, bool indoors);

// Freezing applies when its air is below 0 °C, the medium it starts cooling
// from (FreezingWaterStart) is above 0 °C, so water, and the time the water
// may stand without flow is given.
Applicability FreezingApplicability(double air, double waterStart, bool noFlowTimeGiven);

// The temperature the standing water starts cooling from: the water's own
// when given, else the coolant's.
double FreezingWaterStart(std::optional<double> water, double coolant);

}  // namespace rezadiv
