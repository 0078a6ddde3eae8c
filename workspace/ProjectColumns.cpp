/*
 * Describes the pipe list and the materials summary as tables of columns, and converts between
 * rows and cells through them. For output, CellText and CellNumber pick what to show from a
 * column's kind, taking inputs from the row and computed figures from its result. For input,
 * EditCell runs typed text through EditRow and EditInput on a copy of the row and hands it back
 * only if the whole row passes CheckPipeRow. TotalLines and TotalText format the summary, where a
 * zero size marks the line of sums.
 */
#include "workspace/ProjectColumns.h"

#include <algorithm>
#include <array>

#include "engine/NormFluxTables.h"
#include "engine/TextFormat.h"
#include "workspace/CalcScreen.h"
#include "workspace/NumberRules.h"
#include "workspace/ProjectJson.h"

namespace rezadiv {

namespace {

using K = ColumnKind;

// The order here is the order of the list. The input name of a Value column must exist in the
// input table, because CellNumber dereferences what FindInput returns. A column without a decimals
// entry keeps -1 and shows its number as typed; thickness is fixed at one digit and volume at
// three.
constexpr ProjectColumn Columns[] = {
    {K::RowNumber, "", "№", ""},
    {K::Mark, "", "Марка", ""},
    {K::Description, "", "Описание", ""},
    {K::Length, "", "Длина", "м"},
    {K::Calculation, "", "Расчет", ""},
    {K::Value, "air", "Температура воздуха", "°C"},
    {K::Value, "diameter", "Диаметр трубы", "мм"},
    {K::Value, "coolant", "Температура теплоносителя", "°C"},
    {K::Value, "humidity", "Влажность воздуха", "%"},
    {K::Value, "surface", "Температура поверхности", "°C"},
    {K::Value, "wall", "Толщина стенки", "мм"},
    {K::Value, "water", "Температура воды", "°C"},
    {K::Value, "no-flow-hours", "Время без движения воды", "ч"},
    {K::Value, "ground", "Температура грунта", "°C"},
    {K::Value, "ground-conductivity", "Теплопроводность грунта", "Вт/(м·°C)"},
    {K::Value, "depth", "Глубина оси канала", "м"},
    {K::Value, "height", "Высота канала", "м"},
    {K::Value, "width", "Ширина канала", "м"},
    {K::Value, "supply", "Температура в подающей трубе", "°C"},
    {K::Value, "return", "Температура в обратной трубе", "°C"},
    {K::Choice, "location", "Расположение", ""},
    {K::Choice, "cover", "Покрытие", ""},
    {K::Choice, "hours", "Часов работы в год", ""},
    {K::Region, "region", "Район", ""},
    {K::Thickness, "", "Толщина изоляции", "мм", 1},
    {K::Governing, "", "Определяющий критерий", ""},
    {K::Cylinder, "", "Цилиндр", "мм"},
    {K::Check, "", "Проверка", ""},
    {K::CylinderCount, "", "Количество цилиндров", "шт."},
    {K::Volume, "", "Объем изоляции", "м³", 3},
    {K::Messages, "", "Сообщения", ""},
};

// These decimals go straight to Fixed, so they are real digit counts; the -1 of the pipe list has
// no meaning here.
constexpr TotalsColumn Totals[] = {
    {TotalKind::InnerDiameter, "Внутренний диаметр цилиндра", "мм", 0},
    {TotalKind::Thickness, "Толщина цилиндра", "мм", 0},
    {TotalKind::Count, "Количество", "шт.", 0},
    {TotalKind::Volume, "Объем", "м³", 3},
};

// The position is the calculation number: index 0 is all criteria and index 4 is "против
// замерзания". ParseCalculationText returns the index it matched, so reordering the texts would
// change which calculation a typed caption selects.
constexpr std::array<std::string_view, CalcTypeCount> CalculationCaptions{
    "по всем критериям",          "по нормам теплового потока", "против конденсации",
    "по температуре поверхности", "против замерзания",          "канальная прокладка",
};

// The option words as the list shows them: for the flag set, then cleared.
struct ChoiceWords {
    std::string_view input;
    std::string_view set;
    std::string_view clear;
};
constexpr std::array<ChoiceWords, 3> ChoiceTexts{{
    {"location", "в помещении", "на открытом воздухе"},
    {"cover", "металл", "неметалл"},
    {"hours", "свыше 5000", "не более 5000"},
}};

// The input must be one of the names in ChoiceTexts: the search result is dereferenced without a
// test for the end.
const ChoiceWords& WordsOf(std::string_view input) {
    return *std::find_if(ChoiceTexts.begin(), ChoiceTexts.end(),
                         [&](const ChoiceWords& w) { return w.input == input; });
}

std::string Decimal(double value) {
    return WithDecimalComma(BoxTextOf(value));
}

std::string Fixed(double value, int precision) {
    return WithDecimalComma(FormatFixed(value, 1, precision));
}

// Line breaks inside a message become spaces, so the cell stays on one line: "a\nb" and "c" give
// "a b; c". No messages give an empty text.
std::string JoinMessages(const std::vector<CalcMessage>& messages) {
    std::string text;
    for (const CalcMessage& m : messages) {
        std::string line = m.text;
        std::replace(line.begin(), line.end(), '\n', ' ');
        text += (text.empty() ? "" : "; ") + line;
    }
    return text;
}

// A governing criterion wins. Without one, a stopped run reads as not carried out and a completed
// run as needing no insulation.
std::string GoverningText(const PipeResult& result) {
    if (result.governing) {
        return std::string(CalculationCaption(*result.governing));
    }
    return result.stopped ? "расчет не выполнен" : "не требуется";
}

// The cell stays empty when the calculation does not read the option, and also when the option was
// not given and this calculation does not show start values. Otherwise OptionsOrStart supplies the
// given or the start choice.
std::string OptionText(const ProjectColumn& column, const PipeRow& row) {
    if (!CellApplies(column, row) ||
        (!ShowsStartValues(row.calculation) && !IsOptionGiven(row.inputs, column.input))) {
        return {};
    }
    const CalcOptions options = OptionsOrStart(row.inputs, row.calculation);
    if (column.kind == K::Region) {
        return std::string(RegionItems[options.region]);
    }
    // The hours are the last branch, so a new choice input needs its own case here as well as an
    // entry in ChoiceTexts.
    const bool set = column.input == LocationInput ? options.indoors
                     : column.input == CoverInput  ? options.metalCover
                                                   : options.over5000Hours;
    const ChoiceWords& words = WordsOf(column.input);
    return std::string(set ? words.set : words.clear);
}

CellEdit Refused(std::string error) {
    return {std::nullopt, std::move(error)};
}

// Accepts a caption exactly as the list shows it, the word "all", or a single digit. With six
// calculations the digits "1" to "5" pass; all criteria is reached by its caption or by "all", not
// by "0". Empty text matches nothing, so a calculation cannot be cleared.
std::optional<int> ParseCalculationText(std::string_view text) {
    for (int c = AllCriteria; c < CalcTypeCount; ++c) {
        if (text == CalculationCaptions[c]) {
            return c;
        }
    }
    if (text == "all") {
        return AllCriteria;
    }
    if (text.size() == 1 && text[0] >= '1' && text[0] < '0' + CalcTypeCount) {
        return text[0] - '0';
    }
    return std::nullopt;
}

std::optional<bool> ParseChoiceText(std::string_view input, std::string_view text) {
    const ChoiceWords& words = WordsOf(input);
    if (text == words.set) {
        return true;
    }
    if (text == words.clear) {
        return false;
    }
    // Words other than the two shown in the list are left to the rules of the input table.
    return ParseChoiceWord(*FindInput(input), text);
}

// Edits of the inputs; the caller checks the row as a whole afterwards.
std::optional<std::string> EditInput(const ProjectColumn& column, PipeRow& row,
                                     std::string_view text) {
    PipeInputs& in = row.inputs;
    const bool clear = text.empty();
    switch (column.kind) {
        case K::Value:
            if (clear) {
                // Removing the entry, rather than storing a number, is what makes the input count
                // as not given, so its start value applies again. Erasing a missing entry does
                // nothing.
                in.values.erase(std::string(column.input));
            } else if (const auto value = ReadWholeNumber(text)) {
                in.values.insert_or_assign(std::string(column.input), *value);
            } else {
                return "нужно число";
            }
            return std::nullopt;
        case K::Choice: {
            std::optional<bool>& flag = *ChoiceFlag(in, column.input);
            // A word that is not understood leaves the flag empty, so the old choice is lost in
            // this row. The caller can afford that because it works on a copy and drops it on
            // refusal.
            flag = clear ? std::nullopt : ParseChoiceText(column.input, text);
            if (!clear && !flag) {
                const ChoiceWords& words = WordsOf(column.input);
                return "нужно «" + std::string(words.set) + "» или «" + std::string(words.clear) +
                       "»";
            }
            // Only a flag that holds false matches; an empty one passes. LocationAsRead would
            // override the outdoor choice anyway, so it is refused here instead of being silently
            // ignored.
            if (row.calculation == AlwaysIndoorsType && in.indoors == false) {
                return std::string("этот расчет всегда ведется в помещении");
            }
            return std::nullopt;
        }
        default:  // the region
            in.region = clear ? std::nullopt : ParseRegion(text);
            if (!clear && !in.region) {
                return std::string("нужен район из списка или число от 0 до 5");
            }
            return std::nullopt;
    }
}

// Handles the columns that belong to the row itself and passes the input columns on to EditInput.
// A returned text is the reason for refusal; nullopt means the edit was made.
std::optional<std::string> EditRow(const ProjectColumn& column, PipeRow& row,
                                   std::string_view text) {
    switch (column.kind) {
        case K::Mark:
            row.mark = text;
            return std::nullopt;
        case K::Description:
            row.description = text;
            return std::nullopt;
        case K::Length: {
            const auto length = ReadWholeNumber(text);
            // Both limits are allowed: 0 and MaxPipeLengthM pass, and a text that does not read as
            // a number is refused.
            if (!length || *length < 0 || *length > MaxPipeLengthM) {
                return std::string("нужна длина в метрах от 0 до 1000000");
            }
            row.lengthM = *length;
            return std::nullopt;
        }
        case K::Calculation: {
            const auto calculation = ParseCalculationText(text);
            if (!calculation) {
                return std::string("нужен расчет из списка");
            }
            // The inputs stay as they are, including those the new calculation does not read.
            // Whether they fit together is left to CheckPipeRow in EditCell.
            row.calculation = *calculation;
            return std::nullopt;
        }
        default:
            // Checked before the text is parsed, so a cell shown empty for this calculation
            // refuses every entry, even an empty one.
            if (!CellApplies(column, row)) {
                return "расчет «" + std::string(CalculationCaption(row.calculation)) +
                       "» не использует эту величину";
            }
            return EditInput(column, row, text);
    }
}

}  // namespace

std::span<const ProjectColumn> ProjectColumns() {
    return Columns;
}

std::string WithUnit(std::string_view caption, std::string_view unit) {
    return unit.empty() ? std::string(caption) : std::string(caption) + ", " + std::string(unit);
}

std::string ColumnHeader(const ProjectColumn& column) {
    return WithUnit(column.caption, column.unit);
}

std::span<const TotalsColumn> TotalsColumns() {
    return Totals;
}

std::string ColumnHeader(const TotalsColumn& column) {
    return WithUnit(column.caption, column.unit);
}

// The size is never set, and TotalNumber relies on that to recognise the line of sums.
CylinderTotal SumOfTotals(const std::vector<CylinderTotal>& totals) {
    CylinderTotal sum;
    for (const CylinderTotal& t : totals) {
        sum.cylinders += t.cylinders;
        sum.volumeM3 += t.volumeM3;
    }
    return sum;
}

std::vector<TotalLine> TotalLines(const std::vector<CylinderTotal>& totals) {
    const auto volume = [](double cubicMetres) { return Fixed(cubicMetres, 3); };
    std::vector<TotalLine> lines;
    for (const CylinderTotal& t : totals) {
        lines.push_back(
            {std::to_string(t.size.innerDiameterMm) + " × " + std::to_string(t.size.thicknessMm),
             std::to_string(t.cylinders), volume(t.volumeM3)});
    }
    // The sum is taken from the numbers, not from the shown texts: two volumes of 0.0004 are added
    // to 0.0008 before formatting. The line is written even when there are no cylinders.
    const CylinderTotal sum = SumOfTotals(totals);
    lines.push_back(
        {std::string(TotalsSumCaption), std::to_string(sum.cylinders), volume(sum.volumeM3)});
    return lines;
}

std::optional<double> TotalNumber(const TotalsColumn& column, const CylinderTotal& total) {
    // A size equal to the default 0 × 0 is taken as the line of sums, so a real cylinder must not
    // have that size.
    const bool sum = total.size == CylinderSize{};
    switch (column.kind) {
        case TotalKind::InnerDiameter:
            return sum ? std::nullopt : std::optional<double>(total.size.innerDiameterMm);
        case TotalKind::Thickness:
            return sum ? std::nullopt : std::optional<double>(total.size.thicknessMm);
        case TotalKind::Count:
            return total.cylinders;
        case TotalKind::Volume:
            return total.volumeM3;
    }
    return std::nullopt;
}

std::string TotalText(const TotalsColumn& column, const CylinderTotal& total) {
    const auto number = TotalNumber(column, total);
    if (!number) {
        // In the line of sums the diameter cell carries the caption and the thickness cell stays
        // empty.
        return column.kind == TotalKind::InnerDiameter ? std::string(TotalsSumCaption)
                                                       : std::string();
    }
    return Fixed(*number, column.decimals);
}

bool IsEditable(const ProjectColumn& column) {
    switch (column.kind) {
        case K::Mark:
        case K::Description:
        case K::Length:
        case K::Calculation:
        case K::Value:
        case K::Choice:
        case K::Region:
            return true;
        // A kind added to the enum counts as computed, and EditCell refuses it, until it is listed
        // above.
        default:
            return false;
    }
}

// Columns without an input name apply to every row. For the others the input table decides, and a
// name missing from it does not apply.
bool CellApplies(const ProjectColumn& column, const PipeRow& row) {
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
            // Without a cylinder the cell shows the note, which says why there is none.
            return r.product.cylinder ? std::to_string(r.product.cylinder->innerDiameterMm) + "×" +
                                            std::to_string(r.product.cylinder->thicknessMm)
                                      : r.product.note;
        case K::Check:
            // checkHolds is empty when no cylinder was proposed, so there is no verdict to show.
            if (!r.product.checkHolds) {
                return {};
            }
            return (*r.product.checkHolds ? "выполняется: " : "не выполняется: ") +
                   r.product.checkLine;
        case K::Messages:
            return JoinMessages(r.messages);
        // The remaining numeric columns take their value from CellNumber, so the list and a
        // spreadsheet start from the same number. Only the formatting differs by column: a volume
        // gets three digits, while a length with decimals of -1 is shown as typed.
        default: {
            const auto number = CellNumber(column, cell);
            if (!number) {
                return {};
            }
            return column.decimals < 0 ? Decimal(*number) : Fixed(*number, column.decimals);
        }
    }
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
            // A stopped run has no thickness to show. Otherwise metres become millimetres: 0.04
            // gives 40.
            return r.stopped ? std::nullopt : std::optional<double>(r.thicknessM * 1000.0);
        case K::CylinderCount:
            return r.cylinders ? std::optional<double>(*r.cylinders) : std::nullopt;
        case K::Volume:
            return r.volumeM3;
        default:
            return std::nullopt;
    }
}

