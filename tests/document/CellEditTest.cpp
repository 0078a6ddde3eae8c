/*
 * Types text into cells of pipe rows through EditCell and checks either the changed row or the
 * exact message of refusal. A table drives the single edits: each case builds a row, names a
 * column by its heading and gives the text to type. Two further tests pass edited rows through
 * ComputeRow and CellText, to show that a change of calculation can be undone and that the words
 * offered for a cell are accepted and shown again unchanged.
 */
#include "document/CellEdit.h"

#include <gtest/gtest.h>

#include "ListRows.h"

namespace rezadiv {
namespace {

using testing::Calculated;
using testing::ChannelPipe;
using testing::DryPipe;
using testing::ColdWaterPipe;
using testing::Column;
using testing::OutdoorPipe;

struct EditCase {
    const char* name;
    // A function rather than a stored row, so that each case builds its own; lambdas without
    // captures convert to this pointer and can adjust a stock row first.
    PipeRow (*row)();
    const char* column;
    const char* text;
    const char* error;  // empty when the edit is taken
    // Null for refused edits. It is called only with a row in hand, so a case with an empty error
    // must supply it.
    bool (*check)(const PipeRow&);
};

class EditTest : public ::testing::TestWithParam<EditCase> {};

TEST_P(EditTest, AppliesTheTypedTextOrSaysWhyNot) {
    const auto& c = GetParam();
    const PipeRow before = c.row();
    const CellEdit edit = EditCell(Column(c.column), before, c.text);
    EXPECT_EQ(edit.error, c.error);
    // An edit yields a row exactly when it has no error. This has to be an ASSERT: if a row came
    // back where an error was expected, going on would call a null check.
    ASSERT_EQ(edit.row.has_value(), std::string(c.error).empty());
    if (edit.row) {
        EXPECT_TRUE(c.check(*edit.row));
    }
}

// Several cases sit in pairs around a bound. A wall of 28,4 is taken and 28,5 refused, since the
// wall must stay below half the diameter; -273,15 is taken and -273,2 refused, so absolute zero
// itself is allowed. Conductivity accepts -300 because that bound belongs to temperatures. Water
// at -1 is refused for freezing but taken for all criteria, so a bound can depend on the
// calculation. A year gives 365 * 24 = 8760 hours, which 8760,5 exceeds. Text after a number is
// refused in "57 мм" but accepted as a bracketed note in "76 (задано)".
INSTANTIATE_TEST_SUITE_P(
    Cases, EditTest,
    ::testing::Values(
        EditCase{"LengthWithComma", OutdoorPipe, "Длина", "7,25", "",
                 [](const PipeRow& r) { return r.lengthM == 7.25; }},
        EditCase{"NegativeLength", OutdoorPipe, "Длина", "-1",
                 "Длина: нужна длина в метрах от 0 до 1000000", nullptr},
        EditCase{"ValueWithComma", OutdoorPipe, "Температура воздуха", " 20,5 ", "",
                 [](const PipeRow& r) { return r.inputs.Given("air") == 20.5; }},
        EditCase{"EmptyValueGoesBackToStart", OutdoorPipe, "Температура воздуха", "", "",
                 [](const PipeRow& r) {
                     // An emptied cell leaves its value not given, which differs from zero, and
                     // must not clear its neighbours; the diameter stands for those.
                     return !r.inputs.Given("air") && r.inputs.Given("diameter").has_value();
                 }},
        EditCase{"ValueWithText", OutdoorPipe, "Диаметр трубы", "57 мм",
                 "Диаметр трубы: нужно число", nullptr},
        EditCase{"LetterOForZero", OutdoorPipe, "Диаметр трубы", "1O",
                 "Диаметр трубы: нужно число", nullptr},
        EditCase{"NumberBeforeANote", OutdoorPipe, "Диаметр трубы", "76 (задано)", "",
                 [](const PipeRow& r) { return r.inputs.Given("diameter") == 76.0; }},
        // A wall and the water of freezing keep their bounds, named by the
        // value the bound holds on whichever cell broke it.
        EditCase{"WallNotAboveZero", OutdoorPipe, "Толщина стенки", "0",
                 "Толщина стенки: нужно больше 0", nullptr},
        EditCase{"WallOfHalfTheDiameter", OutdoorPipe, "Толщина стенки", "28,5",
                 "Толщина стенки: нужно меньше половины диаметра трубы", nullptr},
        EditCase{"WallJustBelowHalfTheDiameter", OutdoorPipe, "Толщина стенки", "28,4", "",
                 [](const PipeRow& r) { return r.inputs.Given("wall") == 28.4; }},
        EditCase{"DiameterNarrowerThanTheWall",
                 [] {
                     PipeRow row = OutdoorPipe();
                     // Typing a diameter of 20 makes half of it 10, and a wall of 10 is not less
                     // than 10, so equality is already refused.
                     row.inputs.values[InputId::Wall] = 10;
                     return row;
                 },
                 "Диаметр трубы", "20", "Толщина стенки: нужно меньше половины диаметра трубы",
                 nullptr},
        EditCase{"FreezingWaterNotAboveZero",
                 [] { return Calculated(OutdoorPipe(), Calculation::Freezing); },
                 "Температура воды", "-1", "Температура воды: нужно выше 0 °C", nullptr},
        EditCase{"WaterOfAllCriteriaMayBeCold", OutdoorPipe, "Температура воды", "-1", "",
                 [](const PipeRow& r) { return r.inputs.Given("water") == -1.0; }},
        EditCase{"CoolantBelowAbsoluteZero", OutdoorPipe, "Температура теплоносителя", "-300",
                 "Температура теплоносителя: ниже абсолютного нуля (-273,15 °C)", nullptr},
        EditCase{"GroundBelowAbsoluteZero", ChannelPipe, "Температура грунта", "-273,2",
                 "Температура грунта: ниже абсолютного нуля (-273,15 °C)", nullptr},
        EditCase{"AirAtAbsoluteZero", OutdoorPipe, "Температура воздуха", "-273,15", "",
                 [](const PipeRow& r) { return r.inputs.Given("air") == -273.15; }},
        EditCase{"ConductivityIsNoTemperature", ChannelPipe, "Теплопроводность грунта", "-300", "",
                 [](const PipeRow& r) { return r.inputs.Given("ground-conductivity") == -300; }},
        EditCase{"ValueNotRead", OutdoorPipe, "Температура поверхности", "50",
                 "Температура поверхности: расчет «по всем критериям» не использует эту величину",
                 nullptr},
        EditCase{"ChoiceInRussian", OutdoorPipe, "Расположение", "в помещении", "",
                 [](const PipeRow& r) { return r.inputs.indoors == true; }},
        EditCase{"ChoiceInTheToolsWords", OutdoorPipe, "Покрытие", "non-metal", "",
                 [](const PipeRow& r) { return r.inputs.metalCover == false; }},
        EditCase{"CondensationOnlyIndoors",
                 [] { return Calculated(OutdoorPipe(), Calculation::Condensation); },
                 "Расположение", "на открытом воздухе",
                 "Расположение: этот расчет всегда ведется в помещении", nullptr},
        EditCase{"RegionByName", OutdoorPipe, "Район", "Урал", "",
                 [](const PipeRow& r) { return r.inputs.region == 1; }},
        EditCase{"RegionUnknown", OutdoorPipe, "Район", "Сибирь",
                 "Район: нужен район из списка или число от 0 до 5", nullptr},
        EditCase{
            "CalculationKeepsWhatItDoesNotRead", OutdoorPipe, "Расчет", "против замерзания", "",
            [](const PipeRow& r) {
                // Comparing the inputs as a whole catches any value dropped in the switch,
                // including those the new calculation does not read.
                return r.calculation == Calculation::Freezing && r.inputs == OutdoorPipe().inputs;
            }},
        EditCase{"CalculationByNumber", ChannelPipe, "Расчет", "1", "",
                 [](const PipeRow& r) {
                     return r.calculation == Calculation::NormFlux &&
                            r.inputs == ChannelPipe().inputs;
                 }},
        EditCase{"CondensationKeepsAnOutdoorLocation",
                 [] {
                     PipeRow row = Calculated(OutdoorPipe(), Calculation::NormFlux);
                     row.inputs.indoors = false;
                     return row;
                 },
                 "Расчет", "против конденсации", "",
                 [](const PipeRow& r) {
                     // The outdoor location survives here although typing it into a condensation
                     // row is refused, as CondensationOnlyIndoors shows. Forcing it indoors would
                     // lose the user's choice on switching back.
                     return r.calculation == Calculation::Condensation && r.inputs.indoors == false;
                 }},
        EditCase{"ComputedColumn", OutdoorPipe, "Толщина изоляции", "50",
                 "Столбец «Толщина изоляции» вычисляется", nullptr},
        EditCase{"AnnualLossIsComputed", OutdoorPipe, "Годовые теплопотери", "5",
                 "Столбец «Годовые теплопотери» вычисляется", nullptr},
        EditCase{"HeatingHoursWithComma", OutdoorPipe, "Продолжительность отопительного периода",
                 "4320,5", "", [](const PipeRow& r) { return r.heatingHours == 4320.5; }},
        EditCase{"HeatingHoursAboveAYear", OutdoorPipe, "Продолжительность отопительного периода",
                 "8760,5",
                 "Продолжительность отопительного периода: нужно число часов больше 0, не более "
                 "8760",
                 nullptr},
        EditCase{"EmptyHeatingHoursAreNotGiven",
                 [] {
                     PipeRow row = OutdoorPipe();
                     // Hours are set first so that the edit has something to clear and one that
                     // did nothing would fail the check.
                     row.heatingHours = 4000;
                     return row;
                 },
                 "Продолжительность отопительного периода", "", "",
                 [](const PipeRow& r) { return !r.heatingHours.has_value(); }},
        EditCase{"HeatingHoursOfAPipeWithoutSeason", DryPipe,
                 "Продолжительность отопительного периода", "4000",
                 "Продолжительность отопительного периода: расчет «против конденсации» не "
                 "использует эту величину",
                 nullptr},
        // A channel works in its season as any pipe.
        EditCase{"HeatingHoursOfAChannel", ChannelPipe,
                 "Продолжительность отопительного периода", "4000", "",
                 [](const PipeRow& r) { return r.heatingHours == 4000.0; }}),
    [](const auto& info) { return info.param.name; });

// A row loses nothing when its calculation changes and changes back: the
// humidity of condensation comes back with its result.
TEST(CalculationCell, ChangedAndBackTheRowKeepsItsInputsAndResult) {
    const PipeRow original = ColdWaterPipe();
    const auto text = [](const PipeRow& row, const char* column) {
        // The result is computed afresh from the row on each call, so the text depends on what the
        // row holds, not on an earlier result.
        const PipeResult result = ComputeRow(row);
        return CellText(Column(column), {0, row, result});
    };
    EXPECT_EQ(text(original, "Толщина изоляции"), "4,2");
    const CellEdit byNorms = EditCell(Column("Расчет"), original, "по нормам теплового потока");
    ASSERT_TRUE(byNorms.row) << byNorms.error;
    // The humidity cell is blank because this calculation does not use the value. The row still
    // has to carry it, or the 65 expected after switching back could not return.
    EXPECT_EQ(text(*byNorms.row, "Влажность воздуха"), "");
    const CellEdit back = EditCell(Column("Расчет"), *byNorms.row, "против конденсации");
    ASSERT_TRUE(back.row) << back.error;
    EXPECT_EQ(*back.row, original);
    EXPECT_EQ(text(*back.row, "Влажность воздуха"), "65");
    EXPECT_EQ(text(*back.row, "Толщина изоляции"), "4,2");
}

// Each choice is applied to the same unedited row, so no choice builds on an earlier one. The row
// must not be a condensation row, which would refuse the outdoor location. Columns with an empty
// list of choices pass through without a check.
TEST(CellChoices, OfferTheWordsTheCellsShowAndTakeBack) {
    const PipeRow row = OutdoorPipe();
    for (const ProjectColumn& column : ProjectColumns()) {
        for (const std::string& choice : CellChoices(column)) {
            const CellEdit edit = EditCell(column, row, choice);
            ASSERT_TRUE(edit.row) << choice << ": " << edit.error;
            const PipeResult result = ComputeRow(*edit.row);
            EXPECT_EQ(CellText(column, {0, *edit.row, result}), choice);
        }
    }
    // The loops above would pass even if no column offered anything, so one list is pinned to its
    // size: regions 0 to 5 make six.
    EXPECT_EQ(CellChoices(Column("Район")).size(), 6u);
}

}  // namespace
}  // namespace rezadiv
