#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "calc/CalcFrontend.h"
#include "calc/CalcOutcome.h"

namespace rezadiv {

// What a front end was shown, one call at a time.
enum class ShownKind { Message, Result, NoResult };

struct Shown {
    ShownKind kind = ShownKind::NoResult;
    std::string text;                                  // a message
    MessageSeverity severity = MessageSeverity::Stop;  // of a message
    double thickness = 0.0;                            // m, of a result
};

// The one recorder of calculations: it keeps everything a method shows, in
// order, and passes each call on to the front end that shows it, if there is
// one. The window records its runs through it, the tool and the tests record
// with it alone.
class CalcRecorder : public CalcFrontend {
public:
    // Records only: nobody watches the calculation.
    CalcRecorder() = default;
    // Records, and passes every call on to `shown` as it comes. (A named
    // maker rather than a constructor: handed another recorder, a
    // constructor would copy it.)
    static CalcRecorder PassingOn(CalcFrontend& shown);

    void InfoBox(std::string_view text, MessageSeverity severity) override;
    void ShowResult(double thickness) override;
    void ShowNoResult() override;

    // Every call, in order.
    const std::vector<Shown>& Events() const { return events_; }
    // The kinds of the calls, in order.
    std::vector<ShownKind> Kinds() const;
    // The messages with their severities, their texts alone, their severities alone.
    std::vector<CalcMessage> Messages() const;
    std::vector<std::string> MessageTexts() const;
    std::vector<MessageSeverity> Severities() const;
    // The thicknesses shown on the result line, in metres.
    std::vector<double> Results() const;
    // How often the result line was shown without a thickness.
    int NoResults() const;
    // The last text of the result line; empty when it was never shown.
    std::string ResultLine() const;
    // True when a message stopped the calculation.
    bool Stopped() const;

    // The outcome of a run of the type as far as the front end saw it: the
    // messages, the result line and whether it stopped.
    CalcOutcome Outcome(int type) const;

private:
    CalcFrontend* shown_ = nullptr;
    std::vector<Shown> events_;
};

}  // namespace rezadiv