// The texts offered for calculations and two-word options are the same ones ParseCalculationText
// and ParseChoiceText compare with, so a picked item can be passed to EditCell unchanged.
std::vector<std::string> CellChoices(const ProjectColumn& column) {
    switch (column.kind) {
        case K::Calculation:
            return {CalculationCaptions.begin(), CalculationCaptions.end()};
        case K::Choice: {
            const ChoiceWords& words = WordsOf(column.input);
            return {std::string(words.set), std::string(words.clear)};
        }
        case K::Region:
            return {RegionItems.begin(), RegionItems.end()};
        default:
            return {};
    }
}

CellEdit EditCell(const ProjectColumn& column, const PipeRow& row, std::string_view text) {
    if (!IsEditable(column)) {
        return Refused("Столбец «" + std::string(column.caption) + "» вычисляется");
    }
    // All changes go to this copy. The caller's row is untouched whether the edit succeeds or is
    // refused.
    PipeRow edited = row;
    if (auto bad = EditRow(column, edited, text)) {
        return Refused(std::string(column.caption) + ": " + *bad);
    }
    // A value can be readable by itself and still not fit the rest of the row, so this check
    // follows the edit. Its message is passed on as it is, while errors from EditRow get the
    // column caption in front.
    if (auto bad = CheckPipeRow(edited)) {
        return Refused(*bad);
    }
    // Success is a row with an empty error; Refused returns the opposite pair.
    return {std::move(edited), {}};
}

// A number that is not a pipe calculation gives an empty caption instead of being used as an
// index.
std::string_view CalculationCaption(int calculation) {
    return IsPipeCalculation(calculation) ? CalculationCaptions[calculation] : std::string_view();
}

}  // namespace rezadiv
