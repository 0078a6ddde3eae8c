#include "text/TraceText.h"

#include <array>
#include <cstddef>
#include <utility>

#include "text/EnumTable.h"

namespace rezadiv {

namespace {

using T = Term;
using namespace units;

constexpr std::array<std::pair<Term, TermText>, 50> Terms{{
    {T::SurfaceAlpha, {"α", Alpha}},
    {T::CoolantTemp, {"t_w", Celsius}},
    {T::TableNorm, {"q_т", WattPerMetre}},
    {T::RegionFactor, {"K", {}}},
    {T::Norm, {"q_н", WattPerMetre}},
    {T::Lambda, {"λ", units::Lambda}},
    {T::MeanTemp, {"t_m", Celsius}},
    {T::FirstTerm, {"a", {}}},
    {T::SecondTerm, {"b", Metre}},
    {T::PipeDiameter, {"d", Metre}},
    {T::AirTemp, {"t_e", Celsius}},
    {T::NominalBore, {"d_у", Metre}},
    {T::LambdaIntercept, {"λ_0", units::Lambda}},
    {T::LambdaSlope, {"k", units::LambdaSlope}},
    {T::PieceStart, {"t_0", Celsius}},
    {T::Thickness, {"δ", Metre}},
    {T::OuterDiameter, {"D", Metre}},
    {T::SaturationPressure, {"E", Pressure}},
    {T::VapourPressure, {"e", Pressure}},
    {T::Humidity, {"φ", Percent}},
    {T::DewPoint, {"t_р", Celsius}},
    {T::SurfaceTemp, {"t_п", Celsius}},
    {T::InnerDiameter, {"d_в", Metre}},
    {T::WallThickness, {"δ_ст", Millimetre}},
    {T::WaterArea, {"F_в", SquareMetre}},
    {T::SteelArea, {"F_ст", SquareMetre}},
    {T::WaterDensity, {"ρ_в", Density}},
    {T::WaterHeatCapacity, {"c_в", SpecificHeat}},
    {T::SteelDensity, {"ρ_ст", Density}},
    {T::SteelHeatCapacity, {"c_ст", SpecificHeat}},
    {T::HeatCapacity, {"C", units::HeatCapacity}},
    {T::WaterTemp, {"t_0", Celsius}},
    {T::FreezingTemp, {"t_f", Celsius}},
    {T::CoolingTerm, {"X_1", units::HeatCapacity}},
    {T::FrozenShare, {"n", {}}},
    {T::LatentHeat, {"L", units::LatentHeat}},
    {T::FreezingTerm, {"X_2", units::HeatCapacity}},
    {T::Resistance, {"R", units::Resistance}},
    {T::TimeMargin, {"m", {}}},
    {T::NoFlowHours, {"z", Hour}},
    {T::ChannelResistance, {"R_к", units::Resistance}},
    {T::GroundResistance, {"R_гр", units::Resistance}},
    {T::ChannelWidth, {"b", Metre}},
    {T::ChannelHeight, {"h", Metre}},
    {T::ChannelDepth, {"H", Metre}},
    {T::ChannelAlpha, {"α_к", Alpha}},
    {T::GroundLambda, {"λ_гр", units::Lambda}},
    {T::SupplyTemp, {"t_1", Celsius}},
    {T::LossFactor, {"k", {}}},
    {T::NetNorm, {"q′_н", WattPerMetre}},
}};
static_assert(InEnumOrder(Terms) && Terms.size() == static_cast<std::size_t>(T::NetNorm) + 1);

using S = StepId;
constexpr std::string_view SurfaceAlphaCaption = "Коэффициент теплоотдачи от поверхности изоляции";
constexpr std::string_view MeanTempCaption = "Средняя температура слоя изоляции";
constexpr std::string_view ConductivityCaption =
    "Теплопроводность изоляции при средней температуре слоя";
constexpr std::string_view FirstTermCaption = "Первый член уравнения";
constexpr std::string_view SecondTermCaption = "Второй член уравнения";

constexpr std::array<std::pair<StepId, StepText>, 36> Steps{{
    {S::SurfaceAlpha, {SurfaceAlphaCaption, {}}},
    {S::TableNorm, {"Нормированная плотность теплового потока по таблице", {}}},
    {S::RegionFactor, {"Коэффициент, учитывающий район строительства", {}}},
    {S::Norm, {"Норма плотности теплового потока", "{K}·{q_т}"}},
    {S::MeanTempIndoors, {MeanTempCaption, "({t_w} + 40) / 2"}},
    {S::MeanTempOutdoors, {MeanTempCaption, "{t_w} / 2"}},
    {S::MeanTempHeldSurface, {MeanTempCaption, "({t_w} + {t_п}) / 2"}},
    {S::ConductivityOnPiece, {ConductivityCaption, "{λ_0} + {k}·({t_m} − {t_0})"}},
    {S::ConductivityFlat, {ConductivityCaption, {}}},
    {S::NormFluxFirstTerm, {FirstTermCaption, "ln {d} + 2π·{λ}·({t_w} − {t_e}) / {q_н}"}},
    {S::NormFluxSecondTerm, {SecondTermCaption, "2·{λ} / {α}"}},
    {S::Thickness, {"Толщина изоляции", "({D} − {d}) / 2"}},
    {S::SaturationPressure, {"Давление насыщенного водяного пара при температуре воздуха", {}}},
    {S::VapourPressure, {"Парциальное давление водяного пара в воздухе", "{E}·{φ} / 100"}},
    {S::DewPoint, {"Температура точки росы по давлению водяного пара", {}}},
    {S::FlatConductivity, {"Теплопроводность изоляции", {}}},
    {S::HeldSurfaceFirstTerm, {FirstTermCaption, "ln {d}"}},
    {S::DewPointSecondTerm, {SecondTermCaption, "−2·{λ}·({t_w} − {t_р}) / (({t_р} − {t_e})·{α})"}},
    {S::SurfaceTempSecondTerm,
     {SecondTermCaption, "−2·{λ}·({t_w} − {t_п}) / (({t_п} − {t_e})·{α})"}},
    {S::InnerDiameter, {"Внутренний диаметр трубы", "{d} − 2·{δ_ст} / 1000"}},
    {S::WaterArea, {"Площадь сечения воды", "π·{d_в}² / 4"}},
    {S::SteelArea, {"Площадь сечения стенки трубы", "π·{d}² / 4 − {F_в}"}},
    {S::HeatCapacity,
     {"Теплоемкость воды и стенки на 1 м трубы", "{F_в}·{ρ_в}·{c_в} + {F_ст}·{ρ_ст}·{c_ст}"}},
    {S::Cooling,
     {"Охлаждение воды до температуры замерзания",
      "2·({t_0} − {t_f})·{C} / (({t_0} + {t_f}) − 2·{t_e})"}},
    {S::Freezing, {"Замерзание допустимой доли воды", "{n}·{F_в}·{ρ_в}·{L} / ({t_f} − {t_e})"}},
    {S::FreezingResistance, {"Требуемое термическое сопротивление", "{m}·{z} / ({X_1} + {X_2})"}},
    {S::FreezingFirstTerm, {FirstTermCaption, "ln {d} + 2π·{λ}·{R}"}},
    {S::FreezingSecondTerm, {SecondTermCaption, "2π·{λ} / (π·{α})"}},
    {S::ChannelAlpha, {"Коэффициент теплоотдачи поверхностей в канале", {}}},
    {S::ChannelTableNorm,
     {"Нормированная плотность теплового потока двух трубопроводов по таблице", {}}},
    {S::ChannelNorm, {"Норма плотности теплового потока двух трубопроводов", "{K}·{q_т}"}},
    {S::ChannelResistance,
     {"Термическое сопротивление теплоотдаче от воздуха к стенке канала",
      "({b} + {h}) / (2π·{α_к}·{b}·{h})"}},
    {S::GroundResistance,
     {"Термическое сопротивление грунта",
      "(ln(3,5·{H} / {h}) + 0,25·ln({h} / {b})) / ((5,7 + 0,5·{b} / {h})·{λ_гр})"}},
    {S::LossFactor, {"Коэффициент дополнительных потерь через опоры и арматуру", {}}},
    {S::NormFluxFirstTermWithLosses,
     {FirstTermCaption, "ln {d} + 2π·{λ}·{k}·({t_w} − {t_e}) / {q_н}"}},
    {S::ChannelNetNorm,
     {"Норма двух трубопроводов без дополнительных потерь через опоры", "{q_н} / {k}"}},
}};
static_assert(InEnumOrder(Steps) &&
              Steps.size() == static_cast<std::size_t>(S::ChannelNetNorm) + 1);

}  // namespace

TermText TextOf(Term term) {
    return TextIn(Terms, term);
}

StepText TextOf(StepId step) {
    return TextIn(Steps, step);
}

const IterationText& TextOf(IterationId iteration) {
    static const IterationText OuterDiameter{
        "Наружный диаметр изоляции: итерации от D_0 = 3·d до |D − e| ≤ 0,00001 м",
        "ln D = a − b / D",
        {"№", "e = exp(a − b / D), м", "D = (D + e) / 2, м", "|D − e|, м"}};
    static const IterationText ChannelBalance{
        "Совместный расчет подающего и обратного трубопроводов: итерации до изменения не более "
        "0,01",
        "q_1 = q_н / E; t_к = t_гр + 1,15·q_1·E·(R_к + R_гр); ln D = a − b / D; "
        "q_2 = (t_2 − t_к) / (R_2 + R_п)",
        {"№", "t_к, °C", "q_1, Вт/м", "q_2, Вт/м", "λ_1, Вт/(м·°C)", "λ_2, Вт/(м·°C)", "D, м", "E",
         "изменение"}};
    static const IterationText OuterDiameterBracket{
        "Итерации не сошлись; наружный диаметр изоляции найден делением отрезка пополам: "
        "от большего из d и b до 1000·d, пока отрезок не станет не шире 0,000000001 м",
        "f(D) = ln D + b / D − a = 0",
        {"№", "D_н, м", "D_в, м", "f(D) в середине"}};
    switch (iteration) {
        case IterationId::OuterDiameter:
            return OuterDiameter;
        case IterationId::OuterDiameterBracket:
            return OuterDiameterBracket;
        case IterationId::ChannelBalance:
            break;
    }
    return ChannelBalance;
}

}  // namespace rezadiv
