// Test entry point of the report suite: the report needs a running Qt
// application, which runs without a display here. The application adopts the
// environment's locale as it starts, as the program does.
#include <gtest/gtest.h>

#include <QApplication>

#include "support/EnvironmentLocale.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (!rezadiv::testing::AdoptEnvironmentLocale()) {
        return 1;
    }
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
