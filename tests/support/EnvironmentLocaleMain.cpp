// Test entry point that adopts the environment's locale, as the window
// toolkit does at start-up, so that every suite also runs under the
// decimal-comma locale of our users when the environment names it.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (std::setlocale(LC_ALL, "") == nullptr) {
        const char* wanted = std::getenv("LC_ALL");
        std::fprintf(stderr, "The locale '%s' is not installed.\n", wanted ? wanted : "");
        return 1;
    }
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
