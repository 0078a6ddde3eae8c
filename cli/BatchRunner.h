#pragma once

#include <istream>
#include <ostream>

namespace rezadiv::cli {

enum class BatchOutput { Csv, JsonLines };

// Runs one calculation per data row of a CSV with a header row; writes one
// output line per data row, in order. Returns the exit status: 0 when every
// row was computed, 2 when a row (or the file) had a usage error.
int RunBatch(std::istream& in, std::ostream& out, std::ostream& err, BatchOutput output);

}  // namespace rezadiv::cli
