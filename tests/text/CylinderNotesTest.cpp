/*
 * Checks the sentences that explain why no cylinder is proposed, and two fixed notes about the
 * temperature range and the vapour barrier. Each NoteCase puts its reason into an otherwise
 * default CylinderProposal, which NoCylinderNote has to turn into the expected text.
 */
#include "text/CylinderNotes.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace rezadiv {
namespace {

struct NoteCase {
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // letters, digits and underscores.
    const char* name;
    // Empty when there is nothing to explain; the note is then an empty text.
    std::optional<NoCylinder> none;
    std::string note;
};

class NoCylinderNoteTest : public ::testing::TestWithParam<NoteCase> {};

TEST_P(NoCylinderNoteTest, SaysWhyThereIsNoCylinder) {
    CylinderProposal proposal;
    proposal.none = GetParam().none;
    EXPECT_EQ(NoCylinderNote(proposal), GetParam().note);
}

using R = NoCylinderReason;

// NoneForDiameter rows also carry the diameter in millimetres. It is written with a decimal comma
// and no needless zero: 13.4 gives 13,4 and 100.0 gives 100. PipeAsComputed converts metres first,
// and the product may differ from 13.4 in its last bits, yet the text must be the same.
INSTANTIATE_TEST_SUITE_P(
    Reasons, NoCylinderNoteTest,
    ::testing::Values(NoteCase{"ACylinderOrAStop", std::nullopt, ""},
                      NoteCase{"NotNeeded", NoCylinder{R::NoInsulationNeeded},
                               "изоляция по этому условию не требуется"},
                      NoteCase{"NotNeededByAny", NoCylinder{R::NoInsulationByAnyCriterion},
                               "изоляция по этим критериям не требуется"},
                      NoteCase{"OutsideTheTemperatures", NoCylinder{R::OutsideRatedTemps},
                               "цилиндры применяются при температуре среды от \u221260 до 280 °C"},
                      NoteCase{"PipeWithADecimal", NoCylinder{R::NoneForDiameter, 13.4},
                               "нет цилиндров для диаметра 13,4 мм"},
                      NoteCase{"PipeAsComputed", NoCylinder{R::NoneForDiameter, 0.0134 * 1000.0},
                               "нет цилиндров для диаметра 13,4 мм"},
                      NoteCase{"WholePipe", NoCylinder{R::NoneForDiameter, 100.0},
                               "нет цилиндров для диаметра 100 мм"},
                      NoteCase{"WidePipe", NoCylinder{R::NoneForDiameter, 426.5},
                               "нет цилиндров для диаметра 426,5 мм"},
                      NoteCase{"TooThick", NoCylinder{R::ThickerThanRange},
                               "толщина больше 100 мм: стандартного цилиндра нет"}),
    [](const auto& info) { return info.param.name; });

TEST(CylinderNotesTest, TheRangeNoteWritesATrueMinus) {
    EXPECT_EQ(CylinderTempRangeNote(),
              "цилиндры применяются при температуре среды от \u221260 до 280 °C");
}

TEST(CylinderNotesTest, AColdPipeIsToldToSealItsInsulation) {
    EXPECT_EQ(VapourBarrierNote, "Требуется пароизоляционный слой");
}

}  // namespace
}  // namespace rezadiv
