/*
 * Reads and writes the project file as JSON. Reading goes from the syntax to the format and
 * version, then the header, then the pipes one by one; the first refusal ends it, and the caller
 * gets either a complete project or one message. Writing chooses version 1 when the header and
 * each row fit it, otherwise the current version. CheckFirstVersionRow serves both ways: the
 * reader refuses a version 1 row by it and the writer picks the version by it, so a change there
 * affects both.
 */
#include "workspace/ProjectJson.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/ClimateStations.h"
#include "engine/NormFluxTables.h"
#include "workspace/AtomicFile.h"
#include "workspace/CalcScreen.h"
#include "workspace/InputRules.h"
#include "workspace/ProjectFileKeys.h"

namespace rezadiv {

namespace {

using Json = nlohmann::ordered_json;

namespace key = projectkeys;

constexpr std::string_view OnlySecondVersion = "эту величину хранит только версия 2 файла";

// The calculations that read an input, for a refusal that says where it belongs.
std::string ReadersOf(const InputSpec& input) {
    // Goes through the calculation codes upward from AllCriteria, so the labels come out in the
    // order of the codes, parted by commas.
    std::string list;
    for (int c = AllCriteria; IsPipeCalculation(c); ++c) {
        if (CalculationReads(c, input)) {
            list += (list.empty() ? "" : ", ") + CalculationLabel(c);
        }
    }
    return list;
}

std::string NotRead(int calculation, const InputSpec& input) {
    return "расчет " + CalculationLabel(calculation) +
           " не использует эту величину; ее используют расчеты " + ReadersOf(input);
}

// Refusals of one row: "Строка 3 (Т1-3), поле "length_m": ..."
class RowErrors {
public:
    // The mark is taken straight from the JSON because refusals are needed before the row has been
    // read. If it is absent or not a string, the refusals name the row by its number alone,
    // counted from 1.
    RowErrors(std::size_t index, const Json& row) : number_(index + 1) {
        if (row.is_object()) {
            const auto it = row.find(key::Mark);
            if (it != row.end() && it->is_string()) {
                mark_ = it->get<std::string>();
            }
        }
    }
    std::string Row(std::string_view what) const {
        std::string where = "Строка " + std::to_string(number_);
        if (!mark_.empty()) {
            where += " (" + mark_ + ")";
        }
        return where + ": " + std::string(what);
    }
    std::string Field(std::string_view field, std::string_view what) const {
        return Row(FieldRefusal(field, what));
    }

private:
    std::size_t number_;
    std::string mark_;
};

// A number written in quotes, such as "108", is a string in JSON and is not accepted as a number.
std::optional<double> FiniteNumber(const Json& value) {
    if (!value.is_number()) {
        return std::nullopt;
    }
    const double v = value.get<double>();
    return std::isfinite(v) ? std::optional<double>(v) : std::nullopt;
}

std::optional<int> ParseCalculation(const Json& value) {
    if (value.is_string() && value.get<std::string>() == AllCriteriaToolName) {
        return AllCriteria;
    }
    // A number must be written whole: the parser keeps 1.0 as a fraction type, so it is refused.
    // The range is tested on the wide type before narrowing to int, or a huge number could turn
    // into a valid code.
    if (value.is_number_integer()) {
        const auto n = value.get<long long>();
        if (n >= 1 && n < CalcTypeCount) {
            return static_cast<int>(n);
        }
    }
    return std::nullopt;
}

// The file may give a region by its number, from 0 to RegionCount - 1, or by a text that
// ParseRegion understands; RowJson writes the number.
std::optional<int> ParseRegionValue(const Json& value) {
    if (value.is_number_integer()) {
        const auto n = value.get<long long>();
        return n >= 0 && n < RegionCount ? std::optional<int>(static_cast<int>(n)) : std::nullopt;
    }
    return value.is_string() ? ParseRegion(value.get<std::string>()) : std::nullopt;
}

using Error = std::optional<std::string>;

Error ReadValues(const Json& values, const RowErrors& where, PipeRow& row) {
    if (!values.is_object()) {
        return where.Field(key::Values, "нужен объект с величинами");
    }
    for (const auto& [fileKey, value] : values.items()) {
        // Refusals show the path as the file spells it, for example "values.air_norms", while the
        // value is stored under the table's name "air-norms".
        const std::string field = std::string(key::Values) + "." + fileKey;
        const std::string name(key::InputOfFileKey(fileKey));
        const InputSpec* input = FindInput(name);
        // An option of the input table is refused here too, since its place is on the row itself
        // and not under the values.
        if (input == nullptr || input->kind != InputKind::Value) {
            return where.Field(field, "неизвестная величина");
        }
        const auto number = FiniteNumber(value);
        if (!number) {
            return where.Field(field, NeedsNumberRule);
        }
        // The value is checked against its own rule before it is stored, so a number out of range
        // does not reach the row.
        if (const auto broken = BrokenRule(*input, *number)) {
            return where.Field(field, *broken);
        }
        row.inputs.values.emplace(name, *number);
    }
    return std::nullopt;
}

Error ReadChoice(const Json& value, const std::string& name, const RowErrors& where,
                 std::optional<bool>& flag) {
    // The caller has found a flag for this name, so the input is expected in the table and is not
    // tested for null.
    const InputSpec& input = *FindInput(name);
    if (value.is_string()) {
        flag = ParseChoiceWord(input, value.get<std::string>());
    }
    // The flag is empty on entry, as the row is new. It stays empty for a value that is not a
    // string, so one test covers a wrong type and an unknown word.
    if (!flag) {
        return where.Field(key::FileKeyOf(name),
                           "нужно " + Quoted(input.setWord) + " или " + Quoted(input.clearWord));
    }
    return std::nullopt;
}

Error ReadRowKey(const std::string& fileKey, const Json& value, const RowErrors& where,
                 PipeRow& row) {
    PipeInputs& in = row.inputs;
    // From here on the table's spelling is used: "service_zone" becomes "service-zone". Keys that
    // are no input, such as "mark", come back unchanged and are compared as they are.
    const std::string name(key::InputOfFileKey(fileKey));
    if (name == key::Mark || name == key::Description) {
        if (!value.is_string()) {
            return where.Field(name, "нужна строка");
        }
        (name == key::Mark ? row.mark : row.description) = value.get<std::string>();
    } else if (name == key::Length) {
        const auto length = FiniteNumber(value);
        // Zero and the maximum itself are accepted; a negative length is not.
        if (!length || *length < 0 || *length > MaxPipeLengthM) {
            return where.Field(name, LengthRule);
        }
        row.lengthM = *length;
    } else if (name == key::Values) {
        return ReadValues(value, where, row);
    } else if (name == key::HeatingHours) {
        const auto hours = FiniteNumber(value);
        if (!hours || !AreHeatingHours(*hours)) {
            return where.Field(name, HeatingHoursRule);
        }
        row.heatingHours = *hours;
    } else if (std::optional<bool>* flag = ChoiceFlag(in, name)) {
        return ReadChoice(value, name, where, *flag);
    } else if (name == RegionInput) {
        in.region = ParseRegionValue(value);
        if (!in.region) {
            return where.Field(name, RegionRule);
        }
    } else if (name != key::Calculation) {
        // The calculation passes without action because ReadRow has already read it. The refusal
        // quotes the key as it stands in the file, not the translated name.
        return where.Row("неизвестное поле " + Quoted(fileKey));
    }
    return std::nullopt;
}

std::optional<std::string> ReadRow(std::size_t index, const Json& json, int version, PipeRow& row) {
    const RowErrors where(index, json);
    if (!json.is_object()) {
        return where.Row("нужен объект с описанием трубы");
    }
    // Missing keys are refused first, which also lets the calculation be fetched below with at().
    // Description, values and options may be absent.
    for (const std::string_view required : key::RequiredPipeKeys) {
        if (!json.contains(required)) {
            return where.Field(required, "поле не указано");
        }
    }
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
    // The checks of the whole row wait until all keys are read, because they weigh the fields
    // against each other and the keys may come in any order.
    if (Error bad = CheckPipeRow(row)) {
        return where.Row(*bad);
    }
    // Only version 1 has this further limit; a version 2 row may, for example, carry heating
    // hours.
    if (Error bad = version == 1 ? CheckFirstVersionRow(row) : std::nullopt) {
        return where.Row(*bad);
    }
    return std::nullopt;
}

// An unknown key is refused and not skipped: the project has no place for it, so it would vanish
// at the next save.
Error CheckTopKeys(const Json& json) {
    for (const auto& [name, value] : json.items()) {
        if (std::find(key::FileKeys.begin(), key::FileKeys.end(), name) == key::FileKeys.end()) {
            return "Неизвестное поле " + Quoted(name);
        }
    }
    return std::nullopt;
}

Error CheckFormat(const Json& json) {
    if (!json.is_object()) {
        return std::string("Это не файл проекта: нужен объект JSON");
    }
    const auto format = json.find(key::Format);
    if (format == json.end() || !format->is_string() || *format != ProjectFormatName) {
        return "Это не файл проекта: поле " + Quoted(key::Format) + " должно быть " +
               Quoted(ProjectFormatName);
    }
    const auto version = json.find(key::Version);
    if (version == json.end() || !version->is_number_integer() || version->get<long long>() < 1) {
        return "Поле " + Quoted(key::Version) + " должно быть целым числом от 1";
    }
    // The version is judged before the keys, so a newer file with keys unknown here is reported as
    // newer and not as having an unknown field.
    if (version->get<long long>() > ProjectFormatVersion) {
        return "Файл записан более новой версией программы (версия формата " +
               std::to_string(version->get<long long>()) + ", эта программа читает версию " +
               std::to_string(ProjectFormatVersion) + ")";
    }
    return CheckTopKeys(json);
}

// A key of the top of a file that only version 2 holds: its value, none
// when the file has no such key, or the refusal of it in a version 1 file.
struct SecondVersionField {
    // Points into the parsed document, which must outlive this struct.
    const Json* value = nullptr;
    Error refusal;
};

std::string TopField(std::string_view name) {
    return "Поле " + Quoted(name);
}

// Three outcomes: an absent key gives neither value nor refusal, version 1 gives a refusal alone,
// and version 2 gives a value alone.
SecondVersionField FindSecondVersionField(const Json& json, std::string_view name, int version) {
    const auto it = json.find(name);
    if (it == json.end()) {
        return {};
    }
    if (version == 1) {
        return {nullptr, TopField(name) + " хранит только версия 2 файла"};
    }
    return {&*it, std::nullopt};
}

// The building site: the id of a station of the climate code, in version 2.
Error ReadSite(const Json& json, int version, ProjectHeader& header) {
    const auto [site, refusal] = FindSecondVersionField(json, key::Site, version);
    // Covers two cases: for an absent key the refusal is empty, which means success with no site
    // set, and for version 1 it carries the message.
    if (site == nullptr) {
        return refusal;
    }
    const std::string field = TopField(key::Site);
    if (!site->is_number_integer()) {
        return field + " должно быть номером пункта строительства";
    }
    // The id is looked up in its full width and narrowed to int only once a station is found, so a
    // large number cannot be cut down to another station's id.
    const long long id = site->get<long long>();
    if (FindStation(id) == nullptr) {
        return field + ": нет пункта строительства с номером " + std::to_string(id);
    }
    header.site = static_cast<int>(id);
    return std::nullopt;
}

// The factor of additional losses, in version 2; 1 without one.
Error ReadLossFactor(const Json& json, int version, ProjectHeader& header) {
    const auto [factor, refusal] = FindSecondVersionField(json, key::LossFactor, version);
    if (factor == nullptr) {
        return refusal;
    }
    const auto number = FiniteNumber(*factor);
    if (!number || !IsLossFactor(*number)) {
        return TopField(key::LossFactor) + " (" + std::string(LossFactorCaption) +
               "): " + std::string(LossFactorRule);
    }
    header.lossFactor = *number;
    return std::nullopt;
}

std::string ParseErrorText(std::string_view text, std::size_t byte) {
    std::size_t line = 1;
    std::size_t column = 1;
    for (std::size_t i = 0; i + 1 < byte && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            // Continuation bytes of UTF-8 have the top bits 10 and are not counted, so a Cyrillic
            // letter of two bytes moves the position by one.
            column = 1;
        } else if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
            ++column;
        }
    }
    return "Файл не является файлом JSON: ошибка в строке " + std::to_string(line) + ", позиция " +
           std::to_string(column);
}

