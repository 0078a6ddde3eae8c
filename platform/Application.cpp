/*
 * Sets up the application object and carries exceptions out of Qt's event dispatch. notify() keeps
 * the first std::exception thrown by a handler and stops the loop; Run() then throws it again at
 * its own caller.
 */
#include "platform/Application.h"

#include <QEvent>
#include <QMessageBox>

#include <utility>

#include "platform/Fonts.h"

namespace rezadiv::platform {

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
    setOrganizationName(QString::fromUtf8(SettingsName));
    setApplicationName(QString::fromUtf8(SettingsName));
}

void Application::Initialize() {
    // One style everywhere, so that the fixed design looks the same on every desktop.
    setStyle(QStringLiteral("Fusion"));
    InstallFontSubstitutions();
    translation_.Install(QLocale::system());
}

int Application::Run() {
    const int status = exec();
    if (escaped_) {
        // The exchange empties escaped_ before the throw, so a later Run() cannot throw the same
        // exception again.
        std::rethrow_exception(std::exchange(escaped_, nullptr));
    }
    return status;
}

void Application::ShowException(const std::exception& error) {
    QMessageBox::critical(nullptr, Title(), QString::fromUtf8(error.what()));
}

bool Application::notify(QObject* receiver, QEvent* event) {
    if (event->type() == QEvent::ToolTip && !showHint_) {
        // Reporting the event as handled keeps it from reaching the widget.
        return true;
    }
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception&) {
        if (!escaped_) {
            escaped_ = std::current_exception();
        }
        exit(0);
        return true;
    }
}

}  // namespace rezadiv::platform
