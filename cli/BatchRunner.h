#pragma once

#include <optional>
#include <ostream>
#include <string>

namespace rezadiv::cli {

enum class BatchOutput { Csv, JsonLines };

struct BatchSettings {
    std::string file;  // "-" reads standard input
    BatchOutput output = BatchOutput::Csv;
    // The separator of the CSV written; the one the input uses when not given.
    std::optional<char> separator;
    // Where a long batch shows its progress (a terminal), or nullptr.
    std::ostream* progress = nullptr;
};

// Runs one calculation per data row of a CSV with a header row, a row at a
// time: each output line is written as soon as its row is done. Returns the
// exit status: 0 when every row was computed, 1 when a row stopped with a
// message, 2 when a row or the file had a usage error or the output could not
// be written.
int RunBatch(const BatchSettings& settings, std::ostream& out, std::ostream& err);

}  // namespace rezadiv::cli
