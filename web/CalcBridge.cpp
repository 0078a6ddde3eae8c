// The calculation screen's entry points beside rezadiv_calculate: strings in,
// strings out, each answer valid until the next call of the same function.
#include <emscripten/emscripten.h>

#include <optional>
#include <string>
#include <string_view>

#include "web/CalcSheet.h"

extern "C" {

// The site's figure for the air box of a request's type, and the box's hint;
// `typedOver` 1 when the designer typed another air over it. `boxText`, when
// not null, is the text just typed into the box showing the figure: the
// answer says whether it is another air.
EMSCRIPTEN_KEEPALIVE const char* rezadiv_site_air(const char* request, const char* boxText,
                                                  int typedOver) {
    static std::string answer;
    answer = rezadiv::web::SiteAirJson(
        request, typedOver != 0,
        boxText != nullptr ? std::optional<std::string_view>(boxText) : std::nullopt);
    return answer.c_str();
}

// The one-page report of a request's calculation, dated year-month-day.
EMSCRIPTEN_KEEPALIVE const char* rezadiv_report(const char* request, int year, int month, int day) {
    static std::string answer;
    answer = rezadiv::web::ReportJson(request, year, month, day);
    return answer.c_str();
}
}
