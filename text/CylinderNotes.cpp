/*
 * Writes the notes shown in place of a cylinder, picking the text by the reason in the proposal
 * and filling in the diameter or the temperature limits.
 */
#include "text/CylinderNotes.h"

#include "engine/StandardProducts.h"
#include "text/NumberRules.h"
#include "text/TextFormat.h"

namespace rezadiv {

namespace {

// A temperature as printed text writes it: a true minus sign (U+2212) rather
// than the hyphen a number is typed with.
std::string PrintedTemp(double value) {
    std::string text = FormatShortestPlain(value);
    if (!text.empty() && text.front() == '-') {
        // The hyphen is one byte and U+2212 three in UTF-8, so the text grows: "-60" becomes
        // "−60".
        text.replace(0, 1, "\u2212");
    }
    return text;
}

}  // namespace

std::string NoCylinderNote(const CylinderProposal& proposal) {
    if (!proposal.none) {
        return {};
    }
    // There is no default, so a compiler can warn of a reason without a note; such a value would
    // reach the empty return below.
    switch (proposal.none->reason) {
        case NoCylinderReason::NoInsulationNeeded:
            return "изоляция по этому условию не требуется";
        case NoCylinderReason::NoInsulationByAnyCriterion:
            return "изоляция по этим критериям не требуется";
        case NoCylinderReason::OutsideRatedTemps:
            return CylinderTempRangeNote();
        case NoCylinderReason::NoneForDiameter:
            return "нет цилиндров для диаметра " + MillimetreText(proposal.none->pipeMm) + " мм";
        case NoCylinderReason::ThickerThanRange:
            // The 100 is fixed text, unlike the temperature limits, which come from constants.
            return "толщина больше 100 мм: стандартного цилиндра нет";
    }
    return {};
}

std::string CylinderTempRangeNote() {
    return "цилиндры применяются при температуре среды от " + PrintedTemp(CylinderLowestTemp) +
           " до " + PrintedTemp(CylinderHighestTemp) + " °C";
}

}  // namespace rezadiv
