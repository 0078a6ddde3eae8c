/*
 * Runs the calculate command on text boxes and a recorder in place of the window, and checks what
 * the user would see. A run reads the boxes of the current type, refuses texts it cannot use,
 * fills the record of that type, calculates, and writes the values back in the format they were
 * typed in. The state and the boxes live on between the runs of a test, while the recorder is new
 * for each run. Results, messages and outcome therefore belong to the last run, and whatever
 * earlier runs left is found in the state and the boxes.
 */
#include "screen/CalculateCommand.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/CalcRecorder.h"
#include "screen/TextInputBoxes.h"
#include "text/CylinderNotes.h"

namespace rezadiv {
namespace {

// A calculation session as the window runs it, without the window.
class CalculateCommandTest : public ::testing::Test {
protected:
    // Sets the type and region first, because the command takes both from the state. The fresh
    // recorder keeps the messages and results of an earlier run out of the next comparison. The
    // boxes are left alone, so texts set by a test or written back by a run are the input of the
    // next one.
    void Calculate(int type) {
        state.CurCalcType = type;
        state.Region = region;
        frontend = CalcRecorder();
        outcome = RunCalculateCommand(state, boxes, frontend);
    }
    // The result line as the window shows it after the last call.
    std::string ResultLine() const { return frontend.ResultLine(); }

