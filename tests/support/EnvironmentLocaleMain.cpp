// Test entry point of the suites without a window: in the environment's locale.
#include <gtest/gtest.h>

#include "support/EnvironmentLocale.h"

int main(int argc, char** argv) {
    if (!rezadiv::testing::AdoptEnvironmentLocale()) {
        return 1;
    }
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
