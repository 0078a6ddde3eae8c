/*
 * Checks the columns of the pipe list from their table down to the text of a single cell. Most
 * cases build a PipeRow, run ComputeRow on it, with a building site or without, and put row and
 * result into a ProjectCell, which the column found by its caption turns into text and, for some
 * columns, a number. The rest cover which columns a project's file holds, the region and air taken
 * from the site, and the messages of a row. Many expected figures come from the real calculation,
 * so a change in the formulas or the norms shows up here too.
 */
#include "document/ProjectColumns.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <optional>

#include "ListRows.h"
#include "document/ProtocolPipes.h"

namespace rezadiv {
namespace {

using testing::Calculated;
using testing::ChannelPipe;
using testing::ColdWaterPipe;
using testing::Column;
using testing::DryPipe;
using testing::OutdoorPipe;
using testing::SteamPipe;
using testing::StoppedPipe;

TEST(ProjectColumns, EveryInputHasOneColumnAndEveryCaptionIsUnique) {
    for (const InputSpec& input : InputTable()) {
        const auto columns = ProjectColumns();
        // Exactly one: a new input without a column gives zero here, and an input listed under two
        // columns gives two.
        EXPECT_EQ(
            std::count_if(columns.begin(), columns.end(),
                          [&](const ProjectColumn& c) { return c.input == ColumnInputOf(input); }),
            1)
            << input.name;
    }
    std::vector<std::string_view> captions;
    for (const ProjectColumn& c : ProjectColumns()) {
        captions.push_back(c.caption);
    }
    // Sorting brings equal captions next to each other, which is what adjacent_find needs to see
    // them. Captions have to be unique because the tests find a column by its caption alone.
    std::sort(captions.begin(), captions.end());
    EXPECT_EQ(std::adjacent_find(captions.begin(), captions.end()), captions.end());
    // A column with a unit gets it after a comma; one without a unit is headed by its bare
    // caption.
    EXPECT_EQ(ColumnHeader(Column("Длина")), "Длина, м");
    EXPECT_EQ(ColumnHeader(Column("Марка")), "Марка");
}

// The input is either a value or an option. The region is an option by its id, yet its column has
// a kind of its own, so the kind is stated for each case.
struct InputColumnCase {
    ColumnInput input;
    ColumnKind kind;
    const char* caption;
    const char* name;  // as the page writes the column's input
};

class InputColumnTest : public ::testing::TestWithParam<InputColumnCase> {};

TEST_P(InputColumnTest, IsFoundByItsIdAndWrittenByTheToolsName) {
    const InputColumnCase& c = GetParam();
    const ProjectColumn* column = InputColumn(c.input);
    // Stops here when no column is found, as the checks below read through the pointer.
    ASSERT_NE(column, nullptr);
    EXPECT_EQ(column->kind, c.kind);
    EXPECT_EQ(column->caption, c.caption);
    EXPECT_EQ(ColumnInputName(*column), c.name);
}

INSTANTIATE_TEST_SUITE_P(
    ValuesAndOptions, InputColumnTest,
    ::testing::Values(InputColumnCase{InputId::Coolant, ColumnKind::Value,
                                      "Температура теплоносителя", "coolant"},
                      InputColumnCase{InputId::AirFreezing, ColumnKind::Value,
                                      "Температура воздуха против замерзания", "air-freezing"},
                      InputColumnCase{OptionId::ServiceZone, ColumnKind::Choice,
                                      "В зоне обслуживания", "service-zone"},
                      InputColumnCase{OptionId::Region, ColumnKind::Region, "Район", "region"}));

// An empty input finds no column. The length, which is the row's own, and the thickness, which is
// computed, give an empty name and not an error.
TEST(InputColumn, IsNoneWithoutAnInputAndAColumnOfTheRowHasNoName) {
    EXPECT_EQ(InputColumn(ColumnInput{}), nullptr);
    EXPECT_EQ(ColumnInputName(Column("Длина")), "");
    EXPECT_EQ(ColumnInputName(Column("Толщина изоляции")), "");
}

// The row is a plain function pointer, taking either a builder from ListRows.h or a lambda without
// captures, so each test builds its row afresh when it runs. An unset number means that the cell
// has to give none, even where it shows text.
struct CellCase {
    const char* name;
    PipeRow (*row)();
    const char* column;
    std::string text;
    std::optional<double> number;
};

class CellTest : public ::testing::TestWithParam<CellCase> {};

TEST_P(CellTest, ShowsTheRowAsTheListDoes) {
    const auto& c = GetParam();
    const PipeRow row = c.row();
    const PipeResult result = ComputeRow(row);
    // Row 4 counted from zero, which the "№" column shows as 5.
    const ProjectCell cell{4, row, result};
    EXPECT_EQ(CellText(Column(c.column), cell), c.text);
    const std::optional<double> number = CellNumber(Column(c.column), cell);
    // Stops when only one of the two is set, so that inside the branch below the expected number
    // is there to be read.
    ASSERT_EQ(number.has_value(), c.number.has_value());
    if (number) {
        // The number keeps the full precision while the text is rounded: the channel's thickness
        // reads "30,8" but its number is 30.808011205527404.
        EXPECT_DOUBLE_EQ(*number, *c.number);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CellTest,
    ::testing::Values(
        CellCase{"RowNumberCountsFromOne", OutdoorPipe, "№", "5", 5.0},
        CellCase{"Mark", OutdoorPipe, "Марка", "Т1-3", {}},
        CellCase{"LengthWithComma", OutdoorPipe, "Длина", "12,5", 12.5},
        CellCase{"CalculationCaption", ChannelPipe, "Расчет", "канальная прокладка", {}},
        CellCase{"GivenValue", OutdoorPipe, "Температура воздуха", "-5,5", -5.5},
        // The list calculates with no start value, and shows none.
        CellCase{"NoStartValueWhereNotGiven",
                 [] {
                     // This calculation reads the coolant, so the blank cell comes from the
                     // missing value and not from an input the calculation passes over.
                     PipeRow row = Calculated(OutdoorPipe(), Calculation::NormFlux);
                     row.inputs.values.erase(InputId::Coolant);
                     return row;
                 },
                 "Температура теплоносителя",
                 "",
                 {}},
        CellCase{"NoFlowHoursByAllCriteriaOnlyWhenGiven",
                 OutdoorPipe,
                 "Время без движения воды",
                 "",
                 {}},
        CellCase{"CoolantByAllCriteriaOnlyWhenGiven",
                 [] {
                     // The row stays on all criteria, the default calculation, where a missing
                     // coolant is left blank as well.
                     PipeRow row = OutdoorPipe();
                     row.inputs.values.erase(InputId::Coolant);
                     return row;
                 },
                 "Температура теплоносителя",
                 "",
                 {}},
        CellCase{"HumidityByAllCriteriaOnlyWhenGiven", OutdoorPipe, "Влажность воздуха", "", {}},
        CellCase{"WallByAllCriteriaOnlyWhenGiven", OutdoorPipe, "Толщина стенки", "", {}},
        CellCase{"WaterByAllCriteriaOnlyWhenGiven", OutdoorPipe, "Температура воды", "", {}},
        CellCase{"NoFlowHoursOfFreezingBlankWhereNotGiven",
                 [] { return Calculated(OutdoorPipe(), Calculation::Freezing); },
                 "Время без движения воды",
                 "",
                 {}},
        CellCase{"KeptInputTheCalculationDoesNotRead",
                 [] { return Calculated(ColdWaterPipe(), Calculation::NormFlux); },
                 "Влажность воздуха",
                 "",
                 {}},
        CellCase{"KeptInputReadAgain", ColdWaterPipe, "Влажность воздуха", "65", 65.0},
        CellCase{"CondensationReadsIndoorsWhateverWasKept",
                 [] {
                     // Set to false outright, not left unset, and the cell still says indoors: it
                     // shows what the calculation reads, not what the row holds.
                     PipeRow row = ColdWaterPipe();
                     row.inputs.indoors = false;
                     return row;
                 },
                 "Расположение",
                 "в помещении",
                 {}},
        CellCase{"InputTheCalculationDoesNotRead", OutdoorPipe, "Температура поверхности", "", {}},
        CellCase{"ChannelReadsItsPairDiameter", ChannelPipe, "Диаметр трубы", "108", 108.0},
        CellCase{"ChannelBlankWhereNotGiven",
                 [] {
                     // The height is an input the channel does read, so an empty cell here means
                     // not given.
                     PipeRow row = ChannelPipe();
                     row.inputs.values.erase(InputId::Height);
                     return row;
                 },
                 "Высота канала",
                 "",
                 {}},
        CellCase{"LocationAtStart",
                 [] { return Calculated(OutdoorPipe(), Calculation::NormFlux); },
                 "Расположение",
                 "на открытом воздухе",
                 {}},
        CellCase{"LocationByAllCriteriaOnlyWhenGiven", OutdoorPipe, "Расположение", "", {}},
        CellCase{"CoverGiven", OutdoorPipe, "Покрытие", "металл", {}},
        CellCase{"RegionName", OutdoorPipe, "Район", "Восточная Сибирь", {}},
        CellCase{"OptionNotRead", ChannelPipe, "Покрытие", "", {}},
        CellCase{"ThicknessOneDecimal", ChannelPipe, "Толщина изоляции", "30,8",
                 30.808011205527404},
        CellCase{"StoppedHasNoThickness", StoppedPipe, "Толщина изоляции", "", {}},
        // The hours option alone says the table, not the hours.
        CellCase{"AnnualLossOfAChannelAsksForItsHours", ChannelPipe, "Годовые теплопотери",
                 "укажите продолжительность отопительного периода", {}},
        // (19,945981947717513 + 13,745598195864371) W/m · 3,6 m · 4000 h / 10⁶
        CellCase{"AnnualLossOfTheChannelsTwoPipes",
                 [] {
                     // With the hours on the row, the request for them in the case above gives way
                     // to a figure. The text rounds 0.485 up to "0,49", while the number stays
                     // unrounded.
                     PipeRow row = ChannelPipe();
                     row.heatingHours = 4000;
                     return row;
                 },
                 "Годовые теплопотери", "0,49", 0.4851587540675792},
        CellCase{
            "NoAnnualLossSaysWhy", StoppedPipe, "Годовые теплопотери", "расчет не выполнен", {}},
        CellCase{"HeatingHoursGiven",
                 [] {
                     // The half hour shows that hours are not rounded to whole ones.
                     PipeRow row = OutdoorPipe();
                     row.heatingHours = 4320.5;
                     return row;
                 },
                 "Продолжительность отопительного периода", "4320,5", 4320.5},
        CellCase{"HeatingHoursOnlyWhenGiven",
                 OutdoorPipe,
                 "Продолжительность отопительного периода",
                 "",
                 {}},
        // Condensation reads no season, nor its hours.
        CellCase{"HeatingHoursWithoutASeason",
                 [] {
                     // The row does carry hours, so the blank cell is due to the calculation and
                     // not to a missing value.
                     PipeRow row = DryPipe();
                     row.heatingHours = 4320.5;
                     return row;
                 },
                 "Продолжительность отопительного периода",
                 "",
                 {}},
        // The condition holds on the bare pipe: no thickness, and never below zero.
        CellCase{"NotNeededSaysSo", DryPipe, "Толщина изоляции", "не требуется", {}},
        // Numbers as the boxes write them: a decimal comma, never an exponent.
        CellCase{"LongPipeWithoutExponent",
                 [] {
                     // A conversion that picks the shortest form, such as std::to_chars without a
                     // format, would write 1e+05 here, as that is one character less than 100000.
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
                     // Below 1e-4 the default format of a stream goes over to an exponent too.
                     // Freezing is chosen because it reads the time without flow, so the cell is
                     // not blank.
                     PipeRow row = Calculated(OutdoorPipe(), Calculation::Freezing);
                     row.inputs.values[InputId::NoFlowHours] = 2.5e-5;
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
        // The example object's П-1: steam insulated for its surface alone
        // loses more than the norms of over 5000 h allow (it works all year),
        // as its check says after its own.
        CellCase{"CheckNamesTheCriterionTheCylinderFails",
                 SteamPipe,
                 "Проверка",
                 "выполняется: tпов = 41,3 °C (задано 45,0 °C), q = 85,6 Вт/м; не выполняется "
                 "по нормам теплового потока: требуется 61,6 мм",
                 {}},
        // The bare pipe holds its water for the hour, the norms still ask for
        // insulation: the row never reads as needing none.
        CellCase{"CheckNamesTheCriteriaWithoutACylinder",
                 [] {
                     // Neither a coolant nor a surface temperature is given, yet the norms and the
                     // surface are both checked, and each unmet criterion adds its own part after
                     // a semicolon.
                     PipeRow row;
                     row.calculation = Calculation::Freezing;
                     row.inputs.values = {{InputId::Air, -20},
                                          {InputId::Diameter, 108},
                                          {InputId::Wall, 4},
                                          {InputId::Water, 95},
                                          {InputId::NoFlowHours, 1},
                                          {InputId::LossK, 1}};
                     return row;
                 },
                 "Проверка",
                 "не выполняется по нормам теплового потока: требуется 69,8 мм; не выполняется "
                 "по температуре поверхности: требуется 1,6 мм",
                 {}},
        CellCase{"ChannelCountsBothPipes", ChannelPipe, "Количество цилиндров", "6", 6.0},
        CellCase{"VolumeThreeDecimals", ChannelPipe, "Объем изоляции", "0,134",
                 0.13390724526661135},
        CellCase{"StoppedHasNoVolume", StoppedPipe, "Объем изоляции", "", {}},
        CellCase{"SeasonOnlyWhereGiven",
                 [] { return Calculated(OutdoorPipe(), Calculation::NormFlux); },
                 "Период работы",
                 "",
                 {}},
        CellCase{"SeasonGiven",
                 [] {
                     // Only the season differs from the case above, where the cell is blank under
                     // the same calculation.
                     PipeRow row = Calculated(OutdoorPipe(), Calculation::NormFlux);
                     row.inputs.heatingSeason = true;
                     return row;
                 },
                 "Период работы",
                 "отопительный период",
                 {}},
        CellCase{"ServiceZoneGiven",
                 [] {
                     // False counts as given and reads "нет"; an option left unset would show
                     // nothing.
                     PipeRow row = OutdoorPipe();
                     row.inputs.serviceZone = false;
                     return row;
                 },
                 "В зоне обслуживания",
                 "нет",
                 {}},
        CellCase{"ServiceZoneReadByAllCriteriaAlone",
                 [] {
                     // The same false as above, now under a single calculation, which does not
                     // read the zone: the value stays on the row and the cell is blank.
                     PipeRow row = Calculated(OutdoorPipe(), Calculation::SurfaceTemp);
                     row.inputs.serviceZone = false;
                     return row;
                 },
                 "В зоне обслуживания",
                 "",
                 {}},
        CellCase{"AirOfTheNormsGiven",
                 [] {
                     // The row keeps its own air of -5.5 beside this one; the two are separate
                     // inputs with separate columns.
                     PipeRow row = OutdoorPipe();
                     row.inputs.values[InputId::AirNorms] = 6.4;
                     return row;
                 },
                 "Температура воздуха для норм", "6,4", 6.4},
        CellCase{"ColdPipeNeedsAVapourBarrier",
                 ColdWaterPipe,
                 "Проверка",
                 "выполняется: tпов = 17,7 °C (точка росы 13,2 °C), q = 6,6 Вт/м. "
                 "Требуется пароизоляционный слой",
                 {}},
        CellCase{"MessagesOnOneLine",
                 StoppedPipe,
                 "Сообщения",
                 "При заданных условиях тепловые потери исключены",
                 {}}),
    [](const auto& info) { return info.param.name; });

// The rows of the air cases, each at Moscow unless it says so.
const ClimateStation* Moscow() {
    // The same site number as in the project files. As a function it fits the case's pointer, and
    // the station is looked up when the test runs.
    return FindStation(282);
}

// With all criteria, freezing is checked only on a pipe with a time without flow; without it the
// freezing air stays blank, even at a site.
PipeRow WithNoFlowHours(PipeRow row) {
    row.inputs.values[InputId::NoFlowHours] = 8;
    return row;
}

// Row and site are both functions, called once per test. A site function that returns null stands
// for a project without a building site.
struct AirCase {
    const char* name;
    PipeRow (*row)();
    const ClimateStation* (*site)();
    const char* column;
    std::string text;
};

class AirCellTest : public ::testing::TestWithParam<AirCase> {};

// The air each criterion calculates with and where it came from: the site's
// figure outdoors, an air given for the criterion over it, the pipe's own
// air without a site; blank where the criterion does not apply or the
// calculation does not take it.
TEST_P(AirCellTest, ShowsTheAirOfTheCriterionAndItsSource) {
    const auto& c = GetParam();
    const PipeRow row = c.row();
    // The site goes into the calculation, not into the cell: the cell reads the air and its source
    // from the result.
    const PipeResult result = ComputeRow(row, c.site());
    const ProjectCell cell{0, row, result};
    EXPECT_EQ(CellText(Column(c.column), cell), c.text);
    // The cell joins the figure and its source in one text, so it gives no number even where a
    // temperature is shown.
    EXPECT_EQ(CellNumber(Column(c.column), cell), std::nullopt);
}

const ClimateStation* NoSite() {
    return nullptr;
}

// A minus here is the typographic U+2212, as in "−5,5 (задано)", while the column of the typed air
// writes the same value with a plain hyphen, "-5,5". The expected strings have to keep the two
// apart.
INSTANTIATE_TEST_SUITE_P(
    Cases, AirCellTest,
    ::testing::Values(
        AirCase{"NormsAtTheSiteTakeTheYearMean", OutdoorPipe, Moscow, "Воздух для норм",
                "5,9 (Москва)"},
        AirCase{"NormsInTheHeatingSeasonTakeItsMean",
                [] {
                    // The season alone changes the site's figure from 5,9, the mean of the year,
                    // to −1,7, the mean of the heating period.
                    PipeRow row = OutdoorPipe();
                    row.inputs.heatingSeason = true;
                    return row;
                },
                Moscow, "Воздух для норм", "−1,7 (Москва)"},
        AirCase{"AirGivenForTheNormsWinsOverTheSite",
                [] {
                    // The row also has its general air of -5.5 and the site its 5,9; the air given
                    // for this criterion goes before both.
                    PipeRow row = OutdoorPipe();
                    row.inputs.values[InputId::AirNorms] = 6.4;
                    return row;
                },
                Moscow, "Воздух для норм", "6,4 (задано)"},
        AirCase{"WithoutASiteThePipesAirGiven", OutdoorPipe, NoSite, "Воздух для норм",
                "−5,5 (задано)"},
        AirCase{"WithoutAnyAirNoneIsTaken",
                [] {
                    // With neither a site nor an air there is nothing to take, and the cell stays
                    // empty instead of showing a start value.
                    PipeRow row = OutdoorPipe();
                    row.inputs.values.erase(InputId::Air);
                    return row;
                },
                NoSite, "Воздух для норм", ""},
        AirCase{"SurfaceAtTheSiteTakesTheWarmestMonth", OutdoorPipe, Moscow,
                "Воздух для поверхности", "24,8 (Москва)"},
        AirCase{"SurfaceOutsideTheServiceZoneDoesNotApply",
                [] {
                    // The site has a figure for the surface, 24,8 in the case above, but outside
                    // the service zone the criterion is not checked, so no air is shown for it.
                    PipeRow row = OutdoorPipe();
                    row.inputs.serviceZone = false;
                    return row;
                },
                Moscow, "Воздух для поверхности", ""},
        AirCase{"FreezingTakesTheFiveDays", [] { return WithNoFlowHours(OutdoorPipe()); }, Moscow,
                "Воздух против замерзания", "−23 (Москва)"},
        AirCase{"FreezingWithoutANoFlowTimeDoesNotApply", OutdoorPipe, Moscow,
                "Воздух против замерзания", ""},
        AirCase{"IndoorsTheRoomsAirWhateverTheSite",
                [] {
                    // Indoors the row's own air is used although the site is Moscow.
                    PipeRow row = OutdoorPipe();
                    row.inputs.indoors = true;
                    row.inputs.values[InputId::Air] = 18;
                    row.inputs.values[InputId::Coolant] = 90;
                    return row;
                },
                Moscow, "Воздух для норм", "18 (задано)"},
        AirCase{"ASingleTypeTakesTheSiteWhereItsBoxIsNotTyped",
                [] {
                    // Without its own air the row takes the site's figure. The next case leaves
                    // the air in place and shows −5,5 as given, so under a single calculation a
                    // typed air goes before the site.
                    PipeRow row = Calculated(OutdoorPipe(), Calculation::SurfaceTemp);
                    row.inputs.values.erase(InputId::Air);
                    return row;
                },
                Moscow, "Воздух для поверхности", "24,8 (Москва)"},
        AirCase{"ASingleTypeKeepsTheAirTypedIntoItsBox",
                [] { return Calculated(OutdoorPipe(), Calculation::Freezing); }, Moscow,
                "Воздух против замерзания", "−5,5 (задано)"},
        AirCase{"ASingleTypeShowsOnlyItsOwnCriterion",
                [] { return Calculated(OutdoorPipe(), Calculation::Freezing); }, Moscow,
                "Воздух для норм", ""},
        AirCase{"AStoppedTypeStillShowsItsAir", StoppedPipe, Moscow, "Воздух для норм",
                "300 (задано)"},
        AirCase{"TheChannelHasNoAir", ChannelPipe, Moscow, "Воздух против замерзания", ""}),
    [](const auto& info) { return info.param.name; });

// A file of an object whose rows give none of the inputs that matter only
// where given holds the columns it held before they were added.
TEST(FileColumns, TheColumnsOfInputsThatMatterWhereGivenOnlyWhenARowGivesThem) {
    // Returns views and not copies, so the caption texts have to outlive the list that FileColumns
    // returns.
    const auto captions = [](const Project& project) {
        std::vector<std::string_view> shown;
        for (const ProjectColumn& column : FileColumns(project)) {
            shown.push_back(column.caption);
        }
        return shown;
    };
    // An empty header means no site, so columns can be brought in only by what the rows give.
    const Project plain({}, {OutdoorPipe(), ChannelPipe()});
    const auto before = captions(plain);
    // Nor do they hold the annual heat loss, which only the workbook adds.
    // The rows give K, not their supports.
    EXPECT_EQ(before.size(), ProjectColumns().size() - 12);
    EXPECT_EQ(std::count(before.begin(), before.end(), "Коэффициент дополнительных потерь"), 1);
    // The twelve columns taken off the count above, by name. A new column that appears only where
    // given has to change both the number and this list.
    for (const char* added :
         {"Опоры", "Период работы", "Продолжительность отопительного периода", "Годовые теплопотери",
          "В зоне обслуживания", "Температура теплоносителя для норм", "Температура воздуха для норм",
          "Температура воздуха для поверхности", "Температура воздуха против замерзания",
          "Воздух для норм", "Воздух для поверхности", "Воздух против замерзания"}) {
        EXPECT_EQ(std::count(before.begin(), before.end(), added), 0) << added;
    }

    PipeRow given = OutdoorPipe();
    // False is a given value too, and brings the season's column in.
    given.inputs.heatingSeason = false;
    given.inputs.values[InputId::AirFreezing] = -25;
    // One row that gives an input is enough to bring its column in for the whole file; the first
    // row gives none of these. The five added are the season, the freezing air as typed, and the
    // airs of the three criteria.
    const auto after = captions(Project({}, {OutdoorPipe(), given}));
    // The air given for a criterion brings the airs of all three.
    EXPECT_EQ(after.size(), before.size() + 5);
    EXPECT_EQ(std::count(after.begin(), after.end(), "Период работы"), 1);
    EXPECT_EQ(std::count(after.begin(), after.end(), "Температура воздуха против замерзания"), 1);
    // Columns come in one by one: the service zone stays out, as neither row gives it.
    EXPECT_EQ(std::count(after.begin(), after.end(), "В зоне обслуживания"), 0);
    EXPECT_EQ(std::count(after.begin(), after.end(), "Воздух для норм"), 1);
}

// At a building site the file shows the air each criterion took, though no
// row gives one; the inputs that matter only where given still stay out.
TEST(FileColumns, AtASiteTheAirOfEachCriterion) {
    // Only the site is set in the header. The row is the same plain OutdoorPipe as in the test
    // above, so a difference in the columns comes from the site.
    ProjectHeader header;
    header.site = 282;
    std::vector<std::string_view> shown;
    for (const ProjectColumn& column : FileColumns(Project(header, {OutdoorPipe()}))) {
        shown.push_back(column.caption);
    }
    // Of the twelve columns left out of a plain file, the site brings back the airs of the three
    // criteria, which leaves nine.
    EXPECT_EQ(shown.size(), ProjectColumns().size() - 9);
    // The place of a caption in the file's order, counted from zero; a caption that is not there
    // gives the number of columns.
    const auto at = [&](std::string_view caption) {
        return std::find(shown.begin(), shown.end(), caption) - shown.begin();
    };
    // After the inputs, before the thickness.
    EXPECT_EQ(at("Воздух для норм") + 1, at("Воздух для поверхности"));
    // Together these fix one unbroken run: region, loss factor, the airs for the norms, the
    // surface and freezing, then the thickness. A column put in between breaks one of the checks.
    EXPECT_EQ(at("Воздух против замерзания") + 1, at("Толщина изоляции"));
    EXPECT_EQ(at("Район") + 1, at("Коэффициент дополнительных потерь"));
    EXPECT_EQ(at("Коэффициент дополнительных потерь") + 1, at("Воздух для норм"));
}

// DBL_MAX is about 1.8·10³⁰⁸, which takes 309 digits when written out. A fixed buffer sized for
// ordinary numbers would not hold it.
TEST(ValueCell, AHugeValueIsWrittenWholeWithoutAnExponent) {
    PipeRow row = OutdoorPipe();
    row.inputs.values[InputId::Coolant] = DBL_MAX;
    const std::string text =
        CellText(Column("Температура теплоносителя"), {0, row, ComputeRow(row)});
    EXPECT_EQ(text.size(), 309u);
    // Only the 17 leading digits are compared: they identify the double, while the digits after
    // them depend on whether a conversion writes out the exact value or pads with zeros.
    EXPECT_EQ(text.substr(0, 17), "17976931348623157");
    // Digits alone: no exponent, no decimal comma and no sign.
    EXPECT_EQ(text.find_first_not_of("0123456789"), std::string::npos);
}

// The loss of a channel may hold while the cylinders do not fit it: the
// check says both.
TEST(CheckCell, AChannelTheCylindersDoNotFitSaysBoth) {
    // Of the values, only the width differs from ChannelPipe's, 0.555 for 0.8, and the row keeps
    // the hours option set to false. In the narrower channel the loss goes up from 33,7 to 38,8
    // W/m, still under the norm of 39,0, so the loss passes while the cylinders do not fit.
    PipeRow row = ChannelPipe();
    // The channel of the start screen, 0,555 m wide, at K = 1.
    row.inputs.values = {
        {InputId::Diameter, 108}, {InputId::Ground, 5},     {InputId::GroundConductivity, 1.8},
        {InputId::Depth, 2},      {InputId::Height, 0.555}, {InputId::Width, 0.555},
        {InputId::Supply, 65},    {InputId::Return, 50}, {InputId::LossK, 1}};
    EXPECT_EQ(CellText(Column("Проверка"), {0, row, ComputeRow(row)}),
              "потери в норме, в канал не входит: q1 + q2 = 38,8 Вт/м (норма 39,0), канал узок");
}

// The verdict, then the figures the window shows under the cylinder.
TEST(CheckCell, VerdictAndTheFiguresTheWindowShowsForTheCylinder) {
    const PipeRow row = ChannelPipe();
    const PipeResult result = ComputeRow(row);
    // The 33,7 is the sum for both pipes, 19,946 + 13,746 = 33,692 W/m, the same figures the
    // annual loss is worked out from. At K = 1 the text leaves the factor out.
    EXPECT_EQ(CellText(Column("Проверка"), {0, row, result}),
              "выполняется: q1 + q2 = 33,7 Вт/м (норма 39,0)");
}

// Condensation is calculated indoors even on a row that keeps "outdoors"
// from another calculation.
TEST(CalculationCell, CondensationOnAKeptOutdoorLocationIsCalculatedIndoors) {
    PipeRow outdoors = ColdWaterPipe();
    outdoors.inputs.indoors = false;
    // Compared exactly: with the location taken as indoors both rows have the same inputs and so
    // have to give the same result.
    EXPECT_EQ(ComputeRow(outdoors).thicknessM, ComputeRow(ColdWaterPipe()).thicknessM);
    // Pins the value itself, about 4.2 mm in metres, as the comparison above would still hold if
    // both rows went wrong in the same way.
    EXPECT_DOUBLE_EQ(ComputeRow(outdoors).thicknessM, 0.0042170648460123639);
}

// A pipe of the norms outdoors at the window's 150 °C and 108 mm, its air
// and region left to the site.
PipeRow NormsPipe(std::optional<int> region) {
    // No air is put in, so only a site can supply one, and the thickness depends on the site and
    // the region alone. An unset region leaves the choice to the site.
    PipeRow row;
    row.calculation = Calculation::NormFlux;
    // At K = 1, as the figures were worked out.
    row.inputs.values = {{InputId::Coolant, 150}, {InputId::Diameter, 108}, {InputId::LossK, 1}};
    row.inputs.region = region;
    return row;
}

// The thickness has three states: a figure to match, an empty string for a cell that has to be
// blank, as without a site, and null for a case that does not check it. Region 0 given by the row
// is not the same as an unset one, since only the unset one is taken from the site.
struct RegionCase {
    const char* name;
    std::optional<int> region;
    const char* site;  // none without a site
    const char* cell;
    int read;               // the region item the calculation reads
    const char* thickness;  // none where the region leaves it as it was
    bool fromSite;
};

class RegionCellTest : public ::testing::TestWithParam<RegionCase> {};

// A row without a region of its own takes that of the site's subject
// (Туруханск: Красноярский, Восточная Сибирь, 0,98 of the norm 50,0 of over
// 5000 h, as the pipe works all year; the Far North 0,96); a row's own
// region wins; without a site the start region
// stands, and the air not given leaves the row without a thickness.
TEST_P(RegionCellTest, ARowWithoutItsOwnTakesTheSitesRegion) {
    const auto& c = GetParam();
    // Takes the first station of that name, so the name in a case has to match at least one
    // station.
    const ClimateStation* site = c.site ? StationsNamed(c.site).front() : nullptr;
    const PipeRow row = NormsPipe(c.region);
    const PipeResult result = ComputeRow(row, site);
    const ProjectCell cell{0, row, result};
    // The cell shows the region the calculation used, also when the row gives none.
    EXPECT_EQ(CellText(Column("Район"), cell), c.cell);
    if (c.thickness != nullptr) {
        EXPECT_EQ(CellText(Column("Толщина изоляции"), cell), c.thickness);
    }
    // The hint marks a borrowed region: it is there only when the region came from the site, and a
    // row's own region has none even at a site. Other columns give no hint on the same row.
    EXPECT_EQ(!RegionCellHint(Column("Район"), cell).empty(), c.fromSite);
    EXPECT_EQ(RegionCellHint(Column("Толщина изоляции"), cell), "");
    // The protocol works from the same row and site, so the region it reads, and whether that came
    // from the site, have to agree with the list's cell.
    const ProtocolPipe pipe = ProtocolPipeOf(row, site);
    EXPECT_EQ(pipe.options.region, c.read);
    EXPECT_EQ(pipe.result.run.regionFromSite, c.fromSite);
}

// A smaller factor allows less loss and so needs thicker insulation: at Туруханск the European
// regions give 65,1 mm, the 0,98 of Восточная Сибирь 67,1 mm and the 0,96 of the Far North 69,2
// mm.
INSTANTIATE_TEST_SUITE_P(Rows, RegionCellTest,
                         ::testing::Values(RegionCase{"TheSitesSubject", std::nullopt, "Туруханск",
                                                      "Восточная Сибирь", 3, "67,1", true},
                                           RegionCase{"TheRowsOwn", 0, "Туруханск",
                                                      "Европейские районы", 0, "65,1", false},
                                           RegionCase{"TheFarNorthGiven", 5, "Туруханск",
                                                      "Районы Крайнего Севера", 5, "69,2", false},
                                           RegionCase{"MoscowStaysEuropean", std::nullopt, "Москва",
                                                      "Европейские районы", 0, nullptr, true},
                                           RegionCase{"NoSite", std::nullopt, nullptr,
                                                      "Европейские районы", 0, "", false}),
                         [](const auto& info) { return info.param.name; });

// The list's tooltip of a row: its messages, then what its insulation does
// not meet, a line each, the line breaks of a message read as spaces.
TEST(RowMessages, MessagesThenTheUnmetCriteriaALineEach) {
    // Filled by hand and not computed, so the text is checked apart from the calculation.
    PipeResult result;
    // The severity shows neither in the text nor in the order: the warning stays first because it
    // was added first.
    result.messages = {{"первое\nсообщение", MessageSeverity::Warning}, {"второе", MessageSeverity::Stop}};
    // An unmet criterion has its number, the thickness required in metres and a reason. With a
    // thickness the line gives it in millimetres, 0.0616 as 61,6; without one it says that the
    // criterion was not checked, and why.
    result.others.unmet = {{1, 0.0616, ""}, {2, std::nullopt, "нет влажности"}};
    EXPECT_EQ(RowMessagesText(result),
              "первое сообщение\nвторое\n"
              "не выполняется по нормам теплового потока: требуется 61,6 мм\n"
              "не проверено против конденсации: нет влажности");
    // A result with no messages and nothing unmet gives an empty text, without a stray line break.
    EXPECT_EQ(RowMessagesText(PipeResult{}), "");
}

}  // namespace
}  // namespace rezadiv
