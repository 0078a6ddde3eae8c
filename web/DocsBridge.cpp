// The page's entry points for its documents: the protocol, the printed list
// and the information pages. Strings in, strings out; each answer stays valid
// until the next call of the same function.
#include <emscripten/emscripten.h>

#include <string>

#include "web/InfoPages.h"
#include "web/PageDocuments.h"

extern "C" {

// The calculation protocol of the screen or of a list (web/PageDocuments.h).
EMSCRIPTEN_KEEPALIVE const char* rezadiv_protocol(const char* command) {
    static std::string answer;
    answer = rezadiv::web::ProtocolAnswer(command);
    return answer.c_str();
}

// The printed pipe list of a project (web/PageDocuments.h).
EMSCRIPTEN_KEEPALIVE const char* rezadiv_printed_list(const char* command) {
    static std::string answer;
    answer = rezadiv::web::PrintedListAnswer(command);
    return answer.c_str();
}

// The four information pages of the window.
EMSCRIPTEN_KEEPALIVE const char* rezadiv_info_pages() {
    static const std::string answer = rezadiv::web::InfoPagesJson();
    return answer.c_str();
}
}