// Whole numbers are written without a fraction: 108, not 108.0.
Json Number(double value) {
    // The bound lies just under 2^53, up to which a double holds each whole number exactly, and
    // well within long long, so the cast loses nothing. 0.5 fails the first test and stays a
    // fraction.
    if (std::trunc(value) == value && std::abs(value) < 9.0e15) {
        return static_cast<long long>(value);
    }
    return value;
}

// Json here keeps the order of insertion, so the order of these statements is the order of the
// keys in the file. What the row does not give is left out, not written as a start value, so on
// reading it is again not given.
Json RowJson(const PipeRow& row) {
    Json json{{key::Mark, row.mark},
              {key::Description, row.description},
              {key::Length, Number(row.lengthM)}};
    json[key::Calculation] =
        row.calculation == AllCriteria ? Json(AllCriteriaToolName) : Json(row.calculation);
    Json values = Json::object();
    // Following the input table and not the row's own container gives the values the order of the
    // table.
    for (const InputSpec& input : InputTable()) {
        if (const auto value = row.inputs.Given(input.name)) {
            values[std::string(key::FileKeyOf(input.name))] = Number(*value);
        }
    }
    json[key::Values] = std::move(values);
    if (row.heatingHours) {
        json[key::HeatingHours] = Number(*row.heatingHours);
    }
    for (const std::string_view name : OptionInputs) {
        const std::optional<bool>* flag = ChoiceFlag(row.inputs, name);
        // The region has no flag and falls to the second branch, where it is written as a number.
        if (flag != nullptr && flag->has_value()) {
            const InputSpec& input = *FindInput(name);
            json[std::string(key::FileKeyOf(name))] =
                std::string(**flag ? input.setWord : input.clearWord);
        } else if (name == RegionInput && row.inputs.region) {
            json[std::string(name)] = *row.inputs.region;
        }
    }
    return json;
}

