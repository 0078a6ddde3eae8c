/*
 * Gives the text and the number that a row and its result show in each column, without changing
 * either. CellText chooses by the kind of column: options go through OptionShown and OptionWord,
 * columns with wording of their own have helpers, and the remaining numbers come from CellNumber.
 * CellApplies decides by the row's calculation whether a column is read at all. The other
 * functions build on these to tell what the designer entered from what was filled in.
 */
#include "document/ProjectCells.h"

#include <algorithm>

#include "calc/CalcTypes.h"
#include "calc/Governing.h"
#include "calc/SiteRegion.h"
#include "calc/SupportsChoice.h"
#include "document/ColumnChoices.h"
#include "engine/PipeNotes.h"
#include "text/CylinderNotes.h"
#include "text/CylinderText.h"
#include "text/NumberRules.h"
#include "text/SiteText.h"

namespace rezadiv {

namespace {

using K = ColumnKind;

// The thickness of a pipe that needs no insulation.
constexpr std::string_view NotNeededCell = "не требуется";

std::string Decimal(double value) {
    return WithDecimalComma(BoxTextOf(value));
}

std::string JoinMessages(const std::vector<CalcMessage>& messages) {
    std::string text;
    for (const CalcMessage& m : messages) {
        std::string line = m.text;
        // A message may span several lines, but here all of them share one cell line, parted by
        // semicolons.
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

// The check of the cylinder, the other criteria it does not meet, then
// whether the insulation needs a vapour barrier.
std::string CheckText(const PipeResult& result) {
    const PipeProduct& product = result.product;
    std::string text;
    // The verdict and its line appear only when this flag is set. Each later part adds a separator
    // only if some text is already there, so a missing check leaves no stray punctuation at the
    // start.
    if (product.checkHolds) {
        text = product.checkVerdict + ": " + product.checkLine;
    }
    if (const std::string unmet = UnmetNotes(result.others.unmet); !unmet.empty()) {
        text += (text.empty() ? "" : "; ") + unmet;
    }
    if (product.vapourBarrier) {
        text += (text.empty() ? "" : ". ") + std::string(VapourBarrierNote);
    }
    return text;
}

// The row's inputs at the site its calculation ran at, whose subject gives
// the region of a row without its own, and with the hours of its heating
// period, which choose its table of the norms.
PipeInputs InputsAsRun(const ProjectCell& cell) {
    return InputsAtSite(cell.row, cell.result.run.site);
}

// The word of the option the row's calculation takes, given or not.
std::string OptionWord(const ProjectColumn& column, const ProjectCell& cell) {
    const PipeRow& row = cell.row;
    // The dereference relies on the callers: they pass only columns of kind Choice, Region or
    // Supports, and each of those must name an option.
    const OptionId option = *OptionOf(column);
    const OptionChoices options = OptionsOrStart(InputsAsRun(cell), row.calculation);
    if (column.kind == K::Region) {
        return std::string(RegionItems[options.region]);
    }
    if (column.kind == K::Supports) {
        // Supports are read from the row itself. InputsAtSite fills in the start supports only for
        // a row without K, so a row with K and no supports needs the fallback here.
        return std::string(ItemOf(row.inputs.supports.value_or(StartSupports)).caption);
    }
    // The option's table row holds a pointer to the member of OptionChoices that stores its
    // choice, so this one line serves every option not handled above.
    return std::string(ChoiceWordsOf(option).For(options.*(RowOf(option).choice)));
}

// An option not given shows only where its calculation shows start values.
bool OptionShown(const ProjectColumn& column, const ProjectCell& cell) {
    const PipeRow& row = cell.row;
    const OptionId option = *OptionOf(column);
    // A column marked givenOnly never shows a start value, whatever the calculation. The region
    // has one more way to be known: the building site may supply it when the row does not.
    const bool startShown = ShowsStartValues(row.calculation) && !column.givenOnly;
    const bool known =
        IsOptionGiven(row.inputs, option) ||
        (column.kind == K::Region && RegionFromSite(row.inputs.region, InputsAsRun(cell).site));
    return CellApplies(column, row) && (startShown || known);
}

std::string OptionText(const ProjectColumn& column, const ProjectCell& cell) {
    return OptionShown(column, cell) ? OptionWord(column, cell) : std::string();
}

}  // namespace

bool CellApplies(const ProjectColumn& column, const PipeRow& row) {
    const int calculation = NumberOf(row.calculation);
    // The heating hours follow the season option, not a value of their own, so this test must come
    // before the general one for values. FillRow also relies on this function to pass over empty
    // cells, so a change here alters what a paste clears or refuses.
    if (column.kind == K::HeatingHours) {
        return IsReadBy(RowOf(OptionId::Season), calculation);
    }
    if (const auto value = ValueOf(column)) {
        return IsReadBy(RowOf(*value), calculation);
    }
    const auto option = OptionOf(column);
    return !option || IsReadBy(RowOf(*option), calculation);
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
        case K::Supports:
            return OptionText(column, cell);
        case K::Governing:
            return GoverningText(r);
        case K::Cylinder:
            return r.product.cylinder ? CylinderSizeText(*r.product.cylinder) : r.product.note;
        case K::Check:
            return CheckText(r);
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
            // No governing criterion means one of two things: a stopped calculation leaves the
            // cell blank, while one that ran to its end says that no insulation is needed.
            // Otherwise metres become millimetres, 0.04 giving 40, just as in CellNumber.
            if (!r.governing) {
                return r.stopped ? std::string() : std::string(NotNeededCell);
            }
            return DecimalText(r.thicknessM * 1000.0, column.decimals);
        default: {
            const auto number = CellNumber(column, cell);
            if (!number) {
                return {};
            }
            // A negative `decimals` means the column fixes no number of places, and the value is
            // then written as an input box would show it, with a decimal comma.
            return column.decimals < 0 ? Decimal(*number) : DecimalText(*number, column.decimals);
        }
    }
}

std::string GivenCellText(const ProjectColumn& column, const ProjectCell& cell) {
    const PipeInputs& inputs = cell.row.inputs;
    const auto value = ValueOf(column);
    const auto option = OptionOf(column);
    // CellText may show the word of an option the row was never given, taken from the start values
    // or the site; here such a cell is blank. The test of the kind limits the value part to plain
    // input columns, so other columns tied to a value keep their usual text.
    const bool startValue = (value && column.kind == K::Value && !inputs.Given(*value)) ||
                            (option && !IsOptionGiven(inputs, *option));
    return startValue ? std::string() : CellText(column, cell);
}

std::string BlankChoiceMeaning(const ProjectColumn& column, const ProjectCell& cell) {
    const bool choice = column.kind == K::Choice || column.kind == K::Region ||
                        column.kind == K::Supports;
    // This is the counterpart of OptionText: for an option the calculation reads, either the cell
    // shows the word or this function returns it, never both. For an option it does not read, both
    // are empty.
    if (!choice || !CellApplies(column, cell.row) || OptionShown(column, cell)) {
        return {};
    }
    return OptionWord(column, cell);
}

std::string RowMessagesText(const PipeResult& result) {
    std::string text;
    // Line breaks within a message become spaces because here a line break parts one message from
    // the next. The text is taken by value so that the result's own messages stay as they are.
    const auto line = [&](std::string added) {
        std::replace(added.begin(), added.end(), '\n', ' ');
        text += (text.empty() ? "" : "\n") + added;
    };
    for (const CalcMessage& message : result.messages) {
        line(message.text);
    }
    for (const UnmetCriterion& unmet : result.others.unmet) {
        line(UnmetNote(unmet));
    }
    return text;
}

std::string RegionCellHint(const ProjectColumn& column, const ProjectCell& cell) {
    const PipeInputs inputs = InputsAsRun(cell);
    // The hint is only for a region that comes from the site.
    if (column.kind != K::Region || !CellApplies(column, cell.row) ||
        !RegionFromSite(inputs.region, inputs.site)) {
        return {};
    }
    return RegionHint(inputs.site, OptionsOrStart(inputs, cell.row.calculation).region);
}

std::optional<DesignAir> CellAir(const ProjectColumn& column, const ProjectCell& cell) {
    if (column.kind != K::CriterionAir) {
        return std::nullopt;
    }
    const int type = static_cast<int>(column.criterion);
    for (const CriterionRun& run : cell.result.run.criteria) {
        // A criterion that ran but does not apply to the pipe is passed over, so its column stays
        // blank, as it does when the criterion was not run.
        if (run.type == type && run.Applies()) {
            return run.air;
        }
    }
    return std::nullopt;
}

// Gives a cell's value as a number, or nothing where the column holds words or the row has no
// figure. CellText formats what this returns for the kinds it does not name itself, so a new
// numeric kind needs a case here or its cell stays blank.
std::optional<double> CellNumber(const ProjectColumn& column, const ProjectCell& cell) {
    const PipeResult& r = cell.result;
    switch (column.kind) {
        case K::RowNumber:
            return static_cast<double>(cell.index + 1);
        case K::Length:
            return cell.row.lengthM;
        case K::Value:
            return ValueAsRead(cell.row.calculation, cell.row.inputs, InputOf(*ValueOf(column)));
        case K::Thickness:
            // Only a governing criterion has a thickness above zero.
            return r.governing ? std::optional<double>(r.thicknessM * 1000.0) : std::nullopt;
        case K::CylinderCount:
            return r.cylinders ? std::optional<double>(*r.cylinders) : std::nullopt;
        case K::Volume:
            return r.volumeM3;
        case K::HeatingHours:
            // A row keeps its hours when its calculation changes to one that does not read them,
            // so they have to be hidden here.
            return CellApplies(column, cell.row) ? cell.row.heatingHours : std::nullopt;
        case K::AnnualLoss:
            return r.annualLoss.mwh;
        default:
            return std::nullopt;
    }
}

}  // namespace rezadiv
