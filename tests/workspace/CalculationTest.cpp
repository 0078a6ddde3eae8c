#include "workspace/Calculation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace rezadiv {
namespace {

using Severity = MessageSeverity;
using Texts = std::vector<std::pair<int, std::string>>;

CalcInputs Inputs(int type, Texts texts = {}, std::optional<int> region = {}) {
    CalcInputs inputs;
    inputs.type = type;
    inputs.texts = std::move(texts);
    inputs.region = region;
    return inputs;
}

struct RunCase {
    const char* name;
    CalcInputs inputs;
    std::vector<CalcMessage> messages;
    bool stopped;
    const char* resultLine;
};

class RunCalculationTest : public ::testing::TestWithParam<RunCase> {};

TEST_P(RunCalculationTest, KeepsMessagesWithTheSeverityTheMethodGave) {
    const auto& c = GetParam();
    const CalcRun run = RunCalculation(c.inputs);
    EXPECT_EQ(run.outcome.type, c.inputs.type);
    EXPECT_EQ(run.outcome.messages, c.messages);
    EXPECT_EQ(run.outcome.stopped, c.stopped);
    EXPECT_EQ(run.outcome.resultLine, c.resultLine);
    EXPECT_EQ(run.outcome.thickness, run.state.CalcRecords[c.inputs.type][Thickness]);
    EXPECT_EQ(run.outcome.record, run.state.CalcRecords[c.inputs.type]);
    EXPECT_EQ(run.state.DoneFlag[c.inputs.type], 1);
}

INSTANTIATE_TEST_SUITE_P(
    Types, RunCalculationTest,
    ::testing::Values(
        RunCase{"StartNormFlux", Inputs(1), {}, false, "Толщина тепловой изоляции = 64,8 мм"},
        RunCase{"NormFluxRefused",
                Inputs(1, {{AirTemp, "300"}}),
                {{"При заданных условиях тепловые потери исключены", Severity::Stop}},
                true,
                "Толщина тепловой изоляции = 0,0 мм"},
        RunCase{"ChannelWarnsAndKeepsItsThickness",
                Inputs(5),
                {{"Ширина канала недостаточна", Severity::Warning}},
                false,
                "Толщина тепловой изоляции = 29,7 мм"},
        RunCase{"ChannelWideEnough",
                Inputs(5, {{ChannelWidth, "0,8"}}),
                {},
                false,
                "Толщина тепловой изоляции = 30,8 мм"},
        RunCase{"ChannelAboveGroundStops",
                Inputs(5, {{ChannelDepth, "0,2"}}),
                {{"Ошибка в исходных данных\nКанал выходит на поверхность земли", Severity::Stop}},
                true,
                "Толщина тепловой изоляции = 0,0 мм"}),
    [](const auto& info) { return info.param.name; });

TEST(RunCalculation, AppliesTheOptionsAndTheRegionGiven) {
    const CalcInputs start = Inputs(1);
    CalcInputs indoorsMetal = Inputs(1, {}, 5);
    indoorsMetal.indoors = true;
    indoorsMetal.metalCover = true;
    indoorsMetal.over5000Hours = true;
    const CalcRun a = RunCalculation(start);
    const CalcRun b = RunCalculation(indoorsMetal);
    EXPECT_EQ(b.state.StatFlag[1], 1);
    EXPECT_EQ(b.state.TypeFlag[1], 1);
    EXPECT_EQ(b.state.TimeFlag[1], 1);
    EXPECT_EQ(b.state.Region, 5);
    EXPECT_NE(a.outcome.record[HeatLossNorm], b.outcome.record[HeatLossNorm]);
}

TEST(RunCalculation, RegionScalesTheNormOfTheChannel) {
    const CalcRun first = RunCalculation(Inputs(5, {}, 0));
    const CalcRun other = RunCalculation(Inputs(5, {}, 3));
    EXPECT_NE(first.outcome.thickness, other.outcome.thickness);
}

}  // namespace
}  // namespace rezadiv