// An input that a version 1 file cannot hold, by its key.
std::optional<std::string> SecondVersionInputGiven(const PipeInputs& in) {
    for (const auto& [name, value] : in.values) {
        if (key::IsSecondVersionInput(name)) {
            return FieldRefusal(ValueKey(name), OnlySecondVersion);
        }
    }
    for (const std::string_view name : OptionInputs) {
        if (IsOptionGiven(in, name) && key::IsSecondVersionInput(name)) {
            return FieldRefusal(key::FileKeyOf(name), OnlySecondVersion);
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> CheckFirstVersionRow(const PipeRow& row) {
    // This goes first so that an input new in version 2 is refused for the version, even where the
    // calculation does not read it either.
    if (auto refusal = SecondVersionInputGiven(row.inputs)) {
        return refusal;
    }
    if (row.heatingHours) {
        return FieldRefusal(key::HeatingHours, OnlySecondVersion);
    }
    for (const auto& [name, value] : row.inputs.values) {
        const InputSpec* input = FindInput(name);
        // Version 1 holds only inputs the row's calculation reads. For the writer this means that
        // a single left-over value, kept after the calculation was changed, moves the whole file
        // to the newer version.
        if (input != nullptr && !CalculationReads(row.calculation, *input)) {
            return FieldRefusal(ValueKey(name), NotRead(row.calculation, *input));
        }
    }
    const PipeInputs& in = row.inputs;
    for (const std::string_view name : OptionInputs) {
        const InputSpec& input = *FindInput(name);
        if (IsOptionGiven(in, name) && !CalculationReads(row.calculation, input)) {
            return FieldRefusal(key::FileKeyOf(name), NotRead(row.calculation, input));
        }
    }
    // Comparing the optional with false is true only for a location given as outdoors. A location
    // not given passes, which !in.indoors would refuse.
    if (IsAlwaysIndoors(row.calculation) && in.indoors == false) {
        return FieldRefusal(LocationInput, "расчет " + CalculationLabel(row.calculation) +
                                               " всегда ведется в помещении");
    }
    return std::nullopt;
}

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
    // Must come before the rest: the code below relies on an object with a known version.
    if (Error bad = CheckFormat(json)) {
        return {std::nullopt, *bad};
    }
    ProjectFile file;
    // The three texts of the header may be absent and are then empty, but another type is refused.
    for (const auto& [name, text] : {std::pair{key::Object, &file.header.object},
                                     std::pair{key::Designer, &file.header.designer},
                                     std::pair{key::Checker, &file.header.checker}}) {
        const auto it = json.find(name);
        if (it != json.end() && !it->is_string()) {
            return {std::nullopt, "Поле " + Quoted(name) + " должно быть строкой"};
        }
        *text = it != json.end() ? it->get<std::string>() : std::string();
    }
    // CheckFormat has made sure that the version is there and lies between 1 and
    // ProjectFormatVersion, so at() finds it and int holds it.
    const int version = json.at(key::Version).get<int>();
    if (Error bad = ReadSite(json, version, file.header)) {
        return {std::nullopt, *bad};
    }
    if (Error bad = ReadLossFactor(json, version, file.header)) {
        return {std::nullopt, *bad};
    }
    const auto pipes = json.find(key::Pipes);
    if (pipes == json.end() || !pipes->is_array()) {
        return {std::nullopt, "Поле " + Quoted(key::Pipes) + " должно быть списком труб"};
    }
    // Each row is filled in place. If one is refused, the whole file is dropped, including the
    // rows already read.
    file.rows.resize(pipes->size());
    for (std::size_t i = 0; i < pipes->size(); ++i) {
        if (Error bad = ReadRow(i, (*pipes)[i], version, file.rows[i])) {
            return {std::nullopt, *bad};
        }
    }
    return {std::move(file), {}};
}

ProjectFileRead ReadProjectFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::error_code ec;
    // On some systems a directory opens as a stream and fails only when read, so it is ruled out
    // by its own test.
    if (!in || std::filesystem::is_directory(path, ec)) {
        return {std::nullopt, "Файл не открывается: " + path};
    }
    std::ostringstream text;
    // An empty file sets the fail state of `text` and not of `in`; it passes the test below and is
    // then refused by the parser as not being JSON.
    text << in.rdbuf();
    if (in.bad()) {
        return {std::nullopt, "Файл не читается: " + path};
    }
    return ParseProjectJson(text.str());
}

std::string ProjectJsonText(const ProjectHeader& header, const std::vector<PipeRow>& rows) {
    // The start factor is compared exactly, and the same comparison below decides whether the key
    // is written. The two must stay alike, since a version 1 file with that key would be refused
    // on reading.
    const bool firstVersion = !header.site && header.lossFactor == StartLossFactor &&
                              std::all_of(rows.begin(), rows.end(), [](const PipeRow& row) {
                                  return !CheckFirstVersionRow(row).has_value();
                              });
    Json json{{key::Format, ProjectFormatName},
              {key::Version, firstVersion ? 1 : ProjectFormatVersion},
              {key::Object, header.object},
              {key::Designer, header.designer},
              {key::Checker, header.checker}};
    if (header.site) {
        json[key::Site] = *header.site;
    }
    if (header.lossFactor != StartLossFactor) {
        json[key::LossFactor] = Number(header.lossFactor);
    }
    Json pipes = Json::array();
    for (const PipeRow& row : rows) {
        pipes.push_back(RowJson(row));
    }
    json[key::Pipes] = std::move(pipes);
    // Indents by two spaces and leaves Cyrillic as plain UTF-8. With `replace`, broken UTF-8 in a
    // text becomes a replacement character; the default handler would throw and the save would
    // fail.
    return json.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

// Only the header and the rows go into the file; the results of the calculations are not stored.
std::string ProjectJsonText(const Project& project) {
    std::vector<PipeRow> rows;
    rows.reserve(project.RowCount());
    for (std::size_t i = 0; i < project.RowCount(); ++i) {
        rows.push_back(project.Row(i));
    }
    return ProjectJsonText(project.Header(), rows);
}

WriteResult SaveProjectFile(const Project& project, const std::string& path) {
    return WriteFileAtomically(path, ProjectJsonText(project));
}

}  // namespace rezadiv
