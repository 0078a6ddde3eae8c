#include "cli/CalcRequest.h"

#include <algorithm>
#include <array>

#include "engine/NormFluxTables.h"
#include "workspace/CalcScreen.h"
#include "workspace/FieldLayout.h"

namespace rezadiv::cli {

namespace {

struct ValueSetting {
    std::string_view name;
    int field;
};

// The pipe diameter is field 3 on types 1 to 4 and field 23 on type 5.
constexpr std::string_view DiameterName = "diameter";

constexpr std::array<ValueSetting, 15> ValueSettings{{
    {"air", 1},
    {DiameterName, 3},
    {"coolant", 4},
    {"surface", 7},
    {"wall", 8},
    {"water", 11},
    {"no-flow-hours", 16},
    {"ground", 17},
    {"ground-conductivity", 18},
    {"depth", 19},
    {"height", 20},
    {"width", 21},
    {"supply", 24},
    {"return", 27},
    {"humidity", 32},
}};

constexpr std::array<std::string_view, 4> OptionNames{"location", "cover", "hours", "region"};

constexpr std::array<std::string_view, 6> TypeNames{
    "", "norm-flux", "condensation", "surface-temp", "freezing", "channel"};

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

std::size_t SkipDigits(std::string_view s, std::size_t pos) {
    while (pos < s.size() && IsDigit(s[pos])) {
        ++pos;
    }
    return pos;
}

std::string TypeLabel(int type) {
    return "type " + std::to_string(type);
}

std::optional<std::string> NotUsed(std::string_view name, int type) {
    return "--" + std::string(name) + " is not used by " + TypeLabel(type);
}

std::optional<bool> ParseChoice(std::string_view value, std::string_view yes, std::string_view no) {
    if (value == yes) {
        return true;
    }
    if (value == no) {
        return false;
    }
    return std::nullopt;
}

std::optional<std::string> BadChoice(std::string_view name, std::string_view value,
                                     std::string_view choices) {
    return "--" + std::string(name) + " takes " + std::string(choices) + ", not '" +
           std::string(value) + "'";
}

std::optional<int> ParseRegion(std::string_view value) {
    if (value.size() == 1 && value[0] >= '0' && value[0] < '0' + RegionCount) {
        return value[0] - '0';
    }
    for (int i = 0; i < RegionCount; ++i) {
        if (value == RegionItems[i]) {
            return i;
        }
    }
    return std::nullopt;
}

std::optional<std::string> ApplyOption(CalcRequest& r, std::string_view name,
                                       std::string_view value) {
    const int t = r.type;
    if (name == "location") {
        if (t > 3) {
            return NotUsed(name, t);
        }
        r.indoors = ParseChoice(value, "indoors", "outdoors");
        if (!r.indoors) {
            return BadChoice(name, value, "indoors or outdoors");
        }
        if (t == 2 && !*r.indoors) {
            return std::string("type 2 is always calculated indoors");
        }
    } else if (name == "cover") {
        if (t > 3) {
            return NotUsed(name, t);
        }
        r.metalCover = ParseChoice(value, "metal", "non-metal");
        if (!r.metalCover) {
            return BadChoice(name, value, "metal or non-metal");
        }
    } else if (name == "hours") {
        if (t != 1 && t != 5) {
            return NotUsed(name, t);
        }
        r.over5000Hours = ParseChoice(value, "over-5000", "up-to-5000");
        if (!r.over5000Hours) {
            return BadChoice(name, value, "up-to-5000 or over-5000");
        }
    } else {
        r.region = ParseRegion(value);
        if (!r.region) {
            return BadChoice(name, value, "0 to 5 or the exact name of a region");
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<int> ParseCalcType(std::string_view text) {
    for (int t = 1; t < CalcTypeCount; ++t) {
        if (text == TypeNames[t] || (text.size() == 1 && text[0] == '0' + t)) {
            return t;
        }
    }
    return std::nullopt;
}

bool IsSettingName(std::string_view name) {
    const auto names = SettingNames();
    return std::find(names.begin(), names.end(), name) != names.end();
}

std::vector<std::string_view> SettingNames() {
    std::vector<std::string_view> names;
    for (const auto& v : ValueSettings) {
        names.push_back(v.name);
    }
    names.insert(names.end(), OptionNames.begin(), OptionNames.end());
    return names;
}

bool IsStrictNumber(std::string_view text) {
    std::size_t pos = 0;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        ++pos;
    }
    const std::size_t intStart = pos;
    pos = SkipDigits(text, pos);
    bool digits = pos > intStart;
    if (pos < text.size() && (text[pos] == '.' || text[pos] == ',')) {
        const std::size_t fracStart = ++pos;
        pos = SkipDigits(text, pos);
        digits = digits || pos > fracStart;
    }
    if (!digits) {
        return false;
    }
    if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
        ++pos;
        if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
            ++pos;
        }
        const std::size_t expStart = pos;
        pos = SkipDigits(text, pos);
        if (pos == expStart) {
            return false;
        }
    }
    return pos == text.size();
}

std::optional<std::string> ApplySetting(CalcRequest& request, std::string_view name,
                                        std::string_view value) {
    if (std::find(OptionNames.begin(), OptionNames.end(), name) != OptionNames.end()) {
        return ApplyOption(request, name, value);
    }
    const auto setting = std::find_if(ValueSettings.begin(), ValueSettings.end(),
                                      [&](const ValueSetting& v) { return v.name == name; });
    if (setting == ValueSettings.end()) {
        return "unknown option --" + std::string(name);
    }
    const int field = name == DiameterName && request.type == 5 ? 23 : setting->field;
    if (!IsFieldShown(request.type, field)) {
        return NotUsed(name, request.type);
    }
    if (!IsStrictNumber(value)) {
        return "--" + std::string(name) + " needs a number, not '" + std::string(value) + "'";
    }
    request.values.emplace_back(field, std::string(value));
    return std::nullopt;
}

}  // namespace rezadiv::cli
