/*
 * Drives RunCalculateCommand for calculation types 1 to 5 with a state, a set of text boxes and a
 * front end that records what it is shown. A run reads the boxes of its type into that type's
 * record, calculates, reports messages and results to the front end and writes the inputs back to
 * the boxes. State and boxes live on between runs of one test, so later runs see earlier records,
 * formats and texts.
 */
#include "workspace/CalculateCommand.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/RecordingFrontend.h"
#include "workspace/TextInputBoxes.h"

namespace rezadiv {
namespace {

using testing::RecordingFrontend;

// A calculation session as the window runs it, without the window.
class CalculateCommandTest : public ::testing::Test {
protected:
    // The recorder is replaced before each run, so messages and results are those of the latest
    // run alone. The region is copied in here too, so a test must set it before calling.
    void Calculate(int type) {
        state.CurCalcType = type;
        state.Region = region;
        frontend = RecordingFrontend();
        RunCalculateCommand(state, boxes, frontend);
    }
    // Takes the last result shown, as one run may show several; with none it gives an empty text,
    // which matches no expected line.
    std::string ResultLine() const {
        return frontend.results.empty() ? "" : ResultLineText(frontend.results.back());
    }

    CalcState state;
    TextInputBoxes boxes;
    RecordingFrontend frontend;
    int region = 0;
};

struct StartScreenCase {
    const char* name;
    int type;
    std::vector<std::string> messages;
    const char* resultLine;
};

class StartScreenTest : public CalculateCommandTest,
                        public ::testing::WithParamInterface<StartScreenCase> {};

TEST_P(StartScreenTest, CalculatesTheBoxesAsTheyStart) {
    const auto& c = GetParam();
    Calculate(c.type);
    EXPECT_EQ(frontend.messages, c.messages);
    EXPECT_EQ(ResultLine(), c.resultLine);
    EXPECT_EQ(state.DoneFlag[c.type], 1);
}

// A message does not always mean a zero result: the channel is reported as too narrow and still
// gets 29,7 mm.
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
    EXPECT_EQ(state.CalcRecords[1][PipeDiameter], 0.108);
    EXPECT_EQ(boxes.Text(PipeDiameter), "108");
    // Type 5 takes its diameter from the box of the pair. The 219 typed there must reach both
    // fields of its record, although the single pipe's box still says 108.
    boxes.SetText(PairDiameter, "219");
    Calculate(5);
    EXPECT_EQ(state.CalcRecords[5][PairDiameter], 0.219);
    EXPECT_EQ(state.CalcRecords[5][PipeDiameter], 0.219);
}

TEST_F(CalculateCommandTest, TypeOneShowsTheNormFoundInItsOwnFormat) {
    Calculate(1);
    // 116 W/m for a 100 mm bore at 300 °C outdoors, in the one-decimal form of "20,0".
    EXPECT_EQ(boxes.Text(HeatLossNorm), "116,0");
    EXPECT_EQ(boxes.Text(AirTemp), "20");
    EXPECT_EQ(boxes.Text(CoolantTemp), "300");
    // The result line is shown by the method and again by the write-back.
    ASSERT_EQ(frontend.results.size(), 2u);
    EXPECT_EQ(frontend.results[0], frontend.results[1]);
}

TEST_F(CalculateCommandTest, TypeOneWritesBackInTheFormatsOfWhatWasTyped) {
    // Only 1.5 is read, up to the second comma, but the three characters after the first one give
    // three decimals, hence 1,500. In the same way 0,00 lends its two decimals to the norm found,
    // 116,00.
    boxes.SetText(AirTemp, "1,5,7");
    boxes.SetText(HeatLossNorm, "0,00");
    Calculate(1);
    EXPECT_EQ(boxes.Text(AirTemp), "1,500");
    EXPECT_EQ(boxes.Text(HeatLossNorm), "116,00");
}

TEST_F(CalculateCommandTest, ARefusedTypeOneCalculationShowsZeroAfterAnEarlierResult) {
    Calculate(1);
    // The first run must leave a thickness above zero, or the zero checked below could be a value
    // never written.
    ASSERT_GT(state.CalcRecords[1][Thickness], 0.0);
    // The coolant starts at 300 too, so with equal temperatures no heat is lost and the
    // calculation is refused.
    boxes.SetText(AirTemp, "300");
    Calculate(1);
    EXPECT_EQ(frontend.messages,
              std::vector<std::string>{"При заданных условиях тепловые потери исключены"});
    EXPECT_EQ(ResultLine(), "Толщина тепловой изоляции = 0,0 мм");
    EXPECT_EQ(state.CalcRecords[1][Thickness], 0.0);
}

TEST_F(CalculateCommandTest, EachTypeKeepsItsOwnRecord) {
    Calculate(1);
    boxes.SetText(AirTemp, "25");
    Calculate(2);
    EXPECT_EQ(state.CalcRecords[1][AirTemp], 20.0);
    EXPECT_EQ(state.CalcRecords[2][AirTemp], 25.0);
    // Fields a type does not show are never read into its record.
    EXPECT_EQ(state.CalcRecords[2][HeatLossNorm], 0.0);
    EXPECT_EQ(state.CalcRecords[2][GivenSurfaceTemp], 0.0);
}

TEST_F(CalculateCommandTest, FormatsAreSharedByAllTypesThatShowAField) {
    boxes.SetText(AirTemp, "20,5");
    Calculate(2);
    EXPECT_EQ(state.FieldFormat[AirTemp].Text(), "%3.1f");
    // Formats are kept by field and not by type, so switching the type alone changes nothing; only
    // the next run, reading 20 without decimals, replaces the format.
    state.CurCalcType = 3;
    EXPECT_EQ(state.FieldFormat[AirTemp].Text(), "%3.1f");
    boxes.SetText(AirTemp, "20");
    Calculate(3);
    EXPECT_EQ(state.FieldFormat[AirTemp].Text(), "%1.0f");
}

TEST_F(CalculateCommandTest, MarksTheTypeCalculatedEvenWhenRefused) {
    Calculate(4);
    // Slot 0 belongs to no type; the type's number is the index, so type 4 marks the fifth
    // element.
    EXPECT_EQ(state.DoneFlag, (std::array<int, 6>{0, 0, 0, 0, 1, 0}));
}

TEST_F(CalculateCommandTest, PressingTwiceGivesTheSameResultAndTexts) {
    for (int type = 1; type <= 5; ++type) {
        Calculate(type);
        const auto firstResults = frontend.results;
        // Both are copies, not references, so the second run cannot change what it is compared
        // with. The write-back must therefore give texts that read back to the same values.
        const auto firstBoxes = boxes;
        Calculate(type);
        EXPECT_EQ(frontend.results, firstResults) << type;
        for (int k = 0; k < CalcRecordSize; ++k) {
            EXPECT_EQ(boxes.Text(k), firstBoxes.Text(k)) << type << " " << k;
        }
    }
}

TEST_F(CalculateCommandTest, NothingHappensWithoutAType) {
    Calculate(0);
    EXPECT_TRUE(frontend.results.empty());
    EXPECT_TRUE(frontend.messages.empty());
    EXPECT_EQ(state.DoneFlag[0], 0);
}

TEST_F(CalculateCommandTest, RegionComesFromTheFrontEnd) {
    // The norm becomes 35.88 W/m, and the insulation grows from the 29,7 mm of region 0 to 34,6
    // mm.
    region = 5;  // far north: 39 x 0.92 W/m
    Calculate(5);
    EXPECT_EQ(ResultLine(), "Толщина тепловой изоляции = 34,6 мм");
}

TEST_F(CalculateCommandTest, WriteInputsOnlyTouchesTheBoxesOfTheType) {
    Calculate(5);
    state.CurCalcType = 5;
    // Type 5 does not show the air temperature, so a text that is no number must survive the
    // write-back untouched.
    boxes.SetText(AirTemp, "typed");
    WriteInputs(state, boxes, frontend);
    EXPECT_EQ(boxes.Text(AirTemp), "typed");
    EXPECT_EQ(boxes.Text(ChannelHeight), "0,555");
    EXPECT_EQ(boxes.Text(ChannelDepth), "2,0");
}

}  // namespace
}  // namespace rezadiv
