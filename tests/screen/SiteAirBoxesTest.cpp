#include <gtest/gtest.h>

#include "screen/SiteAirBoxes.h"

namespace rezadiv {
namespace {

const ClimateStation* Moscow() {
    return FindStation(282);
}

OptionChoices Outdoors() {
    return {};
}

OptionChoices Indoors() {
    OptionChoices options;
    options.indoors = true;
    return options;
}

OptionChoices HeatingSeason() {
    OptionChoices options;
    options.heatingSeason = true;
    return options;
}

struct SiteAirCase {
    const char* name;
    const ClimateStation* site;
    int calcType;
    OptionChoices options;
    std::optional<double> air;
};

TEST(SiteAirBoxes, TheSiteGivesTheAirOfEachTypeByItsCriterion) {
    const SiteAirCase cases[] = {
        {"norms, year round", Moscow(), 1, Outdoors(), 5.9},
        {"norms, heating season", Moscow(), 1, HeatingSeason(), -1.7},
        {"norms indoors", Moscow(), 1, Indoors(), std::nullopt},
        {"condensation is always indoors", Moscow(), 2, Outdoors(), std::nullopt},
        {"surface temperature", Moscow(), 3, Outdoors(), 24.8},
        {"freezing", Moscow(), 4, Outdoors(), -23.0},
        {"the channel lies in the ground", Moscow(), 5, Outdoors(), std::nullopt},
        {"no site", nullptr, 4, Outdoors(), std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SiteAirOfType(c.site, c.calcType, c.options), c.air) << c.name;
    }
}

TEST(SiteAirBoxes, TheBoxFollowsTheSiteAndGivesBackWhatItHeld) {
    SiteAirBoxes boxes;
    boxes.site = Moscow();
    EXPECT_EQ(FollowSite(boxes, 1, Outdoors(), "5"), "5,9");
    EXPECT_EQ(AirBoxHint(boxes, 1, Outdoors()),
              "5,9 °C: Москва, средняя годовая температура воздуха, СП 131.13330.2025");
    // Only in the heating period: the mean of that period.
    EXPECT_EQ(FollowSite(boxes, 1, HeatingSeason(), "5,9"), "-1,7");
    // Indoors the box holds the room's air again.
    EXPECT_EQ(FollowSite(boxes, 1, Indoors(), "-1,7"), "5");
    EXPECT_EQ(AirBoxHint(boxes, 1, Indoors()), "");
    EXPECT_EQ(FollowSite(boxes, 1, Indoors(), "5"), std::nullopt);
    // Without a site as well.
    EXPECT_EQ(FollowSite(boxes, 1, Outdoors(), "20"), "5,9");
    boxes.site = nullptr;
    EXPECT_EQ(FollowSite(boxes, 1, Outdoors(), "5,9"), "20");
}

TEST(SiteAirBoxes, AnAirTypedOverTheFigureWinsUntilAnotherSiteIsChosen) {
    SiteAirBoxes boxes;
    boxes.site = Moscow();
    EXPECT_EQ(FollowSite(boxes, 4, Outdoors(), "-20"), "-23");
    NoteAirTyped(boxes, 4, Outdoors(), "-23");
    EXPECT_TRUE(boxes.filled[4]);
    NoteAirTyped(boxes, 4, Outdoors(), "-30");
    EXPECT_FALSE(boxes.filled[4]);
    EXPECT_EQ(AirBoxHint(boxes, 4, Outdoors()),
              "Задана вручную; по пункту строительства −23 °C: Москва, температура наиболее "
              "холодной пятидневки обеспеченностью 0,92, СП 131.13330.2025");
    // Shown again, the box keeps what was typed.
    EXPECT_EQ(FollowSite(boxes, 4, Outdoors(), "-30"), std::nullopt);
    // Another site fills it again.
    boxes.site = FindStation(398);
    EXPECT_EQ(FollowSite(boxes, 4, Outdoors(), "-30"), "-48");
}

// The window has one air box for every screen: leaving a screen gives back
// what the box held beneath its figure, and the next screen follows the site
// from that text, never from the figure of another criterion.
TEST(SiteAirBoxes, LeavingAScreenGivesBackTheAirBeneathItsFigure) {
    SiteAirBoxes boxes;
    boxes.site = Moscow();
    EXPECT_EQ(FollowSite(boxes, 4, Outdoors(), "20"), "-23");
    EXPECT_EQ(LeaveSite(boxes, 4), "20");
    EXPECT_FALSE(boxes.filled[4]);
    EXPECT_EQ(FollowSite(boxes, 3, Outdoors(), "20"), "24,8");
    // Indoors, the room's air is the one beneath the figures.
    EXPECT_EQ(FollowSite(boxes, 3, Indoors(), "24,8"), "20");
    // A screen the site left alone has nothing to give back.
    EXPECT_EQ(LeaveSite(boxes, 3), std::nullopt);
    EXPECT_EQ(LeaveSite(boxes, 2), std::nullopt);
    EXPECT_EQ(LeaveSite(boxes, 0), std::nullopt);
    // Shown again, the screen takes its figure again.
    EXPECT_EQ(FollowSite(boxes, 4, Outdoors(), "18"), "-23");
    EXPECT_EQ(LeaveSite(boxes, 4), "18");
    // An air typed over the figure is the designer's, and stays in the box.
    EXPECT_EQ(FollowSite(boxes, 4, Outdoors(), "18"), "-23");
    NoteAirTyped(boxes, 4, Outdoors(), "-30");
    EXPECT_EQ(LeaveSite(boxes, 4), std::nullopt);
}

TEST(SiteAirBoxes, TheReportNamesTheSiteAndTheFigureWhenItWasUsed) {
    SiteAirBoxes boxes;
    EXPECT_EQ(SiteReportLine(boxes, 4, Outdoors()), "");
    boxes.site = Moscow();
    EXPECT_EQ(SiteReportLine(boxes, 2, Indoors()),
              "Пункт строительства: Москва (Московская), СП 131.13330.2025");
    FollowSite(boxes, 4, Outdoors(), "-20");
    EXPECT_EQ(SiteReportLine(boxes, 4, Outdoors()),
              "Пункт строительства: Москва (Московская), СП 131.13330.2025; температура воздуха "
              "−23 °C — температура наиболее холодной пятидневки обеспеченностью 0,92");
}

}  // namespace
}  // namespace rezadiv
