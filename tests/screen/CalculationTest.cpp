/*
 * Holds RunCalculation to fixed outcomes: the messages and their severity, the stop flag, the
 * result line, the record, the number formats and the cylinder proposed. Inputs builds a case from
 * a type number and a map of field values, and a field left out of the map takes the value its
 * screen starts with. Suites with parameters take the methods' own stops and warnings, the
 * cylinders, and the numbers refused before any calculation. The last suite runs each case twice,
 * from numbers and through RunOnBoxes, and compares the two outcomes.
 */
#include "calc/Calculation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "support/BoxRun.h"
#include "text/CylinderNotes.h"

namespace rezadiv {

// Stands in rezadiv and not in the unnamed namespace below because GoogleTest finds it through the
// namespace of Cylinder, and that lookup does not go into an unnamed namespace. A failed
// comparison then shows Cylinder{108, 50} as 108x50.
void PrintTo(const Cylinder& c, std::ostream* os) {
    *os << c.innerDiameterMm << "x" << c.thicknessMm;
}

namespace {

using Severity = MessageSeverity;
using Values = std::map<int, double>;

// The options other than the region keep their defaults; a test that needs them sets them on the
// result. Values are in the units of the screen, so a diameter is 159 and not 0.159.
CalcInputs Inputs(int type, Values values = {}, int region = 0) {
    CalcInputs inputs;
    inputs.type = type;
    inputs.values = std::move(values);
    inputs.options.region = region;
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
    EXPECT_EQ(run.outcome.thickness, run.outcome.record[Thickness]);
    // These are the options the run applied, which can differ from those given: condensation turns
    // indoors on.
    EXPECT_EQ(run.outcome.options, run.options);
    // True for the stopped cases here as well, since the method ran and stopped itself. False is
    // for inputs refused before the method starts, as TypedRefusalTest expects.
    EXPECT_TRUE(run.calculated);
}

// Air of 300 equals the coolant of the start screen, so there is no heat loss to limit and the
// method stops. The channel's start width warns but still gives 29,7 mm, which is why messages and
// the stop are stated apart; a width of 0.8 gives 30,8 mm without a message.
INSTANTIATE_TEST_SUITE_P(
    Types, RunCalculationTest,
    ::testing::Values(
        RunCase{"StartNormFlux", Inputs(1), {}, false, "Толщина тепловой изоляции = 64,8 мм"},
        RunCase{"NormFluxRefused",
                Inputs(1, {{AirTemp, 300}}),
                {{"При заданных условиях тепловые потери исключены", Severity::Stop}},
                true,
                "Толщина тепловой изоляции = 0,0 мм"},
        RunCase{"ChannelWarnsAndKeepsItsThickness",
                Inputs(5),
                {{"Ширина канала недостаточна", Severity::Warning}},
                false,
                "Толщина тепловой изоляции = 29,7 мм"},
        RunCase{"ChannelWideEnough",
                Inputs(5, {{ChannelWidth, 0.8}}),
                {},
                false,
                "Толщина тепловой изоляции = 30,8 мм"},
        RunCase{"ChannelAboveGroundStops",
                Inputs(5, {{ChannelDepth, 0.2}}),
                {{"Ошибка в исходных данных\nКанал выходит на поверхность земли", Severity::Stop}},
                true,
                "Толщина тепловой изоляции = 0,0 мм"}),
    [](const auto& info) { return info.param.name; });

// A case without a cylinder states its note too, since the note may be empty: the stopped channel
// gets none, while a pipe of 100 mm gets one that names the diameter.
struct ProposalCase {
    const char* name;
    CalcInputs inputs;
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
    // The reference is bound to a member of the temporary result, which keeps the whole CalcRun
    // alive to the end of the test.
    const CylinderProposal& proposal = RunCalculation(c.inputs).outcome.proposal;
    EXPECT_EQ(proposal.cylinder, c.cylinder);
    EXPECT_EQ(NoCylinderNote(proposal), c.note);
    ASSERT_EQ(proposal.check.has_value(), c.cylinder.has_value());
    if (proposal.check) {
        // The check is a variant whose alternatives follow the types, counted from 0 while types
        // count from 1: a channel, type 5, has to hold alternative 4.
        EXPECT_EQ(proposal.check->index(), static_cast<std::size_t>(c.inputs.type - 1));
        EXPECT_TRUE(Holds(*proposal.check));
    }
}

// The second number of a cylinder is its thickness, and it has to cover the thickness calculated:
// the channel's 29,7 mm takes 30, and condensation's 4,8 mm, with coolant of 5 and humidity of 60,
// takes 20.
INSTANTIATE_TEST_SUITE_P(
    Types, OutcomeProposalTest,
    ::testing::Values(
        ProposalCase{"NormFlux", Inputs(1, {{CoolantTemp, 150}}), Cylinder{108, 50}, ""},
        // The start screen's coolant of 300 °C is hotter than the cylinders are made for.
        ProposalCase{"NormFluxStartScreen", Inputs(1), std::nullopt,
                     "цилиндры применяются при температуре среды от −60 до 280 °C"},
        ProposalCase{"Condensation", Inputs(2, {{CoolantTemp, 5}, {Humidity, 60}}),
                     Cylinder{108, 20}, ""},
        ProposalCase{"CondensationNotPossible", Inputs(2), std::nullopt, ""},
        ProposalCase{"CoolantAboveTheDewPoint", Inputs(2, {{CoolantTemp, 15}, {Humidity, 60}}),
                     std::nullopt, "изоляция по этому условию не требуется"},
        ProposalCase{"SurfaceTemp", Inputs(3, {{GivenSurfaceTemp, 45}, {CoolantTemp, 280}}),
                     Cylinder{108, 40}, ""},
        ProposalCase{"SurfaceTempNonStandardPipe",
                     Inputs(3, {{GivenSurfaceTemp, 45}, {CoolantTemp, 150}, {PipeDiameter, 100}}),
                     std::nullopt, "нет цилиндров для диаметра 100 мм"},
        ProposalCase{"Freezing", Inputs(4, {{AirTemp, -20}}), Cylinder{108, 25}, ""},
        ProposalCase{"ChannelWithAWarning", Inputs(5), Cylinder{108, 30}, ""},
        ProposalCase{"ChannelStopped", Inputs(5, {{ChannelDepth, 0.2}}), std::nullopt, ""}),
    [](const auto& info) { return info.param.name; });

TEST(RunCalculation, AppliesTheOptionsAndTheRegionGiven) {
    const CalcInputs start = Inputs(1);
    CalcInputs indoorsMetal = Inputs(1, {}, 5);
    indoorsMetal.options.indoors = true;
    indoorsMetal.options.metalCover = true;
    indoorsMetal.options.over5000Hours = true;
    const CalcRun a = RunCalculation(start);
    const CalcRun b = RunCalculation(indoorsMetal);
    EXPECT_TRUE(b.options.indoors);
    EXPECT_TRUE(b.options.metalCover);
    EXPECT_TRUE(b.options.over5000Hours);
    EXPECT_EQ(b.options.region, 5);
    // Four options differ between the runs at once, so this shows that the norm depends on the
    // options but not on which of them.
    EXPECT_NE(a.outcome.record[HeatLossNorm], b.outcome.record[HeatLossNorm]);
}

TEST(RunCalculation, RegionScalesTheNormOfTheChannel) {
    const CalcRun first = RunCalculation(Inputs(5, {}, 0));
    const CalcRun other = RunCalculation(Inputs(5, {}, 3));
    EXPECT_NE(first.outcome.thickness, other.outcome.thickness);
}

TEST(RunCalculation, CondensationIsCalculatedIndoorsWhateverItIsGiven) {
    const CalcRun run = RunCalculation(Inputs(2, {{CoolantTemp, 5}, {Humidity, 60}}));
    // Inputs does not ask for indoors; the calculation turns it on, and both the run's options and
    // the outcome's have to show it.
    EXPECT_TRUE(run.options.indoors);
    EXPECT_TRUE(run.outcome.options.indoors);
    EXPECT_EQ(run.outcome.resultLine, "Толщина тепловой изоляции = 4,8 мм");
}

TEST(RunCalculation, DiametersAreGivenInMillimetresAndKeptInMetres) {
    const CalcRun run = RunCalculation(Inputs(4, {{PipeDiameter, 159}, {AirTemp, -20}}));
    EXPECT_EQ(run.outcome.record[PipeDiameter], 0.159);
    // The format belongs to the number as given in millimetres. Applied to the 0.159 kept in the
    // record it would print 0.
    EXPECT_EQ(run.outcome.formats[PipeDiameter].Text(), "%1.0f");
}

// A value given is stated with the digits of its shortest plain text, or
// with the decimals it was typed with where the front end read it from a text.
TEST(RunCalculation, FormatsFollowTheNumberOrTheTextItWasTypedIn) {
    CalcInputs inputs = Inputs(5, {{ChannelWidth, 0.8}, {ChannelHeight, 0.6}, {SupplyTemp, 90}});
    // The number 0.6 alone would give one decimal. This stands for a text typed with three, such
    // as 0,600, and has to win over the format worked out from the number.
    inputs.formats[ChannelHeight] = FieldNumberFormat{5, 3, false};
    const CalcRun run = RunCalculation(inputs);
    // The shortest text of 0.8 has three characters and one decimal, hence %3.1f. The whole number
    // 90 gets %1.0f: the width is a minimum, so both digits still print.
    EXPECT_EQ(run.outcome.formats[ChannelWidth].Text(), "%3.1f");
    EXPECT_EQ(run.outcome.formats[ChannelHeight].Text(), "%5.3f");
    EXPECT_EQ(run.outcome.formats[SupplyTemp].Text(), "%1.0f");
    // Not given: as the box starts, "2,0".
    EXPECT_EQ(run.outcome.formats[ChannelDepth].Text(), "%3.1f");
    EXPECT_EQ(run.outcome.record[ChannelDepth], 2.0);
}

struct RefusalCase {
    const char* name;
    CalcInputs inputs;
    const char* message;
};

void PrintTo(const RefusalCase& c, std::ostream* os) {
    *os << c.name;
}

class TypedRefusalTest : public ::testing::TestWithParam<RefusalCase> {};

// A number its input cannot take is refused as the box refuses it, and the
// type is not calculated.
TEST_P(TypedRefusalTest, RefusesAsTheBoxDoes) {
    const auto& c = GetParam();
    const CalcRun run = RunCalculation(c.inputs);
    EXPECT_EQ(run.outcome.messages, (std::vector<CalcMessage>{{c.message, Severity::Stop}}));
    EXPECT_TRUE(run.outcome.stopped);
    EXPECT_EQ(run.outcome.resultLine, "Толщина тепловой изоляции = 0,0 мм");
    EXPECT_FALSE(run.outcome.proposal.cylinder);
    EXPECT_FALSE(run.calculated);
}

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();

// NaN compares false with any number, so a lower limit alone would let it through. Minus infinity
// lies below absolute zero, yet its message asks for a number, so the test for a finite number has
// to come before the limit. In the last case two inputs are wrong and one message is expected.
INSTANTIATE_TEST_SUITE_P(
    Values, TypedRefusalTest,
    ::testing::Values(
        RefusalCase{"CoolantBelowAbsoluteZero", Inputs(1, {{CoolantTemp, -300}}),
                    "Температура теплоносителя: ниже абсолютного нуля (-273,15 °C)"},
        RefusalCase{"WaterBelowAbsoluteZero", Inputs(4, {{WaterTemp, -1000}}),
                    "Температура воды: ниже абсолютного нуля (-273,15 °C)"},
        RefusalCase{"HumidityNotANumber", Inputs(2, {{Humidity, NaN}}),
                    "Влажность воздуха: нужно число"},
        RefusalCase{"DiameterInfinite", Inputs(3, {{PipeDiameter, Inf}}),
                    "Диаметр трубы: нужно число"},
        RefusalCase{"SupplyMinusInfinity", Inputs(5, {{SupplyTemp, -Inf}}),
                    "Температура в подающей трубе: нужно число"},
        // Checked from the top of the screen down: the ground lies above the return.
        RefusalCase{"TopmostIsNamed", Inputs(5, {{ReturnTemp, NaN}, {GroundTemp, -300}}),
                    "Температура грунта: ниже абсолютного нуля (-273,15 °C)"}),
    [](const auto& info) { return info.param.name; });

// The limit itself is allowed, so -273.15 is kept as given. The air of -300 is no input of the
// channel: it is neither refused nor stored, and its place in the record stays 0.
TEST(RunCalculation, TakesAbsoluteZeroAndLeavesFieldsOfOtherScreensAlone) {
    const CalcRun run = RunCalculation(Inputs(5, {{GroundTemp, -273.15}, {AirTemp, -300}}));
    EXPECT_TRUE(run.calculated);
    EXPECT_EQ(run.outcome.record[GroundTemp], -273.15);
    EXPECT_EQ(run.outcome.record[AirTemp], 0.0);
}

// The same calculation asked for in numbers and typed into the boxes of the
// window: one outcome, to the last bit of the record.
struct SameRunCase {
    const char* name;
    int type;
    testing::BoxTexts texts;
    Values values;
    std::map<int, FieldNumberFormat> typed;
    OptionChoices options;
    const char* resultLine;
};

void PrintTo(const SameRunCase& c, std::ostream* os) {
    *os << c.name;
}

class TypedAndBoxRunTest : public ::testing::TestWithParam<SameRunCase> {};

TEST_P(TypedAndBoxRunTest, ComeToTheSameOutcome) {
    const auto& c = GetParam();
    CalcInputs inputs = Inputs(c.type, c.values);
    inputs.options = c.options;
    inputs.formats = c.typed;
    const CalcRun typed = RunCalculation(inputs);
    const testing::BoxRun boxed = testing::RunOnBoxes(c.type, c.texts, c.options);
    // Each side is compared with the expected line as well as with the other, so two runs that go
    // wrong in the same way still fail.
    EXPECT_EQ(typed.outcome.resultLine, c.resultLine);
    EXPECT_EQ(boxed.outcome.resultLine, c.resultLine);
    EXPECT_EQ(typed.outcome.thickness, boxed.outcome.thickness);
    EXPECT_EQ(typed.outcome.record, boxed.outcome.record);
    EXPECT_EQ(typed.outcome.messages, boxed.outcome.messages);
    EXPECT_EQ(typed.outcome.stopped, boxed.outcome.stopped);
    EXPECT_TRUE(typed.outcome.proposal == boxed.outcome.proposal);
    EXPECT_EQ(typed.outcome.formats, boxed.outcome.formats);
    EXPECT_EQ(typed.options, boxed.state.CurrentOptions());
}

// The options go in the order indoors, metal cover, over 5000 h, region. In the third case the
// text 150,0 has one decimal and the number 150 has none, so the format is given beside the
// number; without it the formats of the two runs would differ. Texts such as 4.5 and 0,8 cover
// both decimal signs.
INSTANTIATE_TEST_SUITE_P(
    Types, TypedAndBoxRunTest,
    ::testing::Values(
        SameRunCase{"NormFluxUralOver5000",
                    1,
                    {{AirTemp, "5"}, {CoolantTemp, "150"}},
                    {{AirTemp, 5}, {CoolantTemp, 150}},
                    {},
                    {false, false, true, 1},
                    "Толщина тепловой изоляции = 60,3 мм"},
        SameRunCase{"Condensation",
                    2,
                    {{AirTemp, "20"}, {CoolantTemp, "5"}, {Humidity, "60"}},
                    {{AirTemp, 20}, {CoolantTemp, 5}, {Humidity, 60}},
                    {},
                    {true, false, false, 0},
                    "Толщина тепловой изоляции = 4,8 мм"},
        SameRunCase{"SurfaceTempIndoorsMetalTypedWithADecimal",
                    3,
                    {{CoolantTemp, "150,0"}, {GivenSurfaceTemp, "45"}},
                    {{CoolantTemp, 150}, {GivenSurfaceTemp, 45}},
                    {{CoolantTemp, FieldNumberFormat{3, 1, false}}},
                    {true, true, false, 0},
                    "Толщина тепловой изоляции = 25,4 мм"},
        SameRunCase{"FreezingOfAWiderPipe",
                    4,
                    {{AirTemp, "-20"}, {PipeDiameter, "159"}, {WallThickness, "4.5"},
                     {NoFlowHours, "12"}},
                    {{AirTemp, -20}, {PipeDiameter, 159}, {WallThickness, 4.5}, {NoFlowHours, 12}},
                    {},
                    {},
                    "Толщина тепловой изоляции = 6,7 мм"},
        SameRunCase{"ChannelFarNorth",
                    5,
                    {{PairDiameter, "219"},
                     {ChannelHeight, "0,8"},
                     {ChannelWidth, "1,2"},
                     {SupplyTemp, "90"},
                     {ReturnTemp, "50"}},
                    {{PairDiameter, 219},
                     {ChannelHeight, 0.8},
                     {ChannelWidth, 1.2},
                     {SupplyTemp, 90},
                     {ReturnTemp, 50}},
                    {},
                    {false, false, false, 5},
                    "Толщина тепловой изоляции = 44,5 мм"},
        SameRunCase{"ChannelWarnsOnTheStartScreen",
                    5,
                    {},
                    {},
                    {},
                    {},
                    "Толщина тепловой изоляции = 29,7 мм"},
        SameRunCase{"ChannelAboveGroundStops",
                    5,
                    {{ChannelDepth, "0,2"}},
                    {{ChannelDepth, 0.2}},
                    {},
                    {},
                    "Толщина тепловой изоляции = 0,0 мм"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace rezadiv
