// The project file's text written from inputs: keys in a fixed order,
// numbers as JSON numbers, so that saving what was opened gives the same bytes.
#include <cmath>
#include <nlohmann/json.hpp>

#include "calc/CalcTypes.h"
#include "calc/InputRules.h"
#include "calc/SupportsChoice.h"
#include "document/ProjectFileKeys.h"
#include "document/ProjectFileVersion.h"
#include "document/ProjectJson.h"
#include "document/TitleFields.h"

namespace rezadiv {

namespace {

using Json = nlohmann::ordered_json;
using projectfile::LowestVersionHolding;
namespace key = projectkeys;

// Whole numbers are written without a fraction: 108, not 108.0.
Json Number(double value) {
    // The bound lies just under 2^53, about 9.007e15, so the cast is exact and fits a long long.
    // 0.5 fails the first test and stays a double; an infinity fails the second. Negative zero is
    // written as plain 0.
    if (std::trunc(value) == value && std::abs(value) < 9.0e15) {
        return static_cast<long long>(value);
    }
    return value;
}

// Writes one pipe with the keys ReadRowKey accepts. The ordered JSON type keeps keys as they are
// inserted, so the order of these statements and of the two tables is the order in the file.
Json RowJson(const PipeRow& row) {
    Json json{{key::Mark, row.mark},
              {key::Description, row.description},
              {key::Length, Number(row.lengthM)}};
    // One type is written as its number and all criteria as a word, the two forms ParseCalculation
    // takes back.
    json[key::Calculation] =
        TypeOf(row.calculation) ? Json(*TypeOf(row.calculation)) : Json(AllCriteriaToolName);
    Json values = Json::object();
    for (const InputRow& input : InputRows()) {
        const auto value = row.inputs.Given(input.id);
        // The heating hours are left out of this object because ReadValues refuses them there;
        // they follow as a key of the pipe itself.
        if (value && input.id != InputId::HeatingHours) {
            values[std::string(input.fileKey)] = Number(*value);
        }
    }
    json[key::Values] = std::move(values);
    if (row.heatingHours) {
        json[key::HeatingHours] = Number(*row.heatingHours);
    }
    for (const OptionRow& option : OptionRows()) {
        const std::string fileKey(option.fileKey);
        const std::optional<bool>* flag = ChoiceFlag(row.inputs, option.id);
        // An option not given writes no key, while one given as false writes its "clear" word, so
        // the two stay distinct when read again.
        if (flag != nullptr && flag->has_value()) {
            json[fileKey] = std::string(option.words.For(**flag));
        } else if (option.id == OptionId::Region && row.inputs.region) {
            json[fileKey] = *row.inputs.region;
        } else if (option.id == OptionId::Supports && row.inputs.supports) {
            json[fileKey] = std::string(ItemOf(*row.inputs.supports).word);
        }
    }
    return json;
}

}  // namespace

std::string ProjectJsonText(const ProjectHeader& header, const std::vector<PipeRow>& rows) {
    // The older file's single loss factor is not written at the top: ReadLossFactor has already
    // moved it into the K of the pipes.
    Json json{{key::Format, ProjectFormatName},
              {key::Version, LowestVersionHolding(header, rows)},
              {key::Object, header.object},
              {key::Designer, header.designer},
              {key::Checker, header.checker}};
    // A field of the title block that holds no text is not written, so that
    // a file without them keeps its bytes.
    for (const TitleField& field : TitleFields) {
        const std::string& text = header.*field.text;
        if (!InEveryVersion(field) && !text.empty()) {
            json[field.fileKey] = text;
        }
    }
    if (header.site) {
        json[key::Site] = *header.site;
    }
    Json pipes = Json::array();
    for (const PipeRow& row : rows) {
        pipes.push_back(RowJson(row));
    }
    json[key::Pipes] = std::move(pipes);
    return json.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

std::string ProjectJsonText(const Project& project) {
    std::vector<PipeRow> rows;
    rows.reserve(project.RowCount());
    for (std::size_t i = 0; i < project.RowCount(); ++i) {
        rows.push_back(project.Row(i));
    }
    return ProjectJsonText(project.Header(), rows);
}

}  // namespace rezadiv
