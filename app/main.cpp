#include <QString>

#include <exception>

#include "app/Unit1.h"
#include "platform/Application.h"
#include "platform/ProgramSettings.h"
#include "report/Unit2.h"

int main(int argc, char** argv) {
    rezadiv::platform::Application application(argc, argv);
    application.SetShowHint(true);
    try {
        application.Initialize();
        application.SetTitle(QStringLiteral("Резадив"));
        // Kept for the platform to offer; nothing in the program opens it.
        application.SetHelpFile(QStringLiteral("ViroRuda.hlp"));

        TForm1 mainWindow(nullptr, rezadiv::platform::ProgramSettings::UserPath());
        Form1 = &mainWindow;
        // The report window carries the report page; it is never shown.
        rezadiv::TForm2 reportWindow;
        rezadiv::Form2 = &reportWindow;

        mainWindow.show();
        application.Run();
        rezadiv::Form2 = nullptr;
        Form1 = nullptr;
    } catch (const std::exception& error) {
        rezadiv::Form2 = nullptr;
        Form1 = nullptr;
        application.ShowException(error);
    }
    return 0;
}
