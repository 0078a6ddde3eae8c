// The calculation screen's entry points beside rezadiv_calculate: strings in,
// strings out, each answer valid until the next call of the same function.
#include <emscripten/emscripten.h>

#include <string>

#include "web/CalcSheet.h"

extern "C" {

// The site's figure for the air box of a request's type, and the box's hint;
// `typedOver` 1 when the designer typed another air over it.
EMSCRIPTEN_KEEPALIVE const char* rezadiv_site_air(const char* request, int typedOver) {
    static std::string answer;
    answer = rezadiv::web::SiteAirJson(request, typedOver != 0);
    return answer.c_str();
}

// The one-page report of a request's calculation, dated year-month-day.
EMSCRIPTEN_KEEPALIVE const char* rezadiv_report(const char* request, int year, int month, int day) {
    static std::string answer;
    answer = rezadiv::web::ReportJson(request, year, month, day);
    return answer.c_str();
}
}
