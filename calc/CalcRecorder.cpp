/*
 * Keeps a list of the calls a calculation makes to its front end and answers questions about the
 * run from that list. The three overrides each append one event and then hand the same call to the
 * front end behind, if there is one. The readers work their answers out afresh from the events, so
 * they can be asked at any point of a run, and Outcome gathers some of them.
 */
#include "calc/CalcRecorder.h"

#include <algorithm>
#include <type_traits>

#include "text/NumberRules.h"

namespace rezadiv {

namespace {

// One figure of every call of a kind, in order.
template <typename Take>
auto Collect(const std::vector<Shown>& events, ShownKind kind, Take take) {
    std::vector<std::invoke_result_t<Take, const Shown&>> taken;
    for (const Shown& e : events) {
        if (e.kind == kind) {
            taken.push_back(take(e));
        }
    }
    return taken;
}

}  // namespace

CalcRecorder CalcRecorder::PassingOn(CalcFrontend& shown) {
    CalcRecorder recorder;
    // Only a pointer is kept, so the front end must outlive the recorder and its copies.
    recorder.shown_ = &shown;
    return recorder;
}

void CalcRecorder::InfoBox(std::string_view text, MessageSeverity severity) {
    // Recorded before it is passed on, so the event is already listed while the message is being
    // shown.
    events_.push_back({ShownKind::Message, std::string(text), severity, 0.0});
    if (shown_ != nullptr) {
        shown_->InfoBox(text, severity);
    }
}

void CalcRecorder::ShowResult(double thickness) {
    // Stop is only a filler here: a severity means something for a message alone, which is why
    // Stopped tests the kind as well.
    events_.push_back({ShownKind::Result, {}, MessageSeverity::Stop, thickness});
    if (shown_ != nullptr) {
        shown_->ShowResult(thickness);
    }
}

void CalcRecorder::ShowNoResult() {
    events_.push_back({ShownKind::NoResult, {}, MessageSeverity::Stop, 0.0});
    if (shown_ != nullptr) {
        shown_->ShowNoResult();
    }
}

std::vector<ShownKind> CalcRecorder::Kinds() const {
    std::vector<ShownKind> kinds;
    for (const Shown& e : events_) {
        kinds.push_back(e.kind);
    }
    return kinds;
}

std::vector<CalcMessage> CalcRecorder::Messages() const {
    return Collect(events_, ShownKind::Message, [](const Shown& e) {
        return CalcMessage{e.text, e.severity};
    });
}

std::vector<std::string> CalcRecorder::MessageTexts() const {
    return Collect(events_, ShownKind::Message, [](const Shown& e) { return e.text; });
}

std::vector<MessageSeverity> CalcRecorder::Severities() const {
    return Collect(events_, ShownKind::Message, [](const Shown& e) { return e.severity; });
}

std::vector<double> CalcRecorder::Results() const {
    return Collect(events_, ShownKind::Result, [](const Shown& e) { return e.thickness; });
}

int CalcRecorder::NoResults() const {
    return static_cast<int>(std::count_if(events_.begin(), events_.end(), [](const Shown& e) {
        return e.kind == ShownKind::NoResult;
    }));
}

std::string CalcRecorder::ResultLine() const {
    // Searched from the end, past the messages: after a result, a no-result and a message, the
    // line is NoResultLine.
    const auto last = std::find_if(events_.rbegin(), events_.rend(),
                                   [](const Shown& e) { return e.kind != ShownKind::Message; });
    if (last == events_.rend()) {
        return {};
    }
    return last->kind == ShownKind::Result ? ResultLineText(last->thickness)
                                           : std::string(NoResultLine);
}

bool CalcRecorder::Stopped() const {
    return std::any_of(events_.begin(), events_.end(), [](const Shown& e) {
        return e.kind == ShownKind::Message && e.severity == MessageSeverity::Stop;
    });
}

// The thickness, record, options and formats keep their defaults here; StopBeforeMethod, for one,
// fills in the last three itself.
CalcOutcome CalcRecorder::Outcome(int type) const {
    CalcOutcome outcome;
    outcome.type = type;
    outcome.messages = Messages();
    outcome.resultLine = ResultLine();
    outcome.stopped = Stopped();
    return outcome;
}

}  // namespace rezadiv
