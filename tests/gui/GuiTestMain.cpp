// Entry point of the window tests: real widgets on the offscreen platform,
// under the application object of the program, in the environment's locale
// as the program adopts it.
#include <gtest/gtest.h>

#include <QSettings>
#include <QTemporaryDir>

#include <cstdlib>

#include "platform/Application.h"
#include "support/EnvironmentLocale.h"

int main(int argc, char** argv) {
    if (!rezadiv::testing::AdoptEnvironmentLocale()) {
        return 1;
    }
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    ::testing::InitGoogleTest(&argc, argv);
    rezadiv::platform::Application application(argc, argv);
    application.SetShowHint(true);
    application.Initialize();
    // Settings the window keeps (recent files) stay with this run.
    const QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    return RUN_ALL_TESTS();
}
