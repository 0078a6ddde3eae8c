#include "document/ProjectColumns.h"
#include "calc/CalcTypes.h"

#include <algorithm>
#include <array>

#include "calc/CriterionAir.h"
#include "document/ProjectFileKeys.h"
#include "document/ProjectTotals.h"
#include "engine/NormFluxTables.h"
#include "engine/PipeNotes.h"
#include "text/CylinderNotes.h"
#include "text/CylinderText.h"
#include "text/NumberRules.h"
#include "text/SiteText.h"

namespace rezadiv {

namespace {

using K = ColumnKind;

// An input that the second version of the file brought matters only where
// given, so that the files of lists that give none stay as they were.
bool GivenOnly(std::string_view input) {
    return projectkeys::IsSecondVersionInput(input);
}

// The captions and units of inputs and options are those of their tables.
ProjectColumn ValueColumn(InputId id) {
    const InputRow& row = RowOf(id);
    return {K::Value, row.name, row.captions.list, row.unit, -1, GivenOnly(row.name)};
}

ProjectColumn OptionColumn(OptionId id) {
    const OptionRow& row = RowOf(id);
    return {row.choice != nullptr ? K::Choice : K::Region,
            row.name,
            row.listCaption,
            "",
            -1,
            GivenOnly(row.name)};
}

const std::vector<ProjectColumn>& Columns() {
    static const std::vector<ProjectColumn> columns{
        {K::RowNumber, "", "№", ""},
        {K::Mark, "", "Марка", ""},
        {K::Description, "", "Описание", ""},
        {K::Length, "", "Длина", "м"},
        {K::Calculation, "", "Расчет", ""},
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
        {K::HeatingHours, "", "Продолжительность отопительного периода", "ч", -1, true},
        OptionColumn(OptionId::ServiceZone),
        ValueColumn(InputId::AirNorms),
        ValueColumn(InputId::AirSurface),
        ValueColumn(InputId::AirFreezing),
        {K::CriterionAir, "", "Воздух для норм", "°C", -1, false, Criterion::Norms},
        {K::CriterionAir, "", "Воздух для поверхности", "°C", -1, false, Criterion::SurfaceTemp},
        {K::CriterionAir, "", "Воздух против замерзания", "°C", -1, false, Criterion::Freezing},
        {K::Thickness, "", "Толщина изоляции", "мм", 1},
        {K::Governing, "", "Определяющий критерий", ""},
        {K::Cylinder, "", "Цилиндр", SizeUnit},
        {K::Check, "", "Проверка", ""},
        {K::CylinderCount, "", "Количество цилиндров", CountUnit},
        {K::Volume, "", "Объем изоляции", VolumeUnit, 3},
        {K::AnnualLoss, "", "Годовые теплопотери", MWhUnit, AnnualLossDecimals},
        {K::Messages, "", "Сообщения", ""},
    };
    return columns;
}

// What each kind of column is; see IsNumeric and the others.
struct KindTraits {
    ColumnKind kind;
    bool numeric;
    bool editable;
    bool input;
    bool longText;
    int sheetWidth;
    int listWidth;
};

constexpr KindTraits Traits[] = {
    {K::RowNumber, true, false, false, false, 5, 0},
    {K::Mark, false, true, false, true, 14, 8},
    {K::Description, false, true, false, true, 30, 22},
    {K::Length, true, true, false, false, 14, 0},
    {K::Calculation, false, true, false, false, 14, 0},
    {K::Value, true, true, true, false, 14, 0},
    {K::Choice, false, true, true, false, 14, 0},
    {K::Region, false, true, true, false, 14, 0},
    {K::CriterionAir, false, false, false, false, 18, 14},
    {K::HeatingHours, true, true, true, false, 14, 0},
    {K::Thickness, true, false, false, false, 14, 0},
    {K::Governing, false, false, false, false, 14, 0},
    {K::Cylinder, false, false, false, false, 14, 0},
    {K::Check, false, false, false, true, 30, 50},
    {K::CylinderCount, true, false, false, false, 14, 0},
    {K::Volume, true, false, false, false, 14, 0},
    {K::AnnualLoss, true, false, false, true, 16, 0},
    {K::Messages, false, false, false, false, 50, 36},
};

const KindTraits& TraitsOf(const ProjectColumn& column) {
    return *std::find_if(std::begin(Traits), std::end(Traits),
                         [&](const KindTraits& t) { return t.kind == column.kind; });
}

// The thickness of a pipe that needs no insulation.
constexpr std::string_view NotNeededCell = "не требуется";

std::string Decimal(double value) {
    return WithDecimalComma(BoxTextOf(value));
}

std::string JoinMessages(const std::vector<CalcMessage>& messages) {
    std::string text;
    for (const CalcMessage& m : messages) {
        std::string line = m.text;
        std::replace(line.begin(), line.end(), '\n', ' ');
        text += (text.empty() ? "" : "; ") + line;
    }
    return text;
}

std::string GoverningText(const PipeResult& result) {
    if (result.governing) {
        return std::string(CalculationCaption(*result.governing));
    }
    return result.stopped ? "расчет не выполнен" : std::string(NotNeededCell);
}

// The check of the cylinder, then whether the insulation needs a vapour barrier.
std::string CheckText(const PipeProduct& product) {
    std::string text;
    if (product.checkHolds) {
        text = product.checkVerdict + ": " + product.checkLine;
    }
    if (product.vapourBarrier) {
        text += (text.empty() ? "" : ". ") + std::string(VapourBarrierNote);
    }
    return text;
}

std::string OptionText(const ProjectColumn& column, const PipeRow& row) {
    const bool startShown = ShowsStartValues(row.calculation) && !column.givenOnly;
    if (!CellApplies(column, row) || (!startShown && !IsOptionGiven(row.inputs, column.input))) {
        return {};
    }
    const OptionChoices options = OptionsOrStart(row.inputs, row.calculation);
    if (column.kind == K::Region) {
        return std::string(RegionItems[options.region]);
    }
    const bool set = options.*(FindInput(column.input)->choice);
    const ChoiceWords& words = ChoiceWordsOf(column.input);
    return std::string(set ? words.set : words.clear);
}

}  // namespace

std::span<const ProjectColumn> ProjectColumns() {
    return Columns();
}

std::string_view InputCaption(std::string_view input) {
    const InputRow* row = FindInputRow(input);
    return row != nullptr ? row->captions.list : std::string_view();
}

std::string CaptionWithUnit(std::string_view caption, std::string_view unit) {
    return unit.empty() ? std::string(caption) : std::string(caption) + ", " + std::string(unit);
}

std::string ColumnHeader(const ProjectColumn& column) {
    return CaptionWithUnit(column.caption, column.unit);
}

// True when a file of the list shows the air of each criterion: at a
// building site, or where a row gives the air of a criterion alone.
bool ShowsCriterionAirs(const Project& project) {
    bool shown = project.Site() != nullptr;
    for (std::size_t i = 0; i < project.RowCount() && !shown; ++i) {
        shown = GivesCriterionAir(project.Row(i).inputs);
    }
    return shown;
}

namespace {

bool RowGives(const ProjectColumn& column, const PipeRow& row) {
    if (column.kind == K::HeatingHours) {
        return row.heatingHours.has_value();
    }
    return row.inputs.Given(column.input) || IsOptionGiven(row.inputs, column.input);
}

std::vector<ProjectColumn> ColumnsOfFile(const Project& project, bool annualLoss) {
    const bool airs = ShowsCriterionAirs(project);
    std::vector<ProjectColumn> columns;
    for (const ProjectColumn& column : Columns()) {
        bool given = column.kind == K::CriterionAir ? airs : !column.givenOnly;
        for (std::size_t i = 0; i < project.RowCount() && !given && column.givenOnly; ++i) {
            given = RowGives(column, project.Row(i));
        }
        if (given && (annualLoss || column.kind != K::AnnualLoss)) {
            columns.push_back(column);
        }
    }
    return columns;
}

}  // namespace

std::vector<ProjectColumn> FileColumns(const Project& project) {
    return ColumnsOfFile(project, false);
}

std::vector<ProjectColumn> WorkbookColumns(const Project& project) {
    return ColumnsOfFile(project, true);
}

const ProjectColumn& ColumnOf(ColumnKind kind) {
    return Columns()[static_cast<std::size_t>(ColumnIndex(kind))];
}

int ColumnIndex(ColumnKind kind) {
    const auto& columns = Columns();
    const auto it = std::find_if(columns.begin(), columns.end(),
                                 [&](const ProjectColumn& c) { return c.kind == kind; });
    return static_cast<int>(it - columns.begin());
}

const ProjectColumn* InputColumn(std::string_view input) {
    const auto& columns = Columns();
    const auto it = std::find_if(columns.begin(), columns.end(),
                                 [&](const ProjectColumn& c) { return c.input == input; });
    return it != columns.end() && !input.empty() ? &*it : nullptr;
}

bool IsNumeric(const ProjectColumn& column) {
    return TraitsOf(column).numeric;
}

bool IsEditable(const ProjectColumn& column) {
    return TraitsOf(column).editable;
}

bool IsInput(const ProjectColumn& column) {
    return TraitsOf(column).input;
}

bool HoldsLongText(const ProjectColumn& column) {
    return TraitsOf(column).longText;
}

int SheetWidth(const ProjectColumn& column) {
    return TraitsOf(column).sheetWidth;
}

int ListWidth(const ProjectColumn& column) {
    return TraitsOf(column).listWidth;
}

bool CellApplies(const ProjectColumn& column, const PipeRow& row) {
    if (column.kind == K::HeatingHours) {
        return CalculationReads(row.calculation, *FindInput(SeasonInput));
    }
    if (column.input.empty()) {
        return true;
    }
    const InputSpec* input = FindInput(column.input);
    return input != nullptr && CalculationReads(row.calculation, *input);
}

std::string CellText(const ProjectColumn& column, const ProjectCell& cell) {
    const PipeResult& r = cell.result;
    switch (column.kind) {
        case K::RowNumber:
            return std::to_string(cell.index + 1);
        case K::Mark:
            return cell.row.mark;
        case K::Description:
            return cell.row.description;
        case K::Calculation:
            return std::string(CalculationCaption(cell.row.calculation));
        case K::Choice:
        case K::Region:
            return OptionText(column, cell.row);
        case K::Governing:
            return GoverningText(r);
        case K::Cylinder:
            return r.product.cylinder ? CylinderSizeText(*r.product.cylinder) : r.product.note;
        case K::Check:
            return CheckText(r.product);
        case K::Messages:
            return JoinMessages(r.messages);
        case K::CriterionAir: {
            const auto air = CellAir(column, cell);
            return air ? CriterionAirText(*air, r.run.site) : std::string();
        }
        case K::AnnualLoss:
            return r.annualLoss.mwh ? DecimalText(*r.annualLoss.mwh, column.decimals)
                                    : r.annualLoss.reason;
        case K::Thickness:
            if (!r.governing) {
                return r.stopped ? std::string() : std::string(NotNeededCell);
            }
            return DecimalText(r.thicknessM * 1000.0, column.decimals);
        default: {
            const auto number = CellNumber(column, cell);
            if (!number) {
                return {};
            }
            return column.decimals < 0 ? Decimal(*number) : DecimalText(*number, column.decimals);
        }
    }
}

std::optional<DesignAir> CellAir(const ProjectColumn& column, const ProjectCell& cell) {
    if (column.kind != K::CriterionAir) {
        return std::nullopt;
    }
    const int type = static_cast<int>(column.criterion);
    for (const CriterionRun& run : cell.result.run.criteria) {
        if (run.type == type && run.Applies()) {
            return run.air;
        }
    }
    return std::nullopt;
}

std::optional<double> CellNumber(const ProjectColumn& column, const ProjectCell& cell) {
    const PipeResult& r = cell.result;
    switch (column.kind) {
        case K::RowNumber:
            return static_cast<double>(cell.index + 1);
        case K::Length:
            return cell.row.lengthM;
        case K::Value:
            return ValueAsRead(cell.row.calculation, cell.row.inputs, *FindInput(column.input));
        case K::Thickness:
            // Only a governing criterion has a thickness above zero.
            return r.governing ? std::optional<double>(r.thicknessM * 1000.0) : std::nullopt;
        case K::CylinderCount:
            return r.cylinders ? std::optional<double>(*r.cylinders) : std::nullopt;
        case K::Volume:
            return r.volumeM3;
        case K::HeatingHours:
            return CellApplies(column, cell.row) ? cell.row.heatingHours : std::nullopt;
        case K::AnnualLoss:
            return r.annualLoss.mwh;
        default:
            return std::nullopt;
    }
}

std::vector<std::string> CellChoices(const ProjectColumn& column) {
    switch (column.kind) {
        case K::Calculation: {
            std::vector<std::string> captions;
            for (const Calculation c : Calculations) {
                captions.emplace_back(CalculationCaption(c));
            }
            return captions;
        }
        case K::Choice: {
            const ChoiceWords& words = ChoiceWordsOf(column.input);
            return {std::string(words.set), std::string(words.clear)};
        }
        case K::Region:
            return {RegionItems.begin(), RegionItems.end()};
        default:
            return {};
    }
}

const ChoiceWords& ChoiceWordsOf(std::string_view input) {
    return FindOptionRow(input)->list;
}

}  // namespace rezadiv
