/*
 * Builds the Russian clauses that name the origin of a calculation's figures. StepSourceText
 * chooses by the step's id, and steps read from a table go on to helpers that add the rows and
 * columns held in the step's span. The texts for inputs and for the choice of the norms table turn
 * on the flags in InputSources instead, with GivenText as their shared wording for a given figure.
 * The functions only read what they are passed and return new strings, so they can be called in
 * any order.
 */
#include "document/ProtocolSources.h"

#include <cmath>
#include <string_view>

#include "calc/CalcTypes.h"
#include "calc/SiteRegion.h"
#include "calc/SupportsChoice.h"
#include "document/ProtocolText.h"
#include "engine/Channel.h"
#include "engine/DiameterSolver.h"
#include "engine/NormFluxTables.h"
#include "text/BasisText.h"
#include "text/SiteText.h"
#include "text/TraceText.h"

namespace rezadiv::protocol {

namespace {

std::string Of(std::string_view text) {
    return std::string(text);
}

std::string ProgramMethod() {
    return Of(basis::ProgramMethod);
}

// The number of the table of SP 61.13330.2012 that holds the norms of a
// location and its hours a year.
int NormTableNumber(const OptionChoices& o) {
    // Outdoors gives table 2 above 5000 hours and 3 otherwise; indoors gives 4 and 5.
    return 2 + (o.indoors ? 2 : 0) + (o.over5000Hours ? 0 : 1);
}

// "80…100" between two keys, "100" at one.
std::string KeyRange(double low, double high, double scale) {
    // The keys are compared before scaling, so a span that sits on one key prints a single figure.
    // With a scale of 1000, 0.08 and 0.1 give "80…100".
    const std::string first = ProtocolNumber(low * scale);
    return low == high ? first : first + "…" + ProtocolNumber(high * scale);
}

// What a row of the norms the code leaves out holds; empty for a row of the code.
std::string ProgramRowText(double boreM) {
    for (const ProgramNormRow& row : ProgramNormRows) {
        // The bore comes in metres and the rows are in millimetres; the half millimetre of slack
        // means the product need not equal the whole number exactly.
        if (std::abs(row.boreMm - boreM * 1000.0) < 0.5) {
            return " (строки Ду " + std::to_string(row.boreMm) + " в таблице норм нет: " +
                   (row.lowerMm == 0 ? std::string("нормы программы")
                                     : "среднее строк Ду " + std::to_string(row.lowerMm) +
                                           " и " + std::to_string(row.upperMm)) +
                   ", " + ProgramMethod() + ")";
        }
    }
    return {};
}

// The rows (nominal bores) and columns (temperatures) a norm was read at;
// of a table of the code, the rows the code leaves out say so.
std::string NormSpanText(const TableSpan& s, bool codeTable) {
    // The value counts as read straight from the table only when both the row and the column fall
    // on a key. One axis between keys is enough for interpolation, and the other then shows a
    // single figure: "Ду 100, 100…150 °C".
    const bool exact = s.rowLow == s.rowHigh && s.colLow == s.colHigh;
    std::string text = std::string(exact ? "значение таблицы при" : "интерполяция") + " Ду " +
                       KeyRange(s.rowLow, s.rowHigh, 1000.0) + ", " +
                       KeyRange(s.colLow, s.colHigh, 1.0) + " °C";
    if (codeTable) {
        text += ProgramRowText(s.rowLow);
        // A span on a single row has equal ends, and without this test its remark would be printed
        // twice.
        if (s.rowHigh != s.rowLow) {
            text += ProgramRowText(s.rowHigh);
        }
    }
    return text;
}

// The columns of a table of one row, with their unit.
std::string ColumnSpanText(const TableSpan& s, std::string_view unit) {
    return std::string(s.colLow == s.colHigh ? "значение таблицы при " : "интерполяция ") +
           KeyRange(s.colLow, s.colHigh, 1.0) + " " + Of(unit);
}

// The span is optional: a step without one keeps the bare name of its table, and spanText is not
// called, so the callbacks may rely on a real span.
std::string WithSpan(std::string text, const TraceEntry& step, auto spanText) {
    return step.span ? text + ", " + spanText(*step.span) : text;
}

std::string NormTableText(const TraceEntry& step, const OptionChoices& o) {
    return WithSpan("по таблице " + std::to_string(NormTableNumber(o)) + " " +
                        Of(basis::InsulationCode),
                    step, [](const TableSpan& s) { return NormSpanText(s, true); });
}

std::string ChannelTableText(const TraceEntry& step) {
    // The channel norms are already credited to the program's own method, so the remark on rows
    // left out of the code is turned off.
    return WithSpan("по таблице норм двух трубопроводов в канале (" + ProgramMethod() + ")", step,
                    [](const TableSpan& s) { return NormSpanText(s, false); });
}

std::string VapourTableText(const TraceEntry& step, std::string_view table,
                            std::string_view unit) {
    // The lambda holds unit by reference, which is sound because WithSpan calls it before this
    // function returns and does not keep it.
    return WithSpan("по таблице " + Of(table) + " (" + ProgramMethod() + ")", step,
                    [&](const TableSpan& s) { return ColumnSpanText(s, unit); });
}

// K of the additional losses: given, or that of the supports by table В.1.
std::string LossFactorText(const StepSourceContext& c) {
    const InputSources& sources = c.run->sources;
    // A given K is credited to whoever gave it when it came from the window, or when no supports
    // are set. In a request or a list, supports that are set take precedence, and the text names
    // table В.1 with their caption.
    if (sources.Given(InputId::LossK) && (sources.in == GivenIn::Window || !sources.supports)) {
        return GivenText(sources);
    }
    // Reaching this point without supports means that K was not given either, so the start
    // supports are named and marked as a start value.
    const bool start = !sources.supports;
    const Supports supports = sources.supports.value_or(StartSupports);
    return "по таблице В.1 " + Of(basis::InsulationCode) + ": " + Of(ItemOf(supports).caption) +
           (start ? " (" + Of(basis::StartValue) + ")" : std::string()) + ", Ду " +
           ProtocolNumber(c.boreMm);
}

}  // namespace

std::string GivenText(const InputSources& sources) {
    switch (sources.in) {
        case GivenIn::Window:
            return Of(basis::GivenInWindow);
        case GivenIn::Request:
            return Of(basis::GivenInRequest);
        // List leaves the switch for the return below it, so the function ends in a return
        // whatever the value.
        case GivenIn::List:
            break;
    }
    return Of(basis::GivenInList);
}

std::string NormTableName(const OptionChoices& options, int type) {
    // Type 5 reads the channel table, where the options play no part; for other types the options
    // settle the table's number.
    if (type == 5) {
        return "таблица норм двух трубопроводов в канале, " + ProgramMethod();
    }
    return "таблица " + std::to_string(NormTableNumber(options)) + " " + Of(basis::InsulationCode);
}

std::string StepSourceText(const TraceEntry& step, const StepSourceContext& c) {
    using S = StepId;
    // Only the LossFactor case reads the context's run and bore, and it dereferences run without a
    // test, so run must be set before such a step is passed. TableNorm relies on the options being
    // those the method read, since they decide the table number printed.
    switch (step.step.id) {
        case S::RegionFactor:
            return "район: " + RegionText(c.options.region, false) + " — " + ProgramMethod();
        case S::SurfaceAlpha:
        case S::MeanTempIndoors:
        case S::MeanTempOutdoors:
        case S::MeanTempHeldSurface:
        case S::ChannelAlpha:
        case S::ChannelResistance:
        case S::GroundResistance:
            return ProgramMethod();
        case S::TableNorm:
            return NormTableText(step, c.options);
        case S::ChannelTableNorm:
            return ChannelTableText(step);
        case S::ConductivityOnPiece:
            return "по закону теплопроводности цилиндров при средней температуре слоя (" +
                   Of(basis::ManufacturerData) + "; закон — таблица программы, раздел 2)";
        case S::ConductivityFlat:
            return "средняя температура слоя вне пределов закона теплопроводности: постоянное "
                   "значение (" +
                   ProgramMethod() + ")";
        case S::FlatConductivity:
            return "постоянное значение без зависимости от температуры: метод не определяет "
                   "среднюю температуру слоя (" +
                   ProgramMethod() + ")";
        case S::SaturationPressure:
            // The unit passed is that of the table's columns, the figure looked up, not that of
            // the result: saturation pressure is found by temperature, and the dew point by
            // pressure.
            return VapourTableText(step, "давления насыщенного водяного пара", units::Celsius);
        case S::DewPoint:
            return VapourTableText(step, "температуры точки росы", units::Pressure);
        case S::HeatCapacity:
            return "плотности и теплоемкости воды и стали — " + ProgramMethod();
        case S::Cooling:
            return "температура замерзания воды — " + ProgramMethod();
        case S::Freezing:
            return "допустимая доля замерзшей воды и теплота ее замерзания — " + ProgramMethod();
        case S::FreezingResistance:
            return "коэффициент запаса по времени — " + ProgramMethod();
        case S::LossFactor:
            return LossFactorText(c);
        // Steps without a case give an empty string. The default also keeps compilers from warning
        // of an unhandled id, so a new step that has a source needs its case added by hand.
        default:
            break;
    }
    return {};
}

std::string IterationSourceText(IterationId iteration) {
    if (iteration == IterationId::ChannelBalance) {
        return "Запас " + ProtocolNumber(ChannelLossMargin) +
               " на теплопотери, нагревающие воздух канала, и условие окончания итераций — " +
               ProgramMethod() + ".";
    }
    // Both outer diameter iterations, the plain one and the halving, share this sentence.
    return "Точность решения уравнения: |D − D′| ≤ " + ProtocolNumber(DiameterTolerance) +
           " м — " + ProgramMethod() + ".";
}

std::string InputSourceText(InputId id, const CriterionRun& c, const PipeRun& run) {
    const InputSources& sources = run.sources;
    // Air with a recorded source is settled here, ahead of the general rule. Without a record it
    // falls through to the last line, like other inputs.
    if (id == InputId::Air && c.air) {
        switch (c.air->source) {
            case AirSource::Site:
                return "пункт строительства: " + AirSourceWord(*c.air, run.site);
            case AirSource::Given:
                return GivenText(sources);
            case AirSource::Start:
                return Of(basis::StartValue);
        }
    }
    // By all criteria the surface is held at the recommended temperature, and
    // standing water starts from the coolant's unless its own is given.
    if (run.calculation == Calculation::AllCriteria) {
        if (id == InputId::Coolant && c.type == 1 && sources.Given(InputId::CoolantNorms)) {
            return GivenText(sources) + " (температура теплоносителя для норм)";
        }
        if (id == InputId::Surface && c.type == 3) {
            return "рекомендуемая температура поверхности (" + ProgramMethod() + ")";
        }
        // Water with a temperature of its own skips this branch and is reported as given by the
        // last line.
        if (id == InputId::Water && c.type == 4 && !sources.Given(InputId::Water)) {
            return "по температуре теплоносителя (" + ProgramMethod() + ")";
        }
    }
    return sources.Given(id) ? GivenText(sources) : Of(basis::StartValue);
}

std::string AnnualLossSourceText() {
    return "метод годовых нормативных теплопотерь: " + Of(basis::AnnualLossOrder) +
           "; коэффициент местных теплопотерь β (п. 11.3.3) имеет те же значения, что K по "
           "таблице В.1 " +
           Of(basis::InsulationCode);
}

TableChoice NormsTableChoiceOf(const PipeRun& run) {
    const InputSources& sources = run.sources;
    // The order of the tests matters: a given hours option wins over the rest. The start value
    // then applies only to a request for a single type with no season given, so the same inputs
    // from the window or a list yield Hours.
    if (sources.Given(OptionId::Hours)) {
        return TableChoice::Given;
    }
    // A single type the tool was told neither the hours nor the season of
    // takes the option its screen starts with.
    if (sources.in == GivenIn::Request && TypeOf(run.calculation) &&
        !sources.Given(OptionId::Season)) {
        return TableChoice::Start;
    }
    return TableChoice::Hours;
}

std::string NormsTableChoiceText(const PipeRun& run) {
    const std::string option = "«" + Of(RowOf(OptionId::Hours).listCaption) + "»";
    switch (NormsTableChoiceOf(run)) {
        case TableChoice::Given:
            return "выбрана параметром " + option + " (" + GivenText(run.sources) + ")";
        case TableChoice::Start:
            return "выбрана параметром " + option + " (" + Of(basis::StartValue) + ")";
        case TableChoice::Hours:
            break;
    }
    return "выбрана по числу часов работы";
}

}  // namespace rezadiv::protocol
