#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "app/SiteDialog.h"

namespace rezadiv::testing {

// Answers the site's question with the stations given in advance, in turn;
// the site shown as current at each question is noted.
class ScriptedSiteChooser : public SiteChooser {
public:
    explicit ScriptedSiteChooser(std::vector<std::optional<SiteChoice>> answers)
        : answers_(std::move(answers)) {}

    std::optional<SiteChoice> ChooseSite(QWidget*, const ClimateStation* current) override {
        asked.push_back(current);
        if (answers_.empty()) {
            ADD_FAILURE() << "the site was asked for once more than expected";
            return std::nullopt;
        }
        auto answer = answers_.front();
        answers_.erase(answers_.begin());
        return answer;
    }

    std::vector<const ClimateStation*> asked;

private:
    std::vector<std::optional<SiteChoice>> answers_;
};

// Puts a chooser with these answers where a window asks for the site, and
// returns it.
inline ScriptedSiteChooser& AnswerSites(std::unique_ptr<SiteChooser>& asker,
                                        std::vector<std::optional<SiteChoice>> answers) {
    auto chooser = std::make_unique<ScriptedSiteChooser>(std::move(answers));
    ScriptedSiteChooser& kept = *chooser;
    asker = std::move(chooser);
    return kept;
}

}  // namespace rezadiv::testing
