#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/ClimateStations.h"

namespace rezadiv {

// A place the designer gives by its coordinates to find the station nearest
// to it, in degrees: north and east positive.
struct TypedPlace {
    double latitude;
    double longitude;
};

// The captions of the two boxes, which the refusals name.
inline constexpr std::string_view LatitudeCaption = "Широта";
inline constexpr std::string_view LongitudeCaption = "Долгота";

// The place, or why not: the first box that is no number within its range,
// named ("Широта: нужно число от −90 до 90").
struct PlaceReading {
    std::optional<TypedPlace> place;
    std::string refusal;
};

// Reads the two boxes as typed: a decimal comma or point, a plain or a true
// minus sign, blanks around the number.
PlaceReading ReadTypedPlace(std::string_view latitude, std::string_view longitude);

// How far a station lies: "0,7 км" within 10 km, whole kilometres beyond: "19 км".
std::string DistanceText(double km);

// The station found for a place and how far it lies:
// "Ближайшая станция: Москва (Московская), 0,7 км".
std::string NearestStationText(const ClimateStation& station, double km);

}  // namespace rezadiv
