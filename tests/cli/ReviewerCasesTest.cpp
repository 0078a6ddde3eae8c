// The pipes a reviewer works by hand to check the decision of the program:
// each with the outcome the codes give, worked out outside the program (the
// figures are the hand solutions of the same balances, to 0,1 mm).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/OutputCase.h"

namespace rezadiv {
namespace {

using ReviewerCase = testing::OutputCase;

class ReviewerCasesTest : public ::testing::TestWithParam<ReviewerCase> {};

TEST_P(ReviewerCasesTest, GiveWhatTheCodesGive) {
    testing::ExpectOutput(GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Codes, ReviewerCasesTest,
    ::testing::Values(
        // The program has no norms for a medium below 0 °C: it cannot decide,
        // and such a medium is no water that freezes.
        ReviewerCase{"NormsOfAColdMediumAreNotInTheProgram",
                     "all --site Москва --coolant -40 --diameter 57 --no-flow-hours 4",
                     1,
                     {"Расчет не завершен: по нормам теплового потока: нормы для отрицательных "
                      "температур в программе отсутствуют\n",
                      "против замерзания: среда не выше 0 °C: не вода\n"},
                     {"не требуется", "Заданы невыполнимые условия", "Цилиндр"}},
        // The damped passes do not converge here; the bracket solves the balance.
        ReviewerCase{"TheSolverThatDoesNotConvergeIsNotBelieved",
                     "2 --air 20 --humidity 95 --coolant -60 --diameter 15",
                     0,
                     {"Толщина тепловой изоляции = 166,4 мм\n"},
                     {"259,4"}},
        // Mean layer temperature (350 + 45) / 2 = 197,5 °C: inside the law.
        ReviewerCase{"TheConductivityLawHoldsTo200",
                     "3 --location indoors --surface 45 --coolant 350 --diameter 108",
                     0,
                     {"Толщина тепловой изоляции = 51,3 мм\n"},
                     {}},
        // (360 + 45) / 2 = 202,5 °C: beyond the law, no thinner layer for a hotter pipe.
        ReviewerCase{"BeyondTheConductivityLawNoResult",
                     "3 --location indoors --surface 45 --coolant 360 --diameter 108",
                     1,
                     {"Средняя температура слоя изоляции выше 200 °C\n"},
                     {"35,9"}},
        // 168 mm is a steel pipe of DN 150 (norm 70 W/m at 150 °C outdoors up
        // to 5000 h), 32 mm one of DN 25, 1020 mm one of DN 1000.
        ReviewerCase{"APipeOfDn150", "1 --coolant 150 --diameter 168", 0,
                     {"Толщина тепловой изоляции = 50,1 мм\n", "(норма 70,0)"},
                     {"Диаметр трубы должен быть"}},
        ReviewerCase{"APipeOfDn25", "1 --coolant 150 --diameter 32", 0,
                     {"Толщина тепловой изоляции = 25,4 мм\n"},
                     {"Диаметр трубы должен быть"}},
        ReviewerCase{"APipeOfDn1000", "1 --coolant 150 --diameter 1020", 0,
                     {"Толщина тепловой изоляции = 66,2 мм\n"},
                     {"Диаметр трубы должен быть"}},
        ReviewerCase{"NoSteelPipeOf100mm", "1 --coolant 150 --diameter 100", 1,
                     {"Для наружного диаметра 100 мм\nнет условного прохода стальной трубы;\n"
                      "ближайшие трубы: 89 мм (Ду 80), 102 мм (Ду 80)\n"},
                     {"Цилиндр"}},
        // Values that are no inputs are refused with the field named.
        ReviewerCase{"AWallBelowZero", "4 --wall -3", 2,
                     {"--wall needs a thickness above 0 mm, not '-3'"},
                     {"182,8"}},
        ReviewerCase{"WaterThatIsIce", "4 --water -1", 2,
                     {"--water needs water above 0 °C, not '-1'"},
                     {"Толщина"}},
        ReviewerCase{"ALetterInANumber", "1 --air 1O", 2,
                     {"--air needs a number, not '1O'"},
                     {"Толщина"}},
        // Туруханск is in Красноярский край: Восточная Сибирь, 0,98 of 57 W/m.
        ReviewerCase{"TheRegionOfTheSitesSubject",
                     "1 --site Туруханск --coolant 150 --diameter 108",
                     0,
                     {"Толщина тепловой изоляции = 55,4 мм\n", "(норма 55,9)"},
                     {}}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace rezadiv
