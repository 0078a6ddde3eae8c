/*
 * Moves the text of the one air box between the designer's value and the site's figure. FollowSite
 * saves the text and returns the figure, LeaveSite returns the saved text, and NoteAirTyped turns
 * the figure into a given air. All three keep their state per type in SiteAirBoxes, and the caller
 * must put a returned text into the box itself.
 */
#include "screen/SiteAirBoxes.h"

#include "calc/SiteAir.h"
#include "text/NumberRules.h"
#include "text/SiteAirCaption.h"
#include "text/SiteText.h"
#include "text/TextFormat.h"

namespace rezadiv {

namespace {

// "−23 °C: Москва, температура наиболее холодной пятидневки обеспеченностью
// 0,92, СП 131.13330.2025".
std::string FigureSource(const ClimateStation& site, int calcType, const OptionChoices& options,
                         double figure) {
    return TemperatureText(figure) + ": " + std::string(site.name) + ", " +
           std::string(SiteFigureCaptionOf(calcType, options)) + ", " +
           std::string(ClimateCodeEdition);
}

}  // namespace

std::string SiteAirBoxText(double celsius) {
    return WithDecimalComma(FormatShortestPlain(celsius));
}

std::optional<std::string> FollowSite(SiteAirBoxes& boxes, int calcType,
                                      const OptionChoices& options, std::string_view boxText) {
    if (!IsCalcType(calcType)) {
        return std::nullopt;
    }
    const auto t = static_cast<std::size_t>(calcType);
    // A new site lifts the typed-over mark, so its figure may fill the box again.
    if (boxes.followed[t] != boxes.site) {
        boxes.followed[t] = boxes.site;
        boxes.typedOver[t] = false;
    }
    const auto figure = SiteAirOfType(boxes.site, calcType, options);
    if (figure && !boxes.typedOver[t]) {
        // Only the first fill saves the text. On later calls the box already shows a figure, and
        // saving that would lose the designer's text.
        if (!boxes.filled[t]) {
            boxes.before[t] = std::string(boxText);
            boxes.filled[t] = true;
        }
        return SiteAirBoxText(*figure);
    }
    if (!boxes.filled[t]) {
        return std::nullopt;
    }
    boxes.filled[t] = false;
    return boxes.before[t];
}

std::optional<std::string> LeaveSite(SiteAirBoxes& boxes, int calcType) {
    if (!IsCalcType(calcType) || !boxes.filled[static_cast<std::size_t>(calcType)]) {
        return std::nullopt;
    }
    const auto t = static_cast<std::size_t>(calcType);
    // The typed-over mark and the followed site stay, so FollowSite can fill the box again on
    // return.
    boxes.filled[t] = false;
    return boxes.before[t];
}

void NoteAirTyped(SiteAirBoxes& boxes, int calcType, const OptionChoices& options,
                  std::string_view boxText) {
    if (!IsCalcType(calcType) || !boxes.filled[static_cast<std::size_t>(calcType)]) {
        return;
    }
    const auto t = static_cast<std::size_t>(calcType);
    const auto figure = SiteAirOfType(boxes.site, calcType, options);
    // Numbers are compared, not texts: "-23,0" still equals a figure of -23, while an empty box
    // reads as nothing and counts as typed over.
    if (!figure || ReadWholeNumber(boxText) != figure) {
        boxes.filled[t] = false;
        boxes.typedOver[t] = true;
    }
}

std::string AirBoxHint(const SiteAirBoxes& boxes, int calcType, const OptionChoices& options) {
    const auto figure = SiteAirOfType(boxes.site, calcType, options);
    if (!figure) {
        return {};
    }
    const std::string source = FigureSource(*boxes.site, calcType, options, *figure);
    if (boxes.filled[static_cast<std::size_t>(calcType)]) {
        return source;
    }
    return "Задана вручную; по пункту строительства " + source;
}

std::string SiteReportLine(const SiteAirBoxes& boxes, int calcType, const OptionChoices& options) {
    const bool filled = IsCalcType(calcType) && boxes.filled[static_cast<std::size_t>(calcType)];
    return SiteReportLine(boxes.site, calcType, options, filled);
}

}  // namespace rezadiv
