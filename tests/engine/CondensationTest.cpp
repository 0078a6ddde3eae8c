/*
 * Runs the condensation method on a filled record and compares what it stores and shows with
 * hand-worked figures. Temperature and humidity go through the vapour pressure tables to a dew
 * point, and the cover chosen in the options sets the surface alpha; both lead to the thickness,
 * stored in metres. One table of cases covers inputs that give a thickness, negative ones
 * included, and another covers inputs that are refused with a message and a stored zero. The
 * pressure tables are also checked on their own, so a wrong entry can be told from a wrong
 * calculation.
 */
#include "engine/Condensation.h"

#include <gtest/gtest.h>

#include "engine/TableInterpolation.h"
#include "engine/VapourPressureTables.h"
#include "support/MethodRunner.h"

namespace rezadiv {
namespace {

using testing::RunMethod;

// The two sets differ in the second flag alone; with it set the examples expect a surface alpha of
// 5, without it 7.
constexpr OptionChoices Metal{true, true, false};
constexpr OptionChoices NonMetal{true, false, false};

// CriterionApplicabilityTest.cpp has a struct of this name with other fields. The unnamed
// namespace keeps the two types apart; without it, linking both files would break the
// one-definition rule.
struct CondensationCase {
    const char* name;
    double airTemp;
    double humidity;
    double coolantTemp;
    double diameter;
    OptionChoices options;
    double dewPoint;
    double alpha;
    double thicknessMm;
};

class CondensationExampleTest : public ::testing::TestWithParam<CondensationCase> {};

TEST_P(CondensationExampleTest, MatchesTheWorkedExample) {
    const auto& c = GetParam();
    auto [record, frontend] = RunMethod(CalcCondensation,
                                        {{AirTemp, c.airTemp},
                                         {Humidity, c.humidity},
                                         {CoolantTemp, c.coolantTemp},
                                         {PipeDiameter, c.diameter}},
                                        c.options);
    double dewPoint = 0.0;
    std::string message;
    // The dew point is worked out separately because the checks on the record do not show it. At
    // 20 °C and 60 % the vapour pressure is 17.54 * 0.6 = 10.524, which the table turns into
    // 12.0056 °C.
    ASSERT_TRUE(DewPointOf(c.airTemp, c.humidity, dewPoint, message));
    EXPECT_NEAR(dewPoint, c.dewPoint, 5e-5);
    EXPECT_TRUE(frontend.MessageTexts().empty());
    EXPECT_EQ(record[SurfaceAlpha], c.alpha);
    // The record holds metres and the examples millimetres. The tolerance is half a unit of the
    // second decimal.
    EXPECT_NEAR(record[Thickness] * 1000.0, c.thicknessMm, 5e-3);
    EXPECT_EQ(frontend.Results(), std::vector<double>{record[Thickness]});
}

INSTANTIATE_TEST_SUITE_P(
    Examples, CondensationExampleTest,
    ::testing::Values(
        CondensationCase{"MetalCover", 20.0, 60.0, 5.0, 0.108, Metal, 12.0056, 5.0, 6.62},
        CondensationCase{"NonMetalCover", 20.0, 60.0, 5.0, 0.108, NonMetal, 12.0056, 7.0, 4.80},
        CondensationCase{"ColdBrine", 25.0, 80.0, -10.0, 0.057, NonMetal, 21.3034, 7.0, 33.61},
        CondensationCase{"CoolantAboveDewPointIsNegative", 20.0, 60.0, 15.0, 0.108, NonMetal,
                         12.0056, 7.0, -2.18},
        CondensationCase{"EqualTemperaturesGoOn", 20.0, 60.0, 20.0, 0.108, NonMetal, 12.0056, 7.0,
                         -6.06},
        CondensationCase{"WarmestAirAccepted", 50.0, 95.0, 10.0, 0.108, NonMetal, 48.9686, 7.0,
                         125.626}),
    [](const auto& info) { return info.param.name; });

TEST(VapourPressureTest, TablesHoldTheNinetyTwoPoints) {
    std::string message;
    // Column 0 is not a point, so 92 points need 93 columns. That is the number of whole degrees
    // from -40 to 51.
    EXPECT_EQ(SatPressureTable.cols, 93);
    // At a key the neighbouring column takes part with a nil weight, which
    // can leave a difference in the last bits.
    EXPECT_NEAR(InterpolateTable(SatPressureTable, 1.0, -40.0, message), 0.093, 1e-12);
    EXPECT_NEAR(InterpolateTable(SatPressureTable, 1.0, -31.0, message), 0.252, 1e-12);
    EXPECT_DOUBLE_EQ(InterpolateTable(SatPressureTable, 1.0, 0.0, message), 4.58);
    EXPECT_DOUBLE_EQ(InterpolateTable(SatPressureTable, 1.0, 20.0, message), 17.54);
    EXPECT_DOUBLE_EQ(InterpolateTable(SatPressureTable, 1.0, 51.0, message), 97.01);
    EXPECT_DOUBLE_EQ(InterpolateTable(DewPointTable, 1.0, 4.58, message), 0.0);
    EXPECT_DOUBLE_EQ(InterpolateTable(DewPointTable, 1.0, 97.01, message), 51.0);
    EXPECT_TRUE(message.empty());
    // Starts at 2 so that the first comparison is between columns 1 and 2, leaving out column 0.
    // The pressures must rise strictly: two equal neighbours would leave an interval of no width
    // to interpolate in.
    for (int j = 2; j < DewPointTable.cols; ++j) {
        EXPECT_LT(DewPointTable.At(0, j - 1), DewPointTable.At(0, j)) << j;
    }
}

struct CondensationRefusal {
    const char* name;
    double airTemp;
    double humidity;
    double coolantTemp;
    double diameter;
    const char* message;
    bool alphaSet;
};

class CondensationRefusalTest : public ::testing::TestWithParam<CondensationRefusal> {};

TEST_P(CondensationRefusalTest, ShowsTheMessageAndZero) {
    const auto& c = GetParam();
    // Thickness starts at 50 mm, so the zero expected below proves that a refusal overwrites the
    // old value and does not just leave the field alone.
    auto [record, frontend] = RunMethod(CalcCondensation,
                                        {{AirTemp, c.airTemp},
                                         {Humidity, c.humidity},
                                         {CoolantTemp, c.coolantTemp},
                                         {PipeDiameter, c.diameter},
                                         {Thickness, 0.05}},
                                        Metal);
    EXPECT_EQ(frontend.MessageTexts(), std::vector<std::string>{c.message});
    EXPECT_TRUE(frontend.Results().empty());
    EXPECT_EQ(frontend.NoResults(), 1);
    EXPECT_EQ(record[Thickness], 0.0);
    // Shows how far the method got: a refusal over the dew point comes after the alpha for the
    // metal cover is stored, the others come before it.
    EXPECT_EQ(record[SurfaceAlpha], c.alphaSet ? 5.0 : 0.0);
}

constexpr const char* AirRange = "Диапазон температуры воздуха\n от -40С до +50С";
constexpr const char* HumidityRange = "Относительная влажность воздуха\n от 10% до 95%";
constexpr const char* BelowTable = "Точка росы воздуха ниже -40С\n Расчет невозможен";

// The range cases lie 0.1 outside each limit, and the coolant at -50 keeps the coldest air warmer
// than it, so that the range is what refuses it. For the last case, 95 % of 0.093 at -40 °C is
// about 0.088, below the first pressure in the table.
INSTANTIATE_TEST_SUITE_P(
    Refusals, CondensationRefusalTest,
    ::testing::Values(
        CondensationRefusal{"AirColderThanCoolant", 5.0, 60.0, 6.0, 0.108,
                            "При заданном перепаде температур\n конденсация исключена", false},
        CondensationRefusal{"AirTooCold", -40.1, 60.0, -50.0, 0.108, AirRange, false},
        CondensationRefusal{"AirTooWarm", 50.1, 60.0, 5.0, 0.108, AirRange, false},
        CondensationRefusal{"TooDry", 20.0, 9.9, 5.0, 0.108, HumidityRange, false},
        CondensationRefusal{"TooHumid", 20.0, 95.1, 5.0, 0.108, HumidityRange, false},
        CondensationRefusal{"ZeroDiameter", 20.0, 60.0, 5.0, 0.0,
                            "Ошибка в исходных данных\nДиаметр трубы должен быть больше нуля",
                            false},
        CondensationRefusal{"ColdDryAirBelowDewTable", -30.0, 10.0, -50.0, 0.108, BelowTable, true},
        CondensationRefusal{"ColdestAirAnyHumidity", -40.0, 95.0, -50.0, 0.108, BelowTable, true}),
    [](const auto& info) { return info.param.name; });

// Complements the refusals just outside the limits: 10 %, 95 % and 50 °C themselves must pass
// without a message.
TEST(CondensationTest, RangeEndsAreAccepted) {
    for (double humidity : {10.0, 95.0}) {
        auto run = RunMethod(
            CalcCondensation,
            {{AirTemp, 20.0}, {Humidity, humidity}, {CoolantTemp, 5.0}, {PipeDiameter, 0.108}},
            Metal);
        EXPECT_TRUE(run.frontend.MessageTexts().empty()) << humidity;
    }
    auto warmest = RunMethod(
        CalcCondensation,
        {{AirTemp, 50.0}, {Humidity, 60.0}, {CoolantTemp, 5.0}, {PipeDiameter, 0.108}}, Metal);
    EXPECT_TRUE(warmest.frontend.MessageTexts().empty());
}

}  // namespace
}  // namespace rezadiv
