/*
 * Renders results as plain text: one calculation's outcome, a run by all criteria, a project row,
 * or an object's totals. Each piece ends its own lines with a line break, so callers join pieces
 * without separators, and no state is kept between calls. Row and totals texts take their figures
 * and units from the column definitions of the project list, so text and list agree. A run by all
 * criteria is first summarized as a project row to get its governing line.
 */
#include "api/PipeText.h"

#include <algorithm>

#include "document/ProjectColumns.h"
#include "document/ProjectTotals.h"
#include "text/ApplicabilityText.h"
#include "text/CylinderText.h"
#include "text/SiteAirCaption.h"
#include "text/SiteText.h"

namespace rezadiv::api {

namespace {

constexpr const char* Indent = "  ";

// The indent goes in at the start and again after each line break, so a message of several lines
// stays under its heading: "a\nb" becomes "  a\n  b\n".
std::string Indented(const std::string& text) {
    std::string lines = Indent;
    for (const char c : text) {
        lines += c;
        if (c == '\n') {
            lines += Indent;
        }
    }
    return lines + "\n";
}

// Each line break becomes one blank, so a description or message of several lines cannot split a
// line of the list.
std::string OneLine(std::string text) {
    std::replace(text.begin(), text.end(), '\n', ' ');
    return text;
}

// "108×40 мм: 3 шт., 0,021 м³", or "Итого: 377 шт., 16,308 м³".
std::string TotalLine(const CylinderTotal& total) {
    std::string line;
    for (const TotalsColumn& column : TotalsColumns(TotalsLayout::Summary)) {
        const std::string text = TotalText(column, total);
        // The Size column has to come first: it sets the line instead of adding to it, and
        // line.back() below needs a line that is not empty. Its colon makes the next column follow
        // after a blank, the later ones after a comma. The sum line has a word here, not a size,
        // so it takes no unit.
        if (column.kind == TotalKind::Size) {
            line = IsSumLine(total) ? text : text + " " + std::string(column.unit);
            line += ":";
        } else {
            line += (line.back() == ':' ? " " : ", ") + text + " " + std::string(column.unit);
        }
    }
    return std::string(Indent) + line + "\n";
}

// A criterion by all criteria: why it does not apply, or the air the site
// gave it, its messages and what it came to.
std::string CriterionText(const PipeRun& run, const CriterionRun& c) {
    const std::string caption(CalculationCaption(c.type));
    if (!c.Applies()) {
        return caption + ": " + std::string(ApplicabilityReason(c.applicability)) + "\n";
    }
    std::string text = caption + ":\n";
    if (c.air && c.air->source == AirSource::Site) {
        // The cast relies on the values of Criterion being the type numbers.
        const auto criterion = static_cast<Criterion>(c.type);
        text += Indented(SiteAirText(c.air->value, SiteAirCaption(criterion, run.season)));
    }
    for (const CalcMessage& m : c.outcome.messages) {
        text += Indented(m.text);
    }
    return text + Indented(c.outcome.resultLine);
}

}  // namespace

std::string OutcomeText(const CalcOutcome& outcome) {
    std::string text;
    for (const CalcMessage& message : outcome.messages) {
        text += message.text + "\n";
    }
    text += outcome.resultLine + "\n";
    for (const std::string& line : ProposalLines(outcome.proposal)) {
        text += line + "\n";
    }
    return text;
}

std::string AllCriteriaText(const PipeRun& run) {
    std::string text = run.site ? SiteLineText(*run.site) + "\n" : std::string();
    for (const CriterionRun& c : run.criteria) {
        text += CriterionText(run, c);
    }
    // An incomplete run ends with its note: the criteria already worded stay, but no governing
    // criterion or cylinder is stated.
    if (const std::string incomplete = IncompleteNote(run); !incomplete.empty()) {
        return text + incomplete + "\n";
    }
    // SummarizeRow and CellText work on project rows, so a temporary row stands in with only its
    // calculation set. The index 0 is a filler, as the row number is not printed here.
    PipeRow row;
    row.calculation = run.calculation;
    const PipeResult result = SummarizeRow(row, run);
    text += ColumnHeader(ColumnOf(ColumnKind::Governing)) + ": " +
            CellText(ColumnOf(ColumnKind::Governing), {0, row, result}) + "\n";
    // When no criterion governs there is no result line to repeat, and a note on the product, if
    // there is one, is printed instead.
    if (const CriterionRun* governing = run.Governing()) {
        text += governing->outcome.resultLine + "\n";
        for (const std::string& line : ProposalLines(run.proposal)) {
            text += line + "\n";
        }
    } else if (!result.product.note.empty()) {
        text += "Подбор цилиндра: " + result.product.note + "\n";
    }
    return text;
}

std::string PipeRowText(std::size_t index, const PipeRow& row, const PipeResult& result) {
    const ProjectCell cell{index, row, result};
    const auto text = [&](ColumnKind kind) { return CellText(ColumnOf(kind), cell); };
    const auto withUnit = [&](ColumnKind kind) {
        return text(kind) + " " + std::string(ColumnOf(kind).unit);
    };
    std::string line = text(ColumnKind::RowNumber) + ". " + row.mark;
    if (!row.description.empty()) {
        line += " (" + OneLine(row.description) + ")";
    }
    line += ", " + text(ColumnKind::Length) + " м, " + text(ColumnKind::Calculation) + ": ";
    // The stop is tested first, so a stopped row is not reported as needing no insulation even if
    // it has no governing criterion.
    if (result.stopped) {
        line += text(ColumnKind::Governing);
    } else if (!result.governing) {
        // No criterion asks for insulation: the list says so in words.
        line += text(ColumnKind::Thickness) + "; " + text(ColumnKind::Cylinder);
    } else {
        line += text(ColumnKind::Thickness) + " мм";
        // A single calculation governs itself; by all criteria the list names the one.
        if (row.calculation == Calculation::AllCriteria) {
            line += ", " + text(ColumnKind::Governing);
        }
        line += "; ";
        // Without a cylinder the column's own text stands alone, with no unit, count or volume.
        line += result.product.cylinder
                    ? "цилиндр " + withUnit(ColumnKind::Cylinder) + ": " +
                          withUnit(ColumnKind::CylinderCount) + ", " + withUnit(ColumnKind::Volume)
                    : text(ColumnKind::Cylinder);
    }
    line += "\n";
    for (const CalcMessage& m : result.messages) {
        // Messages are flattened to one line each here, unlike in CriterionText, which keeps and
        // indents their line breaks.
        line += Indent + OneLine(m.text) + "\n";
    }
    for (const UnmetCriterion& unmet : result.others.unmet) {
        line += Indent + UnmetNote(unmet) + "\n";
    }
    return line;
}

std::string TotalsText(const ObjectTotals& totals) {
    std::string text = "Цилиндры по размерам:\n";
    for (const CylinderTotal& total : totals.Lines()) {
        text += TotalLine(total);
    }
    return text + AnnualLossSumText(totals.annualLoss) + "\n";
}

}  // namespace rezadiv::api
