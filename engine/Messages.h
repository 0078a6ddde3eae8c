#pragma once

#include <string>
#include <string_view>

#include "engine/TextFormat.h"

namespace rezadiv::messages {

// Heat-flux norms
inline constexpr std::string_view NoHeatLoss = "При заданных условиях тепловые потери исключены";

// Condensation
inline constexpr std::string_view NoCondensation =
    "При заданном перепаде температур\n конденсация исключена";
inline constexpr std::string_view AirTempRange = "Диапазон температуры воздуха\n от -40С до +50С";
inline constexpr std::string_view HumidityRange = "Относительная влажность воздуха\n от 10% до 95%";
// Air so cold and dry that its vapour pressure lies below the dew-point table.
inline constexpr std::string_view DewPointBelowTable =
    "Точка росы воздуха ниже -40С\n Расчет невозможен";

// Given surface temperature
inline constexpr std::string_view SurfaceBelowAir =
    "Температура на поверхности ниже температуры среды\n Расчет невозможен";
inline constexpr std::string_view NoInsulationNeeded =
    "При заданном перепаде температур\n изоляция не нужна";

// Freezing
inline constexpr std::string_view NoFreezing = "При заданных условиях замерзание исключено";

// Any method whose conditions admit no finite, feasible thickness.
inline constexpr std::string_view Infeasible = "Заданы невыполнимые условия";
inline constexpr std::string_view DiameterNotPositive =
    "Ошибка в исходных данных\nДиаметр трубы должен быть больше нуля";

// Channel
inline constexpr std::string_view ChannelAboveGround =
    "Ошибка в исходных данных\nКанал выходит на поверхность земли";
inline constexpr std::string_view ChannelSizesNotPositive =
    "Ошибка в исходных данных\nРазмеры и глубина канала,\nтеплопроводность грунта\n"
    "должны быть больше нуля";
inline constexpr std::string_view ChannelNoSolution =
    "Ошибка в исходных данных\nРасчет при заданных условиях невозможен";
inline constexpr std::string_view ChannelMismatch =
    "Ошибка в исходных данных\nПроверьте соответствие\nдиаметров труб и размеров канала";
// The channel air warmer than the return coolant: the return pipe would take
// heat from the channel instead of losing it, and no thickness satisfies the norm.
inline std::string ChannelAirAboveReturn(double channelAirTemp) {
    std::string temp = FormatFixed(channelAirTemp, 0, 1);
    if (const auto point = temp.find('.'); point != std::string::npos) {
        temp[point] = ',';
    }
    return "Ошибка в исходных данных\nТемпература воздуха в канале (" + temp +
           "С)\nвыше температуры в обратной трубе";
}
inline constexpr std::string_view ChannelTooNarrow = "Ширина канала недостаточна";
inline constexpr std::string_view ChannelTooLow = "Высота канала недостаточна";

}  // namespace rezadiv::messages
