/*
 * Lays out sections 4 to 6 of the protocol: the summary of pipes, the materials to order and the
 * annual heat losses. Each function appends a heading and then its paragraphs or table to the
 * blocks. The section numbers are fixed in the headings, so the caller must add the sections in
 * that order. Totals arrive already summed, and nothing is added up here.
 */
#include "document/ProtocolTotals.h"

#include <algorithm>

#include "calc/CalcTypes.h"
#include "document/ProjectColumns.h"
#include "document/ProjectTotals.h"
#include "document/ProtocolSources.h"
#include "document/ProtocolText.h"
#include "text/CylinderText.h"

namespace rezadiv::protocol {

void AddSummary(Blocks& out, const std::vector<ProtocolPipe>& pipes) {
    out.Add(Kind::Heading, "4. Сводная таблица трубопроводов");
    ProtocolTable t;
    t.header = {"Марка",       "Определяющий критерий", "Толщина, мм",
                "Цилиндр, мм", "Количество, шт.",       "Объем, м³"};
    // One width to a column, adding up to 100, as in the losses table; widening one column means
    // narrowing another to keep that sum.
    t.widths = {14, 30, 14, 14, 14, 14};
    t.numeric = {false, false, true, false, true, true};
    for (std::size_t i = 0; i < pipes.size(); ++i) {
        const PipeResult& r = pipes[i].result;
        const CriterionRun* governing = r.run.Governing();
        std::string criterion = governing ? CriterionName(governing->type) : std::string(NotGiven);
        // A stopped run overrides the criterion even if one governs, and its thickness is withheld
        // below, so an unfinished result is not read as final.
        if (r.run.stopped) {
            criterion = std::string(IncompleteCalculation);
        }
        t.rows.push_back(
            {Mark(pipes[i], i), criterion,
             r.run.stopped ? std::string(NotGiven) : ProtocolMillimetres(r.thicknessM),
             r.product.cylinder ? CylinderSizeText(*r.product.cylinder) : std::string(NotGiven),
             r.cylinders ? std::to_string(*r.cylinders) : std::string(NotGiven),
             r.volumeM3 ? ProtocolNumber(*r.volumeM3) : std::string(NotGiven)});
    }
    out.AddTable(std::move(t));
}

void AddMaterials(Blocks& out, const std::vector<ProtocolPipe>& pipes, const ObjectTotals& totals) {
    out.Add(Kind::Heading, "5. Сводка материалов");
    // A pipe without a length (a calculation of its own) has no count to order.
    const bool uncounted = std::any_of(pipes.begin(), pipes.end(), [](const ProtocolPipe& pipe) {
        // A pipe without a chosen cylinder does not count here, as it has nothing to order
        // whatever its length.
        return !pipe.result.cylinders && pipe.result.product.cylinder.has_value();
    });
    if (totals.sizes.empty()) {
        out.Add(Kind::Paragraph, uncounted ? "Количество цилиндров не определено: длина "
                                             "трубопровода не задана."
                                           : "Цилиндры не заказываются.");
        return;
    }
    ProtocolTable t;
    t.header = {"Цилиндр, мм", "Количество, шт.", "Объем, м³"};
    t.numeric = {false, true, true};
    for (const CylinderTotal& total : totals.Lines()) {
        // Lines() yields sum lines as well as sizes; a sum line takes the caption in place of a
        // size.
        t.rows.push_back(
            {IsSumLine(total) ? std::string(TotalsSumCaption) : CylinderSizeText(total.size),
             std::to_string(total.cylinders), ProtocolNumber(total.volumeM3)});
    }
    out.AddTable(std::move(t));
}

void AddLosses(Blocks& out, const std::vector<ProtocolPipe>& pipes, const AnnualLossSum& sum) {
    out.Add(Kind::Heading, "6. Годовые теплопотери");
    // The divisor turns watt-hours into megawatt-hours: 50 W/m over 100 m for 8000 hours with K =
    // 1.2 is 48 MWh.
    out.Add(Kind::Paragraph,
            "Теплопотери изолированных трубопроводов при расчетных условиях норм плотности "
            "теплового потока: Q = q·L·n·K / 10^{6}, МВт·ч в год; K — коэффициент дополнительных "
            "потерь через опоры и арматуру трубопровода (СП 61.13330.2012, таблица В.1), с "
            "которым выполнены нормы");
    out.AddSource(AnnualLossSourceText());
    ProtocolTable t;
    t.header = {"Марка", "q, Вт/м", "K", "L, м", "n, ч в год", "Q, МВт·ч в год"};
    t.widths = {16, 14, 8, 14, 14, 34};
    t.numeric = {false, true, true, true, true, true};
    for (std::size_t i = 0; i < pipes.size(); ++i) {
        const AnnualLoss& l = pipes[i].result.annualLoss;
        const auto cell = [](const std::optional<double>& v) {
            return v ? ProtocolNumber(*v) : std::string(NotGiven);
        };
        t.rows.push_back({Mark(pipes[i], i), cell(l.heatFlux),
                          l.heatFlux ? ProtocolNumber(l.lossFactor) : std::string(NotGiven),
                          pipes[i].lengthM ? GivenNumber(*pipes[i].lengthM) : "1", cell(l.hours),
                          l.mwh ? ProtocolNumber(*l.mwh) : OrDash(l.reason)});
    }
    out.AddTable(std::move(t));
    // Rows and total are rounded separately, so the printed rows may differ slightly from the
    // printed sum.
    out.Add(Kind::Paragraph, "Итого по объекту: " + ProtocolNumber(sum.mwh) +
                                 " МВт·ч в год = " + ProtocolNumber(sum.gcal) + " Гкал в год");
}

}  // namespace rezadiv::protocol
