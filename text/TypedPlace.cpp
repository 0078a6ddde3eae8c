/*
 * Turns two typed coordinates into a place or a refusal, and words how far a station lies.
 * ReadTypedPlace hands each box and its Degrees record to ReadDegrees, and Refusal words the
 * failure from the same record. Nothing is kept between calls.
 */
#include "text/TypedPlace.h"

#include <cmath>

#include "text/NumberRules.h"
#include "text/SiteText.h"

namespace rezadiv {

namespace {

// A minus copied from a printed page is the true sign; the reader takes the plain one.
constexpr std::string_view TrueMinus = "−";

// The limit holds for both signs and includes its ends. The rule repeats it in words, so the two
// change together.
struct Degrees {
    std::string_view caption;
    double limit;
    const char* rule;
};

constexpr Degrees Latitude{LatitudeCaption, 90.0, "нужно число от −90 до 90"};
constexpr Degrees Longitude{LongitudeCaption, 180.0, "нужно число от −180 до 180"};

std::optional<double> ReadDegrees(std::string_view typed, const Degrees& degrees) {
    std::string text(typed);
    // Each true minus is several UTF-8 bytes and becomes one, so "−37,6" reaches the reader as
    // "-37,6".
    for (auto at = text.find(TrueMinus); at != std::string::npos; at = text.find(TrueMinus)) {
        text.replace(at, TrueMinus.size(), "-");
    }
    const std::optional<double> value = ReadWholeNumber(text);
    // Written so that a number too large to hold fails as well.
    if (value && std::fabs(*value) <= degrees.limit) {
        return value;
    }
    return std::nullopt;
}

std::string Refusal(const Degrees& degrees) {
    return std::string(degrees.caption) + ": " + degrees.rule;
}

}  // namespace

PlaceReading ReadTypedPlace(std::string_view latitude, std::string_view longitude) {
    // Latitude is read first, so with both boxes wrong only its refusal is returned.
    const auto north = ReadDegrees(latitude, Latitude);
    if (!north) {
        return {std::nullopt, Refusal(Latitude)};
    }
    const auto east = ReadDegrees(longitude, Longitude);
    if (!east) {
        return {std::nullopt, Refusal(Longitude)};
    }
    return {TypedPlace{*north, *east}, {}};
}

std::string DistanceText(double km) {
    return DecimalText(km, km < 10.0 ? 1 : 0) + " км";
}

std::string NearestStationText(const ClimateStation& station, double km) {
    return "Ближайшая станция: " + StationListText(station) + ", " + DistanceText(km);
}

}  // namespace rezadiv
