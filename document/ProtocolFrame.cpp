#include "document/ProtocolFrame.h"

#include <optional>
#include <string_view>

#include "document/ProtocolText.h"
#include "engine/Conductivity.h"
#include "engine/PipeNotes.h"
#include "engine/StandardProducts.h"
#include "text/CylinderNotes.h"
#include "text/SiteText.h"

namespace rezadiv::protocol {

namespace {

constexpr std::string_view Title = "Расчет толщины тепловой изоляции трубопроводов";
constexpr std::string_view InsulationCode =
    "СНиП 41-03-2003 «Тепловая изоляция оборудования и трубопроводов»";
constexpr std::string_view ClimateCodeTitle = "«Строительная климатология»";

// The conductivity law as the methods read it, piece by piece.
ProtocolTable ConductivityTable() {
    ProtocolTable t;
    t.header = {"Средняя температура слоя t_{m}, °C", "Теплопроводность λ, Вт/(м·°C)"};
    t.widths = {40, 60};
    for (double from = 0.0;;) {
        const std::optional<ConductivityPiece> piece = ConductivityPieceAt(from);
        // The last piece holds its upper end too: it is found again there.
        if (!piece || piece->from != from) {
            break;
        }
        t.rows.push_back({"от " + ProtocolNumber(piece->from) + " до " + ProtocolNumber(piece->to),
                          ProtocolNumber(piece->intercept) + " + " + ProtocolNumber(piece->slope) +
                              "·(t_{m} − " + ProtocolNumber(piece->from) + ")"});
        from = piece->to;
    }
    t.rows.push_back({"вне этих пределов", ProtocolNumber(OutOfRangeConductivity)});
    return t;
}

std::string JoinedNumbers(const auto& numbers) {
    std::string text;
    for (const auto n : numbers) {
        text += (text.empty() ? "" : ", ") + ProtocolNumber(n);
    }
    return text;
}

}  // namespace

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

void AddSignatures(Blocks& out, const ProtocolHeading& h) {
    ProtocolTable t;
    t.rows = {{"Выполнил", h.designer}, {"Проверил", h.checker}};
    out.AddSignatures(std::move(t));
}

}  // namespace rezadiv::protocol
