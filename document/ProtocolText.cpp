#include "document/ProtocolText.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>
#include <variant>

#include "text/MethodMessages.h"
#include "text/TextFormat.h"
#include "text/TraceText.h"

namespace rezadiv {

namespace {

constexpr int WorkedDigits = 4;
constexpr int GivenDigits = 6;
constexpr int ResidualDigits = 3;
// Below this a figure is written as zero: no double the methods work with is
// that small but by rounding.
constexpr double Negligible = 1e-12;
constexpr std::string_view Minus = "−";
// One millimetre of mercury, 101325 / 760 Pa: the methods hold the vapour
// pressures in mm Hg, as their tables give them; the protocol states pascals.
constexpr double PascalsPerMmHg = 101325.0 / 760.0;
constexpr std::string_view Pascal = "Па";

// The decimals that leave `digits` significant digits of the value.
int DecimalsOf(double magnitude, int digits) {
    const int exponent = static_cast<int>(std::floor(std::log10(magnitude)));
    return std::clamp(digits - 1 - exponent, 0, 15);
}

// Drops the zeros after the point and a bare point.
std::string WithoutTrailingZeros(std::string text) {
    if (text.find('.') == std::string::npos) {
        return text;
    }
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') {
        text.pop_back();
    }
    return text;
}

// A figure of the C locale as the protocol writes it: the comma, the true
// minus, and no minus before a figure that rounds to zero.
std::string Written(std::string text) {
    if (text.front() == '-' && text.find_first_not_of("-0.") == std::string::npos) {
        text.erase(0, 1);
    }
    if (const std::size_t point = text.find('.'); point != std::string::npos) {
        text[point] = ',';
    }
    if (text.front() == '-') {
        text.replace(0, 1, Minus);
    }
    return text;
}

std::string Significant(double value, int digits) {
    if (!std::isfinite(value)) {
        return "—";
    }
    if (std::fabs(value) < Negligible) {
        return "0";
    }
    return Written(
        WithoutTrailingZeros(FormatFixed(value, 0, DecimalsOf(std::fabs(value), digits))));
}

std::string Fixed(double value, int decimals) {
    return std::isfinite(value) ? Written(FormatFixed(value, 0, decimals)) : "—";
}

bool IsPressure(Term term) {
    return TextOf(term).unit == units::Pressure;
}

// A term's figure as the formulas take it: a pressure in pascals.
std::string FigureOf(const TraceValue& term) {
    return ProtocolNumber(IsPressure(term.term) ? term.value * PascalsPerMmHg : term.value);
}

// A term put into a formula: a negative one in brackets, so that
// "t_{w} − t_{e}" reads "150 − (−5)".
std::string SubstitutedTerm(const TraceValue& term) {
    const std::string figure = FigureOf(term);
    return figure.starts_with(Minus) ? "(" + figure + ")" : figure;
}

// Whether the brace at `at` opens a symbol rather than a subscript or
// superscript mark of one.
bool OpensSymbol(std::string_view formula, std::size_t at) {
    return at == 0 || (formula[at - 1] != '_' && formula[at - 1] != '^');
}

// The brace that closes the one at `open`, past the marks inside it.
std::size_t ClosingBrace(std::string_view formula, std::size_t open) {
    int depth = 0;
    for (std::size_t i = open; i < formula.size(); ++i) {
        if (formula[i] == '{') {
            ++depth;
        } else if (formula[i] == '}' && --depth == 0) {
            return i;
        }
    }
    return std::string_view::npos;
}

// The next brace from `from` that opens a symbol.
std::size_t NextSymbol(std::string_view formula, std::size_t from) {
    for (std::size_t open = formula.find('{', from); open != std::string_view::npos;
         open = formula.find('{', open + 1)) {
        if (OpensSymbol(formula, open)) {
            return open;
        }
    }
    return std::string_view::npos;
}

// Replaces every "{symbol}" of the formula by what `put` gives for its term.
template <typename Put>
std::string Substituted(std::string_view formula, const std::vector<TraceValue>& terms, Put put) {
    std::string text;
    std::size_t at = 0;
    while (at < formula.size()) {
        const std::size_t open = NextSymbol(formula, at);
        const std::size_t close =
            open == std::string_view::npos ? open : ClosingBrace(formula, open);
        if (close == std::string_view::npos) {
            text.append(formula.substr(at));
            break;
        }
        text.append(formula.substr(at, open - at));
        const std::string_view symbol = formula.substr(open + 1, close - open - 1);
        for (const TraceValue& term : terms) {
            if (TextOf(term.term).symbol == symbol) {
                text += put(term);
                break;
            }
        }
        at = close + 1;
    }
    return text;
}

std::string Verdict(bool holds) {
    return holds ? "условие выполняется" : "условие не выполняется";
}

std::vector<std::string> Lines(const HeatLossCheck& c) {
    return {"Плотность теплового потока через цилиндр q = " + ProtocolNumber(c.heatFlux) +
                " Вт/м; норма q_{н} = " + ProtocolNumber(c.norm) +
                " Вт/м; q ≤ q_{н}: " + Verdict(c.holds),
            "Температура поверхности t_{пов} = " + ProtocolNumber(c.surfaceTemp) + " °C"};
}

std::vector<std::string> Lines(const CondensationCheck& c) {
    return {"Температура поверхности t_{пов} = " + ProtocolNumber(c.surfaceTemp) +
                " °C; точка росы t_{р} = " + ProtocolNumber(c.dewPoint) +
                " °C; t_{пов} ≥ t_{р}: " + Verdict(c.holds),
            "Плотность теплового потока к трубе q = " + ProtocolNumber(c.heatFlux) + " Вт/м"};
}

std::vector<std::string> Lines(const SurfaceTempCheck& c) {
    return {"Температура поверхности t_{пов} = " + ProtocolNumber(c.surfaceTemp) +
                " °C; допускается " + ProtocolNumber(c.givenSurfaceTemp) + " °C; " +
                Verdict(c.holds),
            "Плотность теплового потока q = " + ProtocolNumber(c.heatFlux) + " Вт/м"};
}

std::vector<std::string> Lines(const FreezingCheck& c) {
    return {"Время до замерзания воды без движения z = " + ProtocolNumber(c.allowedHours) +
            " ч; требуется " + ProtocolNumber(c.noFlowHours) + " ч; " + Verdict(c.holds)};
}

std::vector<std::string> Lines(const ChannelCheck& c) {
    std::vector<std::string> lines{
        "Подающий трубопровод q_{1} = " + ProtocolNumber(c.supplyHeatFlux) +
            " Вт/м; обратный q_{2} = " + ProtocolNumber(c.returnHeatFlux) + " Вт/м",
        "q_{1} + q_{2} = " + ProtocolNumber(c.supplyHeatFlux + c.returnHeatFlux) +
            " Вт/м; норма q_{н} = " + ProtocolNumber(c.norm) + " Вт/м; " + Verdict(c.holds),
        "Температура воздуха в канале t_{к} = " + ProtocolNumber(c.channelAirTemp) + " °C"};
    if (c.channelTooNarrow) {
        lines.emplace_back(WarningMessage(MethodWarning::ChannelTooNarrow));
    }
    if (c.channelTooLow) {
        lines.emplace_back(WarningMessage(MethodWarning::ChannelTooLow));
    }
    return lines;
}

// The digits of a column of an iteration's table.
enum class CellDigits {
    Count,       // the pass, whole
    Micrometre,  // a diameter, m, to 0,001 mm: ten times finer than the solver's tolerance
    Nanometre,   // a bound of the halving, m, to its tolerance of 1e-9 m
    Residual,    // a difference or change, three significant digits
    Worked,      // any other figure, four significant digits
};

using D = CellDigits;
constexpr std::array<CellDigits, 4> DiameterColumns{D::Count, D::Micrometre, D::Micrometre,
                                                    D::Residual};
constexpr std::array<CellDigits, 4> BracketColumns{D::Count, D::Nanometre, D::Nanometre,
                                                   D::Residual};
constexpr std::array<CellDigits, 9> ChannelColumns{D::Count,  D::Worked,     D::Worked,
                                                   D::Worked, D::Worked,     D::Worked,
                                                   D::Micrometre, D::Worked, D::Residual};

std::vector<CellDigits> ColumnsOf(IterationId id) {
    switch (id) {
        case IterationId::OuterDiameter:
            return {DiameterColumns.begin(), DiameterColumns.end()};
        case IterationId::OuterDiameterBracket:
            return {BracketColumns.begin(), BracketColumns.end()};
        case IterationId::ChannelBalance:
            break;
    }
    return {ChannelColumns.begin(), ChannelColumns.end()};
}

std::string Cell(double value, CellDigits digits) {
    switch (digits) {
        case CellDigits::Count:
            return Fixed(value, 0);
        case CellDigits::Micrometre:
            return Fixed(value, 6);
        case CellDigits::Nanometre:
            return Fixed(value, 9);
        case CellDigits::Residual:
            return Significant(value, ResidualDigits);
        case CellDigits::Worked:
            break;
    }
    return ProtocolNumber(value);
}

}  // namespace

