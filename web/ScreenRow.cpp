#include "web/ScreenRow.h"

#include <variant>

#include "api/PageRequest.h"
#include "document/ProjectFileKeys.h"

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
    // As the window adds its screen: a choice older files lack goes in only
    // when set away from its start, so that the hours option of the screen
    // stays alone unless the season was chosen.
    if (const auto type = TypeOf(row.calculation)) {
        const OptionChoices start = StartOptions(*type);
        for (const OptionRow& option : OptionRows()) {
            std::optional<bool>* flag = ChoiceFlag(row.inputs, option.id);
            if (flag != nullptr && *flag && projectkeys::IsSecondVersionInput(option.name) &&
                **flag == start.*option.choice) {
                flag->reset();
            }
        }
    }
    // A screen of types 1 and 5 without supports computes at K = 1, which the
    // list would not start at: the row is given that K, as the window gives it.
    if (IsReadBy(RowOf(InputId::LossK), NumberOf(row.calculation)) && !row.inputs.supports &&
        !row.inputs.Given(InputId::LossK) && row.calculation != Calculation::AllCriteria) {
        row.inputs.values[InputId::LossK] = 1.0;
    }
    return {std::move(row), {}};
}

}  // namespace rezadiv::web
