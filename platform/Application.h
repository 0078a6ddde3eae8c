#pragma once

#include <QApplication>
#include <QString>

#include <exception>

#include "platform/ToolkitTranslation.h"

namespace rezadiv::platform {

// The name the program's settings are kept under, for the organisation and
// the application alike: ~/.config/rezadiv/rezadiv.conf.
inline constexpr const char* SettingsName = "rezadiv";

// The application object: hints, title and help file of the program, and a
// message loop that lets an exception out of an event handler end the loop
// and reach the caller of Run instead of unwinding through the toolkit.
class Application : public QApplication {
public:
    // Names the program for its settings, before anything reads them.
    Application(int& argc, char** argv);

    // Tool tips of the whole program show only while hints are on.
    bool ShowHint() const { return showHint_; }
    void SetShowHint(bool on) { showHint_ = on; }

    // Sets the look that the window is designed for: style and faces; and
    // for a Russian locale, the toolkit's own texts in Russian.
    void Initialize();

    // The caption of the program's own error box.
    const QString& Title() const { return title_; }
    void SetTitle(const QString& title) { title_ = title; }
    const QString& HelpFile() const { return helpFile_; }
    void SetHelpFile(const QString& file) { helpFile_ = file; }

    // Runs the message loop until the last window closes; rethrows an
    // exception that escaped an event handler.
    int Run();
    // Shows the message of an exception in the standard error box.
    void ShowException(const std::exception& error);

    bool notify(QObject* receiver, QEvent* event) override;

private:
    bool showHint_ = false;
    QString title_;
    QString helpFile_;
    std::exception_ptr escaped_;
    ToolkitTranslation translation_;
};

}  // namespace rezadiv::platform
