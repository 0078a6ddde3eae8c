/*
 * Builds the one table of list columns and answers lookups in it by kind or by input. Columns of
 * inputs and options take their captions, units and names from the input and option tables; the
 * other columns spell theirs out here. The `input` variant of a column links it to those tables:
 * ValueOf and OptionOf unpack it, and ColumnInputName goes through them to the tool's name. The
 * table is built at the first call and stays constant, so the spans, references and pointers
 * handed out remain good until the program ends.
 */
#include "document/ProjectColumns.h"

#include <algorithm>
#include <vector>

#include "document/ProjectFileKeys.h"
#include "document/ProjectTotals.h"
#include "text/CylinderText.h"

namespace rezadiv {

namespace {

using K = ColumnKind;

// An input that the second version of the file brought matters only where
// given, so that the files of lists that give none stay as they were.
bool GivenOnly(std::string_view input) {
    // Goes by the tool's name of the input, not by its key in the file: "season" gives true, so
    // the column shows no start values.
    return projectkeys::IsSecondVersionInput(input);
}

// The captions and units of inputs and options are those of their tables.
ProjectColumn ValueColumn(InputId id) {
    // The column keeps views of the row's caption and unit, not copies, so the row's texts must
    // outlive the table.
    const InputRow& row = RowOf(id);
    return {K::Value, id, row.captions.list, row.unit, -1, GivenOnly(row.name)};
}

ProjectColumn OptionColumn(OptionId id) {
    const OptionRow& row = RowOf(id);
    // An option with a two-word choice is a Choice. Of the rest only Supports is told by its id
    // and everything else falls to Region, so a new option without `choice` needs its own branch
    // here.
    const ColumnKind kind = row.choice != nullptr        ? K::Choice
                            : row.id == OptionId::Supports ? K::Supports
                                                           : K::Region;
    return {kind,
            id,
            row.listCaption,
            "",
            -1,
            GivenOnly(row.name)};
}

const std::vector<ProjectColumn>& Columns() {
    // The order here is the order of the list, and an inserted line shifts the index of each
    // column after it. The heating hours carry an input id under a kind of their own, with
    // `givenOnly` set by hand, because ValueColumn would make them a plain Value.
    static const std::vector<ProjectColumn> columns{
        {K::RowNumber, {}, "№", ""},
        {K::Mark, {}, "Марка", ""},
        {K::Description, {}, "Описание", ""},
        {K::Length, {}, "Длина", "м"},
        {K::Calculation, {}, "Расчет", ""},
        ValueColumn(InputId::Air),
        ValueColumn(InputId::Diameter),
        ValueColumn(InputId::Coolant),
        ValueColumn(InputId::Humidity),
        ValueColumn(InputId::Surface),
        ValueColumn(InputId::Wall),
        ValueColumn(InputId::Water),
        ValueColumn(InputId::NoFlowHours),
        ValueColumn(InputId::Ground),
        ValueColumn(InputId::GroundConductivity),
        ValueColumn(InputId::Depth),
        ValueColumn(InputId::Height),
        ValueColumn(InputId::Width),
        ValueColumn(InputId::Supply),
        ValueColumn(InputId::Return),
        OptionColumn(OptionId::Location),
        OptionColumn(OptionId::Cover),
        OptionColumn(OptionId::Hours),
        OptionColumn(OptionId::Region),
        OptionColumn(OptionId::Season),
        {K::HeatingHours, InputId::HeatingHours, RowOf(InputId::HeatingHours).captions.list,
         RowOf(InputId::HeatingHours).unit, -1, true},
        OptionColumn(OptionId::ServiceZone),
        OptionColumn(OptionId::Supports),
        ValueColumn(InputId::LossK),
        ValueColumn(InputId::AirNorms),
        ValueColumn(InputId::AirSurface),
        ValueColumn(InputId::AirFreezing),
        ValueColumn(InputId::CoolantNorms),
        {K::CriterionAir, {}, "Воздух для норм", "°C", -1, false, Criterion::Norms},
        {K::CriterionAir, {}, "Воздух для поверхности", "°C", -1, false, Criterion::SurfaceTemp},
        {K::CriterionAir, {}, "Воздух против замерзания", "°C", -1, false, Criterion::Freezing},
        {K::Thickness, {}, "Толщина изоляции", "мм", 1},
        {K::Governing, {}, "Определяющий критерий", ""},
        {K::Cylinder, {}, "Цилиндр", SizeUnit},
        {K::Check, {}, "Проверка", ""},
        {K::CylinderCount, {}, "Количество цилиндров", CountUnit},
        {K::Volume, {}, "Объем изоляции", VolumeUnit, 3},
        {K::AnnualLoss, {}, "Годовые теплопотери", MWhUnit, AnnualLossDecimals},
        {K::Messages, {}, "Сообщения", ""},
    };
    return columns;
}

}  // namespace

// A column can have an id here without being of kind Value: the heating hours do. Test `kind`
// where that matters.
std::optional<InputId> ValueOf(const ProjectColumn& column) {
    const InputId* id = std::get_if<InputId>(&column.input);
    return id != nullptr ? std::optional(*id) : std::nullopt;
}

std::optional<OptionId> OptionOf(const ProjectColumn& column) {
    const OptionId* id = std::get_if<OptionId>(&column.input);
    return id != nullptr ? std::optional(*id) : std::nullopt;
}

std::span<const ProjectColumn> ProjectColumns() {
    return Columns();
}

const ProjectColumn& ColumnOf(ColumnKind kind) {
    // The kind must have a column, since the index is not checked. CriterionAir has three, and the
    // one for the norms comes first.
    return Columns()[static_cast<std::size_t>(ColumnIndex(kind))];
}

int ColumnIndex(ColumnKind kind) {
    const auto& columns = Columns();
    const auto it = std::find_if(columns.begin(), columns.end(),
                                 [&](const ProjectColumn& c) { return c.kind == kind; });
    // Length gives 3, after the number, the mark and the description. A kind without a column
    // gives the size of the table, one past the last index.
    return static_cast<int>(it - columns.begin());
}

const ProjectColumn* InputColumn(ColumnInput input) {
    const auto& columns = Columns();
    // Variants are equal only when they hold the same alternative, so an InputId never matches an
    // OptionId of the same number.
    const auto it = std::find_if(columns.begin(), columns.end(),
                                 [&](const ProjectColumn& c) { return c.input == input; });
    // An empty input equals the empty input of the row number column, so the search does find
    // something; the monostate test turns that into nullptr.
    return it != columns.end() && !std::holds_alternative<std::monostate>(input) ? &*it : nullptr;
}

ColumnInput ColumnInputOf(const InputSpec& input) {
    if (input.value != nullptr) {
        return input.value->id;
    }
    // With neither a value nor an option the result is monostate, which InputColumn answers with
    // nullptr.
    return input.option != nullptr ? ColumnInput(input.option->id) : ColumnInput();
}

std::string_view ColumnInputName(const ProjectColumn& column) {
    if (const auto value = ValueOf(column)) {
        return RowOf(*value).name;
    }
    const auto option = OptionOf(column);
    return option ? RowOf(*option).name : std::string_view();
}

std::string_view InputCaption(InputId input) {
    return RowOf(input).captions.list;
}

std::string CaptionWithUnit(std::string_view caption, std::string_view unit) {
    return unit.empty() ? std::string(caption) : std::string(caption) + ", " + std::string(unit);
}

std::string ColumnHeader(const ProjectColumn& column) {
    return CaptionWithUnit(column.caption, column.unit);
}

}  // namespace rezadiv
