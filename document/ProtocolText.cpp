#include "document/ProtocolText.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <variant>

#include "text/MethodMessages.h"
#include "text/TextFormat.h"
#include "text/TraceText.h"

namespace rezadiv {

namespace {

constexpr int SignificantDigits = 6;
// Below this a figure is written as zero: no double the methods work with is
// that small but by rounding.
constexpr double Negligible = 1e-12;
constexpr std::string_view Minus = "−";

// The decimals that leave six significant digits of the value.
int DecimalsOf(double magnitude) {
    const int exponent = static_cast<int>(std::floor(std::log10(magnitude)));
    return std::clamp(SignificantDigits - 1 - exponent, 0, 15);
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

// A term put into a formula: a negative one in brackets, so that
// "t_w − t_e" reads "150 − (−5)".
std::string SubstitutedTerm(const TraceValue& term) {
    const std::string figure = ProtocolNumber(term.value);
    return figure.starts_with(Minus) ? "(" + figure + ")" : figure;
}

// Replaces every "{symbol}" of the formula by what `put` gives for its term.
template <typename Put>
std::string Substituted(std::string_view formula, const std::vector<TraceValue>& terms, Put put) {
    std::string text;
    std::size_t at = 0;
    while (at < formula.size()) {
        const std::size_t open = formula.find('{', at);
        const std::size_t close = open == std::string_view::npos ? open : formula.find('}', open);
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
                " Вт/м; норма q_н = " + ProtocolNumber(c.norm) +
                " Вт/м; q ≤ q_н: " + Verdict(c.holds),
            "Температура поверхности t_пов = " + ProtocolNumber(c.surfaceTemp) + " °C"};
}

std::vector<std::string> Lines(const CondensationCheck& c) {
    return {"Температура поверхности t_пов = " + ProtocolNumber(c.surfaceTemp) +
                " °C; точка росы t_р = " + ProtocolNumber(c.dewPoint) +
                " °C; t_пов ≥ t_р: " + Verdict(c.holds),
            "Плотность теплового потока к трубе q = " + ProtocolNumber(c.heatFlux) + " Вт/м"};
}

std::vector<std::string> Lines(const SurfaceTempCheck& c) {
    return {"Температура поверхности t_пов = " + ProtocolNumber(c.surfaceTemp) +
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
        "Подающий трубопровод q_1 = " + ProtocolNumber(c.supplyHeatFlux) +
            " Вт/м; обратный q_2 = " + ProtocolNumber(c.returnHeatFlux) + " Вт/м",
        "q_1 + q_2 = " + ProtocolNumber(c.supplyHeatFlux + c.returnHeatFlux) +
            " Вт/м; норма q_н = " + ProtocolNumber(c.norm) + " Вт/м; " + Verdict(c.holds),
        "Температура воздуха в канале t_к = " + ProtocolNumber(c.channelAirTemp) + " °C"};
    if (c.channelTooNarrow) {
        lines.emplace_back(WarningMessage(MethodWarning::ChannelTooNarrow));
    }
    if (c.channelTooLow) {
        lines.emplace_back(WarningMessage(MethodWarning::ChannelTooLow));
    }
    return lines;
}

}  // namespace

std::string ProtocolNumber(double value) {
    if (!std::isfinite(value)) {
        return "—";
    }
    if (std::fabs(value) < Negligible) {
        return "0";
    }
    std::string text = WithoutTrailingZeros(FormatFixed(value, 0, DecimalsOf(std::fabs(value))));
    if (text == "-0") {
        return "0";
    }
    if (const std::size_t point = text.find('.'); point != std::string::npos) {
        text[point] = ',';
    }
    if (text.front() == '-') {
        text.replace(0, 1, Minus);
    }
    return text;
}

std::string ProtocolQuantity(const TraceValue& value) {
    std::string text = ProtocolNumber(value.value);
    if (const std::string_view unit = TextOf(value.term).unit; !unit.empty()) {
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
    std::vector<std::vector<std::string>> rows;
    rows.reserve(iteration.passes.size());
    for (const TracePass& pass : iteration.passes) {
        std::vector<std::string> row;
        for (std::size_t i = 0; i < pass.values.size(); ++i) {
            row.push_back(i == 0 ? FormatFixed(pass.values[i], 0, 0)
                                 : ProtocolNumber(pass.values[i]));
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<std::string> CheckLines(const InsulationCheck& check) {
    return std::visit([](const auto& c) { return Lines(c); }, check);
}

}  // namespace rezadiv
