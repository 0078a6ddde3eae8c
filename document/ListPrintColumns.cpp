#include "document/ListPrintColumns.h"

#include <vector>

#include "text/SiteText.h"

namespace rezadiv::listprint {

namespace {

// A no-break space, UTF-8: a value keeps its unit on its line.
constexpr std::string_view Nbsp = "\xC2\xA0";

std::string Joined(const std::vector<std::string>& parts, std::string_view separator) {
    std::string text;
    for (const std::string& part : parts) {
        if (!text.empty()) {
            text += separator;
        }
        text += part;
    }
    return text;
}

std::string WithoutBreaks(std::string text) {
    std::string kept;
    for (const char c : text) {
        if (c == ' ') {
            kept += Nbsp;
        } else {
            kept += c;
        }
    }
    return kept;
}

// The inputs of the row, then the air each of its criteria took, as far as
// the list's files show them.
std::string InputsText(const ProjectCell& cell, std::span<const ProjectColumn> columns) {
    std::vector<std::string> parts;
    for (const ProjectColumn& column : columns) {
        if (const auto air = CellAir(column, cell)) {
            parts.push_back(std::string(column.caption) + ": " +
                            WithoutBreaks(CriterionAirText(*air, cell.result.run.site, column.unit)));
            continue;
        }
        if (!IsInput(column) || !CellApplies(column, cell.row)) {
            continue;
        }
        // An input left empty where the calculation may do without it.
        const std::string text = CellText(column, cell);
        if (text.empty()) {
            continue;
        }
        std::string part = std::string(column.caption) + ": " + text;
        if (!column.unit.empty()) {
            part += std::string(Nbsp) + std::string(column.unit);
        }
        parts.push_back(std::move(part));
    }
    return Joined(parts, "; ");
}

}  // namespace

bool IsNumber(const PrintColumn& column) {
    return column.what == Printed::Single && IsNumeric(ColumnOf(column.kind));
}

std::string Caption(const PrintColumn& column) {
    switch (column.what) {
        case Printed::Inputs:
            return "Исходные данные";
        case Printed::Notes:
            return "Проверка, сообщения";
        default:
            return ColumnHeader(ColumnOf(column.kind));
    }
}

std::string CellTextOf(const PrintColumn& column, const ProjectCell& cell,
                       std::span<const ProjectColumn> listColumns) {
    switch (column.what) {
        case Printed::Inputs:
            return InputsText(cell, listColumns);
        case Printed::Notes: {
            const std::string check = CellText(ColumnOf(ColumnKind::Check), cell);
            const std::string messages = CellText(ColumnOf(ColumnKind::Messages), cell);
            if (check.empty() || messages.empty()) {
                return check + messages;
            }
            // Under the check the messages would read as its continuation.
            return check + "\nСообщения: " + messages;
        }
        default:
            return CellText(ColumnOf(column.kind), cell);
    }
}

}  // namespace rezadiv::listprint
