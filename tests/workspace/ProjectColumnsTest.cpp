/*
 * Tests the columns of the project list in both directions: what a cell shows for a row, and what
 * typed text does to that row. Small builders make the rows, ComputeRow turns a row into its
 * result, and CellText and CellNumber read the two together. EditCell hands back either a changed
 * copy of the row or an error text. A row keeps inputs that its present calculation does not read;
 * their cells are blank, but the values must survive a change of calculation and come back with
 * it.
 */
#include "workspace/ProjectColumns.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>

#include "workspace/CylinderText.h"

namespace rezadiv {
namespace {

// Matches the whole caption without its unit. The reference returned points at the storage behind
// ProjectColumns(), so that storage has to outlive the local variable here.
const ProjectColumn& Column(std::string_view caption) {
    const auto columns = ProjectColumns();
    const auto it = std::find_if(columns.begin(), columns.end(),
                                 [&](const ProjectColumn& c) { return c.caption == caption; });
    EXPECT_NE(it, columns.end()) << caption;
    return *it;
}

TEST(ProjectColumns, EveryInputHasOneColumnAndEveryCaptionIsUnique) {
    for (const InputSpec& input : InputTable()) {
        const auto columns = ProjectColumns();
        EXPECT_EQ(std::count_if(columns.begin(), columns.end(),
                                [&](const ProjectColumn& c) { return c.input == input.name; }),
                  1)
            << input.name;
    }
    std::vector<std::string_view> captions;
    for (const ProjectColumn& c : ProjectColumns()) {
        captions.push_back(c.caption);
    }
    // Sorting brings equal captions next to each other, where adjacent_find can see them. Column()
    // depends on this uniqueness, as it takes the first match.
    std::sort(captions.begin(), captions.end());
    EXPECT_EQ(std::adjacent_find(captions.begin(), captions.end()), captions.end());
    // A header is the caption with its unit after a comma; a column without a unit shows the
    // caption alone.
    EXPECT_EQ(ColumnHeader(Column("Длина")), "Длина, м");
    EXPECT_EQ(ColumnHeader(Column("Марка")), "Марка");
}

// Three rows that between them fill every kind of cell.
PipeRow OutdoorPipe() {
    // The calculation is left at its default, all criteria. The coolant is left out as well, so
    // the same row can show a blank cell here and the starting 300 once a single type is chosen.
    PipeRow row;
    row.mark = "Т1-3";
    row.description = "Подача";
    row.lengthM = 12.5;
    row.inputs.values = {{"air", -5.5}, {"diameter", 57}};
    row.inputs.metalCover = true;
    row.inputs.region = 3;
    return row;
}

PipeRow ChannelPipe() {
    PipeRow row;
    row.mark = "К1";
    row.lengthM = 3.6;
    row.calculation = 5;
    // A width of 0.8 avoids the warning that the starting channel gives. Everything else, such as
    // the diameter of 108, comes from the starting values.
    row.inputs.values = {{"width", 0.8}};
    return row;
}

PipeRow StoppedPipe() {
    PipeRow row;
    row.mark = "Х";
    row.lengthM = 1;
    row.calculation = 1;
    // Air as hot as the starting coolant of 300 leaves no heat loss, so the norms calculation
    // stops.
    row.inputs.values = {{"air", 300}};
    return row;
}

// The row with another calculation; it keeps every input it was given.
PipeRow Calculated(PipeRow row, int calculation) {
    // The row arrives by value, so the caller's row is unchanged and only the calculation number
    // differs in the copy.
    row.calculation = calculation;
    return row;
}

// Cold water in a basement, against condensation; the example object's В1-1.
PipeRow ColdWaterPipe() {
    PipeRow row;
    row.mark = "В1-1";
    row.lengthM = 30;
    row.calculation = 2;
    // Exactly the values that condensation reads. The humidity matters most to the tests, because
    // the norms calculation does not read it.
    row.inputs.values = {{"air", 20}, {"diameter", 89}, {"coolant", 8}, {"humidity", 65}};
    row.inputs.indoors = true;
    row.inputs.metalCover = false;
    return row;
}

// Condensation needs no insulation on this one.
PipeRow DryPipe() {
    PipeRow row;
    row.calculation = 2;
    // The location is left unset, since condensation is calculated indoors anyway. The humidity
    // stays at its starting value, at which no insulation is needed.
    row.inputs.values = {{"air", 25}, {"coolant", 10}};
    return row;
}

struct CellCase {
    const char* name;
    // A function rather than a row, so that the row is built inside the test; lambdas without a
    // capture convert to it.
    PipeRow (*row)();
    const char* column;
    std::string text;
    // Empty for cells that hold words and for blank ones, including a thickness that is "не
    // требуется".
    std::optional<double> number;
};

class CellTest : public ::testing::TestWithParam<CellCase> {};

TEST_P(CellTest, ShowsTheRowAsTheListDoes) {
    const auto& c = GetParam();
    const PipeRow row = c.row();
    const PipeResult result = ComputeRow(row);
    // The position counts from zero while the list counts from one, so 4 is shown as 5.
    const ProjectCell cell{4, row, result};
    EXPECT_EQ(CellText(Column(c.column), cell), c.text);
    EXPECT_EQ(CellNumber(Column(c.column), cell), c.number);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CellTest,
    ::testing::Values(
        CellCase{"RowNumberCountsFromOne", OutdoorPipe, "№", "5", 5.0},
        CellCase{"Mark", OutdoorPipe, "Марка", "Т1-3", {}},
        CellCase{"LengthWithComma", OutdoorPipe, "Длина", "12,5", 12.5},
        CellCase{"CalculationCaption", ChannelPipe, "Расчет", "канальная прокладка", {}},
        CellCase{"GivenValue", OutdoorPipe, "Температура воздуха", "-5,5", -5.5},
        CellCase{"StartValueWhereNotGiven", [] { return Calculated(OutdoorPipe(), 1); },
                 "Температура теплоносителя", "300", 300.0},
        CellCase{"NoFlowHoursByAllCriteriaOnlyWhenGiven",
                 OutdoorPipe,
                 "Время без движения воды",
                 "",
                 {}},
        CellCase{
            "CoolantByAllCriteriaOnlyWhenGiven", OutdoorPipe, "Температура теплоносителя", "", {}},
        CellCase{"HumidityByAllCriteriaOnlyWhenGiven", OutdoorPipe, "Влажность воздуха", "", {}},
        CellCase{"WallByAllCriteriaOnlyWhenGiven", OutdoorPipe, "Толщина стенки", "", {}},
        CellCase{"WaterByAllCriteriaOnlyWhenGiven", OutdoorPipe, "Температура воды", "", {}},
        CellCase{"NoFlowHoursOfFreezingAtStart", [] { return Calculated(OutdoorPipe(), 4); },
                 "Время без движения воды", "20", 20.0},
        CellCase{"KeptInputTheCalculationDoesNotRead",
                 [] { return Calculated(ColdWaterPipe(), 1); },
                 "Влажность воздуха",
                 "",
                 {}},
        CellCase{"KeptInputReadAgain", ColdWaterPipe, "Влажность воздуха", "65", 65.0},
        CellCase{"CondensationReadsIndoorsWhateverWasKept",
                 [] {
                     // The row keeps "outdoors", yet the cell must show the location the
                     // calculation really uses.
                     PipeRow row = ColdWaterPipe();
                     row.inputs.indoors = false;
                     return row;
                 },
                 "Расположение",
                 "в помещении",
                 {}},
        CellCase{"InputTheCalculationDoesNotRead", OutdoorPipe, "Температура поверхности", "", {}},
        CellCase{"ChannelReadsItsPairDiameter", ChannelPipe, "Диаметр трубы", "108", 108.0},
        CellCase{"ChannelStartValue", ChannelPipe, "Высота канала", "0,555", 0.555},
        CellCase{"LocationAtStart",
                 [] { return Calculated(OutdoorPipe(), 1); },
                 "Расположение",
                 "на открытом воздухе",
                 {}},
        CellCase{"LocationByAllCriteriaOnlyWhenGiven", OutdoorPipe, "Расположение", "", {}},
        CellCase{"CoverGiven", OutdoorPipe, "Покрытие", "металл", {}},
        CellCase{"RegionName", OutdoorPipe, "Район", "Восточная Сибирь", {}},
        CellCase{"OptionNotRead", ChannelPipe, "Покрытие", "", {}},
        CellCase{"ThicknessOneDecimal", ChannelPipe, "Толщина изоляции", "30,8",
                 ComputeRow(ChannelPipe()).thicknessM * 1000},
        CellCase{"StoppedHasNoThickness", StoppedPipe, "Толщина изоляции", "", {}},
        // The condition holds on the bare pipe: no thickness, and never below zero.
        CellCase{"NotNeededSaysSo", DryPipe, "Толщина изоляции", "не требуется", {}},
        // Numbers as the boxes write them: a decimal comma, never an exponent.
        CellCase{"LongPipeWithoutExponent",
                 [] {
                     // The shortest form of this number is 1e+05, one character less than 100000,
                     // so a plain shortest conversion would bring in an exponent.
                     PipeRow row = OutdoorPipe();
                     row.lengthM = 1e5;
                     return row;
                 },
                 "Длина", "100000", 1e5},
        CellCase{"ShortPipeWithoutExponent",
                 [] {
                     // The same at the small end: 1e-04 is shorter than 0.0001.
                     PipeRow row = OutdoorPipe();
                     row.lengthM = 1e-4;
                     return row;
                 },
                 "Длина", "0,0001", 1e-4},
        CellCase{"SmallValueWithoutExponent",
                 [] {
                     // Freezing is chosen because it reads the no-flow hours. The value has both
                     // leading zeros and two significant digits, and neither may be lost.
                     PipeRow row = Calculated(OutdoorPipe(), 4);
                     row.inputs.values["no-flow-hours"] = 2.5e-5;
                     return row;
                 },
                 "Время без движения воды", "0,000025", 2.5e-5},
        CellCase{"GoverningCriterion",
                 OutdoorPipe,
                 "Определяющий критерий",
                 "по нормам теплового потока",
                 {}},
        CellCase{
            "StoppedGoverning", StoppedPipe, "Определяющий критерий", "расчет не выполнен", {}},
        CellCase{"ChannelCylinders", ChannelPipe, "Цилиндр", "108×40", {}},
        CellCase{"SingleTypeSaysWhyNoCylinder",
                 DryPipe,
                 "Цилиндр",
                 "изоляция по этому условию не требуется",
                 {}},
        CellCase{"NoCheckWithoutACylinder", DryPipe, "Проверка", "", {}},
        CellCase{"ChannelCountsBothPipes", ChannelPipe, "Количество цилиндров", "6", 6.0},
        CellCase{"VolumeThreeDecimals", ChannelPipe, "Объем изоляции", "0,134",
                 ComputeRow(ChannelPipe()).volumeM3},
        CellCase{"StoppedHasNoVolume", StoppedPipe, "Объем изоляции", "", {}},
        CellCase{"MessagesOnOneLine",
                 StoppedPipe,
                 "Сообщения",
                 "При заданных условиях тепловые потери исключены",
                 {}}),
    [](const auto& info) { return info.param.name; });

// The largest double has 309 digits before the decimal point, so this also sets how much room the
// conversion needs. Only the first 17 digits are compared, those that identify the number; the
// rest must be digits but are not pinned. A sign, a comma or an exponent would fail the last
// check.
TEST(ValueCell, AHugeValueIsWrittenWholeWithoutAnExponent) {
    PipeRow row = OutdoorPipe();
    row.inputs.values["coolant"] = DBL_MAX;
    const std::string text =
        CellText(Column("Температура теплоносителя"), {0, row, ComputeRow(row)});
    EXPECT_EQ(text.size(), 309u);
    EXPECT_EQ(text.substr(0, 17), "17976931348623157");
    EXPECT_EQ(text.find_first_not_of("0123456789"), std::string::npos);
}

// The loss of a channel may hold while the cylinders do not fit it: the
// check says both.
TEST(CheckCell, AChannelTheCylindersDoNotFitSaysBoth) {
    PipeRow row = ChannelPipe();
    // With no inputs the row still has calculation 5 and runs on its starting values. The loss of
    // 38,8 is within the norm of 39,0, so the first half of the verdict is good while the width
    // fails.
    row.inputs.values.clear();  // the start channel, 0,555 m wide
    EXPECT_EQ(CellText(Column("Проверка"), {0, row, ComputeRow(row)}),
              "потери в норме, в канал не входит: q1 + q2 = 38,8 Вт/м (норма 39,0), канал узок");
}

TEST(CheckCell, VerdictAndTheFiguresTheWindowShowsForTheCylinder) {
    const PipeRow row = ChannelPipe();
    CalcInputs alone;
    alone.type = 5;
    // The same width that the row holds under the name "width", given here by field number, so the
    // figures come by a separate way to the same calculation.
    alone.values = {{ChannelWidth, 0.8}};
    const std::vector<std::string> lines = ProposalLines(RunCalculation(alone).outcome.proposal);
    // Fatal because the second line is read below; it holds the figures that the cell repeats
    // after its verdict.
    ASSERT_EQ(lines.size(), 2u);
    const PipeResult result = ComputeRow(row);
    EXPECT_EQ(CellText(Column("Проверка"), {0, row, result}), "выполняется: " + lines[1]);
}

struct EditCase {
    const char* name;
    PipeRow (*row)();
    const char* column;
    const char* text;
    const char* error;  // empty when the edit is taken
    // Called only when the edit is taken, so cases that expect an error leave it null.
    bool (*check)(const PipeRow&);
};

class EditTest : public ::testing::TestWithParam<EditCase> {};

TEST_P(EditTest, AppliesTheTypedTextOrSaysWhyNot) {
    const auto& c = GetParam();
    const PipeRow before = c.row();
    const CellEdit edit = EditCell(Column(c.column), before, c.text);
    EXPECT_EQ(edit.error, c.error);
    // A row and an error exclude each other: an accepted edit has an empty error, and a refused
    // one returns no row.
    ASSERT_EQ(edit.row.has_value(), std::string(c.error).empty());
    if (edit.row) {
        EXPECT_TRUE(c.check(*edit.row));
    }
}

// Spaces around a number are dropped, but a unit after it is an error. The temperature limit
// includes absolute zero itself: -273,15 is taken and -273,2 refused. It applies to temperatures
// only, so a conductivity of -300 passes. Choices are accepted in the words of the list or in the
// short English ones, and a region also by its number from 0 to 5.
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
                     // Clearing a cell removes that one value and leaves the others; the diameter
                     // shows that the rest of the inputs were not reset.
                     return !r.inputs.Given("air") && r.inputs.Given("diameter").has_value();
                 }},
        EditCase{"ValueWithText", OutdoorPipe, "Диаметр трубы", "57 мм",
                 "Диаметр трубы: нужно число", nullptr},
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
        EditCase{"CondensationOnlyIndoors", [] { return Calculated(OutdoorPipe(), 2); },
                 "Расположение", "на открытом воздухе",
                 "Расположение: этот расчет всегда ведется в помещении", nullptr},
        EditCase{"RegionByName", OutdoorPipe, "Район", "Урал", "",
                 [](const PipeRow& r) { return r.inputs.region == 1; }},
        EditCase{"RegionUnknown", OutdoorPipe, "Район", "Сибирь",
                 "Район: нужен район из списка или число от 0 до 5", nullptr},
        EditCase{"CalculationKeepsWhatItDoesNotRead", OutdoorPipe, "Расчет", "против замерзания",
                 "",
                 [](const PipeRow& r) {
                     // Comparing all inputs at once covers the metal cover and the region, which
                     // freezing does not read and which must still stay in the row.
                     return r.calculation == 4 && r.inputs == OutdoorPipe().inputs;
                 }},
        EditCase{"CalculationByNumber", ChannelPipe, "Расчет", "1", "",
                 [](const PipeRow& r) {
                     // The channel width has to remain although the norms calculation has no use
                     // for it.
                     return r.calculation == 1 && r.inputs == ChannelPipe().inputs;
                 }},
        EditCase{"CondensationKeepsAnOutdoorLocation",
                 [] {
                     PipeRow row = Calculated(OutdoorPipe(), 1);
                     // Typing "outdoors" into a condensation row is refused, but a value set
                     // earlier must stay stored when the calculation changes to condensation.
                     row.inputs.indoors = false;
                     return row;
                 },
                 "Расчет", "против конденсации", "",
                 [](const PipeRow& r) { return r.calculation == 2 && r.inputs.indoors == false; }},
        EditCase{"ComputedColumn", OutdoorPipe, "Толщина изоляции", "50",
                 "Столбец «Толщина изоляции» вычисляется", nullptr}),
    [](const auto& info) { return info.param.name; });

