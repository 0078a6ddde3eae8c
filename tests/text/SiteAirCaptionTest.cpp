/*
 * Checks which climate figure the caption names as the air temperature for a criterion and a
 * season. For the norms the season chooses between the yearly mean and the mean of the heating
 * period, while condensation and the channel give an empty caption.
 */
#include "text/SiteAirCaption.h"

#include <gtest/gtest.h>

namespace rezadiv {
namespace {

TEST(SiteAirCaptionTest, NamesTheFigureOfTheSite) {
    using C = Criterion;
    using S = Season;
    EXPECT_EQ(SiteAirCaption(C::Norms, S::YearRound), "средняя годовая температура воздуха");
    EXPECT_EQ(SiteAirCaption(C::Norms, S::HeatingSeason),
              "средняя температура отопительного периода");
    EXPECT_EQ(SiteAirCaption(C::SurfaceTemp, S::HeatingSeason),
              "средняя максимальная температура наиболее теплого месяца");
    EXPECT_EQ(SiteAirCaption(C::Freezing, S::YearRound),
              "температура наиболее холодной пятидневки обеспеченностью 0,92");
    EXPECT_EQ(SiteAirCaption(C::Condensation, S::YearRound), "");
    EXPECT_EQ(SiteAirCaption(C::Channel, S::HeatingSeason), "");
}

}  // namespace
}  // namespace rezadiv
