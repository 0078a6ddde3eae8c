/*
 * Checks the words that StopMessage gives for a stopped method and WarningMessage gives for a
 * channel of insufficient size. The stops are built with the helpers of MethodRunner.h rather than
 * by running a method, so the wording is tested apart from the calculations. Each MessageCase
 * pairs one stop with its full text, and two plain tests cover the stage of a stop and the
 * warnings.
 */
#include "text/MethodMessages.h"

#include <gtest/gtest.h>

#include <string>

#include "support/MethodRunner.h"

namespace rezadiv {
namespace {

using testing::RefusedFor;
using testing::StoppedFor;

struct MessageCase {
    // Used as the test's name suffix, where GoogleTest accepts only letters, digits and
    // underscores and no duplicates.
    const char* name;
    // RefusedFor gives no figures. StoppedFor passes two, with 0.0 for one that the row leaves
    // out, so a row names figures only where its message states them.
    MethodStop stop;
    // Compared exactly, including the line breaks and the space that follows some of them.
    std::string message;
};

// The leading :: is needed: inside rezadiv the plain name testing finds rezadiv::testing, which
// holds the helpers and not GoogleTest.
class StopMessageTest : public ::testing::TestWithParam<MessageCase> {};

TEST_P(StopMessageTest, SaysWhyInTheWindowsWords) {
    EXPECT_EQ(StopMessage(GetParam().stop), GetParam().message);
}

using R = StopReason;

// What the figures mean depends on the reason. CoolantOutsideTable and DiameterOutsideTable take
// both ends of a range, so one reason serves tables with different limits; 0.015 and 0.3 are
// printed in metres, with a point and three decimals. NoNominalBore takes the outer diameter in
// metres and prints millimetres with a comma: 0.0305 gives 30,5. It names the neighbouring pipes,
// 89 and 102 for 100 mm, but a single one beyond either end of the list: 15 for 10 mm, 1420 for
// 1600 mm. ChannelAirAboveReturn keeps its decimal even for whole degrees, so 120.0 gives 120,0.
INSTANTIATE_TEST_SUITE_P(
    Reasons, StopMessageTest,
    ::testing::Values(
        MessageCase{"NoHeatLoss", RefusedFor(R::NoHeatLoss),
                    "При заданных условиях тепловые потери исключены"},
        MessageCase{"NoCondensation", RefusedFor(R::NoCondensation),
                    "При заданном перепаде температур\n конденсация исключена"},
        MessageCase{"AirTempRange", RefusedFor(R::AirTempRange),
                    "Диапазон температуры воздуха\n от -40С до +50С"},
        MessageCase{"HumidityRange", RefusedFor(R::HumidityRange),
                    "Относительная влажность воздуха\n от 10% до 95%"},
        MessageCase{"DewPointBelowTable", StoppedFor(R::DewPointBelowTable),
                    "Точка росы воздуха ниже -40С\n Расчет невозможен"},
        MessageCase{"SurfaceBelowAir", RefusedFor(R::SurfaceBelowAir),
                    "Температура на поверхности ниже температуры среды\n Расчет невозможен"},
        MessageCase{"NoInsulationNeeded", RefusedFor(R::NoInsulationNeeded),
                    "При заданном перепаде температур\n изоляция не нужна"},
        MessageCase{"NoFreezing", RefusedFor(R::NoFreezing),
                    "При заданных условиях замерзание исключено"},
        MessageCase{"Infeasible", StoppedFor(R::Infeasible), "Заданы невыполнимые условия"},
        MessageCase{"DiameterNotPositive", RefusedFor(R::DiameterNotPositive),
                    "Ошибка в исходных данных\nДиаметр трубы должен быть больше нуля"},
        MessageCase{"OutdoorCoolantRange", StoppedFor(R::CoolantOutsideTable, 20.0, 300.0),
                    "Температура теплоносителя\nдолжна быть от 20C до 300C"},
        MessageCase{"ChannelCoolantRange", StoppedFor(R::CoolantOutsideTable, 65.0, 110.0),
                    "Температура теплоносителя\nдолжна быть от 65C до 110C"},
        MessageCase{"BoreRange", StoppedFor(R::DiameterOutsideTable, 0.015, 0.3),
                    "Диаметр трубы должен быть от 0.015м до 0.300м"},
        MessageCase{"ChannelBoreRange", StoppedFor(R::DiameterOutsideTable, 0.025, 0.3),
                    "Диаметр трубы должен быть от 0.025м до 0.300м"},
        // A diameter that no steel pipe has, with the pipes on either side.
        MessageCase{"NoNominalBore", StoppedFor(R::NoNominalBore, 0.1),
                    "Для наружного диаметра 100 мм\nнет условного прохода стальной трубы;\n"
                    "ближайшие трубы: 89 мм (Ду 80), 102 мм (Ду 80)"},
        MessageCase{"NoNominalBoreWithDecimals", StoppedFor(R::NoNominalBore, 0.0305),
                    "Для наружного диаметра 30,5 мм\nнет условного прохода стальной трубы;\n"
                    "ближайшие трубы: 28 мм (Ду 20), 32 мм (Ду 25)"},
        MessageCase{"NoNominalBoreBelowTheSmallest", StoppedFor(R::NoNominalBore, 0.01),
                    "Для наружного диаметра 10 мм\nнет условного прохода стальной трубы;\n"
                    "ближайшая труба: 15 мм (Ду 15)"},
        MessageCase{"NoNominalBoreAboveTheLargest", StoppedFor(R::NoNominalBore, 1.6),
                    "Для наружного диаметра 1600 мм\nнет условного прохода стальной трубы;\n"
                    "ближайшая труба: 1420 мм (Ду 1400)"},
        MessageCase{"ChannelAboveGround", StoppedFor(R::ChannelAboveGround),
                    "Ошибка в исходных данных\nКанал выходит на поверхность земли"},
        MessageCase{"ChannelSizesNotPositive", StoppedFor(R::ChannelSizesNotPositive),
                    "Ошибка в исходных данных\nРазмеры и глубина канала,\nтеплопроводность грунта\n"
                    "должны быть больше нуля"},
        MessageCase{"ChannelNoSolution", StoppedFor(R::ChannelNoSolution),
                    "Ошибка в исходных данных\nРасчет при заданных условиях невозможен"},
        MessageCase{"ChannelMismatch", StoppedFor(R::ChannelMismatch),
                    "Ошибка в исходных данных\nПроверьте соответствие\n"
                    "диаметров труб и размеров канала"},
        // The channel air with one decimal and a decimal comma, rounded.
        MessageCase{"ChannelAirAboveReturn", StoppedFor(R::ChannelAirAboveReturn, 57.2849),
                    "Ошибка в исходных данных\nТемпература воздуха в канале (57,3С)\n"
                    "выше температуры в обратной трубе"},
        MessageCase{"ChannelAirWholeDegrees", StoppedFor(R::ChannelAirAboveReturn, 120.0),
                    "Ошибка в исходных данных\nТемпература воздуха в канале (120,0С)\n"
                    "выше температуры в обратной трубе"},
        // The law's end is named; the layer's own mean is not.
        MessageCase{"AboveConductivityLaw", StoppedFor(R::AboveConductivityLaw, 200.0),
                    "Средняя температура слоя изоляции выше 200 °C\n Расчет невозможен"}),
    [](const auto& info) { return info.param.name; });

// The table pairs each reason with one stage, so it could not show a wording that depends on the
// stage. Infeasible states no figures, which leaves the stage as the difference that matters here.
// As a plain TEST this runs under StopMessageTest, while the rows above run under
// Reasons/StopMessageTest, so a filter that starts with one name misses the other.
TEST(StopMessageTest, TheStageDoesNotChangeTheWords) {
    EXPECT_EQ(StopMessage(RefusedFor(R::Infeasible)), StopMessage(StoppedFor(R::Infeasible)));
}

// A warning is a bare enum value without figures, so both texts are fixed. The two must not be
// swapped, since the text is what tells the user whether to change the width or the height.
TEST(WarningMessageTest, NamesTheSizeOfTheChannelThatIsShort) {
    EXPECT_EQ(WarningMessage(MethodWarning::ChannelTooNarrow), "Ширина канала недостаточна");
    EXPECT_EQ(WarningMessage(MethodWarning::ChannelTooLow), "Высота канала недостаточна");
}

}  // namespace
}  // namespace rezadiv