// A row loses nothing when its calculation changes and changes back: the
// humidity of condensation comes back with its result.
TEST(CalculationCell, ChangedAndBackTheRowKeepsItsInputsAndResult) {
    const PipeRow original = ColdWaterPipe();
    // Recomputes the row on each call, so the text always belongs to the row passed in and not to
    // an older result.
    const auto text = [](const PipeRow& row, const char* column) {
        const PipeResult result = ComputeRow(row);
        return CellText(Column(column), {0, row, result});
    };
    EXPECT_EQ(text(original, "Толщина изоляции"), "4,2");
    const CellEdit byNorms = EditCell(Column("Расчет"), original, "по нормам теплового потока");
    ASSERT_TRUE(byNorms.row) << byNorms.error;
    // Blank only because the norms do not read it. The value is still in the row, or the steps
    // below could not bring it back.
    EXPECT_EQ(text(*byNorms.row, "Влажность воздуха"), "");
    const CellEdit back = EditCell(Column("Расчет"), *byNorms.row, "против конденсации");
    ASSERT_TRUE(back.row) << back.error;
    // Compares the whole row, so a loss in any field shows, even one that has no effect on the two
    // cells checked next.
    EXPECT_EQ(*back.row, original);
    EXPECT_EQ(text(*back.row, "Влажность воздуха"), "65");
    EXPECT_EQ(text(*back.row, "Толщина изоляции"), "4,2");
}

