/*
 * Tests how a recorder keeps the calls of a calculation and sums them up. One test passes calls
 * through to a second recorder and compares both; the other two check the wording for a thickness
 * of zero and the state before any call.
 */
#include "calc/CalcRecorder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace rezadiv {
namespace {

using Kinds = std::vector<ShownKind>;

TEST(CalcRecorder, PassesEveryCallOnAndKeepsItInOrder) {
    CalcRecorder shown;
    // Declared after its target, so it is destroyed first and never outlives it.
    CalcRecorder recorder = CalcRecorder::PassingOn(shown);
    recorder.InfoBox("Ширина канала недостаточна", MessageSeverity::Warning);
    recorder.ShowResult(0.0456);
    EXPECT_EQ(recorder.ResultLine(), "Толщина тепловой изоляции = 45,6 мм");
    // The warning alone does not stop the calculation; the Stop message further down does.
    EXPECT_FALSE(recorder.Stopped());
    recorder.ShowNoResult();
    recorder.InfoBox("Расчет невозможен", MessageSeverity::Stop);

    const Kinds expected{ShownKind::Message, ShownKind::Result, ShownKind::NoResult,
                         ShownKind::Message};
    EXPECT_EQ(recorder.Kinds(), expected);
    EXPECT_EQ(shown.Kinds(), expected);
    EXPECT_EQ(shown.MessageTexts(),
              (std::vector<std::string>{"Ширина канала недостаточна", "Расчет невозможен"}));
    EXPECT_EQ(recorder.Severities(),
              (std::vector<MessageSeverity>{MessageSeverity::Warning, MessageSeverity::Stop}));
    EXPECT_EQ(recorder.Results(), std::vector<double>{0.0456});
    EXPECT_EQ(recorder.NoResults(), 1);

    const CalcOutcome outcome = recorder.Outcome(5);
    EXPECT_EQ(outcome.type, 5);
    EXPECT_EQ(outcome.messages,
              (std::vector<CalcMessage>{{"Ширина канала недостаточна", MessageSeverity::Warning},
                                        {"Расчет невозможен", MessageSeverity::Stop}}));
    // The last call about a result was ShowNoResult, so the line reads 0,0 мм and no longer the
    // earlier 45,6 мм.
    EXPECT_EQ(outcome.resultLine, "Толщина тепловой изоляции = 0,0 мм");
    EXPECT_TRUE(outcome.stopped);
}

TEST(CalcRecorder, AThicknessOfZeroNeedsNoInsulation) {
    CalcRecorder recorder;
    recorder.ShowResult(0.0);
    EXPECT_EQ(recorder.ResultLine(), "Изоляция по этому условию не требуется");
}

TEST(CalcRecorder, BeforeAnyCallNothingIsShown) {
    const CalcRecorder recorder;
    EXPECT_TRUE(recorder.Events().empty());
    EXPECT_EQ(recorder.ResultLine(), "");
    EXPECT_FALSE(recorder.Stopped());
    // An outcome may be taken from an empty recorder.
    EXPECT_EQ(recorder.Outcome(2).resultLine, "");
}

}  // namespace
}  // namespace rezadiv
