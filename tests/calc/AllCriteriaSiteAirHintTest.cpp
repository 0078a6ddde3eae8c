#include <gtest/gtest.h>

#include <string>

#include "calc/InputTable.h"
#include "calc/PipeInputs.h"
#include "calc/SiteAir.h"
#include "engine/ClimateStations.h"

namespace rezadiv {
namespace {

PipeInputs AtMoscow() {
    PipeInputs inputs;
    inputs.site = FindStation(282);
    return inputs;
}

// The air box by all criteria left blank at a site: each criterion that
// takes a figure of the site is named with it; a criterion's own air, the
// room indoors and no site leave it out.
TEST(AllCriteriaSiteAirHint, NamesEachCriterionsFigureOfTheSite) {
    ASSERT_NE(FindStation(282), nullptr);
    const std::string yearRound =
        "Не задана: каждый критерий берет свою температуру пункта строительства Москва — "
        "по нормам теплового потока: 5,9 °C, средняя годовая температура воздуха; "
        "по температуре поверхности: 24,8 °C, средняя максимальная температура наиболее теплого "
        "месяца; против замерзания: −23 °C, температура наиболее холодной пятидневки "
        "обеспеченностью 0,92 (СП 131.13330.2025)";
    EXPECT_EQ(AllCriteriaSiteAirHint(AtMoscow()), yearRound);

    PipeInputs heating = AtMoscow();
    heating.heatingSeason = true;
    EXPECT_NE(AllCriteriaSiteAirHint(heating).find(
                  "по нормам теплового потока: −1,7 °C, средняя температура отопительного периода; "),
              std::string::npos);

    PipeInputs freezingGiven = AtMoscow();
    freezingGiven.values[InputId::AirFreezing] = -30.0;
    EXPECT_EQ(AllCriteriaSiteAirHint(freezingGiven).find("против замерзания"), std::string::npos);
    EXPECT_NE(AllCriteriaSiteAirHint(freezingGiven).find("по нормам теплового потока: 5,9 °C"),
              std::string::npos);

    PipeInputs indoors = AtMoscow();
    indoors.indoors = true;
    EXPECT_EQ(AllCriteriaSiteAirHint(indoors), "");
    EXPECT_EQ(AllCriteriaSiteAirHint(PipeInputs{}), "");
}

}  // namespace
}  // namespace rezadiv
