#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/CalcFrontend.h"

namespace rezadiv::testing {

// A front end that remembers what a method showed, in order.
class RecordingFrontend : public CalcFrontend {
public:
    void InfoBox(std::string_view text, MessageSeverity severity) override {
        messages.emplace_back(text);
        severities.push_back(severity);
        events.push_back("box");
    }
    void ShowResult(double thickness) override {
        results.push_back(thickness);
        events.push_back("result");
    }
    void ShowNoResult() override {
        ++noResults;
        events.push_back("no result");
    }
    std::vector<std::string> messages;
    std::vector<MessageSeverity> severities;
    std::vector<double> results;  // the thicknesses shown
    int noResults = 0;            // how often the line was shown without one
    std::vector<std::string> events;
};

}  // namespace rezadiv::testing
