/*
 * Turns the reason a criterion does not apply into its Russian text, through a table indexed by
 * the enum.
 */
#include "text/ApplicabilityText.h"

#include <array>
#include <utility>

#include "text/EnumTable.h"

namespace rezadiv {

namespace {

using I = Inapplicable;

constexpr std::array<std::pair<Inapplicable, std::string_view>, 9> Reasons{{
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
}};
// TextIn indexes without a search or a bounds check, so the order must match the enum. The size is
// checked apart, since a table cut short would still be in order.
static_assert(InEnumOrder(Reasons) &&
              Reasons.size() == static_cast<std::size_t>(I::NotWater) + 1);

}  // namespace

std::string_view ApplicabilityReason(const Applicability& applicability) {
    // The view points at a string literal, so it outlives the argument.
    return applicability.reason ? TextIn(Reasons, *applicability.reason) : std::string_view{};
}

}  // namespace rezadiv
