// The coordinates a designer types to find the nearest station: read as the
// boxes of the window read numbers, refused outside the globe by the name of
// the box; and the distance to the station found.
#include <gtest/gtest.h>

#include <ostream>

#include "text/TypedPlace.h"

namespace rezadiv {
namespace {

// One row gives the text of both boxes and the reading expected of it. The refusal is compared in
// each row, so it must be empty where a place is read; north and east are compared only there, and
// the refused rows fill them with 0.
struct PlaceCase {
    const char* name;
    const char* latitude;
    const char* longitude;
    // The place read, when it is one.
    bool read;
    double north;
    double east;
    const char* refusal;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// PlaceCase; a failing row is then printed by its name and not as raw bytes.
void PrintTo(const PlaceCase& c, std::ostream* os) {
    *os << c.name;
}

class TypedPlaceTest : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(TypedPlaceTest, ReadsOrNamesTheWrongBox) {
    const PlaceCase& c = GetParam();
    const PlaceReading reading = ReadTypedPlace(c.latitude, c.longitude);
    // The assertion stops the test on a mismatch, because the checks below dereference the place
    // whenever the row expects one.
    ASSERT_EQ(reading.place.has_value(), c.read) << reading.refusal;
    EXPECT_EQ(reading.refusal, c.refusal);
    if (c.read) {
        EXPECT_DOUBLE_EQ(reading.place->latitude, c.north);
        EXPECT_DOUBLE_EQ(reading.place->longitude, c.east);
    }
}

// The minus signs here are U+2212, not the ASCII hyphen, and the texts are compared whole, so
// retyping them with a hyphen fails each refused row.
constexpr const char* LatitudeRule = "Широта: нужно число от −90 до 90";
constexpr const char* LongitudeRule = "Долгота: нужно число от −180 до 180";

// The limits themselves are read: 90 and -90, -180 and 180 pass, while 90,01 and 180,5 are
// refused. PlainMinus and TrueMinus look alike but differ in the sign character, and both must
// give -33.9 and -70.6. The row names become test names, so they must be unique and hold no blanks
// or punctuation.
INSTANTIATE_TEST_SUITE_P(
    Boxes, TypedPlaceTest,
    ::testing::Values(PlaceCase{"DecimalCommas", "55,75", "37,62", true, 55.75, 37.62, ""},
                      PlaceCase{"DecimalPoints", "55.75", "37.62", true, 55.75, 37.62, ""},
                      PlaceCase{"BlanksAround", " 60 ", "\t30 ", true, 60.0, 30.0, ""},
                      PlaceCase{"PlainMinus", "-33,9", "-70,6", true, -33.9, -70.6, ""},
                      PlaceCase{"TrueMinus", "−33,9", "−70,6", true, -33.9, -70.6, ""},
                      PlaceCase{"ThePoles", "90", "-180", true, 90.0, -180.0, ""},
                      PlaceCase{"SouthPole", "-90", "180", true, -90.0, 180.0, ""},
                      PlaceCase{"LatitudeBeyondThePole", "90,01", "37", false, 0, 0, LatitudeRule},
                      PlaceCase{"LatitudeBelowTheSouthPole", "-91", "37", false, 0, 0,
                                LatitudeRule},
                      PlaceCase{"LongitudeBeyond", "55", "180,5", false, 0, 0, LongitudeRule},
                      PlaceCase{"LongitudeBelow", "55", "-181", false, 0, 0, LongitudeRule},
                      PlaceCase{"EmptyLatitude", "", "37", false, 0, 0, LatitudeRule},
                      PlaceCase{"EmptyLongitude", "55", "", false, 0, 0, LongitudeRule},
                      PlaceCase{"LettersInTheLatitude", "55N", "37", false, 0, 0, LatitudeRule},
                      PlaceCase{"DegreesAndMinutes", "55°45'", "37", false, 0, 0, LatitudeRule},
                      PlaceCase{"TooLargeToHold", "1e400", "37", false, 0, 0, LatitudeRule},
                      PlaceCase{"NotANumber", "nan", "37", false, 0, 0, LatitudeRule},
                      // The latitude is named first when both are wrong.
                      PlaceCase{"BothWrong", "100", "200", false, 0, 0, LatitudeRule}),
    [](const auto& info) { return info.param.name; });

struct DistanceCase {
    double km;
    const char* text;
};

TEST(DistanceText, TenthsNearbyWholeKilometresBeyond) {
    // Below ten kilometres one decimal is kept, so 0.664 gives 0,7 and 9.94 gives 9,9; at 10.0 the
    // decimal goes, and 18.837 becomes 19.
    const DistanceCase cases[] = {
        {0.0, "0,0 км"}, {0.664, "0,7 км"}, {8.645, "8,6 км"},   {9.94, "9,9 км"},
        {10.0, "10 км"}, {18.837, "19 км"}, {8681.8, "8682 км"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DistanceText(c.km), c.text) << c.km;
    }
}

TEST(DistanceText, NamesTheStationWithItsSubject) {
    // The station found is dereferenced unchecked, so 282 must stay a number the station list
    // knows.
    EXPECT_EQ(NearestStationText(*FindStation(282), 0.664),
              "Ближайшая станция: Москва (Московская), 0,7 км");
}

}  // namespace
}  // namespace rezadiv
