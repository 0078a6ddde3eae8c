/*
 * Checks the lines that ProposalLines makes of a cylinder proposal. A cylinder with its check
 * gives a verdict line and a line of figures, a reason for having no cylinder gives a heading and
 * the note, and an empty proposal gives no lines. Each TextCase pairs a proposal with the complete
 * list it must produce.
 */
#include "text/CylinderText.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace rezadiv {
namespace {

struct TextCase {
    const char* name;
    CylinderProposal proposal;
    std::vector<std::string> lines;
};

// GoogleTest finds this overload through the namespace of its argument, so it must stay in the
// same namespace as TextCase. A failure then prints the case's name instead of the bytes of the
// struct.
void PrintTo(const TextCase& c, std::ostream* os) {
    *os << c.name;
}

// Leaves the reason for having no cylinder empty. Each kind of check converts to InsulationCheck,
// so a row can pass its own kind directly.
CylinderProposal WithCheck(Cylinder cylinder, InsulationCheck check) {
    return {cylinder, check, std::nullopt};
}

class ProposalLinesTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(ProposalLinesTest, ShowsTheCylinderAndItsCheckOrTheNote) {
    const auto& c = GetParam();
    // Whole vectors are compared, so a missing, extra or swapped line fails as well as a wrong
    // word.
    EXPECT_EQ(ProposalLines(c.proposal), c.lines);
}

INSTANTIATE_TEST_SUITE_P(
    Proposals, ProposalLinesTest,
    ::testing::Values(
        TextCase{"HeatLoss",
                 WithCheck({108, 30}, HeatLossCheck{35.24, 39.0, 23.36, true}),
                 {"Цилиндр 108×30 мм: условие выполняется",
                  "q = 35,2 Вт/м (норма 39,0), tпов = 23,4 °C"}},
        TextCase{"HeatLossAHairShort",
                 WithCheck({22, 100}, HeatLossCheck{39.0004, 39.0, 5.0, false}),
                 {"Цилиндр 22×100 мм: условие не выполняется",
                  "q = 39,0 Вт/м (норма 39,0), tпов = 5,0 °C"}},
        TextCase{"Condensation",
                 WithCheck({57, 40}, CondensationCheck{9.63, -2.04, -2.55, true}),
                 {"Цилиндр 57×40 мм: условие выполняется",
                  "tпов = -2,0 °C (точка росы -2,5 °C), q = 9,6 Вт/м"}},
        TextCase{"SurfaceJustBelowZeroShowsNoSign",
                 WithCheck({57, 40}, CondensationCheck{9.63, -0.04, -2.55, true}),
                 {"Цилиндр 57×40 мм: условие выполняется",
                  "tпов = 0,0 °C (точка росы -2,5 °C), q = 9,6 Вт/м"}},
        TextCase{"SurfaceTemp",
                 WithCheck({325, 80}, SurfaceTempCheck{96.84, 38.94, 45.0, true}),
                 {"Цилиндр 325×80 мм: условие выполняется",
                  "tпов = 38,9 °C (задано 45,0 °C), q = 96,8 Вт/м"}},
        TextCase{"Freezing",
                 WithCheck({108, 25}, FreezingCheck{21.66, 20.0, true}),
                 {"Цилиндр 108×25 мм: условие выполняется",
                  "до замерзания без движения 21,7 ч (задано 20,0 ч)"}},
        TextCase{"ChannelRoomy",
                 WithCheck({108, 30}, ChannelCheck{23.19, 15.62, 39.0, 17.47, false, false, true}),
                 {"Цилиндр 108×30 мм: условие выполняется", "q1 + q2 = 38,8 Вт/м (норма 39,0)"}},
        TextCase{"ChannelNarrow",
                 WithCheck({108, 30}, ChannelCheck{23.19, 15.62, 39.0, 17.47, true, false, true}),
                 {"Цилиндр 108×30 мм: потери в норме, в канал не входит",
                  "q1 + q2 = 38,8 Вт/м (норма 39,0), канал узок"}},
        TextCase{"ChannelLow",
                 WithCheck({108, 50}, ChannelCheck{24.0, 14.0, 38.0, 20.0, false, true, false}),
                 {"Цилиндр 108×50 мм: потери выше нормы, в канал не входит",
                  "q1 + q2 = 38,0 Вт/м (норма 38,0), канал низок"}},
        TextCase{"ChannelNarrowAndLow",
                 WithCheck({108, 30}, ChannelCheck{23.19, 15.62, 39.0, 17.47, true, true, true}),
                 {"Цилиндр 108×30 мм: потери в норме, в канал не входит",
                  "q1 + q2 = 38,8 Вт/м (норма 39,0), канал узок и низок"}},
        TextCase{"Note",
                 {std::nullopt, std::nullopt, NoCylinder{NoCylinderReason::NoneForDiameter, 100.0}},
                 {"Подбор цилиндра:", "нет цилиндров для диаметра 100 мм"}},
        TextCase{"StoppedCalculation", {}, {}}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace rezadiv
