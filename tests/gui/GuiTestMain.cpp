// Entry point of the window tests: real widgets on the offscreen platform,
// under the application object of the program, in the environment's locale
// as the program adopts it.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>

#include "platform/Application.h"

int main(int argc, char** argv) {
    if (std::setlocale(LC_ALL, "") == nullptr) {
        const char* wanted = std::getenv("LC_ALL");
        std::fprintf(stderr, "The locale '%s' is not installed.\n", wanted ? wanted : "");
        return 1;
    }
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    ::testing::InitGoogleTest(&argc, argv);
    rezadiv::platform::Application application(argc, argv);
    application.SetShowHint(true);
    application.Initialize();
    return RUN_ALL_TESTS();
}
