#include "report/ReportContent.h"

#include <array>
#include <optional>

#include <QStringList>

#include "calc/InputTable.h"
#include "calc/OptionTable.h"
#include "calc/SiteRegion.h"
#include "platform/QtText.h"
#include "screen/CalcScreen.h"
#include "text/CylinderText.h"
#include "text/NumberRules.h"
#include "text/TextFormat.h"

namespace rezadiv {

namespace {

constexpr std::string_view Blank = " ";
constexpr int InputRowCount = 9;
constexpr double Millimetres = 1000.0;
// The thickness row when the bare pipe meets the condition.
constexpr std::string_view NotNeededValue = "не требуется";

enum class RowValue { None, Record, Hours };

struct ReportRow {
    std::string_view caption = Blank;
    RowValue value = RowValue::None;
    int field = 0;
    double scale = 1.0;
};

constexpr ReportRow ValueRow(std::string_view caption, int field, double scale = 1.0) {
    return {caption, RowValue::Record, field, scale};
}
constexpr ReportRow HoursRow() {
    return {"Число часов работы в год", RowValue::Hours};
}
constexpr ReportRow NoteRow(std::string_view caption) {
    return {caption};
}

// A row of an input that the type reads, captioned by the input table.
ReportRow InputValueRow(InputId id, int calcType, double scale = 1.0) {
    const InputRow& input = RowOf(id);
    const int field = FieldOf(input, calcType);
    return ValueRow(CaptionsAt(input, field).report, field, scale);
}

using InputRows = std::array<ReportRow, InputRowCount>;

InputRows PipeRows(int calcType, const ReportRow& fourth, const ReportRow& fifth = {}) {
    return {InputValueRow(InputId::Diameter, calcType, Millimetres),
            InputValueRow(InputId::Coolant, calcType), InputValueRow(InputId::Air, calcType),
            fourth, fifth};
}

// Rows not listed stay blank.
const std::array<InputRows, CalcTypeCount> InputRowsByType{{
    {},
    PipeRows(1, HoursRow(), ValueRow("Плотность теплового потока (Вт/м)", HeatLossNorm)),
    PipeRows(2, InputValueRow(InputId::Humidity, 2)),
    PipeRows(3, InputValueRow(InputId::Surface, 3)),
    {InputValueRow(InputId::Diameter, 4, Millimetres), InputValueRow(InputId::Wall, 4),
     InputValueRow(InputId::Water, 4), InputValueRow(InputId::Air, 4),
     InputValueRow(InputId::NoFlowHours, 4), ReportRow{},
     NoteRow("Примечание: расчет проводится для стальных трубопроводов")},
    {InputValueRow(InputId::Diameter, 5, Millimetres), InputValueRow(InputId::Supply, 5),
     InputValueRow(InputId::Return, 5), InputValueRow(InputId::Depth, 5),
     InputValueRow(InputId::Height, 5), InputValueRow(InputId::Width, 5),
     InputValueRow(InputId::Ground, 5), InputValueRow(InputId::GroundConductivity, 5), HoursRow()},
}};

struct ResultRow {
    const char* nameField;
    const char* valueField;
    ReportRow pipe;     // types 1 to 4
    ReportRow channel;  // type 5
};

const std::array<ResultRow, 3> ResultRows{{
    {"QRResName", "QRRes",
     ValueRow("Расчетная толщина тепловой изоляции (мм)", Thickness, Millimetres),
     ValueRow("Расчетная толщина для подающего и обратного трубопроводов (мм)", Thickness,
              Millimetres)},
    {"QRQDir",
     "QRResQDir",
     {},
     ValueRow("Тепловые потери подающего трубопровода (Вт/м)", SupplyLoss)},
    {"QRQReDir",
     "QRResQReDir",
     {},
     ValueRow("Тепловые потери обратного трубопровода (Вт/м)", ReturnLoss)},
}};


void SetField(ReportPage& page, const char* name, std::string_view text) {
    page.SetText(QString::fromUtf8(name), Q(text));
}

std::string RowValueText(const ReportRow& row, const CalcRecord& record, int hoursFlag) {
    switch (row.value) {
        case RowValue::Record:
            return FormatReportValue(ReportValueFormat, record[row.field] * row.scale);
        case RowValue::Hours:
            return std::string(RowOf(OptionId::Hours).report.For(hoursFlag != 0));
        case RowValue::None:
            break;
    }
    return std::string(Blank);
}

// An input as it was typed into its box, with as many decimals; one decimal
// for a value that no box was read into.
std::string InputValueText(const ReportRow& row, const CalcOutcome& outcome, int hoursFlag) {
    const FieldNumberFormat& format = outcome.formats[static_cast<std::size_t>(row.field)];
    if (row.value != RowValue::Record || format.empty) {
        return RowValueText(row, outcome.record, hoursFlag);
    }
    std::string text = WriteFieldValue(format, outcome.record[row.field] * row.scale);
    text.erase(0, text.find_first_not_of(' '));
    return text;
}

// A result with one decimal; a thickness of zero or less, from a calculation
// that ran to its end, needs no insulation.
std::string ResultValueText(const ReportRow& row, const ReportCalculation& calc) {
    const CalcOutcome& outcome = calc.outcome;
    const bool ran = calc.type != 0 && outcome.type == calc.type && !outcome.stopped;
    if (row.value == RowValue::Record && row.field == Thickness && ran &&
        !(outcome.record[Thickness] > 0.0)) {
        return std::string(NotNeededValue);
    }
    return RowValueText(row, outcome.record, calc.options.over5000Hours);
}

// The region, and K of the additional losses where the supports give one
// other than 1: "Европейские районы; K доп. потерь = 1,2".
std::string RegionAndLossFactorText(const ReportCalculation& calc) {
    std::string text(calc.regionText);
    if (calc.options.lossFactor != 1.0) {
        text += "; K доп. потерь = " + WithDecimalComma(FormatShortest(calc.options.lossFactor));
    }
    return text;
}

void FillCharacteristics(ReportPage& page, const ReportCalculation& calc) {
    const bool channel = IsInChannel(calc.type);
    SetField(page, "QRCon", channel ? "Труба (подающая и обратная)" : "Труба");
    SetField(page, "QRStat",
             channel ? "В непроходном канале"
                     : RowOf(OptionId::Location).report.For(calc.options.indoors));
    SetField(page, "QRType",
             RowOf(OptionId::Cover).report.For(!channel && calc.options.metalCover));
    SetField(page, "QRRegion", RegionAndLossFactorText(calc));
}

void FillInputRows(ReportPage& page, const ReportCalculation& calc) {
    const InputRows& rows = InputRowsByType[static_cast<std::size_t>(calc.type)];
    for (int n = 0; n < InputRowCount; ++n) {
        const std::string suffix = std::to_string(n + 1);
        SetField(page, ("QRN" + suffix).c_str(), rows[n].caption);
        SetField(page, ("QRD" + suffix).c_str(),
                 InputValueText(rows[n], calc.outcome, calc.options.over5000Hours));
    }
}

void FillResults(ReportPage& page, const ReportCalculation& calc) {
    for (const ResultRow& result : ResultRows) {
        const ReportRow& row = IsInChannel(calc.type) ? result.channel : result.pipe;
        SetField(page, result.nameField, row.caption);
        SetField(page, result.valueField, ResultValueText(row, calc));
    }
}

QString ProgramName() {
    return QStringLiteral("Rezadiv " REZADIV_VERSION);
}

// A message of a box on one line of the sheet.
QString OneLine(std::string_view text) {
    return Q(text).simplified();
}

// The lines one under the other; "нет" when there are none.
QString LinesOrNone(const QStringList& lines) {
    return lines.isEmpty() ? QStringLiteral("нет") : lines.join(u'\n');
}

// Below the closing rule: what to order, every message the run showed (a
// refusal marked so that its zero cannot pass for a result), and the program.
void FillProductBlock(ReportPage& page, const CalcOutcome& outcome, const std::string& siteLine) {
    QStringList proposal;
    for (const std::string& line : ProposalLines(outcome.proposal)) {
        proposal.append(Q(line));
    }
    page.SetText(QStringLiteral("QRProduct"), LinesOrNone(proposal));

    QStringList messages;
    for (const CalcMessage& message : outcome.messages) {
        const QString text = OneLine(message.text);
        messages.append(message.severity == MessageSeverity::Stop
                            ? QStringLiteral("Расчет не выполнен: ") + text
                            : text);
    }
    if (outcome.type == 0) {
        messages.append(QStringLiteral("Расчет не выполнялся"));
    }
    page.SetText(QStringLiteral("QRMessages"), LinesOrNone(messages));
    page.SetText(QStringLiteral("QRSite"), siteLine.empty() ? QStringLiteral(" ") : Q(siteLine));
    page.SetText(QStringLiteral("QRProgram"), ProgramLine());
}

}  // namespace

std::string FormatReportValue(ReportNumberFormat format, double value) {
    return WithDecimalComma(FormatFixed(value, format.width, format.decimals));
}

QString ProgramLine() {
    return ProgramName() + QStringLiteral(", расчет по СНиП 41-03-2003");
}

ReportCalculation ReportCalculationOf(const CalcState& state, std::string_view regionText) {
    // A state can only hold types 0 to 5; type 0 has no rows to print.
    const int type =
        state.CurCalcType >= 0 && state.CurCalcType < CalcTypeCount ? state.CurCalcType : 0;
    ReportCalculation calc;
    calc.type = type;
    calc.options = state.OptionsOf(type);
    calc.regionText = regionText;
    calc.siteLine = SiteReportLine(state.Site, type, calc.options);
    calc.outcome = state.LastOutcomes[type];
    calc.outcome.record = state.CalcRecords[type];
    return calc;
}

ReportCalculation ReportCalculationOf(const CalcRun& run) {
    const int type = IsCalcType(run.outcome.type) ? run.outcome.type : 0;
    ReportCalculation calc;
    calc.type = type;
    calc.options = run.options;
    calc.regionText = RegionShortText(run.options.region, run.regionFromSite);
    calc.siteLine = SiteLineOf(run, calc.options);
    if (run.calculated) {
        calc.outcome = run.outcome;
    }
    return calc;
}

void BuildReport(ReportPage& page, const ReportCalculation& calculation) {
    ReportCalculation calc = calculation;
    if (calc.type < 0 || calc.type >= CalcTypeCount) {
        calc.type = 0;
    }
    const std::string_view heading = TypeHeadings[static_cast<std::size_t>(calc.type)];
    SetField(page, "QRRegName", heading);
    FillCharacteristics(page, calc);
    FillInputRows(page, calc);
    FillResults(page, calc);
    FillProductBlock(page, calc.outcome, calc.siteLine);
    page.SetDocumentInfo(OneLine(heading), ProgramName());
}

void BuildReport(ReportPage& page, const CalcState& state, std::string_view regionText) {
    BuildReport(page, ReportCalculationOf(state, regionText));
}

}  // namespace rezadiv
