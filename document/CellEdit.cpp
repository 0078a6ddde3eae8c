/*
 * Turns a text typed into one cell into a changed row, or into the words that say why it is
 * refused. EditCell works on a copy: it turns away columns that are not editable, has
 * ApplyCellText put the text in, then has CheckEditedRow judge the whole row, so the caller's row
 * stays as it was. A caller with several cells for one row can instead call ApplyCellText for each
 * and CheckEditedRow once at the end. ApplyCellText writes straight into the row it is given and
 * may leave it changed even when it returns a rule.
 */
#include "document/CellEdit.h"

#include "calc/InputRules.h"
#include "calc/SupportsChoice.h"
#include "text/NumberRules.h"

namespace rezadiv {

namespace {

using K = ColumnKind;

CellEdit Refused(std::string error) {
    return {std::nullopt, std::move(error)};
}

// The caption and the tool's name are matched exactly, and the tool's name only for a calculation
// that has a type.
std::optional<Calculation> ParseCalculationText(std::string_view text) {
    for (const Calculation c : Calculations) {
        const auto type = TypeOf(c);
        if (text == CalculationCaption(c) || (type && text == CalcTypeOf(*type).toolName)) {
            return c;
        }
    }
    if (text == AllCriteriaToolName) {
        return Calculation::AllCriteria;
    }
    // A single character is read as a type's number: "2" asks for type 2. A character that is no
    // digit goes on as a number outside 0 to 9, as "A" does with 17.
    if (text.size() == 1) {
        return CalculationOfType(text[0] - '0');
    }
    return std::nullopt;
}

// The list's words first, then the tool's and the file's.
std::optional<bool> ParseChoiceText(OptionId option, std::string_view text) {
    for (const OptionWords& words : {ChoiceWordsOf(option), RowOf(option).words}) {
        if (text == words.set) {
            return true;
        }
        if (text == words.clear) {
            return false;
        }
    }
    return std::nullopt;
}

// Edits of the inputs; the caller checks the row as a whole afterwards.
std::optional<std::string> EditInput(const ProjectColumn& column, PipeRow& row,
                                     std::string_view text) {
    PipeInputs& in = row.inputs;
    const bool clear = text.empty();
    switch (column.kind) {
        case K::Value: {
            const InputId id = *ValueOf(column);
            if (clear) {
                in.values.erase(id);
            } else if (const auto value = ReadWholeNumber(text)) {
                // The rule is checked before the value is stored, so a refused number leaves the
                // earlier one in place.
                if (const auto broken = BrokenRule(InputOf(id), *value)) {
                    return std::string(*broken);
                }
                in.values.insert_or_assign(id, *value);
            } else {
                return std::string(NeedsNumberRule);
            }
            return std::nullopt;
        }
        case K::HeatingHours:
            if (clear) {
                row.heatingHours.reset();
            } else if (const auto hours = ReadWholeNumber(text)) {
                if (!AreHeatingHours(*hours)) {
                    return std::string(HeatingHoursRule);
                }
                row.heatingHours = *hours;
            } else {
                return std::string(NeedsNumberRule);
            }
            return std::nullopt;
        case K::Choice: {
            const OptionId option = *OptionOf(column);
            std::optional<bool>& flag = *ChoiceFlag(in, option);
            // The flag is overwritten before the text is judged, so an unknown word leaves it
            // empty, not at its earlier value. Whoever edits a row in place must drop that row on
            // a refusal.
            flag = clear ? std::nullopt : ParseChoiceText(option, text);
            if (!clear && !flag) {
                const ChoiceWords& words = ChoiceWordsOf(option);
                return ChoiceRule(words.set, words.clear);
            }
            // An empty flag is not equal to false, so only an explicit "not indoors" is refused
            // here; clearing the option passes.
            if (IsAlwaysIndoors(row.calculation) && in.indoors == false) {
                return std::string(AlwaysIndoorsRule);
            }
            return std::nullopt;
        }
        case K::Supports:
            // The list's caption, else the tool's and the file's word.
            in.supports = clear ? std::nullopt : ParseSupportsCaption(text);
            if (!clear && !in.supports) {
                in.supports = ParseSupportsWord(text);
            }
            if (!clear && !in.supports) {
                return std::string(SupportsChoiceRule);
            }
            return std::nullopt;
        default:  // the region
            in.region = clear ? std::nullopt : ParseRegion(text);
            if (!clear && !in.region) {
                return std::string(RegionChoiceRule);
            }
            return std::nullopt;
    }
}

std::optional<std::string> EditRow(const ProjectColumn& column, PipeRow& row,
                                   std::string_view text) {
    switch (column.kind) {
        case K::Mark:
            row.mark = text;
            return std::nullopt;
        case K::Description:
            row.description = text;
            return std::nullopt;
        // Both ends of the range are accepted: 0 and MaxPipeLengthM itself. The length has no
        // branch that clears it, unlike the inputs.
        case K::Length: {
            const auto length = ReadWholeNumber(text);
            if (!length || *length < 0 || *length > MaxPipeLengthM) {
                return std::string(LengthRule);
            }
            row.lengthM = *length;
            return std::nullopt;
        }
        case K::Calculation: {
            const auto calculation = ParseCalculationText(text);
            if (!calculation) {
                return std::string(CalculationChoiceRule);
            }
            // The inputs already in the row are kept when the calculation changes; whether they
            // suit the new one is left to the check of the whole row.
            row.calculation = *calculation;
            return std::nullopt;
        }
        default:
            // The answer depends on the row as it stands now, so in a block of cells the
            // calculation has to be put in before the inputs that it reads.
            if (!CellApplies(column, row)) {
                return NotReadRule(row.calculation);
            }
            return EditInput(column, row, text);
    }
}

}  // namespace

std::optional<std::string> ApplyCellText(const ProjectColumn& column, PipeRow& row,
                                         std::string_view text) {
    return EditRow(column, row, text);
}

std::optional<std::string> CheckEditedRow(const PipeRow& row) {
    // The list names the value a bound holds on, whichever cell broke it.
    if (const ValueBound* broken = BrokenBound(row.inputs, row.calculation, false)) {
        return InputRefusal(InputOf(broken->input), broken->rule);
    }
    return CheckPipeRow(row);
}

CellEdit EditCell(const ProjectColumn& column, const PipeRow& row, std::string_view text) {
    if (!IsEditable(column)) {
        return Refused("Столбец «" + std::string(column.caption) + "» вычисляется");
    }
    PipeRow edited = row;
    if (auto bad = ApplyCellText(column, edited, text)) {
        // The caption goes before a rule of this cell only. A problem of the whole row may lie in
        // another cell, so its text is passed on without this column's name.
        return Refused(std::string(column.caption) + ": " + *bad);
    }
    if (auto bad = CheckEditedRow(edited)) {
        return Refused(std::move(*bad));
    }
    return {std::move(edited), {}};
}

}  // namespace rezadiv
