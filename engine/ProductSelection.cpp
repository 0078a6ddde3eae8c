#include "engine/ProductSelection.h"

#include <algorithm>
#include <cmath>

#include "engine/Channel.h"
#include "engine/Constants.h"
#include "engine/Freezing.h"
#include "engine/PipeNotes.h"
#include "engine/StandardProducts.h"

namespace rezadiv {

namespace {

// A cylinder fits a pipe whose outer diameter lies this close to its inner
// diameter, mm: the standard pipes of 21 and 169 mm take 22 and 168.
constexpr double DiameterReach = 1.5;
// Slack on comparisons in millimetres, so that a figure that is a whole grid
// size up to rounding counts as that size.
constexpr double MillimetreSlack = 1e-6;

struct PipeResult {
    double pipeDiameter;  // d, m
    double thickness;     // s, m
};

PipeResult PipeResultOf(int type, const CalcRecord& r) {
    if (type == 5) {
        return {r[PairDiameter], r[PairThickness]};
    }
    return {r[PipeDiameter], r[Thickness]};
}

// The temperatures of what a type's pipes carry, °C, and of the air around
// them: the standing water of type 4 starts from its own temperature; the
// channel's two pipes lie in the ground, in no air of their own.
struct PipeTemps {
    double coldest;
    double hottest;
    std::optional<double> air;
};

PipeTemps PipeTempsOf(int type, const CalcRecord& r) {
    switch (type) {
        case 4:
            return {r[WaterTemp], r[WaterTemp], r[AirTemp]};
        case 5:
            return {std::min(r[SupplyTemp], r[ReturnTemp]), std::max(r[SupplyTemp], r[ReturnTemp]),
                    std::nullopt};
        default:
            return {r[CoolantTemp], r[CoolantTemp], r[AirTemp]};
    }
}

// The grid row whose inner diameter lies nearest to the pipe, within reach.
// Of two rows equally near, the wider one goes over the pipe.
const CylinderRow* NearestRow(double pipeDiameterMm) {
    const CylinderRow* nearest = nullptr;
    double nearestGap = DiameterReach + MillimetreSlack;
    for (const CylinderRow& row : CylinderGrid) {
        const double gap = std::fabs(row.innerDiameterMm - pipeDiameterMm);
        if (gap <= nearestGap) {
            nearest = &row;
            nearestGap = gap + MillimetreSlack;
        }
    }
    return nearest;
}

// The thinnest cylinder of the row made at least `requiredMm` thick.
std::optional<int> ThicknessFor(const CylinderRow& row, double requiredMm) {
    for (int i = 0; i < CylinderThicknessCount; ++i) {
        if (row.made[i] && CylinderThicknessesMm[i] >= requiredMm - MillimetreSlack) {
            return CylinderThicknessesMm[i];
        }
    }
    return std::nullopt;
}

// Resistances per metre of pipe, m·°C/W, of a layer from d to D and of the film on its surface.
double LayerResistance(double outer, double d, double lambda) {
    return std::log(outer / d) / (TwoPi * lambda);
}

double FilmResistance(double outer, double alpha) {
    return 1.0 / (Pi * alpha * outer);
}

// The heat that flows from the coolant through the layer and its surface
// film into the air (negative into a cold pipe), and the surface temperature.
struct SurfaceBalance {
    double heatFlux;     // W/m
    double surfaceTemp;  // °C
};

SurfaceBalance SurfaceBalanceOf(const CalcRecord& r, double lambda, double outer) {
    const double film = FilmResistance(outer, r[SurfaceAlpha]);
    const double layer = LayerResistance(outer, r[PipeDiameter], lambda);
    const double heatFlux = (r[CoolantTemp] - r[AirTemp]) / (layer + film);
    return {heatFlux, r[AirTemp] + heatFlux * film};
}

HeatLossCheck CheckHeatLoss(const CalcRecord& r, const MethodValues& v, double outer) {
    const SurfaceBalance b = SurfaceBalanceOf(r, v.lambda, outer);
    const double norm = r[HeatLossNorm];
    return {b.heatFlux, norm, b.surfaceTemp, v.lossFactor * b.heatFlux <= norm, v.lossFactor};
}

CondensationCheck CheckCondensation(const CalcRecord& r, const MethodValues& v, double outer) {
    const SurfaceBalance b = SurfaceBalanceOf(r, v.lambda, outer);
    return {-b.heatFlux, b.surfaceTemp, v.dewPoint, b.surfaceTemp >= v.dewPoint};
}

SurfaceTempCheck CheckSurfaceTemp(const CalcRecord& r, const MethodValues& v, double outer) {
    const SurfaceBalance b = SurfaceBalanceOf(r, v.lambda, outer);
    const double given = r[GivenSurfaceTemp];
    return {b.heatFlux, b.surfaceTemp, given, b.surfaceTemp <= given};
}

FreezingCheck CheckFreezing(const CalcRecord& r, const MethodValues& v, double outer) {
    const double resistance =
        LayerResistance(outer, r[PipeDiameter], v.lambda) + FilmResistance(outer, r[SurfaceAlpha]);
    FreezingCheck c;
    c.allowedHours = resistance * (v.coolingTerm + v.freezingTerm) / FreezingTimeMargin;
    c.noFlowHours = r[NoFlowHours];
    c.holds = c.allowedHours >= c.noFlowHours;
    return c;
}

// Both pipes carry the same cylinder; the channel air settles where the loss
// of the two pipes equals what the channel wall and the soil take away.
ChannelCheck CheckChannel(const CalcRecord& r, const MethodValues& v, double outer) {
    const double d = r[PairDiameter];
    const double film = FilmResistance(outer, r[ChannelAlpha]);
    const double supply = LayerResistance(outer, d, v.supplyLambda) + film;
    const double ret = LayerResistance(outer, d, v.returnLambda) + film;
    const double k = ChannelLossMargin * (v.channelResistance + v.groundResistance);
    const double t1 = r[SupplyTemp];
    const double t2 = r[ReturnTemp];
    ChannelCheck c;
    c.channelAirTemp =
        (r[GroundTemp] + k * (t1 / supply + t2 / ret)) / (1.0 + k * (1.0 / supply + 1.0 / ret));
    c.supplyHeatFlux = (t1 - c.channelAirTemp) / supply;
    c.returnHeatFlux = (t2 - c.channelAirTemp) / ret;
    c.norm = v.norm;
    c.lossFactor = v.lossFactor;
    c.holds = v.lossFactor * (c.supplyHeatFlux + c.returnHeatFlux) <= c.norm;
    c.channelTooNarrow = 2.0 * outer + ChannelWidthAllowance > r[ChannelWidth];
    c.channelTooLow = outer + ChannelHeightAllowance > r[ChannelHeight];
    return c;
}

}  // namespace

bool MayNeedVapourBarrier(int type) {
    return type >= 1 && type <= 5 && PipeTempsOf(type, CalcRecord{}).air.has_value();
}

bool Holds(const InsulationCheck& check) {
    return std::visit([](const auto& c) { return c.holds; }, check);
}

std::optional<InsulationCheck> CheckInsulation(int type, const CalcRecord& record,
                                               const MethodValues& values, double outerDiameter) {
    switch (type) {
        case 1:
            return CheckHeatLoss(record, values, outerDiameter);
        case 2:
            return CheckCondensation(record, values, outerDiameter);
        case 3:
            return CheckSurfaceTemp(record, values, outerDiameter);
        case 4:
            return CheckFreezing(record, values, outerDiameter);
        case 5:
            return CheckChannel(record, values, outerDiameter);
        default:
            return std::nullopt;
    }
}

CylinderProposal ProposeCylinder(int type, const CalcRecord& record, const MethodValues& values,
                                 bool stopped) {
    CylinderProposal proposal;
    if (stopped || type < 1 || type > 5) {
        return proposal;
    }
    const PipeResult pipe = PipeResultOf(type, record);
    if (!(pipe.thickness > 0.0)) {
        proposal.none = NoCylinder{NoCylinderReason::NoInsulationNeeded};
        return proposal;
    }
    const PipeTemps temps = PipeTempsOf(type, record);
    proposal.vapourBarrier = temps.air && NeedsVapourBarrier(temps.coldest, *temps.air);
    if (!CylinderRatedFor(temps.coldest) || !CylinderRatedFor(temps.hottest)) {
        proposal.none = NoCylinder{NoCylinderReason::OutsideRatedTemps};
        return proposal;
    }
    const double pipeMm = pipe.pipeDiameter * 1000.0;
    const CylinderRow* row = NearestRow(pipeMm);
    if (row == nullptr) {
        proposal.none = NoCylinder{NoCylinderReason::NoneForDiameter, pipeMm};
        return proposal;
    }
    const std::optional<int> thicknessMm = ThicknessFor(*row, pipe.thickness * 1000.0);
    if (!thicknessMm) {
        proposal.none = NoCylinder{NoCylinderReason::ThickerThanRange};
        return proposal;
    }
    proposal.cylinder = Cylinder{row->innerDiameterMm, *thicknessMm};
    proposal.pipeDiameterM = pipe.pipeDiameter;
    const double outer = pipe.pipeDiameter + 2.0 * (*thicknessMm / 1000.0);
    proposal.check = CheckInsulation(type, record, values, outer);
    return proposal;
}

}  // namespace rezadiv
