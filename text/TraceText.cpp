/*
 * Holds the wording with which a calculation is explained step by step: symbols and units of the
 * quantities, captions and formulas of the steps, the heat balance behind each criterion, and the
 * headings of the iteration tables. The TextOf overloads are the way in, one for each kind of id.
 * The criteria share one pattern: a balance is brought to ln D = a − b / D, the steps give a and
 * b, and an iteration finds D. A symbol therefore has to read the same in all the tables.
 */
#include "text/TraceText.h"

#include <array>
#include <cstddef>
#include <utility>

#include "text/EnumTable.h"

namespace rezadiv {

namespace {

using T = Term;
using namespace units;

// An underscore with braces marks a subscript, and an empty unit marks a dimensionless quantity.
// The term a has no unit because it is compared with ln D, while b is in metres because it is
// divided by D. Lengths are in metres except the wall thickness δ_{ст}, which is in millimetres,
// so a formula that mixes it with d must convert it.
constexpr std::array<std::pair<Term, TermText>, 50> Terms{{
    {T::SurfaceAlpha, {"α", Alpha}},
    {T::CoolantTemp, {"t_{w}", Celsius}},
    {T::TableNorm, {"q_{т}", WattPerMetre}},
    {T::RegionFactor, {"K_{р}", {}}},
    {T::Norm, {"q_{н}", WattPerMetre}},
    {T::Lambda, {"λ", units::Lambda}},
    {T::MeanTemp, {"t_{m}", Celsius}},
    {T::FirstTerm, {"a", {}}},
    {T::SecondTerm, {"b", Metre}},
    {T::PipeDiameter, {"d", Metre}},
    {T::AirTemp, {"t_{e}", Celsius}},
    {T::NominalBore, {"d_{у}", Metre}},
    {T::LambdaIntercept, {"λ_{0}", units::Lambda}},
    {T::LambdaSlope, {"k_{λ}", units::LambdaSlope}},
    {T::PieceStart, {"t_{0}", Celsius}},
    {T::Thickness, {"δ", Metre}},
    {T::OuterDiameter, {"D", Metre}},
    {T::SaturationPressure, {"E", Pressure}},
    {T::VapourPressure, {"e", Pressure}},
    {T::Humidity, {"φ", Percent}},
    {T::DewPoint, {"t_{р}", Celsius}},
    {T::SurfaceTemp, {"t_{п}", Celsius}},
    {T::InnerDiameter, {"d_{в}", Metre}},
    {T::WallThickness, {"δ_{ст}", Millimetre}},
    {T::WaterArea, {"F_{в}", SquareMetre}},
    {T::SteelArea, {"F_{ст}", SquareMetre}},
    {T::WaterDensity, {"ρ_{в}", Density}},
    {T::WaterHeatCapacity, {"c_{в}", SpecificHeat}},
    {T::SteelDensity, {"ρ_{ст}", Density}},
    {T::SteelHeatCapacity, {"c_{ст}", SpecificHeat}},
    {T::HeatCapacity, {"C", units::HeatCapacity}},
    {T::WaterTemp, {"t_{в}", Celsius}},
    {T::FreezingTemp, {"t_{f}", Celsius}},
    {T::CoolingTerm, {"X_{1}", units::HeatCapacity}},
    {T::FrozenShare, {"ψ", {}}},
    {T::LatentHeat, {"L_{пл}", units::LatentHeat}},
    {T::FreezingTerm, {"X_{2}", units::HeatCapacity}},
    {T::Resistance, {"R", units::Resistance}},
    {T::TimeMargin, {"m", {}}},
    {T::NoFlowHours, {"z", Hour}},
    {T::ChannelResistance, {"R_{к}", units::Resistance}},
    {T::GroundResistance, {"R_{гр}", units::Resistance}},
    {T::ChannelWidth, {"b_{к}", Metre}},
    {T::ChannelHeight, {"h_{к}", Metre}},
    {T::ChannelDepth, {"H", Metre}},
    {T::ChannelAlpha, {"α_{к}", Alpha}},
    {T::GroundLambda, {"λ_{гр}", units::Lambda}},
    {T::SupplyTemp, {"t_{1}", Celsius}},
    {T::LossFactor, {"K", {}}},
    {T::NetNorm, {"q′_{н}", WattPerMetre}},
}};
// The last term's value plus one must equal the row count. A term added after NetNorm needs its
// row at the end of the table and its name here.
static_assert(InEnumOrder(Terms) && Terms.size() == static_cast<std::size_t>(T::NetNorm) + 1);

using S = StepId;
constexpr std::string_view SurfaceAlphaCaption = "Коэффициент теплоотдачи от поверхности изоляции";
// Steps that reach the same quantity by different formulas share one caption, so the reader sees
// the same name whichever way was taken.
constexpr std::string_view MeanTempCaption = "Средняя температура слоя изоляции";
constexpr std::string_view ConductivityCaption =
    "Теплопроводность изоляции при средней температуре слоя";
constexpr std::string_view FirstTermCaption = "Первый член уравнения";
constexpr std::string_view SecondTermCaption = "Второй член уравнения";

// In these formulas an outer pair of braces encloses each symbol from Terms, as in {K_{р}}, while
// numbers and operators stand outside. Copy symbols from Terms, since their subscripts mix
// Cyrillic and Latin letters that look alike. A step with an empty formula has a caption only. For
// {t_{w}} = 130 the mean temperature is (130 + 40) / 2 = 85 indoors and 130 / 2 = 65 outdoors. The
// inner diameter divides by 1000 to bring the wall to metres: 0.108 − 2·4 / 1000 = 0.1.
constexpr std::array<std::pair<StepId, StepText>, 36> Steps{{
    {S::SurfaceAlpha, {SurfaceAlphaCaption, {}}},
    {S::TableNorm, {"Нормированная плотность теплового потока по таблице", {}}},
    {S::RegionFactor, {"Коэффициент, учитывающий район строительства", {}}},
    {S::Norm, {"Норма плотности теплового потока", "{K_{р}}·{q_{т}}"}},
    {S::MeanTempIndoors, {MeanTempCaption, "({t_{w}} + 40) / 2"}},
    {S::MeanTempOutdoors, {MeanTempCaption, "{t_{w}} / 2"}},
    {S::MeanTempHeldSurface, {MeanTempCaption, "({t_{w}} + {t_{п}}) / 2"}},
    {S::ConductivityOnPiece, {ConductivityCaption, "{λ_{0}} + {k_{λ}}·({t_{m}} − {t_{0}})"}},
    {S::ConductivityFlat, {ConductivityCaption, {}}},
    {S::NormFluxFirstTerm, {FirstTermCaption, "ln {d} + 2π·{λ}·({t_{w}} − {t_{e}}) / {q_{н}}"}},
    {S::NormFluxSecondTerm, {SecondTermCaption, "2·{λ} / {α}"}},
    {S::Thickness, {"Толщина изоляции", "({D} − {d}) / 2"}},
    {S::SaturationPressure, {"Давление насыщенного водяного пара при температуре воздуха", {}}},
    {S::VapourPressure, {"Парциальное давление водяного пара в воздухе", "{E}·{φ} / 100"}},
    {S::DewPoint, {"Температура точки росы по давлению водяного пара", {}}},
    {S::FlatConductivity, {"Теплопроводность изоляции", {}}},
    {S::HeldSurfaceFirstTerm, {FirstTermCaption, "ln {d}"}},
    {S::DewPointSecondTerm, {SecondTermCaption, "−2·{λ}·({t_{w}} − {t_{р}}) / (({t_{р}} − {t_{e}})·{α})"}},
    {S::SurfaceTempSecondTerm,
     {SecondTermCaption, "−2·{λ}·({t_{w}} − {t_{п}}) / (({t_{п}} − {t_{e}})·{α})"}},
    {S::InnerDiameter, {"Внутренний диаметр трубы", "{d} − 2·{δ_{ст}} / 1000"}},
    {S::WaterArea, {"Площадь сечения воды", "π·{d_{в}}² / 4"}},
    {S::SteelArea, {"Площадь сечения стенки трубы", "π·{d}² / 4 − {F_{в}}"}},
    {S::HeatCapacity,
     {"Теплоемкость воды и стенки на 1 м трубы", "{F_{в}}·{ρ_{в}}·{c_{в}} + {F_{ст}}·{ρ_{ст}}·{c_{ст}}"}},
    {S::Cooling,
     {"Охлаждение воды до температуры замерзания",
      "2·({t_{в}} − {t_{f}})·{C} / (({t_{в}} + {t_{f}}) − 2·{t_{e}})"}},
    {S::Freezing, {"Замерзание допустимой доли воды", "{ψ}·{F_{в}}·{ρ_{в}}·{L_{пл}} / ({t_{f}} − {t_{e}})"}},
    {S::FreezingResistance, {"Требуемое термическое сопротивление", "{m}·{z} / ({X_{1}} + {X_{2}})"}},
    {S::FreezingFirstTerm, {FirstTermCaption, "ln {d} + 2π·{λ}·{R}"}},
    {S::FreezingSecondTerm, {SecondTermCaption, "2π·{λ} / (π·{α})"}},
    {S::ChannelAlpha, {"Коэффициент теплоотдачи поверхностей в канале", {}}},
    {S::ChannelTableNorm,
     {"Нормированная плотность теплового потока двух трубопроводов по таблице", {}}},
    {S::ChannelNorm, {"Норма плотности теплового потока двух трубопроводов", "{K_{р}}·{q_{т}}"}},
    {S::ChannelResistance,
     {"Термическое сопротивление теплоотдаче от воздуха к стенке канала",
      "({b_{к}} + {h_{к}}) / (2π·{α_{к}}·{b_{к}}·{h_{к}})"}},
    {S::GroundResistance,
     {"Термическое сопротивление грунта",
      "(ln(3,5·{H} / {h_{к}}) + 0,25·ln({h_{к}} / {b_{к}})) / ((5,7 + 0,5·{b_{к}} / {h_{к}})·{λ_{гр}})"}},
    {S::LossFactor, {"Коэффициент дополнительных потерь через опоры и арматуру", {}}},
    {S::NormFluxFirstTermWithLosses,
     {FirstTermCaption, "ln {d} + 2π·{λ}·{K}·({t_{w}} − {t_{e}}) / {q_{н}}"}},
    {S::ChannelNetNorm,
     {"Норма двух трубопроводов без дополнительных потерь через опоры", "{q_{н}} / {K}"}},
}};
static_assert(InEnumOrder(Steps) &&
              Steps.size() == static_cast<std::size_t>(S::ChannelNetNorm) + 1);

using C = Criterion;
// Symbols here stand without the outer braces used in Steps. Each balance must agree with the a
// and b of its steps: for Norms, solving for ln D gives a = ln d + 2π·λ·K·(t_{w} − t_{e}) / q_{н}
// and b = 2·λ / α. For Condensation and SurfaceTemp a is just ln d, and b comes out negative when
// the held surface temperature lies between t_{w} and t_{e}, which makes D larger than d. The
// closing flag is true for the two balances that contain the loss factor K.
constexpr std::array<std::pair<Criterion, BalanceText>, 5> Balances{{
    {C::Norms,
     {"тепловой поток через слой изоляции и от его поверхности к воздуху с дополнительными "
      "потерями равен норме: K·π·(t_{w} − t_{e}) / (ln(D / d) / (2·λ) + 1 / (α·D)) = q_{н}; "
      "отсюда ln D = a − b / D",
      true}},
    {C::Condensation,
     {"поверхность изоляции при точке росы t_{р}, температуре, при которой давление "
      "насыщенного пара равно парциальному e = E·φ / 100 (E при t_{e}); поток от воздуха к "
      "поверхности равен потоку через слой: π·α·D·(t_{e} − t_{р}) = 2π·λ·(t_{р} − t_{w}) / "
      "ln(D / d); отсюда ln D = a − b / D",
      false}},
    {C::SurfaceTemp,
     {"поток через слой изоляции равен потоку от поверхности при t_{п} к воздуху: "
      "2π·λ·(t_{w} − t_{п}) / ln(D / d) = π·α·D·(t_{п} − t_{e}); отсюда ln D = a − b / D",
      false}},
    {C::Freezing,
     {"время остывания неподвижной воды от t_{в} до t_{f} (R·X_{1}) и замерзания ее доли ψ "
      "(R·X_{2}) не меньше m·z: R·(X_{1} + X_{2}) = m·z, R = ln(D / d) / (2π·λ) + "
      "1 / (π·α·D); отсюда ln D = a − b / D",
      false}},
    {C::Channel,
     {"два трубопровода с дополнительными потерями выполняют норму: K·(q_{1} + q_{2}) = q_{н}; "
      "q_{i} = (t_{i} − t_{к}) / (ln(D / d) / (2π·λ_{i}) + 1 / (π·α_{к}·D)), i = 1, 2; "
      "t_{к} = t_{гр} + 1,15·(q_{1} + q_{2})·(R_{к} + R_{гр}); на каждой итерации "
      "ln D = a − b / D, a = ln d + 2π·λ_{1}·(t_{1} − t_{к}) / q_{1}, b = 2·λ_{1} / α_{к}",
      true}},
}};

}  // namespace

TermText TextOf(Term term) {
    return TextIn(Terms, term);
}

StepText TextOf(StepId step) {
    return TextIn(Steps, step);
}

// Balances has no compile-time check like those of Terms and Steps: a criterion without a row gets
// an empty text at run time, so a new criterion needs its row added by hand.
BalanceText TextOf(Criterion criterion) {
    // The criteria are numbered from 1, as the calculation types.
    for (const auto& [id, balance] : Balances) {
        if (id == criterion) {
            return balance;
        }
    }
    return {};
}

// The texts are local statics, built on the first call and kept until the program ends, so the
// returned reference stays valid. In the first table D is averaged with D′ to damp the steps: for
// d = 0.1 the start is D = 0.3, and if D′ came out as 0.2, the next D would be 0.25.
const IterationText& TextOf(IterationId iteration) {
    // D′ rather than e: the condensation's vapour pressure is e.
    static const IterationText OuterDiameter{
        "Наружный диаметр изоляции: итерации от D_{0} = 3·d до |D − D′| ≤ 0,00001 м",
        "ln D = a − b / D",
        {"№", "D′ = exp(a − b / D), м", "D = (D + D′) / 2, м", "|D − D′|, м"}};
    // ε is the ratio of both pipes' flux to that of the supply pipe, which lets the joint norm be
    // solved for q_{1} alone. With q_{1} = 30, q_{2} = 15 and K = 1.2, ε is 1.5 and the norm is
    // 1.2·45 = 54; going back, 54 / (1.2·1.5) = 30.
    static const IterationText ChannelBalance{
        "Совместный расчет подающего и обратного трубопроводов: итерации до изменения не более "
        "0,01",
        "q_{1} = q_{н} / (K·ε); t_{к} = t_{гр} + 1,15·q_{1}·ε·(R_{к} + R_{гр}); ln D = a − b / D; "
        "q_{2} = (t_{2} − t_{к}) / (R_{2} + R_{п}); ε = (q_{1} + q_{2}) / q_{1}",
        {"№", "t_{к}, °C", "q_{1}, Вт/м", "q_{2}, Вт/м", "λ_{1}, Вт/(м·°C)", "λ_{2}, Вт/(м·°C)",
         "D, м", "ε", "изменение"}};
    // The lower end is the larger of d and b because f has the slope (D − b) / D², so beyond b it
    // only rises and can cross zero no more than once. Halving gives a known number of rows: for d
    // = 0.108 and b below it, the segment is about 108 m wide and needs 37 halvings to get within
    // 0.000000001 m.
    static const IterationText OuterDiameterBracket{
        "Итерации не сошлись; наружный диаметр изоляции найден делением отрезка пополам: "
        "от большего из d и b до 1000·d, пока отрезок не станет не шире 0,000000001 м",
        "f(D) = ln D + b / D − a = 0",
        {"№", "D_{мин}, м", "D_{макс}, м", "f(D) в середине"}};
    switch (iteration) {
        case IterationId::OuterDiameter:
            return OuterDiameter;
        case IterationId::OuterDiameterBracket:
            return OuterDiameterBracket;
        case IterationId::ChannelBalance:
            // ChannelBalance is returned after the switch, so that the function has a result on
            // every path, even for a value outside the enumeration.
            break;
    }
    return ChannelBalance;
}

}  // namespace rezadiv
