#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace rezadiv::web {

// What the page's calculation screen asks of the engine beside the outcome:
// the site's air in the air box and the printed calculation.

// The site's figure for the air box of the request's type at its options, as
// the window puts it there, and the box's hint:
//   {"text": "-23", "hint": "−23 °C: Москва, температура наиболее холодной
//    пятидневки обеспеченностью 0,92, СП 131.13330.2025"}
// `typedOver` when the designer typed another air over it ("Задана вручную;
// по пункту строительства …"). With `boxText`, the text just typed into the
// box while it showed the figure, the answer says whether that text is
// another air than the figure, as the window judges it ("−23" and "-23,0"
// are the figure): {"text", "hint", "typed_over": true}. {} where the site
// gives the type no air (no site, indoors, the channel); {"error": ...} for a
// request the page refuses.
std::string SiteAirJson(std::string_view requestJson, bool typedOver,
                        std::optional<std::string_view> boxText = std::nullopt);

// The one-page report of the request's calculation as the desktop prints it
// (screen/ReportSheet.h), dated year-month-day:
//   {"date": "04.01.2027", "form": {"QRLabel2": "Программа расчета …", ...},
//    "fields": {"QRRegName": "...", "QRD1": "108", ...}}
// A calculation that did not run on its inputs prints its refusal alone:
// {"refusal": "не задано: температура воздуха"}, as does a request the page
// refuses. By all criteria, which has no one-page report, only the date, the
// form and the program line: {"date", "form", "fields": {"QRProgram": ...}}.
std::string ReportJson(std::string_view requestJson, int year, int month, int day);

}  // namespace rezadiv::web
