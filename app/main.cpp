#include <QString>
#include <QWidget>

#include <exception>

#include "app/Unit1.h"
#include "platform/Application.h"

int main(int argc, char** argv) {
    rezadiv::platform::Application application(argc, argv);
    application.SetShowHint(true);
    try {
        application.Initialize();
        application.SetTitle(QStringLiteral("Rezadiv"));
        // Kept for the platform to offer; nothing in the program opens it.
        application.SetHelpFile(QStringLiteral("ViroRuda.hlp"));

        TForm1 mainWindow;
        Form1 = &mainWindow;
        // Stands in for the report window until the report page is built;
        // like the report window it is never shown.
        QWidget reportWindow;
        reportWindow.setObjectName(QStringLiteral("Form2"));

        mainWindow.show();
        application.Run();
        Form1 = nullptr;
    } catch (const std::exception& error) {
        Form1 = nullptr;
        application.ShowException(error);
    }
    return 0;
}
