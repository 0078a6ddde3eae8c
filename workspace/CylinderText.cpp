/*
 * Turns a cylinder proposal into at most two lines of text. ProposalLines chooses between a note,
 * nothing, and a cylinder with its check; for the last it visits the check variant, and the
 * LinesOf overload for that kind of check supplies the verdict and the figures. The figures of a
 * check pass through Number, so they share one rounding and the decimal comma.
 */
#include "workspace/CylinderText.h"

#include "engine/TextFormat.h"
#include "workspace/NumberRules.h"

namespace rezadiv {

namespace {

// One decimal, as the result line shows the thickness.
std::string Number(double value) {
    return WithDecimalComma(FormatFixed(value, 0, 1));
}

std::string Verdict(bool holds) {
    return holds ? "выполняется" : "не выполняется";
}

struct CheckLines {
    std::string verdict;  // after the cylinder, on the first line
    std::string figures;  // the second line
};

// The visit in ProposalLines picks among these overloads at compile time, so a new kind of check
// in the variant needs its own.
CheckLines LinesOf(const HeatLossCheck& c) {
    return {Verdict(c.holds), "q = " + Number(c.heatFlux) + " Вт/м (норма " + Number(c.norm) +
                                  "), tпов = " + Number(c.surfaceTemp) + " °C"};
}

CheckLines LinesOf(const CondensationCheck& c) {
    return {Verdict(c.holds), "tпов = " + Number(c.surfaceTemp) + " °C (точка росы " +
                                  Number(c.dewPoint) + " °C), q = " + Number(c.heatFlux) + " Вт/м"};
}

CheckLines LinesOf(const SurfaceTempCheck& c) {
    return {Verdict(c.holds), "tпов = " + Number(c.surfaceTemp) + " °C (задано " +
                                  Number(c.givenSurfaceTemp) + " °C), q = " + Number(c.heatFlux) +
                                  " Вт/м"};
}

CheckLines LinesOf(const FreezingCheck& c) {
    return {Verdict(c.holds), "до замерзания без движения " + Number(c.allowedHours) +
                                  " ч (задано " + Number(c.noFlowHours) + " ч)"};
}

CheckLines LinesOf(const ChannelCheck& c) {
    std::string verdict = Verdict(c.holds);
    if (c.channelTooNarrow) {
        verdict += "; канал узок";
    }
    if (c.channelTooLow) {
        // Both faults read "; канал узок и низок", the second one alone "; канал низок".
        verdict += c.channelTooNarrow ? " и низок" : "; канал низок";
    }
    // The sum is taken before rounding, so it may differ from its printed parts: 10.04 and 10.04
    // show as 10,0 + 10,0 = 20,1.
    return {verdict, "q1 + q2 = " + Number(c.supplyHeatFlux) + " + " + Number(c.returnHeatFlux) +
                         " = " + Number(c.supplyHeatFlux + c.returnHeatFlux) + " Вт/м (норма " +
                         Number(c.norm) + ")"};
}

}  // namespace

std::vector<std::string> ProposalLines(const CylinderProposal& proposal) {
    if (!proposal.note.empty()) {
        return {"Подбор цилиндра: " + proposal.note};
    }
    // Both are dereferenced below, so a cylinder without a check gives no lines either.
    if (!proposal.cylinder || !proposal.check) {
        return {};
    }
    const CheckLines lines =
        std::visit([](const auto& check) { return LinesOf(check); }, *proposal.check);
    const Cylinder& c = *proposal.cylinder;
    return {"Цилиндр " + std::to_string(c.innerDiameterMm) + "×" + std::to_string(c.thicknessMm) +
                " мм, проверка: " + lines.verdict,
            lines.figures};
}

}  // namespace rezadiv
