#pragma once

#include <string_view>

namespace rezadiv {

// A warning leaves the thickness standing; a stop ends the calculation
// without one (the record holds zero).
enum class MessageSeverity { Warning, Stop };

// What shows a calculation: the window, the headless tool and the tests each
// supply one; the replay of a method's result calls it in the order the
// window shows a run.
class CalcFrontend {
public:
    virtual ~CalcFrontend() = default;

    // Shows a message and returns once the user has read it.
    virtual void InfoBox(std::string_view text, MessageSeverity severity) = 0;
    // Shows the insulation thickness, in metres, that the method came to on
    // the result line; zero or less means that no insulation is needed.
    virtual void ShowResult(double thickness) = 0;
    // Shows that there is no thickness: the calculation stopped, or has not run.
    virtual void ShowNoResult() = 0;
};

}  // namespace rezadiv
