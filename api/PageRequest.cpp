/*
 * Reads the page's JSON into a Request, or returns the first refusal in the page's words.
 * ReadRequest checks the keys, then reads the type, gathers values and options into one map, reads
 * the site and at last the values. The type comes early because the later steps use it to choose
 * and refuse inputs. An empty Refusal means the step succeeded and the next may run. Hours are
 * treated last, in one way for a single type and in another for all criteria.
 */
#include "api/PageRequest.h"

#include <algorithm>
#include <array>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>

#include "api/CalcRequest.h"
#include "api/PageRefusal.h"
#include "calc/OperatingHours.h"

namespace rezadiv::api {

namespace {

using Json = nlohmann::json;

// Keys of a request, named once.
namespace key {
constexpr const char* Type = "type";
constexpr const char* Values = "values";
constexpr const char* Options = "options";
constexpr const char* Site = "site";
// ReadRequest refuses any key not listed here, so a new key must be added to this array as well as
// read.
constexpr std::array<std::string_view, 4> All{Type, Values, Options, Site};
}  // namespace key

using Refusal = std::optional<std::string>;

// Every input of the request by name, from its values and its options alike.
using GivenJson = std::map<std::string, Json, std::less<>>;

Refusal ReadType(const Json& request, Request& out) {
    const auto it = request.find(key::Type);
    if (it == request.end()) {
        return NoCalculationRefusal();
    }
    std::optional<Calculation> calculation;
    // An integer is taken as a type's number and a string as the tool takes it, so 3 and "3" both
    // name type 3. Anything else, such as 3.0, true or null, leaves the calculation empty and is
    // refused below.
    if (it->is_number_integer()) {
        calculation = CalculationOfType(it->get<int>());
    } else if (it->is_string()) {
        calculation = ParseCalculation(it->get<std::string>());
    }
    if (!calculation) {
        return BadCalculationRefusal();
    }
    out.calculation = *calculation;
    return std::nullopt;
}

Refusal ReadGroup(const Json& request, const char* group, Calculation calculation,
                  GivenJson& given) {
    const auto it = request.find(group);
    // A group that is absent or null counts as one with no inputs.
    if (it == request.end() || it->is_null()) {
        return std::nullopt;
    }
    if (!it->is_object()) {
        return NotAGroupRefusal(group);
    }
    for (const auto& [name, value] : it->items()) {
        // Both groups fill the same map, and emplace does not replace an existing entry. If "air"
        // stands under values and again under options, the second is refused as given twice.
        if (!given.emplace(name, value).second) {
            return PageRefusal(InputRefused{InputFault::GivenTwice, name, {}}, calculation);
        }
    }
    return std::nullopt;
}

Refusal ReadSite(const Json& request, Request& out) {
    const auto it = request.find(key::Site);
    if (it == request.end() || it->is_null()) {
        return std::nullopt;
    }
    // A site that is not an integer becomes null, and so shares one refusal with a number for
    // which FindStation gives no station.
    out.inputs.site = it->is_number_integer() ? FindStation(it->get<long long>()) : nullptr;
    if (out.inputs.site == nullptr) {
        return BadSiteRefusal();
    }
    return std::nullopt;
}

// A value that is neither a number nor a text breaks its input's rule.
InputRefused NeitherNumberNorText(const InputSpec& input, const Json& value) {
    // The fault follows the input's kind, so that the refusal states what that input accepts;
    // kinds not named here are told to give a number.
    const InputFault fault = input.kind == InputKind::Choice   ? InputFault::BadChoice
                             : input.kind == InputKind::Region ? InputFault::BadRegion
                             : input.kind == InputKind::Supports ? InputFault::BadSupports
                                                               : InputFault::NeedsNumber;
    // dump keeps the value as its JSON text, so true is carried as "true".
    return {fault, std::string(input.name), value.dump()};
}

ReadValue ReadJsonValue(Calculation calculation, const InputSpec& input, const Json& value) {
    // The JSON type picks the reader: 20.5 goes in as a number, while "20,5" is read as typed
    // text.
    if (value.is_number()) {
        return ReadNumberValue(calculation, input, value.get<double>());
    }
    if (value.is_string()) {
        return ReadTextValue(calculation, input, value.get<std::string>());
    }
    return NeitherNumberNorText(input, value);
}

// Every input given, checked and read in the order of the input table.
Refusal ReadValues(const GivenJson& given, Request& out) {
    // Unknown names need this separate pass: the loop below walks the input table and would never
    // meet them.
    for (const auto& [name, value] : given) {
        if (FindInput(name) == nullptr) {
            return PageRefusal(InputRefused{InputFault::Unknown, name, {}}, out.calculation);
        }
    }
    // Walking the table makes the first refusal depend on table order, whatever order the page
    // sent its inputs in.
    for (const InputSpec& entry : InputTable()) {
        const auto it = given.find(entry.name);
        if (it == given.end()) {
            continue;
        }
        const auto input = RequestInput(out.calculation, entry.name);
        if (const auto* refused = std::get_if<InputRefused>(&input)) {
            return PageRefusal(*refused, out.calculation);
        }
        ReadValue read = ReadJsonValue(out.calculation, entry, it->second);
        if (const auto* refused = std::get_if<InputRefused>(&read)) {
            return PageRefusal(*refused, out.calculation);
        }
        AddValue(out, std::get<RequestValue>(read));
    }
    // Runs once all values are in the request, so each of them has been read by the time bounds
    // are compared.
    if (const auto refused = RefuseBounds(out)) {
        return PageRefusal(*refused, out.calculation);
    }
    return std::nullopt;
}

Refusal ReadRequest(const Json& request, Request& out) {
    for (const auto& [name, value] : request.items()) {
        if (std::find(key::All.begin(), key::All.end(), name) == key::All.end()) {
            return UnknownKeyRefusal(name);
        }
    }
    if (Refusal refused = ReadType(request, out)) {
        return refused;
    }
    GivenJson given;
    for (const char* group : {key::Values, key::Options}) {
        if (Refusal refused = ReadGroup(request, group, out.calculation, given)) {
            return refused;
        }
    }
    if (Refusal refused = ReadSite(request, out)) {
        return refused;
    }
    if (Refusal refused = ReadValues(given, out)) {
        return refused;
    }
    // A type on the page is its window's screen: told nothing of its hours it
    // takes the screen's start option, and its hours option stays the
    // designer's whatever its season.
    if (const auto type = TypeOf(out.calculation)) {
        // Sources are taken before GiveScreenStartHours works on the inputs, while these hold just
        // what the request gave. In the reverse order a start option could be recorded as given in
        // the request.
        out.sources = SourcesOf(out.inputs, GivenIn::Request);
        GiveScreenStartHours(out.inputs, *type);
        return std::nullopt;
    }
    // Reached for all criteria only, which have no single type and so no screen to take start
    // hours from.
    return SettleHours(out);
}

}  // namespace

std::variant<Request, std::string> ReadPageRequest(std::string_view json) {
    // The last argument turns exceptions off: malformed text yields a discarded value, which the
    // next test refuses together with valid JSON that is not an object.
    const Json request = Json::parse(json.begin(), json.end(), nullptr, false);
    if (request.is_discarded() || !request.is_object()) {
        return NotARequestRefusal();
    }
    Request out;
    if (Refusal refused = ReadRequest(request, out)) {
        return *refused;
    }
    return out;
}

}  // namespace rezadiv::api
