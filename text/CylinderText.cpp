#include "text/CylinderText.h"

#include <optional>

#include "engine/PipeNotes.h"
#include "text/CylinderNotes.h"
#include "text/NumberRules.h"
#include "text/TextFormat.h"

namespace rezadiv {

namespace {

// One decimal, as the result line shows the thickness. A figure that rounds
// to zero shows no sign: "-0,0 °C" would read as a temperature below zero.
std::string Number(double value) {
    std::string text = WithDecimalComma(FormatFixed(value, 0, 1));
    if (text == "-0,0") {
        text.erase(0, 1);
    }
    return text;
}

// A channel that the cylinders do not fit is a second matter beside the
// loss: the verdict names both. Nothing for any other check.
std::optional<std::string> ChannelVerdict(const InsulationCheck& check) {
    const auto* channel = std::get_if<ChannelCheck>(&check);
    if (channel == nullptr || (!channel->channelTooNarrow && !channel->channelTooLow)) {
        return std::nullopt;
    }
    return channel->holds ? "потери в норме, в канал не входит"
                          : "потери выше нормы, в канал не входит";
}

// The flux the norm is met with: "q = 44,1", or with the supports' K
// "K·q = 1,2·44,1 = 52,9".
std::string NormedFlux(std::string_view symbol, double flux, double k) {
    if (k == 1.0) {
        return std::string(symbol) + " = " + Number(flux);
    }
    const std::string sum = symbol.find(' ') != std::string_view::npos
                                ? "(" + std::string(symbol) + ")"
                                : std::string(symbol);
    return "K·" + sum + " = " + WithDecimalComma(FormatShortest(k)) + "·" + Number(flux) + " = " +
           Number(k * flux);
}

// The figures of a check, on the line below the cylinder.
std::string Figures(const HeatLossCheck& c) {
    return NormedFlux("q", c.heatFlux, c.lossFactor) + " Вт/м (норма " + Number(c.norm) +
           "), tпов = " + Number(c.surfaceTemp) + " °C";
}

std::string Figures(const CondensationCheck& c) {
    return "tпов = " + Number(c.surfaceTemp) + " °C (точка росы " + Number(c.dewPoint) +
           " °C), q = " + Number(c.heatFlux) + " Вт/м";
}

std::string Figures(const SurfaceTempCheck& c) {
    return "tпов = " + Number(c.surfaceTemp) + " °C (задано " + Number(c.givenSurfaceTemp) +
           " °C), q = " + Number(c.heatFlux) + " Вт/м";
}

std::string Figures(const FreezingCheck& c) {
    return "до замерзания без движения " + Number(c.allowedHours) + " ч (задано " +
           Number(c.noFlowHours) + " ч)";
}

std::string Figures(const ChannelCheck& c) {
    std::string text = NormedFlux("q1 + q2", c.supplyHeatFlux + c.returnHeatFlux, c.lossFactor) +
                       " Вт/м (норма " + Number(c.norm) + ")";
    if (c.channelTooNarrow) {
        text += c.channelTooLow ? ", канал узок и низок" : ", канал узок";
    } else if (c.channelTooLow) {
        text += ", канал низок";
    }
    return text;
}

}  // namespace

std::string CylinderSizeText(const Cylinder& cylinder) {
    return std::to_string(cylinder.innerDiameterMm) + "×" + std::to_string(cylinder.thicknessMm);
}

std::string CheckVerdict(const InsulationCheck& check) {
    if (auto both = ChannelVerdict(check)) {
        return *both;
    }
    return Holds(check) ? "выполняется" : "не выполняется";
}

std::string CheckFigures(const InsulationCheck& check) {
    return std::visit([](const auto& c) { return Figures(c); }, check);
}

std::vector<std::string> ProposalLines(const CylinderProposal& proposal) {
    std::vector<std::string> lines;
    if (proposal.none) {
        lines = {"Подбор цилиндра:", NoCylinderNote(proposal)};
    } else if (proposal.cylinder && proposal.check) {
        const auto both = ChannelVerdict(*proposal.check);
        lines = {"Цилиндр " + CylinderSizeText(*proposal.cylinder) + " " + std::string(SizeUnit) +
                     ": " + (both ? *both : "условие " + CheckVerdict(*proposal.check)),
                 CheckFigures(*proposal.check)};
    }
    if (proposal.vapourBarrier) {
        lines.emplace_back(VapourBarrierNote);
    }
    return lines;
}

int MostProposalLines(int calcType) {
    return MayNeedVapourBarrier(calcType) ? 3 : 2;
}

}  // namespace rezadiv
