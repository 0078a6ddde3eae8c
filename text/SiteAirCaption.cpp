#include "text/SiteAirCaption.h"

namespace rezadiv {

std::string_view SiteFigureCaption(SiteFigureId figure) {
    switch (figure) {
        case SiteFigureId::YearMean:
            return "средняя годовая температура воздуха";
        case SiteFigureId::HeatingPeriodMean:
            return "средняя температура отопительного периода";
        case SiteFigureId::WarmestMonthMeanMax:
            return "средняя максимальная температура наиболее теплого месяца";
        case SiteFigureId::FiveDayTemp092:
            return "температура наиболее холодной пятидневки обеспеченностью 0,92";
    }
    return {};
}

std::string_view SiteAirCaption(Criterion criterion, Season season) {
    const std::optional<SiteFigureId> figure = SiteFigure(criterion, season);
    return figure ? SiteFigureCaption(*figure) : std::string_view{};
}

}  // namespace rezadiv
