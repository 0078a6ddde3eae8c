/*
 * Words calculated pipes as the ordered blocks of a protocol: headings, paragraphs, formulas,
 * tables and signatures. BuildProtocol makes one Blocks collector and hands it to the Add
 * functions in turn; each appends its own part, so the order of the calls is the order of the
 * document and must agree with the section numbers written into the headings. Pipes arrive in two
 * ways: ProtocolPipeOf calculates a project row, ProtocolPipeOfRun wraps a run already made. The
 * Add functions choose no thickness or cylinder themselves; they put the results into words, often
 * with a dash or a sentence where a value is absent.
 */
#include "workspace/ProtocolBuilder.h"

#include <string_view>

#include "engine/AnnualHeatLoss.h"
#include "engine/Conductivity.h"
#include "engine/PipeNotes.h"
#include "engine/StandardProducts.h"
#include "text/ApplicabilityText.h"
#include "text/CylinderNotes.h"
#include "text/SiteAirCaption.h"
#include "text/TraceText.h"
#include "workspace/CalcScreen.h"
#include "workspace/CalcTypes.h"
#include "workspace/CylinderText.h"
#include "workspace/FieldLayout.h"
#include "workspace/ProjectColumns.h"
#include "workspace/ProjectTotals.h"
#include "workspace/ProtocolText.h"
#include "workspace/SiteText.h"

