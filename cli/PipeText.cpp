/*
 * Words calculation results as plain text: one outcome, a run by all criteria, a row of a project
 * and the totals by cylinder size. Row and total figures are taken from the shared column tables
 * through CellText and TotalText, and the functions here add the order, punctuation and some of
 * the units. The public functions return text that already ends in a newline, so a caller prints
 * it as it is.
 */
#include "cli/PipeText.h"

#include <algorithm>

#include "workspace/CylinderText.h"
#include "workspace/ProjectColumns.h"

namespace rezadiv::cli {

namespace {

constexpr const char* Indent = "  ";

// Indents after each newline as well as at the start, so "a\nb" becomes "  a\n  b\n". The closing
// newline is added here, so the text should come without one.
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

std::string OneLine(std::string text) {
    std::replace(text.begin(), text.end(), '\n', ' ');
    return text;
}

// The kind must be one that ProjectColumns() lists, because the search result is dereferenced
// without a test for the end.
const ProjectColumn& ColumnOf(ColumnKind kind) {
    const auto columns = ProjectColumns();
    return *std::find_if(columns.begin(), columns.end(),
                         [&](const ProjectColumn& c) { return c.kind == kind; });
}

// The diameter is assigned and the thickness appended, so TotalsColumns() has to list the diameter
// first. Texts "108" and "30" with the unit "мм" give "108×30 мм"; an empty thickness adds neither
// the sign nor the unit. The remaining columns follow the colon in table order, separated by
// commas.
std::string TotalLine(const CylinderTotal& total) {
    std::string size;
    std::string figures;
    for (const TotalsColumn& column : TotalsColumns()) {
        const std::string text = TotalText(column, total);
        switch (column.kind) {
            case TotalKind::InnerDiameter:
                size = text;
                break;
            case TotalKind::Thickness:
                size += text.empty() ? "" : "×" + text + " " + std::string(column.unit);
                break;
            default:
                figures += (figures.empty() ? "" : ", ") + text + " " + std::string(column.unit);
        }
    }
    return std::string(Indent) + size + ": " + figures + "\n";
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
    std::string text;
    for (const CriterionRun& c : run.criteria) {
        text += std::string(CalculationCaption(c.type)) + ":\n";
        for (const CalcMessage& m : c.outcome.messages) {
            text += Indented(m.text);
        }
        text += Indented(c.outcome.resultLine);
    }
    // This row exists only so that SummarizeRow and CellText can word the governing criterion as
    // the project list does; just its calculation is filled in.
    PipeRow row;
    row.calculation = run.calculation;
    const PipeResult result = SummarizeRow(row, run);
    text += ColumnHeader(ColumnOf(ColumnKind::Governing)) + ": " +
            CellText(ColumnOf(ColumnKind::Governing), {0, row, result}) + "\n";
    // The governing criterion's result line appears a second time here, unindented, with its
    // cylinder proposal below it. When none governs, only a note about the cylinder can follow.
    if (const CriterionRun* governing = run.Governing()) {
        text += governing->outcome.resultLine + "\n";
        for (const std::string& line : ProposalLines(governing->outcome.proposal)) {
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
    std::string line = text(ColumnKind::RowNumber) + ". " + row.mark;
    if (!row.description.empty()) {
        line += " (" + OneLine(row.description) + ")";
    }
    line += ", " + text(ColumnKind::Length) + " м, " + text(ColumnKind::Calculation) + ": ";
    // A stopped row is tested first, since otherwise one without a governing criterion would be
    // reported as needing no insulation. For it the Governing cell takes the place of the figures.
    if (result.stopped) {
        line += text(ColumnKind::Governing);
    } else if (!result.governing) {
        // No criterion asks for insulation: the list says so in words.
        line += text(ColumnKind::Thickness) + "; " + text(ColumnKind::Cylinder);
    } else {
        line += text(ColumnKind::Thickness) + " мм";
        // A single calculation governs itself; by all criteria the list names the one.
        if (row.calculation == AllCriteria) {
            line += ", " + text(ColumnKind::Governing);
        }
        line += "; ";
        line += result.product.cylinder ? "цилиндр " + text(ColumnKind::Cylinder) +
                                              " мм: " + text(ColumnKind::CylinderCount) + " шт., " +
                                              text(ColumnKind::Volume) + " м³"
                                        : text(ColumnKind::Cylinder);
    }
    line += "\n";
    // Unlike Indented, this flattens a message of several lines, so each message takes exactly one
    // line under its row.
    for (const CalcMessage& m : result.messages) {
        line += Indent + OneLine(m.text) + "\n";
    }
    return line;
}

std::string TotalsText(const std::vector<CylinderTotal>& totals) {
    std::string text = "Цилиндры по размерам:\n";
    for (const CylinderTotal& total : totals) {
        text += TotalLine(total);
    }
    // The sum goes through the same formatter as the sizes, and is printed even when the list of
    // totals is empty.
    return text + TotalLine(SumOfTotals(totals));
}

}  // namespace rezadiv::cli
