/*
 * Names a site's air figures in Russian: SiteFigure picks the figure for a criterion and a season,
 * and SiteFigureCaption finds its name in one table.
 */
#include "text/SiteAirCaption.h"

#include <array>
#include <utility>

#include "text/EnumTable.h"

namespace rezadiv {

namespace {

using F = SiteFigureId;

constexpr std::array<std::pair<SiteFigureId, std::string_view>, 4> Captions{{
    {F::YearMean, "средняя годовая температура воздуха"},
    {F::HeatingPeriodMean, "средняя температура отопительного периода"},
    {F::WarmestMonthMeanMax, "средняя максимальная температура наиболее теплого месяца"},
    {F::FiveDayTemp092, "температура наиболее холодной пятидневки обеспеченностью 0,92"},
}};
// FiveDayTemp092 stands here for the last figure: its value plus one must equal the row count, so
// a figure added after it needs a row above and its own name in this check.
static_assert(InEnumOrder(Captions) &&
              Captions.size() == static_cast<std::size_t>(F::FiveDayTemp092) + 1);

}  // namespace

std::string_view SiteFigureCaption(SiteFigureId figure) {
    return TextIn(Captions, figure);
}

std::string_view SiteAirCaption(Criterion criterion, Season season) {
    const std::optional<SiteFigureId> figure = SiteFigure(criterion, season);
    return figure ? SiteFigureCaption(*figure) : std::string_view{};
}

}  // namespace rezadiv
