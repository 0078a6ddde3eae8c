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
    row.inputs = api::AllInputs(request);
    return {std::move(row), {}};
}

}  // namespace rezadiv::web
