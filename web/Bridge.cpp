// The engine's entry points for the browser page: strings in, strings out.
// Each answer stays valid until the next call of the same function.
#include <emscripten/emscripten.h>

#include <string>

#include "web/ListSession.h"
#include "web/PageFacts.h"
#include "web/StationSearch.h"
#include "web/WebRequest.h"

namespace {

const char* Kept(std::string& slot, std::string text) {
    slot = std::move(text);
    return slot.c_str();
}

}  // namespace

extern "C" {

// The outcome of one calculation request: `form` 0 is the tool's --json
// line, 1 the tool's plain output, 2 the page's screen (both).
EMSCRIPTEN_KEEPALIVE const char* rezadiv_calculate(const char* request, int form) {
    using rezadiv::web::AnswerForm;
    static std::string answer;
    const AnswerForm asked = form == 1   ? AnswerForm::Text
                             : form == 2 ? AnswerForm::Screen
                                         : AnswerForm::Json;
    return Kept(answer, rezadiv::web::AnswerRequest(request, asked));
}

// What the page shows: calculations, inputs, options, lists, columns.
EMSCRIPTEN_KEEPALIVE const char* rezadiv_facts() {
    static std::string answer;
    return Kept(answer, rezadiv::web::PageFactsJson());
}

// A command to the pipe list the page holds.
EMSCRIPTEN_KEEPALIVE const char* rezadiv_list(const char* command) {
    static rezadiv::web::ListSession session;
    static std::string answer;
    return Kept(answer, session.Handle(command));
}

// The climate stations whose name holds the query, for the site search.
EMSCRIPTEN_KEEPALIVE const char* rezadiv_stations(const char* query) {
    static std::string answer;
    return Kept(answer, rezadiv::web::StationsJson(query));
}

// Runs a request's calculation `times` times, for the benchmark.
EMSCRIPTEN_KEEPALIVE void rezadiv_repeat(const char* request, int times) {
    rezadiv::web::RepeatRequest(request, times);
}
}
