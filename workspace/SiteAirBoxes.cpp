/*
 * Keeps the air temperature box of each calculation type in step with the building site.
 * FollowSite offers the site's figure and saves the text it replaces; NoteAirTyped notices a
 * different number typed over it, after which FollowSite leaves the box alone until the site
 * changes. Both work on the same flags, held per type, and the hint and the report line read them
 * to say where the number came from.
 */
#include "workspace/SiteAirBoxes.h"

#include "engine/Criterion.h"
#include "engine/DesignAir.h"
#include "text/TextFormat.h"
#include "text/SiteAirCaption.h"
#include "workspace/NumberRules.h"
#include "workspace/SiteText.h"

namespace rezadiv {

namespace {

std::string_view FigureCaption(int calcType, const OptionChoices& options) {
    return SiteAirCaption(static_cast<Criterion>(calcType), SeasonOf(options));
}

// "−23 °C: Москва, температура наиболее холодной пятидневки обеспеченностью
// 0,92, СП 131.13330.2025".
std::string FigureSource(const ClimateStation& site, int calcType, const OptionChoices& options,
                         double figure) {
    return TemperatureText(figure) + ": " + std::string(site.name) + ", " +
           std::string(FigureCaption(calcType, options)) + ", " +
           std::string(ClimateCodeEdition);
}

}  // namespace

std::optional<double> SiteAirOfType(const ClimateStation* site, int calcType,
                                    const OptionChoices& options) {
    if (!site || !IsCalcType(calcType)) {
        return std::nullopt;
    }
    const OptionChoices read = OptionsAsRead(calcType, options);
    DesignAirInputs inputs;
    inputs.site = site;
    inputs.indoors = read.indoors;
    inputs.season = SeasonOf(read);
    const DesignAir air = DesignAirFor(static_cast<Criterion>(calcType), inputs);
    return air.source == AirSource::Site ? std::optional<double>(air.value) : std::nullopt;
}

std::string SiteAirBoxText(double celsius) {
    return WithDecimalComma(FormatShortestPlain(celsius));
}

// Returns the text to put into the box, or nothing when the box is to stay as it is. If it holds
// "5" and the site gives 7, the first call saves "5" and returns "7"; after the site is cleared,
// the next call returns "5".
std::optional<std::string> FollowSite(SiteAirBoxes& boxes, int calcType,
                                      const OptionChoices& options, std::string_view boxText) {
    if (!IsCalcType(calcType)) {
        return std::nullopt;
    }
    const auto t = static_cast<std::size_t>(calcType);
    // A change of site forgets that the user typed over the old figure, so the new one is offered.
    if (boxes.followed[t] != boxes.site) {
        boxes.followed[t] = boxes.site;
        boxes.typedOver[t] = false;
    }
    const auto figure = SiteAirOfType(boxes.site, calcType, options);
    if (figure && !boxes.typedOver[t]) {
        // Saved only on the first filling; a repeated call would otherwise replace the user's text
        // with the site's own figure.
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

void NoteAirTyped(SiteAirBoxes& boxes, int calcType, const OptionChoices& options,
                  std::string_view boxText) {
    if (!IsCalcType(calcType) || !boxes.filled[static_cast<std::size_t>(calcType)]) {
        return;
    }
    const auto t = static_cast<std::size_t>(calcType);
    const auto figure = SiteAirOfType(boxes.site, calcType, options);
    // The comparison is exact, so the text from SiteAirBoxText must read back as the same number.
    if (!figure || FindBoxNumber(boxText) != figure) {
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
    // A figure exists only for a valid type, so the index needs no test of its own.
    if (boxes.filled[static_cast<std::size_t>(calcType)]) {
        return source;
    }
    return "Задана вручную; по пункту строительства " + source;
}

std::string SiteReportLine(const SiteAirBoxes& boxes, int calcType, const OptionChoices& options) {
    if (!boxes.site) {
        return {};
    }
    std::string line = SiteLineText(*boxes.site);
    const auto figure = SiteAirOfType(boxes.site, calcType, options);
    if (figure && IsCalcType(calcType) && boxes.filled[static_cast<std::size_t>(calcType)]) {
        line += "; " + SiteAirText(*figure, FigureCaption(calcType, options));
    }
    return line;
}

}  // namespace rezadiv