// Condensation is calculated indoors even on a row that keeps "outdoors"
// from another calculation.
TEST(CalculationCell, CondensationOnAKeptOutdoorLocationIsCalculatedIndoors) {
    PipeRow outdoors = ColdWaterPipe();
    outdoors.inputs.indoors = false;
    EXPECT_EQ(ComputeRow(outdoors).thicknessM, ComputeRow(ColdWaterPipe()).thicknessM);
    // Without this the equality above would also hold if both rows came out with no insulation at
    // all.
    EXPECT_GT(ComputeRow(outdoors).thicknessM, 0.0);
}

TEST(CellChoices, OfferTheWordsTheCellsShowAndTakeBack) {
    // This row runs all criteria, which read location, cover, hours and region, so each of those
    // columns accepts an edit. A condensation row would refuse the outdoor location.
    const PipeRow row = OutdoorPipe();
    for (const ProjectColumn& column : ProjectColumns()) {
        // A column that offers no choices adds no steps here.
        for (const std::string& choice : CellChoices(column)) {
            const CellEdit edit = EditCell(column, row, choice);
            ASSERT_TRUE(edit.row) << choice << ": " << edit.error;
            const PipeResult result = ComputeRow(*edit.row);
            // The word offered must come back unchanged after being typed, stored and shown, so
            // the list, the parser and the display have to share one wording.
            EXPECT_EQ(CellText(column, {0, *edit.row, result}), choice);
        }
    }
    // Six entries match the region numbers 0 to 5 that the cell accepts.
    EXPECT_EQ(CellChoices(Column("Район")).size(), 6u);
}

}  // namespace
}  // namespace rezadiv
