// The page's entry points for the title block's fields the list's header
// and the screen's particulars edit. Strings in, strings out; the fields'
// answer stays valid while the page runs, a check's until the next.
#include <emscripten/emscripten.h>

#include <string>

#include <nlohmann/json.hpp>
#include <variant>

#include "web/JsonText.h"
#include "web/TitleBlockJson.h"

extern "C" {

// The fields, their captions and kinds (web/TitleBlockJson.h).
EMSCRIPTEN_KEEPALIVE const char* rezadiv_title_fields() {
    static const std::string answer = rezadiv::web::JsonText(rezadiv::web::TitleFieldsJson());
    return answer.c_str();
}

// The check of the particulars {"object", KEY: text, ...} the screen's
// dialog would keep: {} or {"error": "Дата (Проверил): нужна дата в виде
// ДД.ММ.ГГГГ"}, the desktop dialog's refusal.
EMSCRIPTEN_KEEPALIVE const char* rezadiv_title_check(const char* command) {
    static std::string answer;
    const auto title = nlohmann::ordered_json::parse(command, nullptr, false);
    const auto header = rezadiv::web::TitleHeaderOf(title);
    const auto* problem = std::get_if<std::string>(&header);
    answer = rezadiv::web::JsonText(problem ? nlohmann::ordered_json{{"error", *problem}}
                                            : nlohmann::ordered_json::object());
    return answer.c_str();
}
}
