/*
 * Turns the finished run of one pipe into its numbered section of the protocol. AddPipe drives it:
 * the heading and options come first, then each criterion with its inputs, balance, steps and
 * result, then the governing thickness, the cylinder, the check by other criteria and the annual
 * loss. The calculation is not repeated here; the text is built from the records, traces and
 * sources the run already holds, so the run must have been made with its steps kept. A criterion
 * that does not apply or a run that stopped shortens the section at several points, and the
 * helpers return empty strings or add nothing in such cases.
 */
#include "document/ProtocolPipeSection.h"

#include <string_view>

#include "calc/CalcTypes.h"
#include "calc/SiteRegion.h"
#include "calc/SupportsChoice.h"
#include "document/ProjectColumns.h"
#include "document/ProjectTotals.h"
#include "document/ProtocolSources.h"
#include "document/ProtocolText.h"
#include "engine/PipeNotes.h"
#include "engine/SteelPipeBores.h"
#include "text/ApplicabilityText.h"
#include "text/BasisText.h"
#include "text/CylinderNotes.h"
#include "text/CylinderText.h"
#include "text/SiteAirCaption.h"
#include "text/SiteText.h"
#include "text/TraceText.h"

namespace rezadiv::protocol {

namespace {

// The inputs a criterion's record holds, as its screen shows them, each
// with where it came from.
ProtocolTable InputsTable(const CriterionRun& c, const PipeRun& run) {
    const CalcOutcome& outcome = c.outcome;
    ProtocolTable t;
    t.header = {"Исходная величина", "Значение", "Источник"};
    t.widths = {50, 16, 34};
    t.numeric = {false, true, false};
    for (const InputRow* row : InputsReadBy(outcome.type)) {
        // The same input may sit in a different field of the record for each calculation, so the
        // index is looked up by the outcome's type before the record is read.
        const int field = FieldOf(*row, outcome.type);
        const ProjectColumn* column = InputColumn(row->id);
        // An input that is also a column of the project list takes that column's header, so both
        // documents call it the same; the others fall back on the row's own name.
        const std::string caption = column ? ColumnHeader(*column) : std::string(row->name);
        t.rows.push_back({caption, GivenNumber(TypedValueOf(*row, outcome.record[field])),
                          InputSourceText(row->id, c, run)});
    }
    return t;
}

// Where the air came from; a site's figure with its name and the code's edition.
std::string AirSourceText(const DesignAir& air, const ClimateStation* site, int type,
                          Season season) {
    std::string text = AirSourceWord(air, site);
    // Only a temperature taken from the site is traced to the climate code; for other sources the
    // word alone is the whole answer.
    if (air.source == AirSource::Site) {
        text += ", " + std::string(SiteAirCaption(static_cast<Criterion>(type), season)) + ", " +
                std::string(ClimateCodeEdition);
    }
    return text;
}

void AddTrace(Blocks& out, const MethodTrace& trace, const StepSourceContext& context) {
    for (const TraceEntry& entry : trace.entries) {
        // An entry is either a single step or a whole iteration, and the flag says which of its
        // members to read. A step becomes a formula with its source right after it.
        if (!entry.isIteration) {
            out.Add(Kind::Formula, StepLine(entry.step));
            out.AddSource(StepSourceText(entry, context));
            continue;
        }
        const TraceIteration& it = entry.iteration;
        const IterationText& words = TextOf(it.id);
        out.Add(Kind::Paragraph,
                std::string(words.caption) + ". Уравнение: " + std::string(words.equation));
        ProtocolTable t;
        for (const std::string_view column : words.columns) {
            t.header.emplace_back(column);
        }
        // Every column of an iteration holds figures, so the flags are sized from the columns and
        // stay in step with the header.
        t.numeric.assign(words.columns.size(), true);
        t.rows = IterationRows(it);
        out.AddTable(std::move(t));
        out.Add(Kind::Paragraph, IterationSourceText(it.id));
    }
}

// What a criterion's steps are read in: the options its method read and the
// nominal bore of its pipe.
StepSourceContext SourceContextOf(const CriterionRun& c, const PipeRun& run) {
    const InputRow& diameter = RowOf(InputId::Diameter);
    const double d = c.outcome.record[FieldOf(diameter, c.outcome.type)];
    // The typed diameter is in millimetres and the bore table works in metres: 108 mm is looked up
    // as 0.108.
    const double bore = NominalBoreOf(TypedValueOf(diameter, d) / 1000.0);
    // A pipe outside the table is passed on as 0, not as the marker value; a bore of 0.1 m goes on
    // as 100 mm. The context keeps a pointer to the run, which must outlive it.
    return {c.outcome.options, &run, bore == NonStandardBore ? 0.0 : bore * 1000.0};
}

// The balance the method solves, before its figures; K named where the
// steps leave it out, being 1.
void AddBalance(Blocks& out, const CriterionRun& c) {
    const BalanceText balance = TextOf(static_cast<Criterion>(c.type));
    // Without steps there is nothing for the balance to introduce, so it is left out along with
    // them.
    if (balance.text.empty() || c.trace.entries.empty()) {
        return;
    }
    std::string text = "Уравнение баланса: " + std::string(balance.text);
    // The test is for exactly 1: a factor of 1.2 adds nothing here.
    if (balance.namesLossFactor && c.outcome.options.lossFactor == 1.0) {
        text += "; K = 1";
    }
    out.Add(Kind::Paragraph, text);
}

void AddCriterion(Blocks& out, const CriterionRun& c, const PipeRun& run,
                  const std::string& number) {
    out.Add(Kind::Subheading, number + " Критерий: " + CriterionName(c.type));
    // Stated before the test of applicability, so the reader sees the air temperature even for a
    // criterion that is then turned down.
    if (c.air) {
        out.Add(Kind::Paragraph,
                "Расчетная температура воздуха t_{e} = " + ProtocolNumber(c.air->value) + " °C (" +
                    AirSourceText(*c.air, run.site, c.type, run.season) + ")");
    }
    if (!c.Applies()) {
        out.Add(Kind::Paragraph,
                "Критерий не применяется: " + std::string(ApplicabilityReason(c.applicability)));
        return;
    }
    const CalcOutcome& o = c.outcome;
    out.AddTable(InputsTable(c, run));
    AddBalance(out, c);
    AddTrace(out, c.trace, SourceContextOf(c, run));
    // Warnings come before the test for a stop, so those of an unfinished calculation are printed
    // too, after the steps it did work.
    for (const CalcMessage& m : o.messages) {
        if (m.severity == MessageSeverity::Warning) {
            out.Add(Kind::Paragraph, "Предупреждение: " + m.text);
        }
    }
    if (o.stopped) {
        out.Add(Kind::Warning, "Расчет по критерию не завершен: " + StopMessage(o) +
                                   ". Толщина изоляции по нему не определена.");
        return;
    }
    // The sign is tested on the record's own figure, which may be zero or negative; the line for
    // no insulation prints that same figure, so that "≤ 0" is true of what the reader sees.
    if (o.record[Thickness] > 0.0) {
        out.Add(Kind::Formula,
                "Требуемая толщина изоляции по критерию: δ = " + Millimetres(o.thickness));
    } else {
        out.Add(Kind::Formula, "Изоляция по критерию не требуется: δ = " +
                                   Millimetres(o.record[Thickness]) + " ≤ 0");
    }
}

void AddGoverning(Blocks& out, const PipeRun& run) {
    if (run.stopped) {
        // A run without a note of its own falls back on the stop message of its first criterion,
        // so a stopped run must hold at least one.
        const std::string note = IncompleteNote(run);
        out.Add(Kind::Warning, (note.empty() ? std::string(IncompleteCalculation) + ": " +
                                                   StopMessage(run.criteria.front().outcome)
                                             : note) +
                                   ". Толщина изоляции не определена, цилиндр не подбирается.");
        return;
    }
    const CriterionRun* governing = run.Governing();
    // No governing criterion on a completed run means that no insulation is needed; the wording
    // depends on whether all criteria were tried or just one.
    if (governing == nullptr) {
        out.Add(Kind::Paragraph, run.calculation == Calculation::AllCriteria
                                     ? "Изоляция не требуется ни по одному из применимых критериев."
                                     : "Изоляция по расчету не требуется.");
        return;
    }
    if (run.calculation == Calculation::AllCriteria) {
        std::string thicknesses;
        for (const CriterionRun& c : run.criteria) {
            // Criteria that do not apply have no thickness to compare, so they are left out of the
            // list from which the largest is named.
            if (c.Applies()) {
                thicknesses += (thicknesses.empty() ? "" : "; ") + CriterionName(c.type) + " " +
                               Millimetres(c.outcome.thickness);
            }
        }
        out.Add(Kind::Paragraph, "Требуемые толщины по применимым критериям: " + thicknesses);
        out.Add(Kind::Paragraph, "Определяющий критерий: " + CriterionName(governing->type) +
                                     " — наибольшая требуемая толщина среди применимых критериев; "
                                     "толщина изоляции δ = " +
                                     Millimetres(run.thickness));
    } else {
        out.Add(Kind::Paragraph, "Толщина изоляции δ = " + Millimetres(run.thickness));
    }
}

void AddProduct(Blocks& out, const ProtocolPipe& pipe) {
    const PipeProduct& product = pipe.result.product;
    // AddGoverning has already said that no cylinder is picked for a stopped run.
    if (pipe.result.run.stopped) {
        return;
    }
    if (product.cylinder) {
        out.Add(Kind::Paragraph, "Принят цилиндр " + CylinderSizeText(*product.cylinder) +
                                     " мм (внутренний диаметр × толщина); проверка:");
        // The check is read without a test, so a product that has a cylinder must also carry its
        // check.
        for (const std::string& line : CheckLines(*product.check)) {
            out.Add(Kind::Formula, line);
        }
        // Both figures are needed for this line. A calculation without a list has neither, since
        // ProtocolPipeOfRun clears them.
        if (pipe.result.cylinders && pipe.result.volumeM3) {
            out.Add(Kind::Paragraph, "Количество: " + std::to_string(*pipe.result.cylinders) + " " +
                                         std::string(CountUnit) + "; объем изоляции " +
                                         ProtocolNumber(*pipe.result.volumeM3) + " " +
                                         std::string(VolumeUnit));
        }
    } else if (!product.note.empty()) {
        out.Add(Kind::Paragraph, "Цилиндр не подобран: " + product.note);
    }
    // Stands outside the branches above, so the warning appears whether or not a cylinder was
    // found.
    if (product.vapourBarrier) {
        out.Add(Kind::Warning, std::string(VapourBarrierNote));
    }
}

// A pipe of one calculation: the other criteria that apply to it, whether
// its insulation meets them, and what each one it fails needs.
void AddOtherCriteria(Blocks& out, const ProtocolPipe& pipe) {
    const OtherCriteria& others = pipe.result.others;
    std::string names;
    for (const int type : others.checked) {
        names += (names.empty() ? "" : ", ") + CriterionName(type);
    }
    // Nothing was checked, so no line is written; otherwise a claim that the criteria are met
    // would rest on no criteria at all.
    if (names.empty()) {
        return;
    }
    const std::string heading = "Проверка по другим применимым критериям";
    if (others.unmet.empty()) {
        out.Add(Kind::Paragraph, heading + " (" + names + "): выполняется.");
    } else {
        out.Add(Kind::Warning, heading + ": " + UnmetNotes(others.unmet) + ".");
    }
}

// " (начальное значение программы)" after a choice nobody gave; nothing
// after one given.
std::string StartMark(bool start) {
    return start ? " (" + std::string(basis::StartValue) + ")" : std::string();
}

// How the pipe lies and is held, as the calculation read it: a pipe on its
// supports, or laid without a channel, as it was given, or what stands in.
std::string LayingText(const ProtocolPipe& pipe, int calculation) {
    const InputSources& sources = pipe.result.run.sources;
    // The cases below go from the most to the least definite answer, and the first that fits wins.
    // An empty result makes OptionsText leave the part out.
    if (!IsReadBy(RowOf(OptionId::Supports), calculation)) {
        return {};
    }
    if (sources.supports) {
        // Channel-less laying names itself; the others name the supports.
        const std::string label = *sources.supports == Supports::ChannelLess ? "" : "опоры: ";
        return label + std::string(ItemOf(*sources.supports).caption) + " (" +
               GivenText(sources) + ")";
    }
    // A loss factor typed as a number, outside the window, stands in for a choice of supports, so
    // no kind of support is named.
    if (sources.in != GivenIn::Window && sources.Given(InputId::LossK)) {
        return "опоры: по заданному коэффициенту дополнительных потерь";
    }
    if (calculation == NumberOf(Calculation::AllCriteria)) {
        return "опоры: " + std::string(ItemOf(StartSupports).caption) + StartMark(true);
    }
    // With no supports chosen, a factor other than 1 cannot be described as a pipe without
    // supports, so nothing is said.
    if (pipe.options.lossFactor != 1.0) {
        return {};
    }
    return "опоры: " + std::string(NoSupportsCaption) + StartMark(sources.in != GivenIn::Window);
}

// The words of an option as the calculation read it, marked as the
// program's start where nobody gave it and the calculation does not always
// set it.
std::string OptionWordsText(const ProtocolPipe& pipe, OptionId option, bool set) {
    const int calculation = NumberOf(pipe.result.run.calculation);
    // Both conditions are needed: an option that the calculation always sets is no starting value,
    // even though nobody gave it.
    const bool start = !pipe.result.run.sources.Given(option) &&
                       !IsAlwaysSetBy(RowOf(option), calculation);
    return std::string(RowOf(option).list.For(set)) + StartMark(start);
}

// The table's hours, the region and the season of a calculation of the norms.
void AddNormsOptions(std::vector<std::string>& parts, const ProtocolPipe& pipe,
                     const OptionChoices& o) {
    const PipeRun& run = pipe.result.run;
    const bool byHours = NormsTableChoiceOf(run) == TableChoice::Hours;
    // When the number of hours picked the table, the words say so and carry no mark of a starting
    // value, as the choice followed from a figure.
    parts.push_back("часов работы в год: " +
                    (byHours ? std::string(RowOf(OptionId::Hours).list.For(o.over5000Hours)) +
                                   " (по числу часов работы)"
                             : OptionWordsText(pipe, OptionId::Hours, o.over5000Hours)));
    // The region is marked as a starting value only if neither the site nor the user supplied it.
    parts.push_back("район: " + RegionText(o.region, run.regionFromSite) +
                    StartMark(!run.regionFromSite && !run.sources.Given(OptionId::Region)));
    parts.push_back("период работы: " +
                    OptionWordsText(pipe, OptionId::Season, o.heatingSeason));
}

std::string OptionsText(const ProtocolPipe& pipe) {
    const int calculation = NumberOf(pipe.result.run.calculation);
    // As the calculation read them: condensation is indoors whatever it was handed.
    const OptionChoices o = OptionsAsReadBy(calculation, pipe.options);
    // The channel lies under ground; the freezing of water is worked out for
    // a pipe outdoors, whatever the options say.
    std::vector<std::string> parts;
    // The first part opens the paragraph, so it alone starts with a capital letter; exactly one of
    // these three branches adds it.
    if (calculation == 5) {
        parts.push_back("Прокладка: подземная, в канале");
    } else if (IsReadBy(RowOf(OptionId::Location), calculation)) {
        parts.push_back("Расположение: " + OptionWordsText(pipe, OptionId::Location, o.indoors));
    } else {
        parts.push_back("Расположение: " + std::string(RowOf(OptionId::Location).list.For(false)));
    }
    if (std::string laying = LayingText(pipe, calculation); !laying.empty()) {
        parts.push_back(std::move(laying));
    }
    if (IsReadBy(RowOf(OptionId::Cover), calculation)) {
        parts.push_back("покрытие: " + OptionWordsText(pipe, OptionId::Cover, o.metalCover));
    }
    if (IsReadBy(RowOf(OptionId::Hours), calculation)) {
        AddNormsOptions(parts, pipe, o);
    }
    if (IsReadBy(RowOf(OptionId::ServiceZone), calculation)) {
        parts.push_back("в зоне обслуживания: " +
                        OptionWordsText(pipe, OptionId::ServiceZone, o.serviceZone));
    }
    std::string text;
    for (const std::string& part : parts) {
        text += text.empty() ? part : "; " + part;
    }
    return text;
}

// Where the hours a year come from, in words.
std::string HoursSourceText(HoursSource source, const PipeRun& run) {
    // The site's case leaves the switch to reach the longer text below, which multiplies days by
    // 24: 200 days stand for 4800 hours. Without a site only the name of the period remains.
    switch (source) {
        case HoursSource::YearRound:
            return "круглый год";
        case HoursSource::Given:
            return "отопительный период, продолжительность задана";
        case HoursSource::Site:
            break;
    }
    // The days of the site's heating period are a figure of the climate code.
    return "отопительный период" + (run.site ? ", " + std::string(run.site->name) + ": " +
                                                   ProtocolNumber(run.site->days8) +
                                                   " сут × 24, " + std::string(ClimateCodeEdition)
                                             : std::string());
}

// The table of the norms and the hours that chose it, and by all criteria
// the medium the norms took; empty for a calculation without norms.
std::string NormsBasisText(const ProtocolPipe& pipe) {
    const PipeRun& run = pipe.result.run;
    // Taken from the front of the list, so a calculation that reads the hours must keep its
    // criterion of the norms first.
    const CriterionRun* norms = run.criteria.empty() ? nullptr : &run.criteria.front();
    const bool readsHours = IsReadBy(RowOf(OptionId::Hours), NumberOf(run.calculation));
    // A run that stopped may not know its table: its stop says why.
    if (!readsHours || norms == nullptr || !norms->Applies() || norms->outcome.stopped) {
        return {};
    }
    const OptionChoices& options = norms->outcome.options;
    // The hours are shown either way. If they chose the table they follow a colon as its reason,
    // otherwise they are a separate remark.
    const bool byHours = NormsTableChoiceOf(run) == TableChoice::Hours;
    std::string text = "Таблица норм: " +
                       std::string(RowOf(OptionId::Hours).report.For(options.over5000Hours)) +
                       " в год (" + NormTableName(options, norms->type) + "), " +
                       NormsTableChoiceText(run) +
                       (byHours ? ": " : "; число часов работы: ") +
                       (run.hours.hours ? ProtocolNumber(*run.hours.hours) + " ч в год (" +
                                              HoursSourceText(run.hours.source, run) + ")"
                                        : std::string("не задано"));
    if (run.calculation == Calculation::AllCriteria) {
        const double coolant = norms->outcome.record[CoolantTemp];
        text += "; температура теплоносителя для норм " + ProtocolNumber(coolant) + " °C";
    }
    return text;
}

std::string LossLine(const ProtocolPipe& pipe) {
    const AnnualLoss& l = pipe.result.annualLoss;
    // All three values are printed in the formula, so one missing is enough to give the reason
    // instead.
    if (!l.mwh || !l.heatFlux || !l.hours) {
        return "Годовые теплопотери не определены: " + OrDash(l.reason);
    }
    // Watts times hours divided by 10^{6} give MWh: 50 W/m over 100 m for 5000 hours at K = 1.2 is
    // 30 MWh. A pipe without a length is stated per metre.
    return "Годовые теплопотери" + std::string(pipe.lengthM ? "" : " на 1 м трубопровода") +
           ": Q = q·L·n·K / 10^{6} = " + ProtocolNumber(*l.heatFlux) + "·" +
           GivenNumber(l.lengthM) + "·" + ProtocolNumber(*l.hours) + "·" +
           ProtocolNumber(l.lossFactor) + " / 10^{6} = " + ProtocolNumber(*l.mwh) +
           " МВт·ч (n: " + HoursSourceText(l.hoursSource, pipe.result.run) + ")";
}

}  // namespace

void AddPipe(Blocks& out, const ProtocolPipe& pipe, std::size_t index) {
    const PipeRun& run = pipe.result.run;
    // The index counts from 0 and the numbers from 1: index 1 gives "3.2", and its second
    // criterion "3.2.2.". The 3 follows sections 1 and 2, which the protocol's frame writes.
    const std::string number = "3." + std::to_string(index + 1);
    std::string title = number + ". Трубопровод";
    if (!pipe.mark.empty()) {
        title += " " + pipe.mark;
    }
    if (!pipe.description.empty()) {
        title += " — " + pipe.description;
    }
    out.Add(Kind::Heading, title);
    out.Add(Kind::Paragraph,
            "Расчет: " + CriterionName(run.calculation) + "; наружный диаметр трубы " +
                GivenNumber(pipe.diameterMm) + " мм" +
                (pipe.lengthM ? "; длина " + GivenNumber(*pipe.lengthM) + " м" : std::string()));
    out.Add(Kind::Paragraph, OptionsText(pipe));
    if (const std::string basis = NormsBasisText(pipe); !basis.empty()) {
        out.Add(Kind::Paragraph, basis);
    }
    for (std::size_t j = 0; j < run.criteria.size(); ++j) {
        AddCriterion(out, run.criteria[j], run, number + "." + std::to_string(j + 1) + ".");
    }
    AddGoverning(out, run);
    AddProduct(out, pipe);
    AddOtherCriteria(out, pipe);
    out.Add(Kind::Paragraph, LossLine(pipe));
    // The source belongs to the formula, so it is left out when LossLine could only give a reason.
    if (pipe.result.annualLoss.mwh) {
        out.AddSource(AnnualLossSourceText());
    }
}

}  // namespace rezadiv::protocol