    CalcState state;
    TextInputBoxes boxes;
    CalcRecorder frontend;
    // What the last run returned, refused or not. state.LastOutcomes differs from it after a
    // refused box, where it keeps the outcome of the run before.
    CalcOutcome outcome;
    // Copied into the state by Calculate, so a test has to set it before that call.
    int region = 0;
};

struct StartScreenCase {
    const char* name;
    int type;
    // In the order they are shown; empty when the calculation has nothing to say.
    std::vector<std::string> messages;
    const char* resultLine;
};

class StartScreenTest : public CalculateCommandTest,
                        public ::testing::WithParamInterface<StartScreenCase> {};

TEST_P(StartScreenTest, CalculatesTheBoxesAsTheyStart) {
    const auto& c = GetParam();
    Calculate(c.type);
    EXPECT_EQ(frontend.MessageTexts(), c.messages);
    EXPECT_EQ(ResultLine(), c.resultLine);
    EXPECT_EQ(state.DoneFlag[c.type], 1);
}

// A message does not by itself mean that there is no result: type 5 reports a channel that is too
// narrow and still gives 29,7 mm, while types 2, 3 and 4 show a message with 0,0 mm.
INSTANTIATE_TEST_SUITE_P(
    Types, StartScreenTest,
    ::testing::Values(
        StartScreenCase{"NormFlux", 1, {}, "Толщина тепловой изоляции = 64,8 мм"},
        StartScreenCase{"Condensation",
                        2,
                        {"При заданном перепаде температур\n конденсация исключена"},
                        "Толщина тепловой изоляции = 0,0 мм"},
        StartScreenCase{"SurfaceTemp",
                        3,
                        {"Температура на поверхности ниже температуры среды\n Расчет невозможен"},
                        "Толщина тепловой изоляции = 0,0 мм"},
        StartScreenCase{"Freezing",
                        4,
                        {"При заданных условиях замерзание исключено"},
                        "Толщина тепловой изоляции = 0,0 мм"},
        StartScreenCase{
            "Channel", 5, {"Ширина канала недостаточна"}, "Толщина тепловой изоляции = 29,7 мм"}),
    [](const auto& info) { return info.param.name; });

TEST_F(CalculateCommandTest, ReadsDiametersInMetresAndWritesThemBackInMillimetres) {
    Calculate(1);
    // Boxes hold millimetres and records hold metres, so "108" is stored as 0.108 and has to be
    // turned back before it is written to the box.
    EXPECT_EQ(state.CalcRecords[1][PipeDiameter], 0.108);
    EXPECT_EQ(boxes.Text(PipeDiameter), "108");
    boxes.SetText(PairDiameter, "219");
    Calculate(5);
    EXPECT_EQ(state.CalcRecords[5][PairDiameter], 0.219);
    // Type 5 has no box for PipeDiameter; its record gets the pair diameter in both places.
    EXPECT_EQ(state.CalcRecords[5][PipeDiameter], 0.219);
}

TEST_F(CalculateCommandTest, TypeOneShowsTheNormFoundInItsOwnFormat) {
    Calculate(1);
    // 116 W/m for a 100 mm bore at 300 °C outdoors, in the one-decimal form of "20,0".
    EXPECT_EQ(boxes.Text(HeatLossNorm), "116,0");
    EXPECT_EQ(boxes.Text(AirTemp), "20");
    EXPECT_EQ(boxes.Text(CoolantTemp), "300");
    // The method shows the result line; writing the norm back leaves it.
    EXPECT_EQ(frontend.Results(), std::vector<double>{state.CalcRecords[1][Thickness]});
}

TEST_F(CalculateCommandTest, TypeOneWritesBackInTheFormatsOfWhatWasTyped) {
    boxes.SetText(AirTemp, "1,500");
    // The number typed here is replaced by the norm, but its two decimals stay as the format: 116
    // comes back as "116,00". In the same way "1,500" keeps its three decimals.
    boxes.SetText(HeatLossNorm, "0,00");
    Calculate(1);
    EXPECT_EQ(boxes.Text(AirTemp), "1,500");
    EXPECT_EQ(boxes.Text(HeatLossNorm), "116,00");
}

TEST_F(CalculateCommandTest, ARefusedTypeOneCalculationShowsZeroAfterAnEarlierResult) {
    Calculate(1);
    // Without a positive result from the first run, the zero after the second would prove nothing.
    ASSERT_GT(state.CalcRecords[1][Thickness], 0.0);
    // 300 is also the coolant temperature the boxes start with, so no temperature difference is
    // left to lose heat.
    boxes.SetText(AirTemp, "300");
    Calculate(1);
    EXPECT_EQ(frontend.MessageTexts(),
              std::vector<std::string>{"При заданных условиях тепловые потери исключены"});
    EXPECT_EQ(ResultLine(), "Толщина тепловой изоляции = 0,0 мм");
    // A refusal by the method itself writes 0 over the earlier thickness. A refused box is
    // different and leaves the record as it was, as BoxRefusalTest checks.
    EXPECT_EQ(state.CalcRecords[1][Thickness], 0.0);
}

TEST_F(CalculateCommandTest, EachTypeKeepsItsOwnRecord) {
    Calculate(1);
    boxes.SetText(AirTemp, "25");
    Calculate(2);
    // Both types read the same box for the air temperature, but the record of type 1 keeps the 20
    // of its own run after the box has changed to 25.
    EXPECT_EQ(state.CalcRecords[1][AirTemp], 20.0);
    EXPECT_EQ(state.CalcRecords[2][AirTemp], 25.0);
    // Fields a type does not show are never read into its record.
    EXPECT_EQ(state.CalcRecords[2][HeatLossNorm], 0.0);
    EXPECT_EQ(state.CalcRecords[2][GivenSurfaceTemp], 0.0);
}

TEST_F(CalculateCommandTest, FormatsAreSharedByAllTypesThatShowAField) {
    boxes.SetText(AirTemp, "20,5");
    Calculate(2);
    // Formats are stored by field and not by type, so changing the type below leaves this one in
    // place. The next run that reads the box replaces it: "20,5" gives one decimal, "20" gives
    // none.
    EXPECT_EQ(state.FieldFormat[AirTemp].Text(), "%3.1f");
    state.CurCalcType = 3;
    EXPECT_EQ(state.FieldFormat[AirTemp].Text(), "%3.1f");
    boxes.SetText(AirTemp, "20");
    Calculate(3);
    EXPECT_EQ(state.FieldFormat[AirTemp].Text(), "%1.0f");
}

TEST_F(CalculateCommandTest, MarksTheTypeCalculatedEvenWhenRefused) {
    Calculate(4);
    EXPECT_EQ(state.DoneFlag, (std::array<int, 6>{0, 0, 0, 0, 1, 0}));
}

// The second run reads the texts that the first one wrote back, so a value that lost digits on its
// way into a box would show up as a different result. The types share the boxes, so later types
// start from what the earlier ones left.
TEST_F(CalculateCommandTest, PressingTwiceGivesTheSameResultAndTexts) {
    for (int type = 1; type <= 5; ++type) {
        Calculate(type);
        const auto firstResults = frontend.Results();
        // A copy, since the second run writes into the same boxes.
        const auto firstBoxes = boxes;
        Calculate(type);
        EXPECT_EQ(frontend.Results(), firstResults) << type;
        for (int k = 0; k < CalcRecordSize; ++k) {
            EXPECT_EQ(boxes.Text(k), firstBoxes.Text(k)) << type << " " << k;
        }
    }
}

TEST_F(CalculateCommandTest, NothingHappensWithoutAType) {
    Calculate(0);
    EXPECT_TRUE(frontend.Results().empty());
    EXPECT_TRUE(frontend.MessageTexts().empty());
    EXPECT_EQ(state.DoneFlag[0], 0);
}

TEST_F(CalculateCommandTest, RegionComesFromTheFrontEnd) {
    region = 5;  // far north: 39 x 0.92 W/m
    Calculate(5);
    // With region 0 the same boxes give 29,7 mm. The factor lowers the norm from 39 to 35.88 W/m,
    // and a smaller permitted loss takes a thicker layer.
    EXPECT_EQ(ResultLine(), "Толщина тепловой изоляции = 34,6 мм");
}

TEST_F(CalculateCommandTest, WriteInputsOnlyTouchesTheBoxesOfTheType) {
    Calculate(5);
    state.CurCalcType = 5;
    boxes.SetText(AirTemp, "typed");
    WriteInputs(state, boxes, frontend);
    // Type 5 has no box for the air temperature, so this text survives although it is not a
    // number.
    EXPECT_EQ(boxes.Text(AirTemp), "typed");
    EXPECT_EQ(boxes.Text(ChannelHeight), "0,555");
    EXPECT_EQ(boxes.Text(ChannelDepth), "2,0");
}

// The window's boxes hold text; a calculation takes only a number, and
// never a temperature below absolute zero. The refusal names the box as the
// list names its column.
struct BoxRefusalCase {
    const char* name;
    int type;
    int field;
    const char* text;
    const char* message;
};

class BoxRefusalTest : public CalculateCommandTest,
                       public ::testing::WithParamInterface<BoxRefusalCase> {};

TEST_P(BoxRefusalTest, RefusesTheBoxAndKeepsTheLastCalculation) {
    const auto& c = GetParam();
    // The boxes still hold their start texts here, so this run gives a record and a result line
    // that the refused run must leave alone.
    Calculate(c.type);
    // Copies, because the second run works on the same state.
    const CalcRecord before = state.CalcRecords[c.type];
    const std::string lastLine = state.LastOutcomes[c.type].resultLine;
    boxes.SetText(c.field, c.text);
    Calculate(c.type);
    EXPECT_EQ(frontend.MessageTexts(), std::vector<std::string>{c.message});
    EXPECT_EQ(frontend.Severities(), std::vector<MessageSeverity>{MessageSeverity::Stop});
    // The screen shows zero for the refused run while the stored line stays that of the run
    // before, so the two differ on purpose.
    EXPECT_EQ(ResultLine(), "Толщина тепловой изоляции = 0,0 мм");
    EXPECT_TRUE(outcome.stopped);
    EXPECT_FALSE(outcome.proposal.cylinder);
    EXPECT_EQ(state.CalcRecords[c.type], before);
    EXPECT_EQ(state.LastOutcomes[c.type].resultLine, lastLine);
}

// The limits are tested at their edges. A wall of 54 mm is exactly half of 108 and is refused, so
// the comparison is strict. Diameter and wall are checked as a pair, and a pipe narrowed to 10 mm
// is reported under the wall's name. For water the check for absolute zero comes first: "-1e3" is
// read as -1000 and gets that message, while "-1" gets the one about 0 °C. The number in "-300
// (x)" is read despite the note after it, but "(5)" has none outside its brackets.
INSTANTIATE_TEST_SUITE_P(
    Boxes, BoxRefusalTest,
    ::testing::Values(
        BoxRefusalCase{"CoolantWord", 1, CoolantTemp, "abc",
                       "Температура теплоносителя: нужно число"},
        BoxRefusalCase{"EmptyAir", 2, AirTemp, "", "Температура воздуха: нужно число"},
        BoxRefusalCase{"BlankDiameter", 3, PipeDiameter, "  ", "Диаметр трубы: нужно число"},
        BoxRefusalCase{"HumidityInWords", 2, Humidity, "высокая", "Влажность воздуха: нужно число"},
        BoxRefusalCase{"WallWithoutNumber", 4, WallThickness, "(5)", "Толщина стенки: нужно число"},
        BoxRefusalCase{"ChannelWidthLonePoint", 5, ChannelWidth, ",", "Ширина канала: нужно число"},
        BoxRefusalCase{"LetterOForZero", 1, CoolantTemp, "1O",
                       "Температура теплоносителя: нужно число"},
        BoxRefusalCase{"NegativeWall", 4, WallThickness, "-3", "Толщина стенки: нужно больше 0"},
        BoxRefusalCase{"ZeroWall", 4, WallThickness, "0", "Толщина стенки: нужно больше 0"},
        // The start pipe is 108 mm wide.
        BoxRefusalCase{"WallOfHalfTheDiameter", 4, WallThickness, "54",
                       "Толщина стенки: нужно меньше половины диаметра трубы"},
        BoxRefusalCase{"DiameterNarrowerThanTwoWalls", 4, PipeDiameter, "10",
                       "Толщина стенки: нужно меньше половины диаметра трубы"},
        BoxRefusalCase{"WaterAtZero", 4, WaterTemp, "0", "Температура воды: нужно выше 0 °C"},
        BoxRefusalCase{"WaterBelowZero", 4, WaterTemp, "-1", "Температура воды: нужно выше 0 °C"},
        BoxRefusalCase{"CoolantBelowAbsoluteZero", 1, CoolantTemp, "-300",
                       "Температура теплоносителя: ниже абсолютного нуля (-273,15 °C)"},
        BoxRefusalCase{"AirJustBelowAbsoluteZero", 3, AirTemp, "-273,16",
                       "Температура воздуха: ниже абсолютного нуля (-273,15 °C)"},
        BoxRefusalCase{"GivenSurfaceBelowAbsoluteZero", 3, GivenSurfaceTemp, "-500",
                       "Температура поверхности: ниже абсолютного нуля (-273,15 °C)"},
        BoxRefusalCase{"WaterBelowAbsoluteZero", 4, WaterTemp, "-1e3",
                       "Температура воды: ниже абсолютного нуля (-273,15 °C)"},
        BoxRefusalCase{"GroundBelowAbsoluteZero", 5, GroundTemp, "-300",
                       "Температура грунта: ниже абсолютного нуля (-273,15 °C)"},
        BoxRefusalCase{"SupplyBelowAbsoluteZero", 5, SupplyTemp, "-300 (x)",
                       "Температура в подающей трубе: ниже абсолютного нуля (-273,15 °C)"},
        BoxRefusalCase{"ReturnBelowAbsoluteZero", 5, ReturnTemp, "-274",
                       "Температура в обратной трубе: ниже абсолютного нуля (-273,15 °C)"}),
    [](const auto& info) { return info.param.name; });

TEST_F(CalculateCommandTest, TheTopmostRefusedBoxIsNamed) {
    // Both boxes are unusable, yet one message appears: the check stops at the first bad box,
    // going by place on the screen and not by the kind of error or the order of typing.
    boxes.SetText(ReturnTemp, "x");
    boxes.SetText(GroundTemp, "-300");
    Calculate(5);
    EXPECT_EQ(frontend.MessageTexts(),
              std::vector<std::string>{"Температура грунта: ниже абсолютного нуля (-273,15 °C)"});
}

struct AcceptedBoxCase {
    const char* name;
    int type;
    int field;
    const char* text;
    const char* resultLine;
};

class AcceptedBoxTest : public CalculateCommandTest,
                        public ::testing::WithParamInterface<AcceptedBoxCase> {};

// What the boxes accepted before stays accepted: a number with a note in
// brackets after it, absolute zero itself, and the box of type 1 that the
// calculation fills in.
TEST_P(AcceptedBoxTest, Calculates) {
    const auto& c = GetParam();
    boxes.SetText(c.field, c.text);
    Calculate(c.type);
    // These are the lines the start screen gives as well, so the note in brackets has changed
    // nothing: "108 (Ду100)" counts as 108, and the 100 is not read.
    EXPECT_EQ(ResultLine(), c.resultLine);
    EXPECT_EQ(state.DoneFlag[c.type], 1);
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, AcceptedBoxTest,
    ::testing::Values(AcceptedBoxCase{"PickedDiameter", 1, PipeDiameter, "108 (Ду100)",
                                      "Толщина тепловой изоляции = 64,8 мм"},
                      AcceptedBoxCase{"PickedPairDiameter", 5, PairDiameter, "108 (Ду100)",
                                      "Толщина тепловой изоляции = 29,7 мм"},
                      AcceptedBoxCase{"UnitInBrackets", 1, CoolantTemp, "300 (°C)",
                                      "Толщина тепловой изоляции = 64,8 мм"},
                      AcceptedBoxCase{"NormBoxInWords", 1, HeatLossNorm, "норма",
                                      "Толщина тепловой изоляции = 64,8 мм"}),
    [](const auto& info) { return info.param.name; });

TEST_F(CalculateCommandTest, AbsoluteZeroItselfIsATemperature) {
    boxes.SetText(GroundTemp, "-273,15");
    Calculate(5);
    EXPECT_EQ(state.DoneFlag[5], 1);
    // The limit itself is accepted and stored unchanged, while -273,16 is refused in the rows
    // above.
    EXPECT_EQ(state.CalcRecords[5][GroundTemp], -273.15);
}

TEST_F(CalculateCommandTest, AThicknessBelowZeroNeedsNoInsulation) {
    // Coolant at 8 °C in air at 20 °C and 20 %: the dew point lies far below.
    boxes.SetText(AirTemp, "20");
    boxes.SetText(CoolantTemp, "8");
    boxes.SetText(Humidity, "20");
    Calculate(2);
    EXPECT_TRUE(frontend.MessageTexts().empty());
    // The record keeps the negative figure of the formula, whereas the outcome below reports 0.0.
    // Code that needs the thickness to use should therefore take it from the outcome.
    EXPECT_LT(state.CalcRecords[2][Thickness], 0.0);
    EXPECT_EQ(ResultLine(), "Изоляция по этому условию не требуется");
    EXPECT_EQ(outcome.resultLine, "Изоляция по этому условию не требуется");
    EXPECT_EQ(outcome.thickness, 0.0);
    // Not a stop: the calculation succeeded and found that no insulation is needed. The proposal
    // holds no cylinder for that reason, and its note says so.
    EXPECT_FALSE(outcome.stopped);
    EXPECT_EQ(NoCylinderNote(outcome.proposal), "изоляция по этому условию не требуется");
}

TEST_F(CalculateCommandTest, ComingBackToATypeShowsItsLastResultLine) {
    Calculate(2);  // the start screen: no condensation, a stop
    ASSERT_TRUE(state.LastOutcomes[2].stopped);
    // An empty recorder shows that the line comes from the stored outcome and is not left over
    // from the run before.
    frontend = CalcRecorder();
    WriteInputs(state, boxes, frontend);
    EXPECT_EQ(ResultLine(), "Толщина тепловой изоляции = 0,0 мм");

    // This run replaces the stored outcome of type 2, so the next write shows the new line and no
    // longer the 0,0 mm of the stop.
    boxes.SetText(CoolantTemp, "8");
    Calculate(2);
    frontend = CalcRecorder();
    WriteInputs(state, boxes, frontend);
    EXPECT_EQ(ResultLine(), "Изоляция по этому условию не требуется");
}

}  // namespace
}  // namespace rezadiv
