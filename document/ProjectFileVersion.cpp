/*
 * Decides which version of the file a project needs and words the refusals of what version 1
 * cannot hold. For writing, LowestVersionHolding looks at the site, the title block and then the
 * rows through CheckFirstVersionRow, using only whether there is a refusal and not its text. For
 * reading, FindSecondVersionField looks up a key of the top of the file and refuses it in version
 * 1.
 */
#include "document/ProjectFileVersion.h"
#include "calc/CalcTypes.h"

#include <algorithm>

#include "calc/InputRules.h"
#include "document/ProjectFileKeys.h"
#include "document/ProjectJson.h"
#include "document/TitleFields.h"

namespace rezadiv {

namespace {

namespace key = projectkeys;

constexpr std::string_view OnlySecondVersion = "эту величину хранит только версия 2 файла";

// The calculations that read an input, for a refusal that says where it belongs.
std::string ReadersOf(const InputSpec& input) {
    // Labels are joined in the order of Calculations, with a comma before each but the first.
    std::string list;
    for (const Calculation c : Calculations) {
        if (CalculationReads(c, input)) {
            list += (list.empty() ? "" : ", ") + CalculationLabel(c);
        }
    }
    return list;
}

std::string NotRead(Calculation calculation, const InputSpec& input) {
    return "расчет " + CalculationLabel(calculation) +
           " не использует эту величину; ее используют расчеты " + ReadersOf(input);
}

// An input that a version 1 file cannot hold, by its key.
std::optional<std::string> SecondVersionInputGiven(const PipeInputs& in) {
    // The set of second version inputs is searched by the tool's name, while the refusal names the
    // key the file uses. Values come before options, and the first one found is reported.
    for (const InputId id : ValueCheckOrder) {
        if (in.Given(id) && key::IsSecondVersionInput(RowOf(id).name)) {
            return FieldRefusal(ValueKey(id), OnlySecondVersion);
        }
    }
    for (const OptionRow& option : OptionRows()) {
        if (IsOptionGiven(in, option.id) && key::IsSecondVersionInput(option.name)) {
            return FieldRefusal(option.fileKey, OnlySecondVersion);
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> CheckFirstVersionRow(const PipeRow& row) {
    // Comes before the tests of what the calculation reads, so that an input version 1 can never
    // hold is refused for that reason, even where the calculation does not read it either.
    if (auto refusal = SecondVersionInputGiven(row.inputs)) {
        return refusal;
    }
    if (row.heatingHours) {
        return FieldRefusal(key::HeatingHours, OnlySecondVersion);
    }
    for (const InputId id : ValueCheckOrder) {
        if (row.inputs.Given(id) && !CalculationReads(row.calculation, InputOf(id))) {
            return FieldRefusal(ValueKey(id), NotRead(row.calculation, InputOf(id)));
        }
    }
    const PipeInputs& in = row.inputs;
    for (const OptionRow& option : OptionRows()) {
        // The result is used without a null test, so the name of each option row must be one that
        // FindInput knows.
        const InputSpec& input = *FindInput(option.name);
        if (IsOptionGiven(in, option.id) && !CalculationReads(row.calculation, input)) {
            return FieldRefusal(option.fileKey, NotRead(row.calculation, input));
        }
    }
    // Unlike the tests above, this one looks at the value given and not at whether the calculation
    // reads the input.
    if (IsAlwaysIndoors(row.calculation) && in.indoors == false) {
        return FieldRefusal(
            RowOf(OptionId::Location).name,
            "расчет " + CalculationLabel(row.calculation) + " всегда ведется в помещении");
    }
    return std::nullopt;
}

namespace projectfile {

namespace {

// True when the header holds a field of the title block that version 1 lacks.
bool HoldsSecondVersionTitle(const ProjectHeader& header) {
    return std::any_of(TitleFields.begin(), TitleFields.end(), [&header](const TitleField& f) {
        return !InEveryVersion(f) && !(header.*f.text).empty();
    });
}

}  // namespace

int LowestVersionHolding(const ProjectHeader& header, const std::vector<PipeRow>& rows) {
    // One obstacle is enough for the higher version. With no rows `all_of` is true, so an empty
    // list without a site or second version title fields is written as version 1.
    const bool firstVersion = !header.site && !HoldsSecondVersionTitle(header) &&
                              std::all_of(rows.begin(), rows.end(), [](const PipeRow& row) {
                                  return !CheckFirstVersionRow(row).has_value();
                              });
    return firstVersion ? 1 : ProjectFormatVersion;
}

// There are three outcomes: neither member set when the key is absent, only the refusal in version
// 1, and only the value otherwise.
SecondVersionField FindSecondVersionField(const Json& json, std::string_view name, int version) {
    const auto it = json.find(name);
    if (it == json.end()) {
        return {};
    }
    if (version == 1) {
        return {nullptr, TopField(name) + " хранит только версия 2 файла"};
    }
    // Points into `json`, which must outlive the result and stay unchanged while it is used.
    return {&*it, std::nullopt};
}

}  // namespace projectfile

}  // namespace rezadiv
