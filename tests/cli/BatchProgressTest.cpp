// The progress line of a long batch on a terminal.
#include "cli/BatchProgress.h"

#include <gtest/gtest.h>

#include <sstream>

namespace rezadiv::cli {
namespace {

void RunRows(BatchProgress& progress, int rows) {
    for (int i = 0; i < rows; ++i) {
        progress.RowDone();
    }
}

// Once the batch has run a while, the line counts the rows done and their
// rate, and it is rubbed out when the batch ends.
TEST(BatchProgress, ShowsRowsAndRateThenClearsTheLine) {
    std::ostringstream terminal;
    {
        BatchProgress progress(&terminal, std::chrono::seconds(0));
        RunRows(progress, 1024);
        EXPECT_EQ(terminal.str().rfind("\r1024 rows, ", 0), 0u) << terminal.str();
        EXPECT_NE(terminal.str().find(" rows/s\x1b[K"), std::string::npos);
    }
    EXPECT_TRUE(terminal.str().ends_with("\r\x1b[K")) << terminal.str();
}

// A batch done before the line is due leaves the terminal untouched.
TEST(BatchProgress, AShortBatchShowsNothing) {
    std::ostringstream terminal;
    {
        BatchProgress progress(&terminal);
        RunRows(progress, 5000);
    }
    EXPECT_EQ(terminal.str(), "");
}

}  // namespace
}  // namespace rezadiv::cli
