// The page's entry point for the title block's fields the list's header
// edits. Strings out; the answer stays valid while the page runs.
#include <emscripten/emscripten.h>

#include <string>

#include "web/JsonText.h"
#include "web/TitleBlockJson.h"

extern "C" {

// The fields, their captions and kinds (web/TitleBlockJson.h).
EMSCRIPTEN_KEEPALIVE const char* rezadiv_title_fields() {
    static const std::string answer = rezadiv::web::JsonText(rezadiv::web::TitleFieldsJson());
    return answer.c_str();
}
}
