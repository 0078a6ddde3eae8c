#include "web/ScreenRow.h"

#include <variant>

#include "api/PageRequest.h"

namespace rezadiv::web {

CellEdit ScreenRow(std::string_view requestJson) {
    auto read = api::ReadPageRequest(requestJson);
    if (auto* problem = std::get_if<std::string>(&read)) {
        return {std::nullopt, std::move(*problem)};
    }
    const api::Request& request = std::get<api::Request>(read);
    PipeRow row;
    row.calculation = request.calculation;
    row.inputs = request.inputs;
    // The list's rows are calculated at the project's site, never their own.
    row.inputs.site = nullptr;
    return {std::move(row), {}};
}

}  // namespace rezadiv::web
