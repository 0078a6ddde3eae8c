/*
 * Checks the insulation of a supply and a return pipe laid together in an underground channel.
 * Most tests send a set of input fields through CalcChannel and look at two things: the values
 * left in the record, and the messages and results shown, in their order. Others call SolveChannel
 * directly with a given heat-loss norm to see the figures inside the iteration. A run ends in one
 * of two ways: warnings followed by a result, or a single message with no result and a thickness
 * of zero.
 */
#include "engine/Channel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/MethodRunner.h"

namespace rezadiv {
namespace {

using testing::FieldValue;
using testing::RunMethod;

constexpr const char* TooNarrow = "Ширина канала недостаточна";
constexpr const char* TooLow = "Высота канала недостаточна";

// The inputs of the start screen, with a change or two.
struct ChannelSetup {
    // The rows below fill these members by position, so their order matters: {1.8, 2.0, 0.3, 1.0}
    // changes the height to 0.3 and the width to 1.0 and keeps the remaining defaults. Lengths are
    // in metres.
    double groundConductivity = 1.8;
    double depth = 2.0;
    double height = 0.555;
    double width = 0.555;
    double diameter = 0.108;
    double supplyTemp = 65.0;

    // The ground at 5 °C and the return pipe at 50 °C are the same for each setup; a test that
    // needs another value adds its own field.
    std::vector<FieldValue> Fields() const {
        return {{GroundTemp, 5.0},        {GroundConductivity, groundConductivity},
                {ChannelDepth, depth},    {ChannelHeight, height},
                {ChannelWidth, width},    {PairDiameter, diameter},
                {SupplyTemp, supplyTemp}, {ReturnTemp, 50.0}};
    }
};

// Results of an earlier run, to see what a stopped run leaves alone.
CalcRecord EarlierRun() {
    // The three losses and thicknesses differ from one another, so a mix-up would show, and the
    // old result of 0.05 is not zero, so a stopped run has to clear it visibly.
    CalcRecord record{};
    record[SupplyLoss] = 1.0;
    record[ReturnLoss] = 2.0;
    record[PairThickness] = 3.0;
    record[Thickness] = 0.05;
    return record;
}

struct ChannelCase {
    const char* name;
    ChannelSetup setup;
    bool over5000;
    int region;
    int iterations;
    double thicknessMm;
    // The complete list in the order shown; an empty one demands that no warning appears.
    std::vector<std::string> warnings;
};

class ChannelExampleTest : public ::testing::TestWithParam<ChannelCase> {};

TEST_P(ChannelExampleTest, MatchesTheWorkedExample) {
    const auto& c = GetParam();
    auto [record, frontend] =
        RunMethod(CalcChannel, c.setup.Fields(), {false, false, c.over5000}, c.region);
    // The start-screen channel, 0.555 m wide, is too narrow for its pipes, but that only warns:
    // the thickness is still calculated and shown.
    EXPECT_EQ(frontend.MessageTexts(), c.warnings);
    EXPECT_EQ(frontend.Results(), std::vector<double>{record[Thickness]});
    // The record holds metres and the example millimetres, so 0.029739 is compared as 29.739, to
    // within 0.005 mm.
    EXPECT_NEAR(record[Thickness] * 1000.0, c.thicknessMm, 5e-3);
    // The thickness is stored twice, as the pair's own value and as the common result. A stopped
    // run treats the two differently, as the stop tests show.
    EXPECT_EQ(record[PairThickness], record[Thickness]);
    EXPECT_EQ(record[ChannelAlpha], 11.0);
    EXPECT_EQ(record[PipeDiameter], c.setup.diameter);
}

INSTANTIATE_TEST_SUITE_P(
    Examples, ChannelExampleTest,
    ::testing::Values(
        ChannelCase{"StartScreen", {}, false, 0, 11, 29.739, {TooNarrow}},
        ChannelCase{"Over5000Hours", {}, true, 0, 11, 38.065, {TooNarrow}},
        ChannelCase{"FarNorth", {}, false, 5, 11, 34.572, {TooNarrow}},
        ChannelCase{"RoomyChannel", {1.8, 2.0, 0.6, 0.7}, false, 0, 11, 30.671, {}},
        ChannelCase{
            "LowWideChannel", {1.8, 2.0, 0.3, 1.0, 0.108, 90.0}, true, 2, 10, 47.543, {TooLow}}),
    [](const auto& info) { return info.param.name; });

TEST(ChannelTest, StartScreenIterationMatchesTheWorkedExample) {
    const ChannelInputs in{5.0, 1.8, 2.0, 0.555, 0.555, 0.108, 65.0, 50.0};
    // The norm is an argument here, 39 W/m for both pipes together, so the solver is tested
    // without the lookup that CalcChannel does.
    const ChannelSolution s = SolveChannel(in, 39.0);
    EXPECT_TRUE(s.valid);
    EXPECT_NEAR(s.channelResistance, 0.0521, 5e-5);
    EXPECT_NEAR(s.groundResistance, 0.2271, 5e-5);
    EXPECT_NEAR(s.channelAirTemp, 17.52, 5e-3);
    EXPECT_EQ(s.iterations, 11);
    // Agrees with the start-screen row above: (0.1675 − 0.108) / 2 gives about 0.0297 m of
    // insulation.
    EXPECT_NEAR(s.outerDiameter, 0.1675, 5e-5);
    EXPECT_NEAR(s.supplyLoss, 23.31, 5e-3);
    EXPECT_NEAR(s.returnLoss, 15.69, 5e-3);
    // This is not the supply loss over the return loss, which would be 1.486. The figures fit the
    // loss of the pair over that of the supply pipe: 39 / 23.31 = 1.673.
    EXPECT_NEAR(s.lossRatio, 1.673, 5e-4);
    // Together the two pipes lose the norm.
    EXPECT_NEAR(s.supplyLoss + s.returnLoss, 39.0, 0.01);
}

TEST(ChannelTest, StoresTheLossesOfBothPipes) {
    auto [record, frontend] = RunMethod(CalcChannel, ChannelSetup{}.Fields());
    // These are the start-screen inputs written out, with the norm that CalcChannel has to find
    // for them; another norm would give other losses and fail the exact comparison.
    const ChannelSolution s = SolveChannel({5.0, 1.8, 2.0, 0.555, 0.555, 0.108, 65.0, 50.0}, 39.0);
    EXPECT_EQ(record[SupplyLoss], s.supplyLoss);
    EXPECT_EQ(record[ReturnLoss], s.returnLoss);
}

struct ChannelStop {
    const char* name;
    ChannelSetup setup;
    std::string message;
    bool iterationRan;  // values 25, 29 and 30 are rewritten only then
};

class ChannelStopTest : public ::testing::TestWithParam<ChannelStop> {};

TEST_P(ChannelStopTest, ShowsOneMessageAndZero) {
    const auto& c = GetParam();
    // Starts from the record of an earlier run, so that values left alone can be told from values
    // rewritten.
    auto [record, frontend] = RunMethod(CalcChannel, c.setup.Fields(), {}, 0, EarlierRun());
    EXPECT_EQ(frontend.MessageTexts(), std::vector<std::string>{c.message});
    EXPECT_TRUE(frontend.Results().empty());
    EXPECT_EQ(frontend.NoResults(), 1);
    // The common result is cleared, so the earlier 0.05 cannot be taken for the answer to the new
    // inputs.
    EXPECT_EQ(record[Thickness], 0.0);
    // Set even when the run stops, unlike the losses below.
    EXPECT_EQ(record[ChannelAlpha], 11.0);
    if (!c.iterationRan) {
        EXPECT_EQ(record[SupplyLoss], 1.0);
        EXPECT_EQ(record[ReturnLoss], 2.0);
        EXPECT_EQ(record[PairThickness], 3.0);
    }
}

const std::string AboveGround = "Ошибка в исходных данных\nКанал выходит на поверхность земли";
const std::string SizesNotPositive =
    "Ошибка в исходных данных\nРазмеры и глубина канала,\nтеплопроводность грунта\n"
    "должны быть больше нуля";
const std::string NoSolution = "Ошибка в исходных данных\nРасчет при заданных условиях невозможен";

// The depth is measured to the middle of the channel: at 0.2775 = 0.555 / 2 its top just touches
// the surface, which already stops the run. A zero depth also gets the above-ground message,
// although the sizes message mentions depth. With a height of −3 and a depth of −1 the depth still
// exceeds half the height, −1.5, so that row needs the check of the sizes. A conductivity of
// 1e-300 must end in the general message rather than one quoting an absurd air temperature.
INSTANTIATE_TEST_SUITE_P(
    Stops, ChannelStopTest,
    ::testing::Values(
        ChannelStop{"DepthExactlyHalfHeight", {1.8, 0.2775}, AboveGround, false},
        ChannelStop{"ZeroDepth", {1.8, 0.0}, AboveGround, false},
        ChannelStop{"ZeroHeight", {1.8, 2.0, 0.0}, SizesNotPositive, false},
        ChannelStop{"NegativeHeightAndDepth", {1.8, -1.0, -3.0}, SizesNotPositive, false},
        ChannelStop{"ZeroWidth", {1.8, 2.0, 0.555, 0.0}, SizesNotPositive, false},
        ChannelStop{"NegativeWidth", {1.8, 2.0, 0.555, -0.5}, SizesNotPositive, false},
        ChannelStop{"ZeroGroundConductivity", {0.0}, SizesNotPositive, false},
        ChannelStop{"PipeBelowTheTables",
                    {1.8, 2.0, 0.555, 0.555, 0.015},
                    "Диаметр трубы должен быть от 0.025м до 0.300м",
                    false},
        ChannelStop{"ZeroDiameter",
                    {1.8, 2.0, 0.555, 0.555, 0.0},
                    "Диаметр трубы должен быть от 0.025м до 0.300м",
                    false},
        ChannelStop{"SupplyBelowTheTables",
                    {1.8, 2.0, 0.555, 0.555, 0.108, 60.0},
                    "Температура теплоносителя\nдолжна быть от 65C до 110C",
                    false},
        ChannelStop{"AirWarmerThanReturn",
                    {0.5, 5.0},
                    "Ошибка в исходных данных\nТемпература воздуха в канале (57,3С)\n"
                    "выше температуры в обратной трубе",
                    false},
        ChannelStop{"AirWarmerThanAnyChannel", {1e-300, 5.0}, NoSolution, false}),
    [](const auto& info) { return info.param.name; });

TEST(ChannelTest, ReturnGainingHeatIsToldApartFromOtherStops) {
    // Deep in poorly conducting soil the channel air is warmer than the return
    // coolant; the return loss turns negative and drives the loss ratio below zero.
    const ChannelSolution deep =
        SolveChannel({5.0, 0.5, 5.0, 0.555, 0.555, 0.108, 65.0, 50.0}, 39.0);
    EXPECT_FALSE(deep.valid);
    // The flag separates this stop from the others, so that the message can name the channel air
    // temperature. A solution that is merely invalid must leave it false, as the second half
    // checks.
    EXPECT_TRUE(deep.returnGainsHeat);
    EXPECT_GT(deep.channelAirTemp, 50.0);
    // A solver that finds no diameter is another stop, whatever the air.
    const ChannelSolution noPipe =
        SolveChannel({5.0, 1.8, 2.0, 0.555, 0.555, 0.0, 65.0, 50.0}, 39.0);
    EXPECT_FALSE(noPipe.valid);
    EXPECT_FALSE(noPipe.returnGainsHeat);
}

TEST(ChannelTest, NegativeThicknessIsAnInputError) {
    auto fields = ChannelSetup{1.8, 2.0, 0.555, 0.555, 0.219}.Fields();
    // ChannelSetup has no member for the ground temperature, so a second entry follows the fixed
    // 5.0.
    fields.push_back({GroundTemp, 35.0});
    auto [record, frontend] = RunMethod(CalcChannel, fields);
    EXPECT_EQ(frontend.MessageTexts(),
              std::vector<std::string>{"Ошибка в исходных данных\nПроверьте соответствие\n"
                                       "диаметров труб и размеров канала"});
    EXPECT_TRUE(frontend.Results().empty());
    EXPECT_EQ(frontend.NoResults(), 1);
    EXPECT_EQ(record[Thickness], 0.0);
    // The pair's own value keeps the negative figure that was calculated, while the common result
    // above is zero.
    EXPECT_LT(record[PairThickness], 0.0);
}

TEST(ChannelTest, WarningsComeBeforeTheResult) {
    auto [record, frontend] = RunMethod(CalcChannel, ChannelSetup{1.8, 2.0, 0.3, 0.5}.Fields());
    EXPECT_EQ(frontend.MessageTexts(), (std::vector<std::string>{TooNarrow, TooLow}));
    // The texts alone would not show whether the result came first, so the kinds are compared as
    // one sequence.
    EXPECT_EQ(frontend.Kinds(), (std::vector<ShownKind>{ShownKind::Message, ShownKind::Message,
                                                    ShownKind::Result}));
    EXPECT_GT(record[Thickness], 0.0);
}

}  // namespace
}  // namespace rezadiv
