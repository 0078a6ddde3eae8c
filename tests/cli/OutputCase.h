#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/ToolRunner.h"

namespace rezadiv::testing {

// One run of the tool and what its output must and must not hold.
struct OutputCase {
    const char* name;
    std::string arguments;
    int status;
    std::vector<const char*> shown;   // parts of the output, standard error after it
    std::vector<const char*> absent;  // never in it
};

// Runs the case's tool and checks its status and every part, naming what failed.
inline void ExpectOutput(const OutputCase& c) {
    const auto result = RunTool(c.arguments);
    const std::string text = result.out + result.err;
    EXPECT_EQ(result.status, c.status) << text;
    for (const char* part : c.shown) {
        EXPECT_NE(text.find(part), std::string::npos) << part << "\nin:\n" << text;
    }
    for (const char* part : c.absent) {
        EXPECT_EQ(text.find(part), std::string::npos) << part << "\nin:\n" << text;
    }
}

}  // namespace rezadiv::testing
