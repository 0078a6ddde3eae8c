#include "report/ListCells.h"

#include <QStringList>

#include <string>

#include "platform/QtText.h"
#include "text/SiteText.h"

namespace rezadiv::listreport {

namespace {

// The inputs of the row, then the air each of its criteria took, as far as
// the list's files show them.
QString InputsText(const ProjectCell& cell, std::span<const ProjectColumn> columns) {
    QStringList parts;
    for (const ProjectColumn& column : columns) {
        if (const auto air = CellAir(column, cell)) {
            parts << Q(std::string(column.caption)) + QStringLiteral(": ") +
                         Q(CriterionAirText(*air, cell.result.run.site, column.unit))
                             .replace(' ', QChar::Nbsp);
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
        QString part = Q(std::string(column.caption)) + QStringLiteral(": ") + Q(text);
        if (!column.unit.empty()) {
            // A value keeps its unit on its line.
            part += QChar::Nbsp + Q(std::string(column.unit));
        }
        parts << part;
    }
    return parts.join(QStringLiteral("; "));
}

}  // namespace

bool IsNumber(const PrintColumn& column) {
    return column.what == Printed::Single && IsNumeric(ColumnOf(column.kind));
}

QString Caption(const PrintColumn& column) {
    switch (column.what) {
        case Printed::Inputs:
            return QStringLiteral("Исходные данные");
        case Printed::Notes:
            return QStringLiteral("Проверка, сообщения");
        default:
            return Q(ColumnHeader(ColumnOf(column.kind)));
    }
}

QString CellTextOf(const PrintColumn& column, const ProjectCell& cell,
                   std::span<const ProjectColumn> listColumns) {
    switch (column.what) {
        case Printed::Inputs:
            return InputsText(cell, listColumns);
        case Printed::Notes: {
            const QString check = Q(CellText(ColumnOf(ColumnKind::Check), cell));
            const QString messages = Q(CellText(ColumnOf(ColumnKind::Messages), cell));
            if (check.isEmpty() || messages.isEmpty()) {
                return check + messages;
            }
            // Under the check the messages would read as its continuation.
            return check + QStringLiteral("\nСообщения: ") + messages;
        }
        default:
            return Q(CellText(ColumnOf(column.kind), cell));
    }
}

}  // namespace rezadiv::listreport
