// The pipes on which the calculation by all criteria once proposed less
// insulation than the pipe needs, each with the outcome that is safe.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/OutputCase.h"

namespace rezadiv {
namespace {

using SafeCase = testing::OutputCase;

class SafeGoverningTest : public ::testing::TestWithParam<SafeCase> {};

TEST_P(SafeGoverningTest, NeverProposesLessThanThePipeNeeds) {
    testing::ExpectOutput(GetParam());
}

// Where the criteria's figures are compared, the pipe is given K = 1, the
// norm's bare flux, as the figures were worked out.
INSTANTIATE_TEST_SUITE_P(
    ReviewCases, SafeGoverningTest,
    ::testing::Values(
        // The norms hold no pipe of 100 mm; the surface's 11,8 mm must not
        // stand in for the norms' 51,7 mm of the next pipe up.
        SafeCase{"NormsThatCannotBeComputedLeaveNoThickness",
                 "all --air 20 --coolant 130 --diameter 100 --location indoors --hours over-5000",
                 1,
                 {"по температуре поверхности:\n  Толщина тепловой изоляции = 11,8 мм\n",
                  "Расчет не завершен: по нормам теплового потока: Для наружного диаметра "
                  "100 мм нет условного прохода стальной трубы; ближайшие трубы: 89 мм (Ду 80), "
                  "102 мм (Ду 80)\n"},
                 {"Определяющий критерий", "Цилиндр"}},
        SafeCase{"TheSamePipeOfAStandardDiameter",
                 "all --air 20 --coolant 130 --diameter 108 --location indoors --hours over-5000 "
                 "--loss-k 1",
                 0,
                 {"Определяющий критерий: по нормам теплового потока\n"
                  "Толщина тепловой изоляции = 51,7 мм\n"
                  "Цилиндр 108×60 мм: условие выполняется\n"},
                 {"Расчет не завершен"}},
        // Above 300 °C the norms refuse, and the surface does not govern instead.
        SafeCase{"HotterThanTheNormsTables",
                 "all --air 5 --coolant 320 --diameter 108",
                 1,
                 {"Расчет не завершен: по нормам теплового потока: Температура теплоносителя "
                  "должна быть от 20C до 300C\n"},
                 {"Определяющий критерий", "Цилиндр"}},
        SafeCase{"HotterThanTheCylindersAreMadeFor",
                 "all --air 5 --coolant 290 --diameter 108 --loss-k 1",
                 0,
                 {"Определяющий критерий: по нормам теплового потока\n"
                  "Толщина тепловой изоляции = 81,2 мм\n"
                  "Подбор цилиндра:\n"
                  "цилиндры применяются при температуре среды от −60 до 280 °C\n"},
                 {"Цилиндр 108"}},
        // The standing water is as cold as the coolant, not the window's 20 °C;
        // the norms do not apply to cold water and are no stop.
        SafeCase{"ColdWaterFreezesFromItsOwnTemperature",
                 "all --air -25 --coolant 5 --diameter 57 --no-flow-hours 8",
                 0,
                 {"по нормам теплового потока: не нормируется\n",
                  "против замерзания:\n  Толщина тепловой изоляции = 54,3 мм\n",
                  "Цилиндр 57×60 мм: условие выполняется\n"
                  "до замерзания без движения 8,5 ч (задано 8,0 ч)\n"},
                 {"должна быть от 20C до 300C", "28,1 мм", "57×30"}},
        SafeCase{"ColdWaterIndoorsNeedsNoInsulationAgainstCondensation",
                 "all --air 25 --coolant 10 --diameter 57 --location indoors --humidity 20",
                 0,
                 {"против конденсации:\n  Изоляция по этому условию не требуется\n",
                  "Определяющий критерий: не требуется\n"},
                 {"= -"}},
        // No humidity is assumed where nobody gave one.
        SafeCase{"ColdWaterIndoorsWithoutHumidityIsIncomplete",
                 "all --air 25 --coolant 10 --diameter 57 --location indoors",
                 1,
                 {"против конденсации:\n  не задано: влажность воздуха\n",
                  "Расчет не завершен: против конденсации: не задано: влажность воздуха\n"},
                 {"не требуется", "Определяющий критерий"}},
        // The norms take the mean of the year, and for 8760 h a year their
        // table of over 5000 h; freezing the coldest five days.
        SafeCase{"EachCriterionTheAirOfTheSite",
                 "all --site Жердевка --coolant 95 --diameter 219 --no-flow-hours 8 --loss-k 1",
                 0,
                 {"Пункт строительства: Жердевка (Тамбовская), СП 131.13330.2025\n",
                  "по нормам теплового потока:\n"
                  "  температура воздуха 6,4 °C — средняя годовая температура воздуха\n"
                  "  Толщина тепловой изоляции = 59,3 мм\n",
                  "против замерзания:\n"
                  "  температура воздуха −25 °C — температура наиболее холодной пятидневки "
                  "обеспеченностью 0,92\n",
                  "Определяющий критерий: по нормам теплового потока\n"
                  "Толщина тепловой изоляции = 59,3 мм\n"},
                 {"88,0 мм"}},
        SafeCase{"EachCriterionTheAirGivenForIt",
                 "all --air -25 --air-norms 6,4 --coolant 95 --diameter 219 --no-flow-hours 8 --loss-k 1",
                 0,
                 {"Определяющий критерий: по нормам теплового потока\n"
                  "Толщина тепловой изоляции = 59,3 мм\n"},
                 {"88,0 мм"}},
        // No start value stands in for the coolant, the diameter or the air.
        SafeCase{"NothingStandsInForThePipe",
                 "all --coolant 5",
                 2,
                 {"rezadiv-calc: all needs --diameter and --air or --site\n"},
                 {}},
        SafeCase{"IndoorsTheRoomsAirIsNeeded",
                 "all --site Москва --coolant 60 --diameter 57 --location indoors",
                 2,
                 {"all needs --air (indoors the room's air; a site gives the outdoor air only)"},
                 {}},
        SafeCase{"ASiteOfTwoStationsIsNamedByItsId",
                 "all --site Октябрьское --coolant 5 --diameter 57",
                 2,
                 {"--site 'Октябрьское' fits several stations; name one by its id:\n"
                  "  518 Октябрьское (Ханты-Мансийский АО - Югра)\n"
                  "  529 Октябрьское (Челябинская)\n"},
                 {}}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace rezadiv
