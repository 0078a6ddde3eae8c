#pragma once

#include <string_view>

#include "engine/CalcRecord.h"
#include "engine/MethodTrace.h"
#include "engine/MethodValues.h"
#include "engine/OptionChoices.h"

namespace rezadiv {

// A warning leaves the thickness standing; a stop ends the calculation
// without one (the record holds zero).
enum class MessageSeverity { Warning, Stop };

// What a calculation method needs of the program around it: the window, the
// headless tool and the tests each supply one.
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

// Everything a method works on: the record of the current type, its options
// and the front end; the method leaves in `values` what it worked with, and
// when `trace` is given, writes there every step it works.
struct CalcContext {
    CalcRecord& record;
    OptionChoices options;
    CalcFrontend& frontend;
    MethodValues values{};
    MethodTrace* trace = nullptr;
};

}  // namespace rezadiv
