/*
 * Pins the Russian wording that ApplicabilityReason gives for a criterion that does not apply. One
 * test walks a table of reasons and their texts, and the other checks that a criterion that
 * applies yields an empty text.
 */
#include "text/ApplicabilityText.h"

#include <gtest/gtest.h>

#include <string_view>
#include <utility>
#include <vector>

namespace rezadiv {
namespace {

TEST(ApplicabilityTextTest, SaysWhyACriterionDoesNotApply) {
    using I = Inapplicable;
    const std::vector<std::pair<Inapplicable, std::string_view>> reasons{
        {I::NotNormed, "не нормируется"},
        {I::CoolantNotWarmer, "теплоноситель не теплее воздуха"},
        {I::NotInServiceZone, "не в зоне обслуживания"},
        {I::CoolantNotAboveRecommended,
         "теплоноситель не горячее рекомендуемой температуры поверхности"},
        {I::CoolantNotColder, "теплоноситель не холоднее воздуха"},
        {I::NotIndoors, "трубопровод не в помещении"},
        {I::AirNotBelowZero, "воздух не ниже 0 °C"},
        {I::NoFlowTimeNotGiven, "время без движения воды не задано"},
        {I::NotWater, "среда не выше 0 °C: не вода"},
    };
    // The flag is false in every call, so the text depends on the reason alone. EXPECT lets the
    // later rows run after a mismatch.
    for (const auto& [reason, text] : reasons) {
        EXPECT_EQ(ApplicabilityReason({false, reason}), text);
    }
}

// The optional reason is empty here, so the answer must come from the flag without needing a
// reason.
TEST(ApplicabilityTextTest, ACriterionThatAppliesHasNoReason) {
    EXPECT_EQ(ApplicabilityReason({true, std::nullopt}), "");
}

}  // namespace
}  // namespace rezadiv
