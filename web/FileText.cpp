#include "web/FileText.h"

#include <nlohmann/json.hpp>

#include "document/ProjectJson.h"
#include "document/TextEncoding.h"
#include "web/JsonText.h"

namespace rezadiv::web {

std::string FileTextJson(std::string_view bytes) {
    using Json = nlohmann::json;
    if (const auto text = FileTextAsUtf8(bytes)) {
        return JsonText(Json{{"text", *text}});
    }
    // Bytes in neither encoding: the project file's reader says where they stop it.
    return JsonText(Json{{"error", ParseProjectJson(bytes).error}});
}

}  // namespace rezadiv::web
