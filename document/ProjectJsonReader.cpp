// The project file's text read into inputs: every key checked, nothing
// built unless the whole text is sound.
#include <utility>

#include "calc/CalcTypes.h"
#include "calc/InputRules.h"
#include "calc/InputTable.h"
#include "calc/OptionTable.h"
#include "calc/SupportsChoice.h"
#include "document/ProjectFileKeys.h"
#include "document/ProjectFileVersion.h"
#include "document/ProjectJson.h"
#include "document/ProjectJsonChecks.h"
#include "document/TitleFields.h"
#include "engine/ClimateStations.h"
#include "engine/NormFluxTables.h"

namespace rezadiv {

namespace {

using namespace projectfile;
namespace key = projectkeys;

// The value input the file spells with that key, or nullptr.
const InputRow* FindInputOfFileKey(std::string_view fileKey) {
    // Gives the whole table row, so that ReadValues can take the id for storing and checking a
    // value. Only the file's spelling is compared; the tool's name of an input is not found here.
    for (const InputRow& row : InputRows()) {
        if (row.fileKey == fileKey) {
            return &row;
        }
    }
    return nullptr;
}

// The input a key of a pipe names: the tool's name of the option or value
// the file spells with that key; empty for a tool's name that the file spells
// otherwise ("service-zone"); any other key (the row's own) as it is.
std::string_view InputOfFileKey(std::string_view fileKey) {
    // Options are searched before value inputs, and within a row the file's spelling is tested
    // before the tool's name. A key spelled the same in both is therefore accepted by the first
    // test, and only a tool's name that differs from the file's spelling gives the empty result.
    // The view returned points into the tables or at the argument, so it must not outlive the
    // argument.
    for (const OptionRow& option : OptionRows()) {
        if (option.fileKey == fileKey) {
            return option.name;
        }
        if (option.name == fileKey) {
            return {};
        }
    }
    for (const InputRow& input : InputRows()) {
        if (input.fileKey == fileKey) {
            return input.name;
        }
        if (input.name == fileKey) {
            return {};
        }
    }
    // A misspelt key also passes through here unchanged. Refusing it is left to ReadRowKey, which
    // knows the row's own keys.
    return fileKey;
}

// Fills row.inputs.values from the nested object and stops at the first fault in file order. Each
// entry passes three steps: the key is known, the value is a finite number, and the number keeps
// the rule of its input. Values stored before a fault stay in the row, which ParseProjectJson then
// drops with the whole file.
Error ReadValues(const Json& values, const RowErrors& where, PipeRow& row) {
    if (!values.is_object()) {
        return where.Field(key::Values, "нужен объект с величинами");
    }
    for (const auto& [fileKey, value] : values.items()) {
        // The path names both levels, the key of the object and the key inside it, joined by a
        // dot, so a refusal points at the inner value.
        const std::string field = std::string(key::Values) + "." + fileKey;
        const InputRow* input = FindInputOfFileKey(fileKey);
        // The hours of the heating period are a key of the pipe's own.
        if (input == nullptr || input->id == InputId::HeatingHours) {
            return where.Field(field, "неизвестная величина");
        }
        const auto number = FiniteNumber(value);
        if (!number) {
            return where.Field(field, NeedsNumberRule);
        }
        // The rule is looked up by the input's id, so the limits stay in the shared input rules
        // and are not repeated here.
        if (const auto broken = BrokenRule(InputOf(input->id), *number)) {
            return where.Field(field, *broken);
        }
        row.inputs.values.emplace(input->id, *number);
    }
    return std::nullopt;
}

// Reads one of an option's two words into the flag. Any other string empties the flag and is
// refused. A value that is not a string leaves the flag as it was, so its refusal relies on the
// flag being empty on entry.
Error ReadChoice(const Json& value, const OptionRow& option, const RowErrors& where,
                 std::optional<bool>& flag) {
    const OptionWords& words = option.words;
    if (value.is_string()) {
        const std::string word = value.get<std::string>();
        flag = word == words.set     ? std::optional(true)
               : word == words.clear ? std::optional(false)
                                     : std::nullopt;
    }
    if (!flag) {
        return where.Field(option.fileKey,
                           "нужно " + Quoted(words.set) + " или " + Quoted(words.clear));
    }
    return std::nullopt;
}

// Sorts an option by how it is stored: a flag of two words, the supports, or the region. The last
// branch tests no id, so an option that has no flag and is not Supports is read as a region; a new
// kind of option needs its own branch before it.
Error ReadOption(const OptionRow& option, const Json& value, const RowErrors& where,
                 PipeInputs& in) {
    if (std::optional<bool>* flag = ChoiceFlag(in, option.id)) {
        return ReadChoice(value, option, where, *flag);
    }
    if (option.id == OptionId::Supports) {
        // An unknown word and a value that is not a string both end as an empty optional, so one
        // refusal serves both.
        in.supports = value.is_string() ? ParseSupportsWord(value.get<std::string>()) : std::nullopt;
        return in.supports ? Error() : where.Field(option.fileKey, SupportsChoiceRule);
    }
    in.region = ParseRegionValue(value);
    if (!in.region) {
        return where.Field(option.name, RegionRule);
    }
    return std::nullopt;
}

// Stores one key of a pipe in the row, or refuses it. The chain compares the translated name
// except for the heating hours, and a key that no branch takes is refused as unknown.
Error ReadRowKey(const std::string& fileKey, const Json& value, const RowErrors& where,
                 PipeRow& row) {
    const std::string name(InputOfFileKey(fileKey));
    if (name == key::Mark || name == key::Description) {
        if (!value.is_string()) {
            return where.Field(name, "нужна строка");
        }
        (name == key::Mark ? row.mark : row.description) = value.get<std::string>();
    } else if (name == key::Length) {
        const auto length = FiniteNumber(value);
        // Both ends are allowed: a length of 0 and one of exactly MaxPipeLengthM pass. The empty
        // optional is tested first, because the comparisons dereference it.
        if (!length || *length < 0 || *length > MaxPipeLengthM) {
            return where.Field(name, LengthRule);
        }
        row.lengthM = *length;
    } else if (name == key::Values) {
        // The hours are compared by the file's spelling, since InputOfFileKey may already have
        // turned the key of an input row into the tool's name.
        return ReadValues(value, where, row);
    } else if (fileKey == key::HeatingHours) {
        const auto hours = FiniteNumber(value);
        if (!hours || !AreHeatingHours(*hours)) {
            return where.Field(fileKey, HeatingHoursRule);
        }
        row.heatingHours = *hours;
    } else if (const OptionRow* option = FindOptionRow(name)) {
        // The calculation is accepted without being stored, because ReadRow has read it before the
        // loop over the keys. The refusal quotes fileKey and not name, which is empty for a tool's
        // name the file spells otherwise.
        return ReadOption(*option, value, where, row.inputs);
    } else if (name != key::Calculation) {
        return where.Row("неизвестное поле " + Quoted(fileKey));
    }
    return std::nullopt;
}

// Reads one pipe in a fixed order: its shape, the required keys, the calculation, each key by
// itself, and last the rules that look at the row as a whole. The first refusal ends the reading.
std::optional<std::string> ReadRow(std::size_t index, const Json& json, int version, PipeRow& row) {
    // Built before the check for an object, so RowErrors must accept a row of any JSON kind.
    const RowErrors where(index, json);
    if (!json.is_object()) {
        return where.Row("нужен объект с описанием трубы");
    }
    for (const std::string_view required : key::RequiredPipeKeys) {
        if (!json.contains(required)) {
            return where.Field(required, "поле не указано");
        }
    }
    // Reading by at() needs the key to be there; the loop over the required keys has to come
    // first.
    const auto type = ParseCalculation(json.at(key::Calculation));
    if (!type) {
        return where.Field(key::Calculation, CalculationRule);
    }
    row.calculation = *type;
    for (const auto& [name, value] : json.items()) {
        if (Error bad = ReadRowKey(name, value, where, row)) {
            return bad;
        }
    }
    // Runs after the loop, when every key is stored, so the result does not depend on the order of
    // keys in the file.
    if (Error bad = CheckPipeRow(row)) {
        return where.Row(*bad);
    }
    // Only a version 1 file gets this further check; for a later version the condition is an empty
    // refusal and the row passes.
    if (Error bad = version == 1 ? CheckFirstVersionRow(row) : std::nullopt) {
        return where.Row(*bad);
    }
    return std::nullopt;
}

// The building site: the id of a station of the climate code, in version 2.
Error ReadSite(const Json& json, int version, ProjectHeader& header) {
    const auto [site, refusal] = FindSecondVersionField(json, key::Site, version);
    // A null pointer covers two cases: with a refusal the field is an error, without one it is
    // simply absent and the header keeps no site.
    if (site == nullptr) {
        return refusal;
    }
    const std::string field = TopField(key::Site);
    // A number written with a fraction, such as 12.0, is a floating-point value to the JSON
    // library and is refused here.
    if (!site->is_number_integer()) {
        return field + " должно быть номером пункта строительства";
    }
    const long long id = site->get<long long>();
    if (FindStation(id) == nullptr) {
        return field + ": нет пункта строительства с номером " + std::to_string(id);
    }
    header.site = static_cast<int>(id);
    return std::nullopt;
}

// The one factor of additional losses of an older file, in version 2: the K
// of each of its pipes that has neither a K nor supports of its own; a pipe
// of types 2 to 4 keeps it for the norms it is checked against.
Error ReadLossFactor(const Json& json, int version, std::vector<PipeRow>& rows) {
    const auto [factor, refusal] = FindSecondVersionField(json, key::LossFactor, version);
    if (factor == nullptr) {
        return refusal;
    }
    const auto number = FiniteNumber(*factor);
    if (!number || !IsLossFactor(*number)) {
        return TopField(key::LossFactor) + " (" + std::string(LossFactorCaption) +
               "): " + std::string(LossFactorRule);
    }
    // Works on rows already read, so it must follow the loop over the pipes. With an accepted
    // factor of 1.15, a pipe with neither K nor supports gets 1.15, while a pipe with its own K of
    // 1.2 keeps 1.2.
    for (PipeRow& row : rows) {
        if (!row.inputs.Given(InputId::LossK) && !row.inputs.supports) {
            row.inputs.values.emplace(InputId::LossK, *number);
        }
    }
    return std::nullopt;
}

// The title block's fields beyond the designer and the checker, in version 2:
// texts, a stage and dates of signing by their rules.
Error ReadTitleFields(const Json& json, int version, ProjectHeader& header) {
    for (const TitleField& field : TitleFields) {
        // Fields that exist in every version are skipped, because the second-version lookup is not
        // meant for them.
        if (InEveryVersion(field)) {
            continue;
        }
        const auto [value, refusal] = FindSecondVersionField(json, field.fileKey, version);
        if (value == nullptr) {
            if (refusal) {
                return refusal;
            }
            continue;
        }
        if (!value->is_string()) {
            return TopField(field.fileKey) + " должно быть строкой";
        }
        const std::string text = value->get<std::string>();
        if (auto rule = TitleFieldRule(field, text)) {
            return TopField(field.fileKey) + " (" + std::string(field.caption) + "): " + *rule;
        }
        header.*field.text = text;
    }
    return std::nullopt;
}

}  // namespace

// Returns either a complete file with an empty error text or no file with the first refusal. The
// rows and the header are filled in a local object that is handed over only at the end, so a fault
// in the last pipe leaves nothing half read.
ProjectFileRead ParseProjectJson(std::string_view text) {
    Json json;
    try {
        json = Json::parse(text.begin(), text.end());
    } catch (const Json::parse_error& e) {
        return {std::nullopt, ParseErrorText(text, e.byte)};
    } catch (const Json::out_of_range&) {
        // The parser rejects a number beyond a double without saying where.
        return {std::nullopt, std::string("В файле есть число, которое больше любого допустимого")};
    }
    // Must come before the fields are read: the version is later taken with at() and get<int>(),
    // which throw if the key is missing or is not a number.
    if (Error bad = CheckFormat(json)) {
        return {std::nullopt, *bad};
    }
    ProjectFile file;
    for (const auto& [name, text] : {std::pair{key::Object, &file.header.object},
                                     std::pair{key::Designer, &file.header.designer},
                                     std::pair{key::Checker, &file.header.checker}}) {
        const auto it = json.find(name);
        // An absent field is not an error and becomes an empty text; only a present value of
        // another kind is refused.
        if (it != json.end() && !it->is_string()) {
            return {std::nullopt, "Поле " + Quoted(name) + " должно быть строкой"};
        }
        *text = it != json.end() ? it->get<std::string>() : std::string();
    }
    const int version = json.at(key::Version).get<int>();
    if (Error bad = ReadSite(json, version, file.header)) {
        return {std::nullopt, *bad};
    }
    if (Error bad = ReadTitleFields(json, version, file.header)) {
        return {std::nullopt, *bad};
    }
    const auto pipes = json.find(key::Pipes);
    if (pipes == json.end() || !pipes->is_array()) {
        return {std::nullopt, "Поле " + Quoted(key::Pipes) + " должно быть списком труб"};
    }
    // All rows are created at once and each is filled in place, so row i of the result is pipe i
    // of the file. An empty list is accepted and gives no rows.
    file.rows.resize(pipes->size());
    for (std::size_t i = 0; i < pipes->size(); ++i) {
        if (Error bad = ReadRow(i, (*pipes)[i], version, file.rows[i])) {
            return {std::nullopt, *bad};
        }
    }
    if (Error bad = ReadLossFactor(json, version, file.rows)) {
        return {std::nullopt, *bad};
    }
    return {std::move(file), {}};
}

}  // namespace rezadiv
