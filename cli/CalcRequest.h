#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace rezadiv::cli {

// One calculation as asked for on the command line or in a batch row: the
// type, the box texts that differ from the start screen, and the options.
struct CalcRequest {
    int type = 0;
    std::vector<std::pair<int, std::string>> values;  // field number, box text
    std::optional<bool> indoors;
    std::optional<bool> metalCover;
    std::optional<bool> over5000Hours;
    std::optional<int> region;
};

// The type named by "1".."5" or by its name ("norm-flux", ..., "channel").
std::optional<int> ParseCalcType(std::string_view text);

// True when `name` (without dashes) is a value or option the tool knows.
bool IsSettingName(std::string_view name);

// The names of every value and option, in the order of the help text.
std::vector<std::string_view> SettingNames();

// Applies one setting to a request whose type is set. Returns the usage
// message when the name is unknown, the type does not use it, or the value
// is not acceptable.
std::optional<std::string> ApplySetting(CalcRequest& request, std::string_view name,
                                        std::string_view value);

// True when the whole text is one decimal number, with a point or a comma.
bool IsStrictNumber(std::string_view text);

}  // namespace rezadiv::cli
