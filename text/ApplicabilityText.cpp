#include "text/ApplicabilityText.h"

namespace rezadiv {

std::string_view ApplicabilityReason(const Applicability& applicability) {
    if (!applicability.reason) {
        return {};
    }
    switch (*applicability.reason) {
        case Inapplicable::NotNormed:
            return "не нормируется";
        case Inapplicable::CoolantNotWarmer:
            return "теплоноситель не теплее воздуха";
        case Inapplicable::NotInServiceZone:
            return "не в зоне обслуживания";
        case Inapplicable::CoolantNotAboveRecommended:
            return "теплоноситель не горячее рекомендуемой температуры поверхности";
        case Inapplicable::CoolantNotColder:
            return "теплоноситель не холоднее воздуха";
        case Inapplicable::NotIndoors:
            return "трубопровод не в помещении";
        case Inapplicable::AirNotBelowZero:
            return "воздух не ниже 0 °C";
        case Inapplicable::NoFlowTimeNotGiven:
            return "время без движения воды не задано";
    }
    return {};
}

}  // namespace rezadiv
