/*
 * Tests how a figure is taken from the norm tables: the outer diameter is turned into a nominal
 * bore, the bore and the temperature are the row and column keys, and the value is interpolated
 * between the neighbouring entries. A lookup that cannot be made returns zero and writes into a
 * MethodStop which key missed and the range the table has for it; a successful one leaves that
 * MethodStop alone. SpanAt is tested on the same tables for the keys around a figure. Two small
 * tables written out here fix the arithmetic itself.
 */
#include "engine/TableInterpolation.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <string>

#include "engine/ChannelTables.h"
#include "engine/NormFluxTables.h"
#include "engine/StandardPipes.h"
#include "engine/VapourPressureTables.h"

namespace rezadiv {
namespace {

// What a lookup that finds its keys leaves as it was.
constexpr MethodStop Untouched{StopStage::Refused, StopReason::NoHeatLoss, {-1.0, -1.0}};
// Builds the stop expected from a failed lookup; the two figures are the range of the key, or
// whatever the reason states in its place.
constexpr MethodStop Miss(StopReason reason, double first, double last) {
    return {StopStage::Stopped, reason, {first, last}};
}
// The outdoor tables begin at 20 °C and the indoor ones at 50 °C, so 20 °C is a valid key outdoors
// and a miss indoors.
constexpr MethodStop OutdoorTempRange = Miss(StopReason::CoolantOutsideTable, 20.0, 300.0);
constexpr MethodStop IndoorTempRange = Miss(StopReason::CoolantOutsideTable, 50.0, 300.0);

struct LookupCase {
    const char* name;
    const NormTable* table;
    double outerDiameter;
    double temp;
    double value;         // 0.0 when refused
    MethodStop miss;      // the key that missed, with the table's range of it, when refused
};

class DiameterLookupTest : public ::testing::TestWithParam<LookupCase> {};

TEST_P(DiameterLookupTest, InterpolatesOrRefusesWithTheKeyThatMissed) {
    const auto& c = GetParam();
    // Starts from a value that no expected miss has, so a lookup that writes here without need, or
    // fails to write on a miss, is noticed.
    MethodStop miss = Untouched;
    EXPECT_NEAR(InterpolateByDiameter(*c.table, c.outerDiameter, c.temp, miss), c.value, 1e-12);
    EXPECT_EQ(miss, c.miss);
}


// BetweenColumns: 0.108 m has bore 0.1, and 120 °C lies two fifths of the way from 100 to 150, so
// 34 rises by 0.4 · 16 to 40.4. When both keys are out, the temperature is the one reported.
// NoNominalBore states the outer diameter asked for, while DiameterOutsideTable states the first
// and last bore of the table: a 0.377 m pipe has bore 0.35, past 0.3.
INSTANTIATE_TEST_SUITE_P(
    NormTables, DiameterLookupTest,
    ::testing::Values(
        LookupCase{"ExactEntry", &NormOutdoorOver5000, 0.108, 100.0, 34.0, Untouched},
        LookupCase{"BetweenColumns", &NormOutdoorOver5000, 0.108, 120.0, 40.4, Untouched},
        LookupCase{"FirstRowFirstColumn", &NormOutdoorOver5000, 0.015, 20.0, 4.0, Untouched},
        LookupCase{"Dn300LastColumn", &NormOutdoorOver5000, 0.325, 300.0, 191.0, Untouched},
        LookupCase{"LastRowLastColumn", &NormOutdoorOver5000, 1.42, 300.0, 514.0, Untouched},
        LookupCase{"SeamlessPipeOfTheCode", &NormIndoorOver5000, 0.168, 100.0, 38.0, Untouched},
        LookupCase{"IndoorBetweenColumns", &NormIndoorUpTo5000, 0.057, 90.0, 22.2, Untouched},
        LookupCase{"WithinOneMillimetre", &NormOutdoorOver5000, 0.1085, 100.0, 34.0, Untouched},
        LookupCase{"InterpolatedRowAsStored", &NormIndoorOver5000, 0.194, 300.0, 133.5, Untouched},
        LookupCase{"NonStandardDiameter", &NormOutdoorOver5000, 0.1, 100.0, 0.0,
                   Miss(StopReason::NoNominalBore, 0.1, 0.0)},
        LookupCase{"NegativeDiameter", &NormOutdoorOver5000, -0.108, 100.0, 0.0,
                   Miss(StopReason::DiameterNotPositive, 0.0, 0.0)},
        LookupCase{"BelowOutdoorTemps", &NormOutdoorOver5000, 0.108, 10.0, 0.0, OutdoorTempRange},
        LookupCase{"AboveOutdoorTemps", &NormOutdoorUpTo5000, 0.108, 300.5, 0.0, OutdoorTempRange},
        LookupCase{"BelowIndoorTemps", &NormIndoorOver5000, 0.108, 20.0, 0.0, IndoorTempRange},
        LookupCase{"BothOutNamesTheTemperature", &NormOutdoorOver5000, 0.1, 10.0, 0.0,
                   OutdoorTempRange},
        LookupCase{"TemperatureNotANumber", &NormOutdoorOver5000, 0.108,
                   std::numeric_limits<double>::quiet_NaN(), 0.0, OutdoorTempRange},
        LookupCase{"ChannelBelowFirstBore", &ChannelNormUpTo5000, 0.015, 65.0, 0.0,
                   Miss(StopReason::DiameterOutsideTable, 0.025, 0.3)},
        LookupCase{"ChannelAboveLastBore", &ChannelNormUpTo5000, 0.377, 65.0, 0.0,
                   Miss(StopReason::DiameterOutsideTable, 0.025, 0.3)},
        LookupCase{"ChannelColumnsAreSupplyTemps", &ChannelNormOver5000, 0.159, 90.0, 50.0,
                   Untouched},
        LookupCase{"ChannelBelowSupplyTemps", &ChannelNormOver5000, 0.159, 60.0, 0.0,
                   Miss(StopReason::CoolantOutsideTable, 65.0, 110.0)}),
    [](const auto& info) { return info.param.name; });

TEST(NominalBoreTest, MapsEveryStandardPipeAndNothingElse) {
    constexpr std::array<std::array<double, 2>, 25> outerAndBore{{
        {0.015, 0.015}, {0.018, 0.015}, {0.021, 0.015}, {0.028, 0.02}, {0.035, 0.025},
        {0.042, 0.032}, {0.045, 0.04},  {0.048, 0.04},  {0.057, 0.05}, {0.06, 0.05},
        {0.064, 0.05},  {0.07, 0.065},  {0.076, 0.065}, {0.089, 0.08}, {0.102, 0.08},
        {0.108, 0.1},   {0.114, 0.1},   {0.133, 0.125}, {0.14, 0.125}, {0.159, 0.15},
        {0.169, 0.15},  {0.194, 0.175}, {0.219, 0.2},   {0.273, 0.25}, {0.325, 0.3},
    }};
    // The list has to cover the standard pipes one for one, so a pipe added to the engine fails
    // here until its bore is entered above.
    ASSERT_EQ(StandardPipes().size(), outerAndBore.size());
    for (const auto& [outer, bore] : outerAndBore) {
        EXPECT_EQ(NominalBoreOf(outer), bore) << outer;
        // 0.9 mm more is still within the 1 mm tolerance. At 42.9 mm the 42.3 mm pipe is nearer
        // than the 42 mm one, and the bore must come out as 0.032 all the same.
        EXPECT_EQ(NominalBoreOf(outer + 0.0009), bore) << outer;
    }
    EXPECT_EQ(NominalBoreOf(0.1), NonStandardBore);
    EXPECT_EQ(NominalBoreOf(0.0), NonStandardBore);
    EXPECT_EQ(NominalBoreOf(-0.108), NonStandardBore);
}

struct SpanCase {
    const char* name;
    const NormTable* table;
    // The row key is the nominal bore itself, not an outer diameter: SpanAt does no conversion.
    double rowKey;
    double colKey;
    TableSpan span;
};

class TableSpanTest : public ::testing::TestWithParam<SpanCase> {};

TEST_P(TableSpanTest, NamesTheRowsAndColumnsTheFigureLiesBetween) {
    const SpanCase& c = GetParam();
    EXPECT_EQ(SpanAt(*c.table, c.rowKey, c.colKey), c.span);
}

// The span is written as lower row, upper row, lower column, upper column. A key that the table
// holds, or misses by 1e-9, stands as both its own limits; bore 0.09 lies between 0.08 and 0.1.
INSTANTIATE_TEST_SUITE_P(
    Tables, TableSpanTest,
    ::testing::Values(
        SpanCase{"ExactEntry", &NormOutdoorOver5000, 0.1, 150.0, {0.1, 0.1, 150.0, 150.0}},
        SpanCase{"BetweenColumns", &NormOutdoorOver5000, 0.1, 130.0, {0.1, 0.1, 100.0, 150.0}},
        SpanCase{"BetweenRowsAndColumns", &NormOutdoorOver5000, 0.09, 130.0,
                 {0.08, 0.1, 100.0, 150.0}},
        SpanCase{"WithinTheKeyTolerance", &NormOutdoorOver5000, 0.1 + 1e-9, 150.0,
                 {0.1, 0.1, 150.0, 150.0}},
        SpanCase{"FirstKeys", &NormOutdoorOver5000, 0.015, 20.0, {0.015, 0.015, 20.0, 20.0}},
        SpanCase{"LastKeys", &NormIndoorUpTo5000, 1.4, 300.0, {1.4, 1.4, 300.0, 300.0}},
        SpanCase{"TableOfOneRow", &SatPressureTable, 1.0, 20.5, {1.0, 1.0, 20.0, 21.0}}),
    [](const auto& info) { return info.param.name; });

TEST(InterpolateTableTest, FollowsTheOrderOfOperationsOfTheNorms) {
    // Keys and values chosen so that another order of operations changes the last bits.
    constexpr double values[] = {0.0, 0.1, 0.7,  //
                                 1.0, 0.3, 0.9,  //
                                 3.0, 3.0, 1.1};
    // The first row holds the column keys and the first column the row keys, with an unused
    // corner; both sizes count these keys, so 3 by 3 leaves four values.
    const NormTable table{values, 3, 3};
    const double x = 5.0 / 3.0;
    const double y = 0.3;
    // Rows are interpolated first, once in each of the two columns, and the columns after that.
    // Here low is 1.2 and high about 0.967, which gives about 1.122 at y = 0.3.
    const double low = 0.3 + (x - 1.0) * (3.0 - 0.3) / (3.0 - 1.0);
    const double high = 0.9 + (x - 1.0) * (1.1 - 0.9) / (3.0 - 1.0);
    MethodStop miss;
    // Compared bit for bit: dividing before multiplying, or taking the columns first, may round
    // differently and fail.
    EXPECT_EQ(InterpolateTable(table, x, y, miss), low + (y - 0.1) * (high - low) / (0.7 - 0.1));
}

TEST(InterpolateTableTest, KeyAtTheFirstKeyGivesTheFirstRow) {
    constexpr double values[] = {0.0, 10.0, 20.0,  //
                                 1.0, 5.0,  7.0,   //
                                 2.0, 9.0,  11.0};
    const NormTable table{values, 3, 3};
    MethodStop miss = Untouched;
    EXPECT_DOUBLE_EQ(InterpolateTable(table, 1.0, 10.0, miss), 5.0);
    // Halfway between the columns 10 and 20 of the first row, 5 and 7 give 6; the next line takes
    // the middle of 7 and 11 in the last column.
    EXPECT_DOUBLE_EQ(InterpolateTable(table, 1.0, 15.0, miss), 6.0);
    EXPECT_DOUBLE_EQ(InterpolateTable(table, 1.5, 20.0, miss), 9.0);
    EXPECT_EQ(miss, Untouched);
}

}  // namespace
}  // namespace rezadiv
