#include "engine/PipeNotes.h"

#include "engine/StandardProducts.h"
#include "engine/TextFormat.h"

namespace rezadiv {

namespace {

// A temperature as printed text writes it: a true minus sign (U+2212) rather
// than the hyphen a number is typed with.
std::string PrintedTemp(double value) {
    std::string text = FormatShortestPlain(value);
    if (!text.empty() && text.front() == '-') {
        text.replace(0, 1, "\u2212");
    }
    return text;
}

}  // namespace

bool CylinderRatedFor(double coolant) {
    return coolant >= CylinderLowestTemp && coolant <= CylinderHighestTemp;
}

std::string CylinderTempRangeNote() {
    return "цилиндры применяются при температуре среды от " + PrintedTemp(CylinderLowestTemp) +
           " до " + PrintedTemp(CylinderHighestTemp) + " °C";
}

bool NeedsVapourBarrier(double coolant, double air) {
    return coolant < air;
}

}  // namespace rezadiv
