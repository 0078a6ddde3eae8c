/*
 * Checks the texts about a construction site: its label, its entry in the station list, the
 * temperature format and the table of climate figures. The stations come from FindStation, so the
 * expected names and figures hold only while its data keeps them under the same ids.
 */
#include <gtest/gtest.h>

#include "text/SiteText.h"

namespace rezadiv {
namespace {

// Ids passed to FindStation. Most tests here dereference the result at once, so both ids must
// exist.
constexpr int Moscow = 282;
constexpr int Mirny = 398;

TEST(SiteText, LabelNamesTheSiteOrADash) {
    EXPECT_EQ(SiteLabelText(FindStation(Moscow)), "Пункт строительства: Москва");
    EXPECT_EQ(SiteLabelText(nullptr), "Пункт строительства: —");
}

TEST(SiteText, ListNamesTheSubjectBesideTheStation) {
    EXPECT_EQ(StationListText(*FindStation(Moscow)), "Москва (Московская)");
    EXPECT_EQ(StationListText(*FindStation(Mirny)), "Мирный (Саха (Якутия))");
}

struct TemperatureCase {
    double celsius;
    const char* text;
};

// Whole degrees lose their decimal, and -0.0 must not show a sign: -23.0 gives −23 °C, -0.0 gives
// 0 °C.
TEST(SiteText, TemperaturesWithATrueMinusAndADecimalComma) {
    const TemperatureCase cases[] = {
        {-23.0, "−23 °C"}, {5.9, "5,9 °C"}, {-0.3, "−0,3 °C"},
        {0.0, "0 °C"},     {-0.0, "0 °C"},  {24.8, "24,8 °C"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TemperatureText(c.celsius), c.text) << c.celsius;
    }
}

TEST(SiteText, FiguresOfAStationInTheOrderADesignerLooksThemUp) {
    const std::vector<StationFigure> figures = StationFigures(*FindStation(Moscow));
    const StationFigure expected[] = {
        {"Наиболее холодная пятидневка, обеспеченность 0,92", "−23 °C"},
        {"Наиболее холодная пятидневка, обеспеченность 0,98", "−26 °C"},
        {"Отопительный период (до 8 °C), продолжительность", "202 сут"},
        {"Отопительный период (до 8 °C), средняя температура", "−1,7 °C"},
        {"Средняя годовая температура", "5,9 °C"},
        {"Средняя максимальная температура наиболее теплого месяца", "24,8 °C"},
        {"Координаты", "55,76° с. ш., 37,62° в. д."},
    };
    // ASSERT rather than EXPECT: the loop runs to figures.size(), and a longer list would read
    // past the end of `expected`.
    ASSERT_EQ(figures.size(), std::size(expected));
    for (std::size_t i = 0; i < figures.size(); ++i) {
        EXPECT_EQ(figures[i].caption, expected[i].caption);
        EXPECT_EQ(figures[i].value, expected[i].value) << expected[i].caption;
    }
}

}  // namespace
}  // namespace rezadiv
