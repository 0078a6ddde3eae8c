#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/CalcFrontend.h"

namespace rezadiv::testing {

// A front end that remembers what a method showed, in order.
class RecordingFrontend : public CalcFrontend {
public:
    explicit RecordingFrontend(int region = 0) : region_(region) {}

    void InfoBox(std::string_view text) override {
        messages.emplace_back(text);
        events.push_back("box");
    }
    void ShowResult(double thickness) override {
        results.push_back(thickness);
        events.push_back("result");
    }
    int RegionIndex() const override { return region_; }

    std::vector<std::string> messages;
    std::vector<double> results;
    std::vector<std::string> events;

private:
    int region_;
};

}  // namespace rezadiv::testing
