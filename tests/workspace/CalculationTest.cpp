/*
 * Feeds RunCalculation small sets of inputs and pins what comes back: messages with their
 * severity, the stop flag, the printed result line, the proposed cylinder and its check. Inputs()
 * builds the argument from typed texts keyed by field number, so a case names only what differs
 * from the type's starting values. The two parameterized suites compare one run with its table
 * row. The plain tests at the end compare two runs with each other, since only the difference
 * between them matters there.
 */
#include "workspace/Calculation.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace rezadiv {

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Cylinder; inside the unnamed namespace below it would not be found, and a failure would not
// print as 108x70.
void PrintTo(const Cylinder& c, std::ostream* os) {
    *os << c.innerDiameterMm << "x" << c.thicknessMm;
}

namespace {

using Severity = MessageSeverity;
using Texts = std::vector<std::pair<int, std::string>>;

// Texts are passed as a user types them, with a decimal comma ("0,8"). An empty region is handed
// on as not given, which differs from region 0.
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
    // Compared as a whole and in order, so an empty list asserts that the run reported nothing.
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
    // The state tables are indexed by the type number itself, starting from 1, with no shift by
    // one.
    EXPECT_EQ(run.outcome.thickness, run.state.CalcRecords[c.inputs.type][Thickness]);
    EXPECT_EQ(run.outcome.record, run.state.CalcRecords[c.inputs.type]);
    // Expected for stopped runs too: a refusal still counts as a finished calculation.
    EXPECT_EQ(run.state.DoneFlag[c.inputs.type], 1);
}

// The channel cases separate the severities. At the starting width the run warns but still returns
// 29,7 mm; at 0,8 it has nothing to report and returns 30,8 mm; at depth 0,2 it stops and the line
// falls to 0,0 mm.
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

struct ProposalCase {
    const char* name;
    CalcInputs inputs;
    // Empty when no cylinder is proposed; the note may then give the reason or be empty as well.
    std::optional<Cylinder> cylinder;
    std::string note;
};

void PrintTo(const ProposalCase& c, std::ostream* os) {
    *os << c.name;
}

class OutcomeProposalTest : public ::testing::TestWithParam<ProposalCase> {};

// Every front end takes the cylinder from the outcome of the one calculation call.
TEST_P(OutcomeProposalTest, CarriesTheCylinderAndItsCheck) {
    const auto& c = GetParam();
    // The reference binds to a member of the returned temporary, which keeps the whole run alive
    // to the end of the test.
    const CylinderProposal& proposal = RunCalculation(c.inputs).outcome.proposal;
    EXPECT_EQ(proposal.cylinder, c.cylinder);
    EXPECT_EQ(proposal.note, c.note);
    // A check exists exactly when a cylinder does.
    ASSERT_EQ(proposal.check.has_value(), c.cylinder.has_value());
    if (proposal.check) {
        // The alternatives of the check follow the order of the types, so type 5 must hold index
        // 4; reordering them breaks this.
        EXPECT_EQ(proposal.check->index(), static_cast<std::size_t>(c.inputs.type - 1));
        EXPECT_TRUE(Holds(*proposal.check));
    }
}

// The cylinder is at least as thick as the calculated layer: the starting type 1 needs 64,8 mm and
// gets 70, the starting channel needs 29,7 mm and gets 30.
INSTANTIATE_TEST_SUITE_P(
    Types, OutcomeProposalTest,
    ::testing::Values(
        ProposalCase{"NormFlux", Inputs(1), Cylinder{108, 70}, ""},
        ProposalCase{"Condensation", Inputs(2, {{CoolantTemp, "5"}, {Humidity, "60"}}),
                     Cylinder{108, 20}, ""},
        ProposalCase{"CondensationNotPossible", Inputs(2), std::nullopt, ""},
        ProposalCase{"CoolantAboveTheDewPoint", Inputs(2, {{CoolantTemp, "15"}, {Humidity, "60"}}),
                     std::nullopt, "изоляция по этому условию не требуется"},
        ProposalCase{"SurfaceTemp", Inputs(3, {{GivenSurfaceTemp, "45"}}), Cylinder{108, 50}, ""},
        ProposalCase{"SurfaceTempNonStandardPipe",
                     Inputs(3, {{GivenSurfaceTemp, "45"}, {PipeDiameter, "100"}}), std::nullopt,
                     "нет цилиндров для диаметра 100 мм"},
        ProposalCase{"Freezing", Inputs(4, {{AirTemp, "-20"}}), Cylinder{108, 25}, ""},
        ProposalCase{"ChannelWithAWarning", Inputs(5), Cylinder{108, 30}, ""},
        ProposalCase{"ChannelStopped", Inputs(5, {{ChannelDepth, "0,2"}}), std::nullopt, ""}),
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
    // Shows that the options and region together reach the norm, not which of them moved it.
    EXPECT_NE(a.outcome.record[HeatLossNorm], b.outcome.record[HeatLossNorm]);
}

// Only the region differs between the runs, so a change in thickness can come from nothing else.
TEST(RunCalculation, RegionScalesTheNormOfTheChannel) {
    const CalcRun first = RunCalculation(Inputs(5, {}, 0));
    const CalcRun other = RunCalculation(Inputs(5, {}, 3));
    EXPECT_NE(first.outcome.thickness, other.outcome.thickness);
}

}  // namespace
}  // namespace rezadiv
