/*
 * Writes the parts of the protocol that belong to no single pipe: section 1 with the object,
 * people, date and codes, section 2 with the insulation material, and the closing signature rows.
 * Each entry point appends to the Blocks it is handed, so the order of calls is the order of the
 * document, and since the section numbers are typed into the headings, the opening has to be added
 * before the material. Most figures are read from the engine's constants and tables and turned
 * into text on the spot, so a changed constant reaches the document with no edit here. Nothing is
 * kept between calls.
 */
#include "document/ProtocolFrame.h"

#include <optional>
#include <string_view>

#include "document/ProtocolText.h"
#include "engine/Channel.h"
#include "engine/Conductivity.h"
#include "engine/DiameterSolver.h"
#include "engine/Freezing.h"
#include "engine/HeatTransfer.h"
#include "engine/PipeNotes.h"
#include "engine/RecommendedSurfaceTemp.h"
#include "engine/StandardProducts.h"
#include "text/BasisText.h"
#include "text/CylinderNotes.h"
#include "text/SiteText.h"

namespace rezadiv::protocol {

namespace {

constexpr std::string_view Title = "Расчет толщины тепловой изоляции трубопроводов";

// The figures the program takes from its own method rather than from a
// table of a code it carries: each named once, on the first sheet.
ProtocolTable ProgramMethodTable() {
    const SurfaceTempRecommendation& r = RecommendedSurfaceTemps;
    ProtocolTable t;
    t.header = {"Величина, правило", "Принято"};
    // Percent of the table's width, one share for each header column: 55 + 45 = 100. A new column
    // needs its own share here and a cell in every row.
    t.widths = {55, 45};
    // Only the figures passed through ProtocolNumber follow the engine. Rules spelled out inside
    // the strings, such as (t_{w} + 40) / 2, which gives 95 °C for t_{w} = 150, are plain text and
    // have to be edited by hand when the method changes.
    t.rows = {
        {"Коэффициент теплоотдачи от поверхности изоляции α, Вт/(м²·°C)",
         "на открытом воздухе " + ProtocolNumber(OutdoorSurfaceAlpha) +
             "; в помещении: покрытие неметалл " + ProtocolNumber(IndoorSurfaceAlpha) +
             ", металл " + ProtocolNumber(IndoorMetalSurfaceAlpha) + "; по конденсации: неметалл " +
             ProtocolNumber(CondensationSurfaceAlpha) + ", металл " +
             ProtocolNumber(CondensationMetalSurfaceAlpha) + "; в канале " +
             ProtocolNumber(ChannelSurfaceAlpha)},
        {"Средняя температура слоя изоляции t_{m}",
         "на открытом воздухе t_{w} / 2; в помещении (t_{w} + 40) / 2; при заданной "
         "температуре поверхности (t_{w} + t_{п}) / 2"},
        {"Рекомендуемая температура поверхности, °C",
         "в помещении " + ProtocolNumber(r.indoorsOther) + ", при теплоносителе выше " +
             ProtocolNumber(r.hotCoolant) + " °C — " + ProtocolNumber(r.indoorsHot) +
             "; на открытом воздухе: покрытие металл " + ProtocolNumber(r.outdoorsMetal) +
             ", неметалл " + ProtocolNumber(r.outdoorsNonMetal)},
        {"Теплопроводность изоляции в расчетах по конденсации и по замерзанию, Вт/(м·°C)",
         ProtocolNumber(FlatConductivity) + " — постоянная, без зависимости от температуры"},
        {"Районный коэффициент норм плотности теплового потока K_{р}",
         "по экономическому району; район по субъекту РФ пункта строительства предлагает "
         "программа, районы Крайнего Севера выбирает проектировщик"},
        {"Запас на теплопотери, нагревающие воздух канала",
         ProtocolNumber(ChannelLossMargin) + "; нормы двух трубопроводов в канале — таблица "
                                             "программы"},
        {"Баланс замерзания воды",
         "плотности и теплоемкости воды и стали, температура и теплота замерзания воды, "
         "допустимая доля замерзшей воды, запас по времени " +
             ProtocolNumber(FreezingTimeMargin)},
        {"Давление насыщенного водяного пара и точка росы", "таблицы программы"},
        {"Точность решения уравнения ln D = a − b / D",
         "|D − D′| ≤ " + ProtocolNumber(DiameterTolerance) + " м"},
    };
    return t;
}

// The conductivity law as the methods read it, piece by piece.
ProtocolTable ConductivityTable() {
    ProtocolTable t;
    t.header = {"Средняя температура слоя t_{m}, °C", "Теплопроводность λ, Вт/(м·°C)"};
    t.widths = {40, 60};
    // Walks the law from 0 °C, each turn asking for the piece that holds the point where the last
    // one ended. This needs pieces that join without gaps and a first piece that starts at exactly
    // 0.
    for (double from = 0.0;;) {
        const std::optional<ConductivityPiece> piece = ConductivityPieceAt(from);
        // The last piece holds its upper end too: it is found again there.
        if (!piece || piece->from != from) {
            break;
        }
        // The intercept is the conductivity at the lower end of the piece, not at 0 °C. With a
        // piece from 20 °C, an intercept of 0.04 and a slope of 0.0002, a layer at 70 °C has 0.04
        // + 0.0002·50 = 0.05.
        t.rows.push_back({"от " + ProtocolNumber(piece->from) + " до " + ProtocolNumber(piece->to),
                          ProtocolNumber(piece->intercept) + " + " + ProtocolNumber(piece->slope) +
                              "·(t_{m} − " + ProtocolNumber(piece->from) + ")"});
        // The bound is copied, not computed, so the exact comparison of doubles above holds at
        // every joint.
        from = piece->to;
    }
    t.rows.push_back({"вне этих пределов", ProtocolNumber(OutOfRangeConductivity)});
    return t;
}

// Puts the separator before every number but the first: 20 and 30 give "20, 30", and an empty list
// gives an empty string.
std::string JoinedNumbers(const auto& numbers) {
    std::string text;
    for (const auto n : numbers) {
        text += (text.empty() ? "" : ", ") + ProtocolNumber(n);
    }
    return text;
}

}  // namespace

// A missing value does not drop a line: the texts go through OrDash and a null site is replaced by
// words, so every protocol opens with the same set of lines.
void AddOpening(Blocks& out, const ProtocolHeading& h) {
    out.Add(Kind::Title, std::string(Title));
    out.Add(Kind::Paragraph, "Объект: " + OrDash(h.object));
    out.Add(Kind::Paragraph, h.site ? SiteLineText(*h.site) : "Пункт строительства: не задан");
    out.Add(Kind::Paragraph, "Выполнил: " + OrDash(h.designer));
    out.Add(Kind::Paragraph, "Проверил: " + OrDash(h.checker));
    out.Add(Kind::Paragraph, "Дата: " + OrDash(h.date));

    out.Add(Kind::Heading, "1. Нормативная база");
    // The basis texts are string views, which the + of std::string does not accept, so each is
    // copied into a string before it is joined.
    const auto of = [](std::string_view text) { return std::string(text); };
    out.Add(Kind::Paragraph,
            of(basis::InsulationCode) + " " + of(basis::InsulationCodeTitle) +
                " (актуализированная редакция " + of(basis::FormerInsulationCode) +
                "): нормы плотности теплового потока — таблицы 2–5 (те же значения, что в "
                "таблицах 1–4 " +
                of(basis::FormerInsulationCode) +
                "); коэффициент дополнительных потерь K через опоры и арматуру — таблица В.1");
    out.Add(Kind::Paragraph, of(ClimateCodeEdition) + " " + of(basis::ClimateCodeTitle) +
                                 ": расчетные температуры наружного воздуха и продолжительность "
                                 "отопительного периода пункта строительства");
    out.Add(Kind::Paragraph,
            of(basis::AnnualLossOrder) +
                ": метод годовых нормативных теплопотерь тепловых сетей; коэффициент местных "
                "теплопотерь β (п. 11.3.3) — те же значения, что K по таблице В.1 " +
                of(basis::InsulationCode));
    out.Add(Kind::Paragraph,
            "Цилиндры из стеклянного волокна: теплопроводность и область применения — " +
                of(basis::ManufacturerData) + "; закон теплопроводности — таблица программы "
                                              "(раздел 2)");
    out.Add(Kind::Paragraph, "Величины и правила, о которых в расчете сказано «" +
                                 of(basis::ProgramMethod) +
                                 "»: взяты из методики программы, ссылки на пункты норм для "
                                 "них не приводятся.");
    out.AddTable(ProgramMethodTable());
}

void AddMaterial(Blocks& out) {
    out.Add(Kind::Heading, "2. Теплоизоляционный материал");
    out.Add(Kind::Paragraph,
            "Цилиндры теплоизоляционные из стеклянного волокна. Теплопроводность в сухом "
            "состоянии (" +
                std::string(basis::ManufacturerData) +
                ") по средней температуре слоя; ее принимают расчеты по нормам теплового "
                "потока, по температуре поверхности и канала, а расчеты по конденсации и по "
                "замерзанию принимают постоянное значение " +
                ProtocolNumber(FlatConductivity) + " Вт/(м·°C):");
    // The paragraph before ends in a colon, so the table must stay the very next block.
    out.AddTable(ConductivityTable());
    // The grid holds whole rows, while JoinedNumbers wants plain numbers; the diameters are pulled
    // out in the grid's order.
    std::vector<int> inner;
    for (const CylinderRow& row : CylinderGrid) {
        inner.push_back(row.innerDiameterMm);
    }
    out.Add(Kind::Paragraph, "Внутренние диаметры цилиндров, мм: " + JoinedNumbers(inner));
    out.Add(Kind::Paragraph, "Толщины цилиндров, мм: " + JoinedNumbers(CylinderThicknessesMm) +
                                 "; длина цилиндра " + ProtocolNumber(CylinderLengthM) + " м");
    out.Add(Kind::Paragraph, "Область применения: " + CylinderTempRangeNote());
}

void AddSignatures(Blocks& out, const ProtocolHeading& h) {
    ProtocolTable t;
    // The names go in as they are, without the OrDash of the opening, so an empty name leaves its
    // cell empty. The role comes first in each row, as the signatures block expects.
    t.rows = {{"Выполнил", h.designer}, {"Проверил", h.checker}};
    out.AddSignatures(std::move(t));
}

}  // namespace rezadiv::protocol
