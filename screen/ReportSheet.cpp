/*
 * Turns one calculation into the named texts of the printed report. A ReportCalculation is built
 * either from the window's state or from a finished run; ReportFieldTexts then walks it through
 * the characteristics, input rows, results and closing block, each appending to one list whose
 * order is the order of the form. Tables indexed by the calculation type say which captions and
 * record fields a row shows, so a type is brought into range before it reaches them. A row's value
 * comes from the record, from the words of the hours option, or is blank.
 */
#include "screen/ReportSheet.h"

#include <array>

#include "calc/InputTable.h"
#include "calc/OptionTable.h"
#include "calc/SiteRegion.h"
#include "screen/CalcScreen.h"
#include "text/CylinderText.h"
#include "text/NumberRules.h"
#include "text/TextFormat.h"

namespace rezadiv {

namespace {

// Also the default caption of a ReportRow, so a row left out of a table prints a space in both its
// name and its value field.
constexpr std::string_view Blank = " ";
constexpr int InputRowCount = 9;
// Scale of the rows captioned in millimetres: 0.05 in the record is shown as 50.
constexpr double Millimetres = 1000.0;
// The thickness row when the bare pipe meets the condition.
constexpr std::string_view NotNeededValue = "не требуется";

// Where a row's value text comes from: Record reads the record field times the scale, Hours prints
// the words of the hours option, None leaves the value blank even when the row has a caption.
enum class RowValue { None, Record, Hours };

struct ReportRow {
    std::string_view caption = Blank;
    RowValue value = RowValue::None;
    int field = 0;
    double scale = 1.0;
};

// `field` is an index into the record; the scale is applied only when the value is printed, so the
// record itself stays in its own units.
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
    // The field is looked up for the given type and the caption for that field, so a row must be
    // built with the type under which it stands in the table.
    const InputRow& input = RowOf(id);
    const int field = FieldOf(input, calcType);
    return ValueRow(CaptionsAt(input, field).report, field, scale);
}

using InputRows = std::array<ReportRow, InputRowCount>;

// Types 1 to 3 share their first three rows and differ from the fourth on. The places after the
// fifth are value-initialized, which makes them blank rows.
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

// One result line with its two form fields and a row for each family of types; an empty row blanks
// both fields.
struct ResultRow {
    std::string_view nameField;
    std::string_view valueField;
    ReportRow pipe;     // types 1 to 4
    ReportRow channel;  // type 5
};

// Thickness is read from the same record field for every type and only its caption changes. The
// two heat losses are filled for the channel alone, so their pipe rows stay empty.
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

// The names of the input rows' fields: "QRN1" .. "QRN9" and "QRD1" .. "QRD9".
constexpr std::array<std::string_view, InputRowCount> InputNameFields{
    "QRN1", "QRN2", "QRN3", "QRN4", "QRN5", "QRN6", "QRN7", "QRN8", "QRN9"};
constexpr std::array<std::string_view, InputRowCount> InputValueFields{
    "QRD1", "QRD2", "QRD3", "QRD4", "QRD5", "QRD6", "QRD7", "QRD8", "QRD9"};

// With the report format a thickness of 0.04 scaled by 1000 gives "40,0". The hours row ignores
// the record and depends on the flag alone.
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
    // A row without a record value has field 0, so this lookup stays in range although the kind of
    // the row is checked only afterwards.
    const FieldNumberFormat& format = outcome.formats[static_cast<std::size_t>(row.field)];
    if (row.value != RowValue::Record || format.empty) {
        return RowValueText(row, outcome.record, hoursFlag);
    }
    std::string text = WriteFieldValue(format, outcome.record[row.field] * row.scale);
    // Drops the padding on the left, so the value starts at the edge of its field.
    text.erase(0, text.find_first_not_of(' '));
    return text;
}

// A result with one decimal; a thickness of zero or less, from a calculation
// that ran to its end, needs no insulation.
std::string ResultValueText(const ReportRow& row, const ReportCalculation& calc) {
    const CalcOutcome& outcome = calc.outcome;
    // An outcome belongs to this report only when its type matches; a type that never ran keeps an
    // outcome of type 0. Without this check the zero of an uncalculated or stopped run would print
    // as "не требуется" instead of "0,0".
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
    // At exactly 1.0 the region text stands alone.
    if (calc.options.lossFactor != 1.0) {
        text += "; K доп. потерь = " + WithDecimalComma(FormatShortest(calc.options.lossFactor));
    }
    return text;
}

using Fields = std::vector<ReportFieldText>;

// The channel has fixed texts for the object and its location, and takes the cover's word for an
// unset flag whatever the options hold.
void AddCharacteristics(Fields& fields, const ReportCalculation& calc) {
    const bool channel = IsInChannel(calc.type);
    fields.push_back({"QRCon", channel ? "Труба (подающая и обратная)" : "Труба"});
    fields.push_back(
        {"QRStat", channel
                       ? std::string("В непроходном канале")
                       : std::string(RowOf(OptionId::Location).report.For(calc.options.indoors))});
    fields.push_back(
        {"QRType",
         std::string(RowOf(OptionId::Cover).report.For(!channel && calc.options.metalCover))});
    fields.push_back({"QRRegion", RegionAndLossFactorText(calc)});
}

