#pragma once

#include <istream>
#include <optional>
#include <string>
#include <vector>

namespace rezadiv::cli {

using CsvRow = std::vector<std::string>;

// Reads a whole CSV text (standard quoting, any line ending). Returns the
// rows, or nullopt with `error` set when the text is not well-formed CSV.
std::optional<std::vector<CsvRow>> ReadCsv(std::istream& in, std::string& error);

// One CSV line, with the cells quoted where they need it.
std::string CsvLine(const CsvRow& cells);

}  // namespace rezadiv::cli
