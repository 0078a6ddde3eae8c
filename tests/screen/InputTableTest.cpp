#include "calc/InputTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/CalcRecord.h"
#include "screen/FieldLayout.h"

namespace rezadiv {
namespace {

struct RowCase {
    InputId id;
    const char* name;
    const char* fileKey;
    const char* listCaption;
    const char* unit;
    const char* startText;     // "" without a box of its own
    std::vector<int> readers;  // 0: the calculation by all criteria
    bool temperature;
};

class InputRowTest : public ::testing::TestWithParam<RowCase> {};

TEST_P(InputRowTest, HoldsTheInputsNamesCaptionStartReadersAndRule) {
    const RowCase& c = GetParam();
    // The id is compared first: if the lookup landed on another row, the mismatches below would
    // describe the wrong input.
    const InputRow& row = RowOf(c.id);
    EXPECT_EQ(row.id, c.id);
    EXPECT_EQ(row.name, c.name);
    EXPECT_EQ(row.fileKey, c.fileKey);
    EXPECT_EQ(row.captions.list, c.listCaption);
    EXPECT_EQ(row.unit, c.unit);
    EXPECT_EQ(StartTextOf(row), c.startText);
    std::vector<int> readers;
    // Calculations are tried in rising order and vectors compare element by element, so a case
    // must list its readers in ascending order. Wall, read by the calculation by all criteria and
    // by type 4, is {0, 4}; {4, 0} would fail.
    for (int calculation = 0; calculation <= 5; ++calculation) {
        if (IsReadBy(row, calculation)) {
            readers.push_back(calculation);
        }
    }
    EXPECT_EQ(readers, c.readers);
    // Only temperature or not is settled here; a false case does not say which other rule the row
    // has.
    EXPECT_EQ(row.rule == InputRule::Temperature, c.temperature);
}

using I = InputId;

// The file key is spelled out beside the name because neither follows from the other: "air-norms"
// is kept as "air_norms", while "no-flow-hours" keeps its hyphens in both. Start texts are in
// screen form, with a decimal comma, as in "5,0".
INSTANTIATE_TEST_SUITE_P(
    Inputs, InputRowTest,
    ::testing::Values(
        RowCase{I::Air, "air", "air", "Температура воздуха", "°C", "20", {0, 1, 2, 3, 4}, true},
        RowCase{I::Diameter,
                "diameter",
                "diameter",
                "Диаметр трубы",
                "мм",
                "108",
                {0, 1, 2, 3, 4, 5},
                false},
        RowCase{I::Coolant,
                "coolant",
                "coolant",
                "Температура теплоносителя",
                "°C",
                "300",
                {0, 1, 2, 3},
                true},
        RowCase{I::Surface, "surface", "surface", "Температура поверхности", "°C", "20", {3}, true},
        RowCase{I::Wall, "wall", "wall", "Толщина стенки", "мм", "5,0", {0, 4}, false},
        RowCase{I::Water, "water", "water", "Температура воды", "°C", "20", {0, 4}, true},
        RowCase{I::NoFlowHours,
                "no-flow-hours",
                "no-flow-hours",
                "Время без движения воды",
                "ч",
                "20",
                {0, 4},
                false},
        RowCase{I::Ground, "ground", "ground", "Температура грунта", "°C", "5", {5}, true},
        RowCase{I::GroundConductivity,
                "ground-conductivity",
                "ground-conductivity",
                "Теплопроводность грунта",
                "Вт/(м·°C)",
                "1,8",
                {5},
                false},
        RowCase{I::Depth, "depth", "depth", "Глубина оси канала", "м", "2,0", {5}, false},
        RowCase{I::Height, "height", "height", "Высота канала", "м", "0,555", {5}, false},
        RowCase{I::Width, "width", "width", "Ширина канала", "м", "0,555", {5}, false},
        RowCase{
            I::Supply, "supply", "supply", "Температура в подающей трубе", "°C", "65", {5}, true},
        RowCase{
            I::Return, "return", "return", "Температура в обратной трубе", "°C", "50", {5}, true},
        RowCase{I::Humidity, "humidity", "humidity", "Влажность воздуха", "%", "20", {0, 2}, false},
        RowCase{I::AirNorms,
                "air-norms",
                "air_norms",
                "Температура воздуха для норм",
                "°C",
                "",
                {0},
                true},
        RowCase{I::AirSurface,
                "air-surface",
                "air_surface",
                "Температура воздуха для поверхности",
                "°C",
                "",
                {0},
                true},
        RowCase{I::AirFreezing,
                "air-freezing",
                "air_freezing",
                "Температура воздуха против замерзания",
                "°C",
                "",
                {0},
                true},
        RowCase{I::CoolantNorms,
                "coolant-norms",
                "coolant_norms",
                "Температура теплоносителя для норм",
                "°C",
                "",
                {0},
                true},
        RowCase{I::HeatingHours,
                "heating-hours",
                "heating_hours",
                "Продолжительность отопительного периода",
                "ч",
                "",
                {0, 1, 5},
                false}),
    [](const auto& info) {
        // GoogleTest accepts only ASCII letters, digits and underscores in a parameter name, so
        // "no-flow-hours" becomes "no_flow_hours". The results must stay unique within the suite.
        std::string name = info.param.name;
        std::replace(name.begin(), name.end(), '-', '_');
        return name;
    });

TEST(InputTableTest, HoldsEveryInputOnceUnderItsOwnName) {
    std::set<std::string_view> names;
    for (const InputRow& row : InputRows()) {
        // insert reports false in second when the name is already in the set, so a duplicate fails
        // at its second row and the message names it.
        EXPECT_TRUE(names.insert(row.name).second) << row.name;
        // Addresses are compared, so the lookup has to return the table's own row and not an equal
        // copy.
        EXPECT_EQ(FindInputRow(row.name), &row) << row.name;
    }
    // Adding or removing an input changes this number.
    EXPECT_EQ(names.size(), 21U);
    // The kept session has a "location" setting, but it is an option and not an input, so the
    // lookup gives null.
    EXPECT_EQ(FindInputRow("location"), nullptr);
}

// An input without a start value says what stands in for it, and only such
// an input: the help prints it where the start value would be.
TEST(InputTableTest, AnInputWithoutAStartNamesWhatStandsIn) {
    // Listed in table order, since the rows found are collected in that order and compared as a
    // sequence. Moving one of these rows past another in the table breaks the test.
    const std::vector<std::pair<InputId, std::string_view>> expected{
        {InputId::AirNorms, "the site's figure outdoors, else --air"},
        {InputId::AirSurface, "the site's figure outdoors, else --air"},
        {InputId::AirFreezing, "the site's figure outdoors, else --air"},
        {InputId::CoolantNorms, "--coolant"},
        {InputId::HeatingHours, "the site's heating period, days × 24"},
        {InputId::LossK, "that of --supports"}};
    std::vector<std::pair<InputId, std::string_view>> found;
    for (const InputRow& row : InputRows()) {
        // Both sides must agree, so a row has exactly one of the two: a row with both fails, and
        // so does a row with neither.
        EXPECT_EQ(row.start.has_value(), row.standIn.empty()) << row.name;
        if (!row.standIn.empty()) {
            found.emplace_back(row.id, row.standIn);
        }
    }
    EXPECT_EQ(found, expected);
}

// One input row serves two record fields, and the calculation type picks between them: type 1
// gives PipeDiameter, type 5 gives PairDiameter. Captions are therefore asked for by field as well
// as by row.
TEST(InputTableTest, TheChannelCaptionsAndKeepsTheDiametersOfBothPipesApart) {
    const InputRow& diameter = RowOf(InputId::Diameter);
    EXPECT_EQ(FieldOf(diameter, 1), PipeDiameter);
    EXPECT_EQ(FieldOf(diameter, 5), PairDiameter);
    EXPECT_EQ(CaptionsAt(diameter, PipeDiameter).window, " Диаметр трубопровода (мм) =");
    EXPECT_EQ(CaptionsAt(diameter, PairDiameter).window,
              " Диаметры подающей и обратной трубы (мм) =");
    EXPECT_EQ(CaptionsAt(diameter, PairDiameter).report,
              "Диаметры подающего и обратного трубопроводов (мм)");
    // The way back from a field leads to the same shared row. HeatLossNorm is a field with no
    // input behind it, so it gives null.
    EXPECT_EQ(InputOfRecordField(PairDiameter), &diameter);
    EXPECT_EQ(InputOfRecordField(HeatLossNorm), nullptr);
}

struct OrderCase {
    int type;
    std::vector<std::string_view> names;
};

class CheckOrderTest : public ::testing::TestWithParam<OrderCase> {};

TEST_P(CheckOrderTest, ATypeChecksItsInputsTopToBottom) {
    const OrderCase& c = GetParam();
    std::vector<std::string_view> names;
    // The list is narrower than IsReadBy: heating-hours counts type 5 among its readers above, yet
    // is absent from the type 5 list here. It has no box of its own. The position matters too:
    // type 5 checks the diameter after the channel's width, while type 4 checks it second.
    for (const InputRow* row : InputsReadBy(c.type)) {
        names.push_back(row->name);
    }
    EXPECT_EQ(names, c.names);
}

INSTANTIATE_TEST_SUITE_P(
    Types, CheckOrderTest,
    ::testing::Values(OrderCase{2, {"air", "diameter", "coolant", "humidity"}},
                      OrderCase{4, {"air", "diameter", "wall", "water", "no-flow-hours"}},
                      OrderCase{5,
                                {"ground", "ground-conductivity", "depth", "height", "width",
                                 "diameter", "supply", "return"}}),
    [](const auto& info) { return "Type" + std::to_string(info.param.type); });

// The window shows a box for each input a type reads, and the norm of type 1,
// which no one types in.
TEST(InputTableTest, EveryTypeShowsTheBoxesOfTheInputsItReads) {
    for (int type = 1; type <= 5; ++type) {
        std::vector<int> shown;
        // Fields are walked by rising number, while the inputs below come in check order. Equality
        // thus also demands that field numbers rise in check order: for type 5, PairDiameter has
        // to be numbered between the width and the supply temperature.
        for (int field = 1; field < LayoutFieldCount; ++field) {
            // The norm is left out for each type because no input row maps to it; it would appear
            // in shown and never in read.
            if (IsFieldShown(type, field) && field != HeatLossNorm) {
                shown.push_back(field);
            }
        }
        std::vector<int> read;
        for (const InputRow* row : InputsReadBy(type)) {
            // The type is passed on because the diameter's field depends on it.
            read.push_back(FieldOf(*row, type));
        }
        EXPECT_EQ(shown, read) << type;
    }
    EXPECT_TRUE(IsFieldShown(1, HeatLossNorm));
    // With no input row to take a start from, the norm's start text is checked through its field.
    EXPECT_EQ(FieldStartText(HeatLossNorm), "20,0");
}

}  // namespace
}  // namespace rezadiv