std::string ProtocolNumber(double value) {
    return Significant(value, WorkedDigits);
}

std::string GivenNumber(double value) {
    return Significant(value, GivenDigits);
}

std::string ProtocolMillimetres(double metres) {
    return Fixed(metres * 1000.0, 1);
}

std::string ProtocolQuantity(const TraceValue& value) {
    const std::string_view unit = TextOf(value.term).unit;
    if (value.term == Term::Thickness) {
        return ProtocolMillimetres(value.value) + " " + std::string(units::Millimetre);
    }
    if (IsPressure(value.term)) {
        return FigureOf(value) + " " + std::string(Pascal) + " (" + ProtocolNumber(value.value) +
               " " + std::string(unit) + ")";
    }
    std::string text = ProtocolNumber(value.value);
    if (!unit.empty()) {
        text += " " + std::string(unit);
    }
    return text;
}

std::string StepLine(const TraceStep& step) {
    const auto [caption, formula] = TextOf(step.id);
    const auto symbol = [](const TraceValue& t) { return std::string(TextOf(t.term).symbol); };
    std::string line = std::string(caption) + ": " + symbol(step.result) + " = ";
    if (!formula.empty()) {
        line += Substituted(formula, step.terms, symbol);
        line += " = " + Substituted(formula, step.terms, SubstitutedTerm) + " = ";
    }
    line += ProtocolQuantity(step.result);
    if (formula.empty() && !step.terms.empty()) {
        std::string at;
        for (const TraceValue& term : step.terms) {
            at += (at.empty() ? "" : "; ") + symbol(term) + " = " + ProtocolQuantity(term);
        }
        line += " (при " + at + ")";
    }
    return line;
}

std::vector<std::vector<std::string>> IterationRows(const TraceIteration& iteration) {
    const std::vector<CellDigits> columns = ColumnsOf(iteration.id);
    std::vector<std::vector<std::string>> rows;
    rows.reserve(iteration.passes.size());
    for (const TracePass& pass : iteration.passes) {
        std::vector<std::string> row;
        for (std::size_t i = 0; i < pass.values.size(); ++i) {
            row.push_back(Cell(pass.values[i], i < columns.size() ? columns[i] : D::Worked));
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<std::string> CheckLines(const InsulationCheck& check) {
    return std::visit([](const auto& c) { return Lines(c); }, check);
}

}  // namespace rezadiv
