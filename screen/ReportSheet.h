#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "calc/CalcOutcome.h"
#include "calc/Calculation.h"
#include "engine/OptionChoices.h"
#include "screen/CalcState.h"

namespace rezadiv {

// What the one-page report of a calculation says, field by field, without
// saying where on the sheet: the desktop paints it on its form, the page
// lays it out in its print sheet.

// How the report prints a number: at least `width` characters, padded on
// the left, with `decimals` digits after the comma.
struct ReportNumberFormat {
    int width = 0;
    int decimals = 0;
};

// The format in which the report prints every number.
inline constexpr ReportNumberFormat ReportValueFormat{3, 1};

// `value` in the format, with a decimal comma; the same in every locale.
std::string FormatReportValue(ReportNumberFormat format, double value);

// The program, its version and the code it calculates by, as the report's last line.
std::string ProgramLineText();

// The program as the creator of a report's PDF: "Rezadiv 1.2.0".
std::string ProgramNameText();

// One calculation as its report prints it: the type, its options and the
// region as they are set when printing, and what its last run came to (the
// record, the messages and the proposed cylinder; type 0 when none ran).
struct ReportCalculation {
    int type = 0;
    OptionChoices options;
    std::string regionText;
    CalcOutcome outcome;
    // The building site and the air it gave, when a site is chosen.
    std::string siteLine;
};

// The calculation of the type on the screen of `state`, with its record.
ReportCalculation ReportCalculationOf(const CalcState& state, std::string_view regionText);

// A calculation of typed inputs as the window would print it after the same
// run: a type whose values were refused prints no run, and the region is the
// one the type read.
ReportCalculation ReportCalculationOf(const CalcRun& run);

// The text of one named field of the report form.
struct ReportFieldText {
    std::string_view name;
    std::string text;
};

// Every filled field of the report for one calculation, in the order of the
// form from top to bottom: the heading, the characteristics of the object,
// the input rows and the results; below the closing rule the proposed
// cylinder, the messages of the run, the site and the program line. A field
// that the type does not use gets a single space; a type outside 0..5 is
// printed as type 0.
std::vector<ReportFieldText> ReportFieldTexts(const ReportCalculation& calculation);

// The report's title: its heading on one line.
std::string ReportTitleText(const ReportCalculation& calculation);

// The static texts of the report form, by the name of their field: the
// firms, the program, the date's label, the code, the captions of the
// characteristics and the headings of the blocks.
struct ReportFormText {
    std::string_view name;
    const char* text;
};
inline constexpr ReportFormText ReportFormTexts[] = {
    {"QRLabel10", "ООО \"Вельтамар\""},
    {"QRLabel1", "АО \"КАЛИСТОР\""},
    {"QRLabel2", "Программа расчета тепловой изоляции"},
    {"QRDate", "Дата: "},
    {"QRLabel3", "Вид расчета."},
    {"QRLabel9",
     "в соответствии с требованиями СНиП 41-03-2003 \"Тепловая изоляция оборудования "
     "и трубопроводов\""},
    {"QRLabel4", "Характеристика объекта"},
    {"QRLabel7", "Объект\nРасположение\nТепловая изоляция\nПокрытие\nРегион"},
    {"QRLabel8", "Стекловатный цилиндр"},
    {"QRLabel5", "Данные для расчета: "},
    {"QRLabel6", "Результаты расчета:"},
    {"QRProductHead", "Подбор стандартного цилиндра:"},
    {"QRMessagesHead", "Сообщения расчета:"},
};

// The static text of a field of the form; empty for a field filled by the report.
constexpr const char* ReportFormTextOf(std::string_view name) {
    for (const ReportFormText& form : ReportFormTexts) {
        if (form.name == name) {
            return form.text;
        }
    }
    return "";
}

}  // namespace rezadiv