// Indexes the table by the type without a check: the caller must have brought it into range. All
// nine rows are written, blank ones included, so no field of the form is left without a text.
void AddInputRows(Fields& fields, const ReportCalculation& calc) {
    const InputRows& rows = InputRowsByType[static_cast<std::size_t>(calc.type)];
    for (std::size_t n = 0; n < rows.size(); ++n) {
        fields.push_back({InputNameFields[n], std::string(rows[n].caption)});
        fields.push_back({InputValueFields[n],
                          InputValueText(rows[n], calc.outcome, calc.options.over5000Hours)});
    }
}

void AddResults(Fields& fields, const ReportCalculation& calc) {
    for (const ResultRow& result : ResultRows) {
        const ReportRow& row = IsInChannel(calc.type) ? result.channel : result.pipe;
        fields.push_back({result.nameField, std::string(row.caption)});
        fields.push_back({result.valueField, ResultValueText(row, calc)});
    }
}

// Compares with the six ASCII blanks directly: the result does not depend on the locale, and bytes
// of Cyrillic letters, which may be negative as char, never match.
bool IsBlankChar(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// A message of a box on one line of the sheet: every run of blanks one space,
// none at either end.
std::string OneLine(std::string_view text) {
    std::string line;
    bool blank = false;
    for (const char c : text) {
        if (IsBlankChar(c)) {
            blank = true;
            continue;
        }
        // A run of blanks is only remembered until the next visible character, and dropped when
        // nothing precedes it. So " a \n b " becomes "a b", and a trailing run is never written.
        if (blank && !line.empty()) {
            line += ' ';
        }
        blank = false;
        line += c;
    }
    return line;
}

// The lines one under the other; "нет" when there are none.
std::string LinesOrNone(const std::vector<std::string>& lines) {
    if (lines.empty()) {
        return "нет";
    }
    std::string text = lines.front();
    // The first line is already in the text, so each further one brings its own line break and
    // none is left at the end.
    for (std::size_t i = 1; i < lines.size(); ++i) {
        text += "\n" + lines[i];
    }
    return text;
}

// Below the closing rule: what to order, every message the run showed (a
// refusal marked so that its zero cannot pass for a result), and the program.
void AddProductBlock(Fields& fields, const CalcOutcome& outcome, const std::string& siteLine) {
    fields.push_back({"QRProduct", LinesOrNone(ProposalLines(outcome.proposal))});
    std::vector<std::string> messages;
    for (const CalcMessage& message : outcome.messages) {
        const std::string text = OneLine(message.text);
        messages.push_back(message.severity == MessageSeverity::Stop ? "Расчет не выполнен: " + text
                                                                     : text);
    }
    // Type 0 means that nothing ran. Without this line the messages would read "нет", the same as
    // after a run that raised none.
    if (outcome.type == 0) {
        messages.emplace_back("Расчет не выполнялся");
    }
    fields.push_back({"QRMessages", LinesOrNone(messages)});
    fields.push_back({"QRSite", siteLine.empty() ? std::string(Blank) : siteLine});
    fields.push_back({"QRProgram", ProgramLineText()});
}

// Types index the tables here, so -1 or 6 becomes 0, whose input rows are all blank.
int PrintableType(int type) {
    return type >= 0 && type < CalcTypeCount ? type : 0;
}

}  // namespace

std::string FormatReportValue(ReportNumberFormat format, double value) {
    return WithDecimalComma(FormatFixed(value, format.width, format.decimals));
}

std::string ProgramNameText() {
    // Adjacent literals are joined by the compiler, so REZADIV_VERSION must be defined as a string
    // literal.
    return "Rezadiv " REZADIV_VERSION;
}

std::string ProgramLineText() {
    return ProgramNameText() + ", расчет по СНиП 41-03-2003";
}

ReportCalculation ReportCalculationOf(const CalcState& state, std::string_view regionText) {
    // A state can only hold types 0 to 5; type 0 has no rows to print.
    const int type = PrintableType(state.CurCalcType);
    ReportCalculation calc;
    calc.type = type;
    calc.options = state.OptionsOf(type);
    calc.regionText = regionText;
    calc.siteLine = SiteReportLine(state.Site, type, calc.options);
    calc.outcome = state.LastOutcomes[type];
    // Must follow the copy of the outcome, which would overwrite it. The report shows the type's
    // present record beside the messages and proposal of its last run.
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
    // A run that was not calculated leaves the outcome at its default, so the sheet keeps the
    // type's captions but reports that no calculation was made.
    if (run.calculated) {
        calc.outcome = run.outcome;
    }
    return calc;
}

std::vector<ReportFieldText> ReportFieldTexts(const ReportCalculation& calculation) {
    // Works on a copy so that the type can be corrected before the helpers use it as an index.
    ReportCalculation calc = calculation;
    calc.type = PrintableType(calc.type);
    Fields fields;
    fields.push_back({"QRRegName", std::string(TypeHeadings[static_cast<std::size_t>(calc.type)])});
    AddCharacteristics(fields, calc);
    AddInputRows(fields, calc);
    AddResults(fields, calc);
    AddProductBlock(fields, calc.outcome, calc.siteLine);
    return fields;
}

std::string ReportTitleText(const ReportCalculation& calculation) {
    // The heading may be broken over several lines for the form, and the type comes straight from
    // the caller, so both are put right here.
    return OneLine(TypeHeadings[static_cast<std::size_t>(PrintableType(calculation.type))]);
}

}  // namespace rezadiv