namespace rezadiv {

namespace {

using Kind = ProtocolBlockKind;

constexpr std::string_view Title = "Расчет толщины тепловой изоляции трубопроводов";
constexpr std::string_view InsulationCode =
    "СНиП 41-03-2003 «Тепловая изоляция оборудования и трубопроводов»";
constexpr std::string_view ClimateCodeTitle = "«Строительная климатология»";
// Stands for an absent value: an empty field of the heading, an unknown count or volume, the
// thickness of a stopped run.
constexpr std::string_view NotGiven = "—";
// The input of the pipe's outer diameter, a channel's two pipes too.
constexpr std::string_view DiameterInput = "diameter";

// Collects the blocks of the protocol in order.
class Blocks {
public:
    void Add(Kind kind, std::string text) { blocks_.push_back({kind, std::move(text), {}}); }
    void AddTable(ProtocolTable table) { blocks_.push_back({Kind::Table, {}, std::move(table)}); }
    void AddSignatures(ProtocolTable table) {
        blocks_.push_back({Kind::Signatures, {}, std::move(table)});
    }
    // Moves the list out, so the collector is spent afterwards; BuildProtocol calls this last,
    // once every section has been added.
    std::vector<ProtocolBlock> Take() { return std::move(blocks_); }

private:
    std::vector<ProtocolBlock> blocks_;
};

// Only an empty string becomes the dash; a string of spaces is kept as it is.
std::string OrDash(const std::string& text) {
    return text.empty() ? std::string(NotGiven) : text;
}

// Takes metres, the unit the thicknesses are held in: 0.04 is scaled to 40 before it is formatted.
std::string Millimetres(double metres) {
    return ProtocolNumber(metres * 1000.0) + " мм";
}

std::string CriterionName(int type) {
    return std::string(CalculationCaption(type));
}

// The site may be null, which is said in words; the empty text fields get the dash instead.
void AddOpening(Blocks& out, const ProtocolHeading& h) {
    out.Add(Kind::Title, std::string(Title));
    out.Add(Kind::Paragraph, "Объект: " + OrDash(h.object));
    out.Add(Kind::Paragraph, h.site ? SiteLineText(*h.site) : "Пункт строительства: не задан");
    out.Add(Kind::Paragraph, "Выполнил: " + OrDash(h.designer));
    out.Add(Kind::Paragraph, "Проверил: " + OrDash(h.checker));
    out.Add(Kind::Paragraph, "Дата: " + OrDash(h.date));

    out.Add(Kind::Heading, "1. Нормативная база");
    out.Add(Kind::Paragraph, std::string(InsulationCode));
    out.Add(Kind::Paragraph, std::string(ClimateCodeEdition) + " " + std::string(ClimateCodeTitle) +
                                 ": расчетные температуры наружного воздуха пункта строительства");
}

// The conductivity law as the methods read it, piece by piece.
ProtocolTable ConductivityTable() {
    ProtocolTable t;
    t.header = {"Средняя температура слоя t_m, °C", "Теплопроводность λ, Вт/(м·°C)"};
    t.widths = {40, 60};
    // Walks the law from 0 °C upwards: the end of one piece is the start of the next, and the
    // first temperature without a piece ends the walk. This needs the upper bound of a piece to
    // belong to the next piece or to none; if it still belonged to the same piece, the loop would
    // never advance.
    for (double from = 0.0;; ) {
        const std::optional<ConductivityPiece> piece = ConductivityPieceAt(from);
        if (!piece) {
            break;
        }
        // The line is written from the lower bound of its piece, so the intercept shown is the
        // conductivity at that bound, not at 0 °C. For a piece from 20 with intercept 0.04 and
        // slope 0.0002, a layer at 30 °C gives 0.04 + 0.0002·10 = 0.042.
        t.rows.push_back({"от " + ProtocolNumber(piece->from) + " до " + ProtocolNumber(piece->to),
                          ProtocolNumber(piece->intercept) + " + " + ProtocolNumber(piece->slope) +
                              "·(t_m − " + ProtocolNumber(piece->from) + ")"});
        from = piece->to;
    }
    t.rows.push_back({"вне этих пределов", ProtocolNumber(OutOfRangeConductivity)});
    return t;
}

// Puts the separator before each number but the first, which it knows by the text still being
// empty: 20 and 30 give "20, 30", and an empty range gives an empty string.
std::string JoinedNumbers(const auto& numbers) {
    std::string text;
    for (const auto n : numbers) {
        text += (text.empty() ? "" : ", ") + ProtocolNumber(n);
    }
    return text;
}

void AddMaterial(Blocks& out) {
    out.Add(Kind::Heading, "2. Теплоизоляционный материал");
    out.Add(Kind::Paragraph,
            "Цилиндры теплоизоляционные из стеклянного волокна. Теплопроводность в сухом "
            "состоянии при средней температуре слоя:");
    out.AddTable(ConductivityTable());
    std::vector<int> inner;
    for (const CylinderRow& row : CylinderGrid) {
        inner.push_back(row.innerDiameterMm);
    }
    out.Add(Kind::Paragraph, "Внутренние диаметры цилиндров, мм: " + JoinedNumbers(inner));
    out.Add(Kind::Paragraph, "Толщины цилиндров, мм: " + JoinedNumbers(CylinderThicknessesMm) +
                                 "; длина цилиндра " + ProtocolNumber(CylinderLengthM) + " м");
    out.Add(Kind::Paragraph, "Область применения: " + CylinderTempRangeNote());
}

// The inputs a criterion's record holds, as its screen shows them.
ProtocolTable InputsTable(const CalcOutcome& outcome) {
    ProtocolTable t;
    t.header = {"Исходная величина", "Значение"};
    t.widths = {70, 30};
    t.numeric = {false, true};
    for (const int field : InputFieldsOnScreen(outcome.type)) {
        const InputSpec* input = InputOfField(field);
        // A field on the screen that no entry of the input table describes gets no row.
        if (input == nullptr) {
            continue;
        }
        // An input without a project column is captioned with its own name, so its value still
        // shows in the table.
        const ProjectColumn* column = InputColumn(input->name);
        const std::string caption = column ? ColumnHeader(*column) : std::string(input->name);
        // The number goes through BoxValueOfRecord so that it appears as its box shows it, not as
        // the record holds it.
        t.rows.push_back({caption, ProtocolNumber(BoxValueOfRecord(field, outcome.record[field]))});
    }
    return t;
}

// Where the air came from; a site's figure with its name and the code's edition.
std::string AirSourceText(const DesignAir& air, const ClimateStation* site, int type,
                          Season season) {
    std::string text = AirSourceWord(air, site);
    if (air.source == AirSource::Site) {
        text += ", " + std::string(SiteAirCaption(static_cast<Criterion>(type), season)) + ", " +
                std::string(ClimateCodeEdition);
    }
    return text;
}

// Keeps the order in which the entries stand in the trace. A plain step becomes one formula line;
// an iteration becomes a paragraph with its equation, then a table. The header comes from TextOf
// and the rows from IterationRows, so the two must agree on the number and order of columns. An
// empty trace adds nothing.
void AddTrace(Blocks& out, const MethodTrace& trace) {
    for (const TraceEntry& entry : trace.entries) {
        if (!entry.isIteration) {
            out.Add(Kind::Formula, StepLine(entry.step));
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
        t.numeric.assign(words.columns.size(), true);
        t.rows = IterationRows(it);
        out.AddTable(std::move(t));
    }
}


// Writes the air first, then the inputs, the worked steps, the warnings and the result. There are
// two early ends: a criterion that does not apply gives its reason and leaves its outcome unread;
// a stopped one still shows its inputs, steps and warnings, so the reader can follow how far it
// got, but no thickness.
void AddCriterion(Blocks& out, const CriterionRun& c, const PipeRun& run, const std::string& number) {
    out.Add(Kind::Subheading, number + " Критерий: " + CriterionName(c.type));
    if (c.air) {
        out.Add(Kind::Paragraph, "Расчетная температура воздуха t_e = " + ProtocolNumber(c.air->value) +
                                     " °C (" + AirSourceText(*c.air, run.site, c.type, run.season) +
                                     ")");
    }
    if (!c.Applies()) {
        out.Add(Kind::Paragraph, "Критерий не применяется: " + std::string(ApplicabilityReason(c.applicability)));
        return;
    }
    const CalcOutcome& o = c.outcome;
    out.AddTable(InputsTable(o));
    AddTrace(out, c.trace);
    // Only warnings are listed here; what ended a stopped calculation is worded by StopMessage
    // below.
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
    // The sign is tested on the thickness in the record, and the other branch prints that same
    // number. A result of zero or below is thus shown as calculated, as the grounds for needing no
    // insulation.
    if (o.record[Thickness] > 0.0) {
        out.Add(Kind::Formula, "Требуемая толщина изоляции по критерию: δ = " +
                                   ProtocolNumber(o.thickness) + " м = " + Millimetres(o.thickness));
    } else {
        out.Add(Kind::Formula, "Изоляция по критерию не требуется: δ = " +
                                   ProtocolNumber(o.record[Thickness]) + " м ≤ 0");
    }
}

// Ends in one of three ways: the run stopped, no criterion governs, or a thickness is given. The
// stop is tested first because a governing thickness means nothing while a criterion is
// unfinished.
void AddGoverning(Blocks& out, const PipeRun& run) {
    if (run.stopped) {
        // IncompleteNote has the first word. When it returns nothing, the reason is taken from the
        // first criterion, so a stopped run without a note must hold at least one.
        const std::string note = IncompleteNote(run);
        out.Add(Kind::Warning,
                (note.empty() ? std::string(IncompleteCalculation) + ": " + StopMessage(run.criteria.front().outcome)
                              : note) +
                    ". Толщина изоляции не определена, цилиндр не подбирается.");
        return;
    }
    const CriterionRun* governing = run.Governing();
    if (governing == nullptr) {
        out.Add(Kind::Paragraph, run.calculation == AllCriteria
                                     ? "Изоляция не требуется ни по одному из применимых критериев."
                                     : "Изоляция по расчету не требуется.");
        return;
    }
    if (run.calculation == AllCriteria) {
        std::string thicknesses;
        // Lists every criterion that applies, whether or not it asks for insulation, so the reader
        // can check the governing one against the rest. Those that do not apply have no thickness
        // to compare.
        for (const CriterionRun& c : run.criteria) {
            if (c.Applies()) {
                thicknesses += (thicknesses.empty() ? "" : "; ") + CriterionName(c.type) + " " +
                               Millimetres(c.outcome.thickness);
            }
        }
        out.Add(Kind::Paragraph, "Требуемые толщины по применимым критериям: " + thicknesses);
        out.Add(Kind::Paragraph,
                "Определяющий критерий: " + CriterionName(governing->type) +
                    " — наибольшая требуемая толщина среди применимых критериев; толщина изоляции δ = " +
                    Millimetres(run.thickness));
    } else {
        out.Add(Kind::Paragraph, "Толщина изоляции δ = " + Millimetres(run.thickness));
    }
}

void AddProduct(Blocks& out, const ProtocolPipe& pipe) {
    const PipeProduct& product = pipe.result.product;
    // AddGoverning has already said that no cylinder is selected for a stopped run, so nothing is
    // added here, not even the vapour barrier warning.
    if (pipe.result.run.stopped) {
        return;
    }
    if (product.cylinder) {
        out.Add(Kind::Paragraph, "Принят цилиндр " + CylinderSizeText(*product.cylinder) +
                                     " мм (внутренний диаметр × толщина); проверка:");
        // Relies on the check being set whenever the cylinder is: the two must be filled together.
        for (const std::string& line : CheckLines(*product.check)) {
            out.Add(Kind::Formula, line);
        }
        // Needs both figures. ProtocolPipeOfRun clears them, so a pipe taken from a run shows its
        // cylinder and check without a quantity.
        if (pipe.result.cylinders && pipe.result.volumeM3) {
            out.Add(Kind::Paragraph, "Количество: " + std::to_string(*pipe.result.cylinders) + " " +
                                         std::string(CountUnit) + "; объем изоляции " +
                                         ProtocolNumber(*pipe.result.volumeM3) + " " +
                                         std::string(VolumeUnit));
        }
    } else if (!product.note.empty()) {
        out.Add(Kind::Paragraph, "Цилиндр не подобран: " + product.note);
    }
    // Stands apart from the choice of cylinder: the warning also appears when none was selected.
    if (product.vapourBarrier) {
        out.Add(Kind::Warning, std::string(VapourBarrierNote));
    }
}

// Names only the options that bear on the calculation. Location and cover are written for every
// type; the others depend on the number of the calculation.
std::string OptionsText(const ProtocolPipe& pipe) {
    const OptionChoices& o = pipe.options;
    auto words = [](std::string_view input, bool set) {
        const ChoiceWords& w = ChoiceWordsOf(input);
        return std::string(set ? w.set : w.clear);
    };
    const int calculation = pipe.result.run.calculation;
    // A type that is always indoors is worded as indoors even when the stored flag says otherwise.
    std::string text = "Расположение: " +
                       words("location", o.indoors || IsAlwaysIndoors(calculation)) +
                       "; покрытие: " + words("cover", o.metalCover);
    if (calculation == AllCriteria || calculation == 1 || calculation == 5) {
        // A region index outside the list falls back to the first item, so −1 or an index equal to
        // the size of the list never reads past its ends.
        text += "; часов работы в год: " + words("hours", o.over5000Hours) + "; район: " +
                std::string(RegionItems[static_cast<std::size_t>(
                    o.region >= 0 && o.region < static_cast<int>(RegionItems.size()) ? o.region
                                                                                      : 0)]) +
                "; период работы: " + words("season", o.heatingSeason);
    }
    // The service zone is named only when all criteria are calculated together.
    if (calculation == AllCriteria) {
        text += "; в зоне обслуживания: " + words("service-zone", o.serviceZone);
    }
    return text;
}

// Where the hours a year come from, in words.
std::string HoursSourceText(const AnnualLoss& loss, const PipeRun& run) {
    switch (loss.hoursSource) {
        case HoursSource::YearRound:
            return "круглый год";
        case HoursSource::Given:
            return "отопительный период, продолжительность задана";
        case HoursSource::Site:
            break;
    }
    // Reached for hours taken from the site. With 205 days it reads "205 сут × 24", which is 4920
    // hours; without a station only the heating period is named.
    return "отопительный период" +
           (run.site ? ", " + std::string(run.site->name) + ": " + ProtocolNumber(run.site->days8) +
                           " сут × 24"
                     : std::string());
}

// Writes the formula with its numbers, or the reason when the loss, the flux or the hours are
// absent. For 20 W/m, 100 m, 5000 h and a factor of 1.2 the product is 12,000,000 W·h, and
// dividing by 10⁶ gives 12 MWh. A pipe without a length is marked as counted for 1 m.
std::string LossLine(const ProtocolPipe& pipe) {
    const AnnualLoss& l = pipe.result.annualLoss;
    if (!l.mwh || !l.heatFlux || !l.hours) {
        return "Годовые теплопотери не определены: " + OrDash(l.reason);
    }
    return "Годовые теплопотери" +
           std::string(pipe.lengthM ? "" : " на 1 м трубопровода") + ": Q = q·L·n·k / 10⁶ = " +
           ProtocolNumber(*l.heatFlux) + "·" + ProtocolNumber(l.lengthM) + "·" +
           ProtocolNumber(*l.hours) + "·" + ProtocolNumber(l.lossFactor) + " / 10⁶ = " +
           ProtocolNumber(*l.mwh) + " МВт·ч (n: " + HoursSourceText(l, pipe.result.run) + ")";
}

// The index counts from 0 and the numbering from 1: the first pipe is 3.1 and its second criterion
// 3.1.2. The governing thickness follows all the criteria it is chosen from, and the product
// follows the thickness.
void AddPipe(Blocks& out, const ProtocolPipe& pipe, std::size_t index) {
    const PipeRun& run = pipe.result.run;
    const std::string number = "3." + std::to_string(index + 1);
    std::string title = number + ". Трубопровод";
    if (!pipe.mark.empty()) {
        title += " " + pipe.mark;
    }
    if (!pipe.description.empty()) {
        title += " — " + pipe.description;
    }
    out.Add(Kind::Heading, title);
    out.Add(Kind::Paragraph, "Расчет: " + CriterionName(run.calculation) +
                                 "; наружный диаметр трубы " + ProtocolNumber(pipe.diameterMm) +
                                 " мм" +
                                 (pipe.lengthM ? "; длина " + ProtocolNumber(*pipe.lengthM) + " м"
                                               : std::string()));
    out.Add(Kind::Paragraph, OptionsText(pipe));
    for (std::size_t j = 0; j < run.criteria.size(); ++j) {
        AddCriterion(out, run.criteria[j], run, number + "." + std::to_string(j + 1) + ".");
    }
    AddGoverning(out, run);
    AddProduct(out, pipe);
    out.Add(Kind::Paragraph, LossLine(pipe));
}

// A pipe without a mark goes by its number counted from 1, so the third is "3", matching its
// heading 3.3. The summary and the loss table both use this, which keeps their rows comparable.
std::string Mark(const ProtocolPipe& pipe, std::size_t index) {
    return pipe.mark.empty() ? std::to_string(index + 1) : pipe.mark;
}

void AddSummary(Blocks& out, const std::vector<ProtocolPipe>& pipes) {
    out.Add(Kind::Heading, "4. Сводная таблица трубопроводов");
    ProtocolTable t;
    t.header = {"Марка", "Определяющий критерий", "Толщина, мм", "Цилиндр, мм", "Количество, шт.",
                "Объем, м³"};
    t.widths = {14, 30, 14, 14, 14, 14};
    t.numeric = {false, false, true, false, true, true};
    for (std::size_t i = 0; i < pipes.size(); ++i) {
        const PipeResult& r = pipes[i].result;
        const CriterionRun* governing = r.run.Governing();
        std::string criterion = governing ? CriterionName(governing->type) : std::string(NotGiven);
        // Replaces the governing criterion, if one was found, so that a stopped run never looks
        // finished in the summary.
        if (r.run.stopped) {
            criterion = std::string(IncompleteCalculation);
        }
        // Only a stopped run gets a dash for its thickness; a finished run that needs no
        // insulation shows its number. Cylinder, count and volume are each tested on their own.
        t.rows.push_back({Mark(pipes[i], i), criterion,
                          r.run.stopped ? std::string(NotGiven) : ProtocolNumber(r.thicknessM * 1000.0),
                          r.product.cylinder ? CylinderSizeText(*r.product.cylinder) : std::string(NotGiven),
                          r.cylinders ? std::to_string(*r.cylinders) : std::string(NotGiven),
                          r.volumeM3 ? ProtocolNumber(*r.volumeM3) : std::string(NotGiven)});
    }
    out.AddTable(std::move(t));
}

void AddMaterials(Blocks& out, const std::vector<ProtocolPipe>& pipes) {
    out.Add(Kind::Heading, "5. Сводка материалов");
    // A pipe without a length (a calculation of its own) has no count to order.
    std::vector<CylinderTotal> totals;
    // Tells apart two reasons for empty totals: a cylinder was selected but not counted, or none
    // was selected at all. It is read only when no pipe was counted.
    bool uncounted = false;
    for (const ProtocolPipe& pipe : pipes) {
        if (pipe.result.cylinders) {
            AddToTotals(totals, pipe.result);
        } else {
            uncounted = uncounted || pipe.result.product.cylinder.has_value();
        }
    }
    if (totals.empty()) {
        out.Add(Kind::Paragraph, uncounted ? "Количество цилиндров не определено: длина "
                                             "трубопровода не задана."
                                           : "Цилиндры не заказываются.");
        return;
    }
    ProtocolTable t;
    t.header = {"Цилиндр, мм", "Количество, шт.", "Объем, м³"};
    t.numeric = {false, true, true};
    // The sum arrives as one more line of the same list; it has no cylinder size to print, so its
    // caption takes that cell.
    for (const CylinderTotal& total : TotalsWithSum(totals)) {
        t.rows.push_back({IsSumLine(total) ? std::string(TotalsSumCaption)
                                           : CylinderSizeText(total.size),
                          std::to_string(total.cylinders), ProtocolNumber(total.volumeM3)});
    }
    out.AddTable(std::move(t));
}

void AddLosses(Blocks& out, const std::vector<ProtocolPipe>& pipes, double factor) {
    out.Add(Kind::Heading, "6. Годовые теплопотери");
    out.Add(Kind::Paragraph,
            "Теплопотери изолированных трубопроводов при расчетных условиях норм плотности "
            "теплового потока: Q = q·L·n·k / 10⁶, МВт·ч в год; коэффициент дополнительных потерь "
            "через опоры и арматуру k = " +
                ProtocolNumber(factor));
    ProtocolTable t;
    t.header = {"Марка", "q, Вт/м", "L, м", "n, ч в год", "Q, МВт·ч в год"};
    t.widths = {16, 16, 14, 16, 38};
    t.numeric = {false, true, true, true, true};
    double total = 0.0;
    for (std::size_t i = 0; i < pipes.size(); ++i) {
        const AnnualLoss& l = pipes[i].result.annualLoss;
        const auto cell = [](const std::optional<double>& v) {
            return v ? ProtocolNumber(*v) : std::string(NotGiven);
        };
        // The length cell shows 1 for a pipe without a length, the metre its loss was worked for.
        // When there is no loss, the last column carries the reason, or a dash if there is none.
        t.rows.push_back({Mark(pipes[i], i), cell(l.heatFlux),
                          pipes[i].lengthM ? ProtocolNumber(*pipes[i].lengthM) : "1",
                          cell(l.hours), l.mwh ? ProtocolNumber(*l.mwh) : OrDash(l.reason)});
        // An undetermined loss adds nothing, so the total is the sum of the pipes whose loss is
        // known.
        total += l.mwh.value_or(0.0);
    }
    out.AddTable(std::move(t));
    out.Add(Kind::Paragraph, "Итого по объекту: " + ProtocolNumber(total) + " МВт·ч в год = " +
                                 ProtocolNumber(GcalOfMWh(total)) + " Гкал в год");
}

// The names go in without OrDash, so a missing name leaves its cell empty. The table has no
// header.
void AddSignatures(Blocks& out, const ProtocolHeading& h) {
    ProtocolTable t;
    t.rows = {{"Выполнил", h.designer}, {"Проверил", h.checker}};
    out.AddSignatures(std::move(t));
}

}  // namespace

// Takes over a finished run and calculates no criterion again. The diameter must be read before
// the run is moved into SummarizeRow. Mark, description and length stay unset, which is how the
// other functions recognise a pipe of one metre.
ProtocolPipe ProtocolPipeOfRun(PipeRun run, const OptionChoices& options) {
    ProtocolPipe pipe;
    pipe.options = options;
    if (!run.criteria.empty()) {
        const CalcOutcome& o = run.criteria.front().outcome;
        // A channel holds its diameter in a field of its own; the other types share PipeDiameter.
        const int field = IsInChannel(o.type) ? PairDiameter : PipeDiameter;
        pipe.diameterMm = BoxValueOfRecord(field, o.record[field]);
    }
    // One metre of the pipe, for its annual loss; no count and no volume.
    PipeRow row;
    row.calculation = run.calculation;
    row.lengthM = 1.0;
    pipe.result = SummarizeRow(row, std::move(run));
    // Any count or volume here would be that of the single metre, not of an order. Cleared, they
    // keep the quantity line out of AddProduct and the pipe out of the totals in AddMaterials.
    pipe.result.cylinders.reset();
    pipe.result.volumeM3.reset();
    return pipe;
}

ProtocolPipe ProtocolPipeOf(const PipeRow& row, const ClimateStation* site, double lossFactor) {
    ProtocolPipe pipe;
    pipe.mark = row.mark;
    pipe.description = row.description;
    pipe.lengthM = row.lengthM;
    // The input table must hold an entry of this name, since the result of the search is
    // dereferenced at once.
    pipe.diameterMm = ValueOrStart(row.inputs, *FindInput(DiameterInput));
    pipe.options = OptionsOrStart(row.inputs, row.calculation);
    pipe.result = SummarizeRow(row, RunPipeCalculation(row.calculation, row.inputs, site, true),
                               lossFactor);
    return pipe;
}

std::vector<ProtocolPipe> ProtocolPipesOf(const Project& project) {
    std::vector<ProtocolPipe> pipes;
    pipes.reserve(project.RowCount());
    for (std::size_t i = 0; i < project.RowCount(); ++i) {
        pipes.push_back(
            ProtocolPipeOf(project.Row(i), project.Site(), project.Header().lossFactor));
    }
    return pipes;
}

// Day and month are padded to two digits, so 5 becomes "05"; the year is written as given. The
// numbers are not checked.
std::string ProtocolDateText(int year, int month, int day) {
    const auto twoDigits = [](int n) { return (n < 10 ? "0" : "") + std::to_string(n); };
    return twoDigits(day) + "." + twoDigits(month) + "." + std::to_string(year);
}

ProtocolHeading ProjectProtocolHeading(const Project& project, std::string date) {
    const ProjectHeader& header = project.Header();
    return {header.object,   header.designer, header.checker, std::move(date),
            project.Site(), header.lossFactor};
}

// Heading and pipes take the loss factor from the same project header, so the k stated in section
// 6 is the one the losses were worked with.
ProtocolContent ProjectProtocol(const Project& project, std::string date) {
    return BuildProtocol(ProjectProtocolHeading(project, std::move(date)), ProtocolPipesOf(project));
}

// A caller that builds the heading itself must give it the loss factor the pipes were summarized
// with, because section 6 prints the heading's. With no pipes the sections still appear, the
// tables of sections 4 and 6 without rows.
ProtocolContent BuildProtocol(const ProtocolHeading& heading, const std::vector<ProtocolPipe>& pipes) {
    Blocks out;
    AddOpening(out, heading);
    AddMaterial(out);
    out.Add(Kind::Heading, "3. Расчет");
    for (std::size_t i = 0; i < pipes.size(); ++i) {
        AddPipe(out, pipes[i], i);
    }
    AddSummary(out, pipes);
    AddMaterials(out, pipes);
    AddLosses(out, pipes, heading.lossFactor);
    AddSignatures(out, heading);
    return {heading.object, heading.date, out.Take()};
}

}  // namespace rezadiv
