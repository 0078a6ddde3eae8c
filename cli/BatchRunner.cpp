#include "cli/BatchRunner.h"

#include <algorithm>
#include <set>
#include <string>
#include <variant>

#include "cli/CalcRequest.h"
#include "cli/CsvTable.h"
#include "cli/HeadlessCalculation.h"
#include "cli/OutcomeJson.h"
#include "engine/TextFormat.h"
#include "workspace/NumberRules.h"

namespace rezadiv::cli {

namespace {

constexpr std::string_view TypeColumn = "type";

std::optional<std::string> CheckHeader(const CsvRow& header) {
    std::set<std::string> seen;
    for (const auto& name : header) {
        if (name != TypeColumn && !IsSettingName(name)) {
            return "unknown column '" + name + "'";
        }
        if (!seen.insert(name).second) {
            return "column '" + name + "' appears twice";
        }
    }
    if (!seen.contains(std::string(TypeColumn))) {
        return std::string("the header has no 'type' column");
    }
    return std::nullopt;
}

// The request of one data row, or its usage message.
std::variant<CalcRequest, std::string> RowRequest(const CsvRow& header, const CsvRow& row) {
    if (row.size() != header.size()) {
        return "the row has " + std::to_string(row.size()) + " cells, the header " +
               std::to_string(header.size());
    }
    const auto typeAt = std::find(header.begin(), header.end(), TypeColumn) - header.begin();
    const std::string& typeText = row[typeAt];
    CalcRequest request;
    const auto type = ParseCalcType(typeText);
    if (!type) {
        return typeText.empty() ? std::string("the type is missing")
                                : "unknown type '" + typeText + "'";
    }
    request.type = *type;
    for (std::size_t i = 0; i < header.size(); ++i) {
        if (header[i] == TypeColumn || row[i].empty()) {
            continue;
        }
        if (auto error = ApplySetting(request, header[i], row[i])) {
            return *error;
        }
    }
    return request;
}

std::string ThicknessMm(double thickness) {
    return WithDecimalComma(FormatFixed(thickness * 1000.0, 3, 1));
}

std::string JoinLines(const std::vector<std::string>& lines) {
    std::string joined;
    for (const auto& line : lines) {
        joined += joined.empty() ? line : "\n" + line;
    }
    return joined;
}

void WriteCsvRow(std::ostream& out, CsvRow cells, std::size_t columns,
                 const std::variant<CalcOutcome, std::string>& result) {
    cells.resize(columns);
    if (const auto* outcome = std::get_if<CalcOutcome>(&result)) {
        cells.push_back(ThicknessMm(outcome->thickness));
        cells.push_back(JoinLines(outcome->messages));
        cells.emplace_back();
    } else {
        cells.insert(cells.end(), {"", "", std::get<std::string>(result)});
    }
    out << CsvLine(cells) << '\n';
}

void WriteJsonRow(std::ostream& out, std::size_t row,
                  const std::variant<CalcOutcome, std::string>& result) {
    nlohmann::ordered_json object{{"row", row}};
    if (const auto* outcome = std::get_if<CalcOutcome>(&result)) {
        object.update(OutcomeJson(*outcome));
    } else {
        object["error"] = std::get<std::string>(result);
    }
    out << object.dump() << '\n';
}

}  // namespace

int RunBatch(std::istream& in, std::ostream& out, std::ostream& err, BatchOutput output) {
    std::string error;
    const auto rows = ReadCsv(in, error);
    if (!rows) {
        err << "rezadiv-calc: " << error << '\n';
        return 2;
    }
    if (rows->empty()) {
        err << "rezadiv-calc: the CSV has no header row\n";
        return 2;
    }
    const CsvRow& header = rows->front();
    if (auto headerError = CheckHeader(header)) {
        err << "rezadiv-calc: " << *headerError << '\n';
        return 2;
    }
    if (output == BatchOutput::Csv) {
        CsvRow columns = header;
        columns.insert(columns.end(), {"thickness_mm", "messages", "error"});
        out << CsvLine(columns) << '\n';
    }
    int status = 0;
    for (std::size_t i = 1; i < rows->size(); ++i) {
        const CsvRow& row = (*rows)[i];
        auto request = RowRequest(header, row);
        std::variant<CalcOutcome, std::string> result;
        if (auto* valid = std::get_if<CalcRequest>(&request)) {
            result = RunHeadless(*valid);
        } else {
            result = std::get<std::string>(request);
            status = 2;
        }
        if (output == BatchOutput::Csv) {
            WriteCsvRow(out, row, header.size(), result);
        } else {
            WriteJsonRow(out, i, result);
        }
    }
    return status;
}

}  // namespace rezadiv::cli
