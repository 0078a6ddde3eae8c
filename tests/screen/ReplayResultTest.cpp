// A method's result shown as the window shows a run: the order of the boxes
// and the result line is what tells a refusal from a stop.
#include "screen/RecordCalculation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Channel.h"
#include "support/MethodRunner.h"
#include "support/WorkedExamples.h"

namespace rezadiv {
namespace {

using Kinds = std::vector<ShownKind>;
constexpr ShownKind Message = ShownKind::Message;
constexpr ShownKind Result = ShownKind::Result;
constexpr ShownKind NoResult = ShownKind::NoResult;

struct ReplayCase {
    const char* name;
    MethodResult result;
    // Boxes and the result line in one sequence, and the only field that holds their order
    // relative to each other: a refusal expects {NoResult, Message}, a stop {Message, NoResult}.
    Kinds kinds;
    std::vector<CalcMessage> messages;
    // Metres as handed over, before any rounding for display. A NoResult adds nothing here, so the
    // refusal and the stop both expect an empty list.
    std::vector<double> results;
};

class ReplayResultTest : public ::testing::TestWithParam<ReplayCase> {};

TEST_P(ReplayResultTest, ShowsTheBoxesAndTheLineInTheWindowsOrder) {
    const auto& c = GetParam();
    CalcRecorder recorder;
    ReplayResult(c.result, recorder);
    EXPECT_EQ(recorder.Kinds(), c.kinds);
    EXPECT_EQ(recorder.Messages(), c.messages);
    EXPECT_EQ(recorder.Results(), c.results);
}

// Warnings default to none, and the stop keeps its default, so the result counts as a computed one
// whatever the sign of `metres`.
MethodResult Thickness(double metres, MethodWarnings warnings = {}) {
    MethodResult result;
    result.thickness = metres;
    result.warnings = warnings;
    return result;
}

// Sets only the stop. The thickness keeps its default and must not reach the result line, which
// the empty `results` of these rows check.
MethodResult Stop(MethodStop stop) {
    MethodResult result;
    result.stop = stop;
    return result;
}

constexpr MessageSeverity Warning = MessageSeverity::Warning;
// Not named Stop, since the helper function above already takes that name in this namespace.
constexpr MessageSeverity StopBox = MessageSeverity::Stop;

INSTANTIATE_TEST_SUITE_P(
    Results, ReplayResultTest,
    ::testing::Values(
        ReplayCase{"Thickness", Thickness(0.0456), {Result}, {}, {0.0456}},
        // Zero or less still goes on the line, which reads it as no insulation needed.
        ReplayCase{"NoInsulationNeeded", Thickness(-0.002), {Result}, {}, {-0.002}},
        ReplayCase{"WarningsBeforeTheThickness",
                   Thickness(0.03,
                             {MethodWarning::ChannelTooNarrow, MethodWarning::ChannelTooLow}),
                   {Message, Message, Result},
                   {{"Ширина канала недостаточна", Warning}, {"Высота канала недостаточна", Warning}},
                   {0.03}},
        ReplayCase{"RefusalEmptiesTheLineFirst",
                   Stop(testing::RefusedFor(StopReason::NoHeatLoss)),
                   {NoResult, Message},
                   {{"При заданных условиях тепловые потери исключены", StopBox}},
                   {}},
        ReplayCase{"StopSaysWhyFirst",
                   Stop(testing::StoppedFor(StopReason::CoolantOutsideTable, 20.0, 300.0)),
                   {Message, NoResult},
                   {{"Температура теплоносителя\nдолжна быть от 20C до 300C", StopBox}},
                   {}}),
    [](const auto& info) { return info.param.name; });

// Runs the channel method itself rather than building a result by hand, so that the warning and
// the thickness come out of one calculation.
TEST(ReplayResultTest, TheStartScreensChannelWarnsThatItIsNarrow) {
    CalcRecord record{};
    for (const testing::FieldValue& v : testing::ChannelExample) {
        record[v.field] = v.value;
    }
    CalcRecorder recorder;
    // Warned yet not stopped: the run gives about 0.0297 m, shown in millimetres with one decimal
    // and a decimal comma, 29,7.
    ReplayResult(CalcChannel(record, {}), recorder);
    EXPECT_EQ(recorder.MessageTexts(), std::vector<std::string>{"Ширина канала недостаточна"});
    EXPECT_EQ(recorder.ResultLine(), "Толщина тепловой изоляции = 29,7 мм");
}

}  // namespace
}  // namespace rezadiv
