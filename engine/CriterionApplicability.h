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
