/*
 * Checks how a calculated result is judged against the inputs now on the screen: none yet, current
 * or stale. A session first runs the calculate command for type 1 on its state and boxes; a test
 * then edits one of these without recalculating and asks again. The judgement goes by the values
 * that were calculated with, so an edit that is undone leaves the result current. The refusal text
 * and the protocol are held to the same answer, and each calculation type is judged by its own
 * run.
 */
#include "screen/ScreenResult.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "calc/CalcRecorder.h"
#include "screen/CalculateCommand.h"
#include "screen/ScreenProtocol.h"
#include "screen/TextInputBoxes.h"

namespace rezadiv {
namespace {

// Compared in full, line break included, so a change of wording in RefuseStaleResult fails every
// row that expects Stale.
constexpr std::string_view Stale =
    "Исходные данные изменены после расчета.\n"
    "Сначала нажмите «Расчет толщины тепловой изоляции».";

// The window's session: type 1 calculated from its start boxes.
struct Session {
    Session() {
        // The type must be chosen before the run, because the result belongs to the type that is
        // current at that moment.
        state.CurCalcType = 1;
        CalcRecorder frontend;
        RunCalculateCommand(state, boxes, frontend);
    }
    CalcState state;
    TextInputBoxes boxes;
};

struct ChangeCase {
    const char* name;
    // Edits the session in place, boxes or options, and must not run the calculation again, or a
    // Stale row would come out Current.
    std::function<void(Session&)> change;
    ScreenResult expected;
};

class ScreenResultChangeTest : public ::testing::TestWithParam<ChangeCase> {};

TEST_P(ScreenResultChangeTest, SaysWhetherTheResultIsOfTheInputsOnTheScreen) {
    Session session;
    // Stops here if the session is not current to begin with, since a Stale row could then pass
    // without its change having done anything.
    ASSERT_EQ(ScreenResultOf(session.state, session.boxes), ScreenResult::Current);
    GetParam().change(session);
    const ScreenResult result = ScreenResultOf(session.state, session.boxes);
    EXPECT_EQ(result, GetParam().expected);
    // The print and list commands and the protocol refuse by the same rule.
    const auto refusal = RefuseStaleResult(session.state, session.boxes);
    const auto protocol = ScreenProtocolPipe(session.state, session.boxes);
    if (GetParam().expected == ScreenResult::Stale) {
        EXPECT_EQ(refusal, Stale);
        // std::get throws if the protocol holds a pipe, which fails the test just as a wrong
        // problem would.
        EXPECT_EQ(std::get<ScreenProtocolProblem>(protocol), ScreenProtocolProblem::Changed);
    } else {
        EXPECT_FALSE(refusal.has_value());
        EXPECT_TRUE(std::holds_alternative<ProtocolPipe>(protocol));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Changes, ScreenResultChangeTest,
    ::testing::Values(
        ChangeCase{"Nothing", [](Session&) {}, ScreenResult::Current},
        ChangeCase{"CoolantTyped", [](Session& s) { s.boxes.SetText(CoolantTemp, "95"); },
                   ScreenResult::Stale},
        ChangeCase{"CoolantTypedBack",
                   [](Session& s) {
                       s.boxes.SetText(CoolantTemp, "95");
                       // 300 is the coolant the session was calculated with, so 300, 95, 300 ends
                       // at the calculated number and the 95 in between does not count.
                       s.boxes.SetText(CoolantTemp, "300");
                   },
                   ScreenResult::Current},
        // The calculation reads the number, not the way it is written.
        ChangeCase{"SameNumberOtherwiseWritten",
                   [](Session& s) { s.boxes.SetText(PipeDiameter, "108,0"); },
                   ScreenResult::Current},
        ChangeCase{"DiameterPicked", [](Session& s) { s.boxes.SetText(PipeDiameter, "133"); },
                   ScreenResult::Stale},
        ChangeCase{"AirTyped", [](Session& s) { s.boxes.SetText(AirTemp, "-5"); },
                   ScreenResult::Stale},
        // Type 1 writes the norm it looked up into this box; it reads none.
        ChangeCase{"NormBoxOverwritten",
                   [](Session& s) { s.boxes.SetText(HeatLossNorm, "90"); },
                   ScreenResult::Current},
        ChangeCase{"Indoors", [](Session& s) { s.state.StatFlag[1] = 1; }, ScreenResult::Stale},
        ChangeCase{"MetalCover", [](Session& s) { s.state.TypeFlag[1] = 1; },
                   ScreenResult::Stale},
        ChangeCase{"Hours", [](Session& s) { s.state.TimeFlag[1] = 1; }, ScreenResult::Stale},
        ChangeCase{"HeatingSeason", [](Session& s) { s.state.SeasonFlag[1] = 1; },
                   ScreenResult::Stale},
        ChangeCase{"Region", [](Session& s) { s.state.Region = 2; }, ScreenResult::Stale},
        ChangeCase{"Supports", [](Session& s) { s.state.SupportsFlag[1] = 1; },
                   ScreenResult::Stale},
        ChangeCase{"OptionFlippedBack",
                   [](Session& s) {
                       s.state.StatFlag[1] = 1;
                       s.state.StatFlag[1] = 0;
                   },
                   ScreenResult::Current},
        // What this type neither shows nor reads leaves its result as it is.
        ChangeCase{"AnotherTypesOption", [](Session& s) { s.state.TypeFlag[3] = 1; },
                   ScreenResult::Current},
        ChangeCase{"AnotherTypesBox", [](Session& s) { s.boxes.SetText(PairDiameter, "219"); },
                   ScreenResult::Current}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ScreenResultTest, NoneBeforeACalculationAndOnTheStartPage) {
    CalcState state;
    TextInputBoxes boxes;
    EXPECT_EQ(ScreenResultOf(state, boxes), ScreenResult::None);
    // Choosing a type is not enough: type 3 has no run behind it yet.
    state.CurCalcType = 3;
    EXPECT_EQ(ScreenResultOf(state, boxes), ScreenResult::None);
    // Nothing to be stale: the commands go on as before a calculation.
    EXPECT_FALSE(RefuseStaleResult(state, boxes).has_value());
}

TEST(ScreenResultTest, EachTypeHasItsOwnResult) {
    Session session;
    // Stays in the box to the end of the test: the last run calculates with 95, and its result is
    // current against 95, not the first 300.
    session.boxes.SetText(CoolantTemp, "95");
    ASSERT_EQ(ScreenResultOf(session.state, session.boxes), ScreenResult::Stale);
    // Type 3 was never calculated, whatever its boxes hold.
    session.state.CurCalcType = 3;
    EXPECT_EQ(ScreenResultOf(session.state, session.boxes), ScreenResult::None);
    // Calculated again, type 1's result is of the new inputs.
    session.state.CurCalcType = 1;
    CalcRecorder frontend;
    RunCalculateCommand(session.state, session.boxes, frontend);
    EXPECT_EQ(ScreenResultOf(session.state, session.boxes), ScreenResult::Current);
}

}  // namespace
}  // namespace rezadiv
