/*
 * Builds the messages for a method that stopped or gave a warning. StopMessage first handles the
 * reasons whose text carries figures, then looks the others up in PlainMessages, so a new reason
 * needs a place in one of the two.
 */
#include "text/MethodMessages.h"

#include <array>
#include <utility>

#include "engine/SteelPipeBores.h"
#include "text/NumberRules.h"
#include "text/TextFormat.h"

namespace rezadiv {

namespace {

using R = StopReason;

// The messages that state no figure, by reason.
constexpr std::array<std::pair<StopReason, std::string_view>, 14> PlainMessages{{
    {R::NoHeatLoss, "При заданных условиях тепловые потери исключены"},
    {R::NoCondensation, "При заданном перепаде температур\n конденсация исключена"},
    {R::AirTempRange, "Диапазон температуры воздуха\n от -40С до +50С"},
    {R::HumidityRange, "Относительная влажность воздуха\n от 10% до 95%"},
    {R::DewPointBelowTable, "Точка росы воздуха ниже -40С\n Расчет невозможен"},
    {R::SurfaceBelowAir, "Температура на поверхности ниже температуры среды\n Расчет невозможен"},
    {R::NoInsulationNeeded, "При заданном перепаде температур\n изоляция не нужна"},
    {R::NoFreezing, "При заданных условиях замерзание исключено"},
    {R::Infeasible, "Заданы невыполнимые условия"},
    {R::DiameterNotPositive, "Ошибка в исходных данных\nДиаметр трубы должен быть больше нуля"},
    {R::ChannelAboveGround, "Ошибка в исходных данных\nКанал выходит на поверхность земли"},
    {R::ChannelSizesNotPositive,
     "Ошибка в исходных данных\nРазмеры и глубина канала,\nтеплопроводность грунта\n"
     "должны быть больше нуля"},
    {R::ChannelNoSolution, "Ошибка в исходных данных\nРасчет при заданных условиях невозможен"},
    {R::ChannelMismatch,
     "Ошибка в исходных данных\nПроверьте соответствие\nдиаметров труб и размеров канала"},
}};

// The figure with a decimal comma, as the channel's message writes it.
std::string WithComma(std::string text) {
    // Only the first point is changed, which is enough for a single number: "41.5" becomes "41,5".
    // A text without a point comes back as it was.
    if (const auto point = text.find('.'); point != std::string::npos) {
        text[point] = ',';
    }
    return text;
}

// "89 мм (Ду 80)".
std::string PipeText(const SteelPipeBore& pipe) {
    return MillimetreText(pipe.outerMm) + " мм (Ду " + MillimetreText(pipe.boreMm) + ")";
}

// The outer diameter that no steel pipe has, with the pipes on either side
// of it, so that the designer sees which one was meant.
std::string NoBoreMessage(double outerM) {
    // The diameter comes in metres and is printed in millimetres: 0.09 gives "90 мм". Either
    // neighbour may be missing, as for a diameter beyond the end of the pipe sizes.
    const auto [below, above] = PipesAround(outerM);
    std::string pipes;
    for (const auto& pipe : {below, above}) {
        if (pipe) {
            // The comma goes in only when a pipe is already written, so a missing smaller pipe
            // leaves no stray separator.
            pipes += (pipes.empty() ? "" : ", ") + PipeText(*pipe);
        }
    }
    // Chooses between the plural and the singular wording.
    const bool both = below && above;
    return "Для наружного диаметра " + MillimetreText(outerM * 1000.0) +
           " мм\nнет условного прохода стальной трубы;\n" +
           (both ? "ближайшие трубы: " : "ближайшая труба: ") + pipes;
}

}  // namespace

std::string StopMessage(const MethodStop& stop) {
    // What the two figures mean depends on the reason: the ends of a range, an outer diameter in
    // metres, or one temperature. Reasons with a plain message do not read them.
    const auto [first, last] = stop.figures;
    switch (stop.reason) {
        case R::CoolantOutsideTable:
            return "Температура теплоносителя\nдолжна быть от " + FormatFixed(first, 1, 0) +
                   "C до " + FormatFixed(last, 1, 0) + "C";
        case R::DiameterOutsideTable:
            // Three decimals keep the millimetres of a diameter in metres: 0.057 prints as
            // "0.057". The point stays here, while the channel's message below takes a comma.
            return "Диаметр трубы должен быть от " + FormatFixed(first, 5, 3) + "м до " +
                   FormatFixed(last, 5, 3) + "м";
        case R::NoNominalBore:
            return NoBoreMessage(first);
        case R::AboveConductivityLaw:
            return "Средняя температура слоя изоляции выше " + FormatFixed(first, 0, 0) +
                   " °C\n Расчет невозможен";
        case R::ChannelAirAboveReturn:
            return "Ошибка в исходных данных\nТемпература воздуха в канале (" +
                   WithComma(FormatFixed(first, 0, 1)) + "С)\nвыше температуры в обратной трубе";
        default:
            break;
    }
    // The table leaves out the reasons that carry figures, so an id is not its own index and the
    // entry has to be searched for.
    for (const auto& [reason, text] : PlainMessages) {
        if (reason == stop.reason) {
            return std::string(text);
        }
    }
    // Reached only by a reason that has neither a case above nor an entry in the table.
    return {};
}

// Every value but ChannelTooNarrow gets the text on height, so a further warning would need a
// branch of its own.
std::string_view WarningMessage(MethodWarning warning) {
    return warning == MethodWarning::ChannelTooNarrow ? "Ширина канала недостаточна"
                                                      : "Высота канала недостаточна";
}

}  // namespace rezadiv
