/*
 * Answers which calculation type reads which input by joining one constant table with the screen
 * layout. A number counts as read when one of its fields is shown on the type's screen, while a
 * choice or the region follows the panel that carries it. ReadsInput combines the two, and
 * TypesReading and StartValue build on it. Nothing here is modified, and the pointers handed out
 * lead into the static table, so they stay valid and must not be freed.
 */
#include "workspace/CalcInputTable.h"

#include <algorithm>
#include <array>

#include "engine/NormFluxTables.h"
#include "workspace/CalcScreen.h"
#include "workspace/FieldLayout.h"

namespace rezadiv {

namespace {

// A 0 in the field pair is filler and InputField skips it. The array size is fixed by hand: a
// missing row would still compile and leave a nameless entry at the end, so change the count
// together with the rows.
constexpr std::array<InputSpec, 19> Inputs{{
    {"air", InputKind::Value, "°C", "air temperature", {1, 0}, {}, {}},
    {"diameter",
     InputKind::Value,
     "mm",
     "outer pipe diameter (type 5: both pipes)",
     {3, 23},
     {},
     {}},
    {"coolant", InputKind::Value, "°C", "coolant temperature", {4, 0}, {}, {}},
    {"surface", InputKind::Value, "°C", "given surface temperature", {7, 0}, {}, {}},
    {"wall", InputKind::Value, "mm", "pipe wall thickness", {8, 0}, {}, {}},
    {"water", InputKind::Value, "°C", "initial water temperature", {11, 0}, {}, {}},
    {"no-flow-hours", InputKind::Value, "h", "time without flow", {16, 0}, {}, {}},
    {"ground", InputKind::Value, "°C", "ground temperature", {17, 0}, {}, {}},
    {"ground-conductivity", InputKind::Value, "W/(m·°C)", "ground conductivity", {18, 0}, {}, {}},
    {"depth", InputKind::Value, "m", "depth of the channel axis", {19, 0}, {}, {}},
    {"height", InputKind::Value, "m", "channel height", {20, 0}, {}, {}},
    {"width", InputKind::Value, "m", "channel width", {21, 0}, {}, {}},
    {"supply", InputKind::Value, "°C", "supply temperature", {24, 0}, {}, {}},
    {"return", InputKind::Value, "°C", "return temperature", {27, 0}, {}, {}},
    {"humidity", InputKind::Value, "%", "relative humidity of the air", {32, 0}, {}, {}},
    {"location",
     InputKind::Choice,
     "",
     "where the pipe lies",
     {},
     "indoors",
     "outdoors",
     &CalcState::StatFlag},
    {"cover",
     InputKind::Choice,
     "",
     "cover layer of the insulation",
     {},
     "metal",
     "non-metal",
     &CalcState::TypeFlag},
    {"hours",
     InputKind::Choice,
     "",
     "operating hours a year",
     {},
     "over-5000",
     "up-to-5000",
     &CalcState::TimeFlag},
    {"region", InputKind::Region, "", "region of the regional coefficient", {}, {}, {}},
}};

// Location and cover belong to one panel, as do the hours and the region.
bool ReadsOption(std::string_view name, int calcType) {
    if (name == "location" || name == "cover") {
        return ShowsLocationAndCover(calcType);
    }
    // Every name other than the two above lands here, so a new choice on another panel needs its
    // own branch.
    return ShowsRegionAndHours(calcType);
}

}  // namespace

std::span<const InputSpec> InputTable() {
    return Inputs;
}

const InputSpec* FindInput(std::string_view name) {
    const auto it = std::find_if(Inputs.begin(), Inputs.end(),
                                 [&](const InputSpec& s) { return s.name == name; });
    return it == Inputs.end() ? nullptr : &*it;
}

// The test for a positive field matters because of the filler: field 0 would otherwise match the
// second slot of "air". Field 23 finds "diameter" through its second slot.
const InputSpec* InputOfField(int field) {
    const auto it = std::find_if(Inputs.begin(), Inputs.end(), [&](const InputSpec& s) {
        return s.kind == InputKind::Value &&
               std::find(s.fields.begin(), s.fields.end(), field) != s.fields.end();
    });
    return field > 0 && it != Inputs.end() ? &*it : nullptr;
}

int InputField(const InputSpec& input, int calcType) {
    if (input.kind != InputKind::Value) {
        return 0;
    }
    // Order decides when a screen shows both fields: for "diameter" field 3 is tried first and 23
    // only if 3 is not shown.
    for (const int field : input.fields) {
        if (field > 0 && IsFieldShown(calcType, field)) {
            return field;
        }
    }
    return 0;
}

bool ReadsInput(const InputSpec& input, int calcType) {
    // Type 0 has a heading but is no calculation. This range check also protects StartValue, which
    // indexes the per-type flags only after ReadsInput has agreed.
    if (calcType < 1 || calcType >= CalcTypeCount) {
        return false;
    }
    return input.kind == InputKind::Value ? InputField(input, calcType) != 0
                                          : ReadsOption(input.name, calcType);
}

std::vector<int> TypesReading(const InputSpec& input) {
    std::vector<int> types;
    for (int t = 1; t < CalcTypeCount; ++t) {
        if (ReadsInput(input, t)) {
            types.push_back(t);
        }
    }
    return types;
}

std::optional<bool> ParseChoiceWord(const InputSpec& input, std::string_view word) {
    // Values and the region leave both words unset, so without this check an empty text would
    // equal setWord and come back as true.
    if (input.kind != InputKind::Choice) {
        return std::nullopt;
    }
    // The comparison is exact, so "Metal" does not count as "metal".
    if (word == input.setWord) {
        return true;
    }
    if (word == input.clearWord) {
        return false;
    }
    return std::nullopt;
}

std::string StartValue(const InputSpec& input, int calcType) {
    if (!ReadsInput(input, calcType)) {
        return {};
    }
    // A default-constructed state holds the starting options, so a changed default there shows up
    // here without further edits.
    const CalcState start;
    switch (input.kind) {
        case InputKind::Value:
            return std::string(FieldStartText(InputField(input, calcType)));
        case InputKind::Choice:
            // The member pointer picks the flag array of this choice. Any nonzero flag gives
            // setWord, so for "cover" 1 gives "metal" and 0 gives "non-metal".
            return std::string((start.*input.flags)[calcType] ? input.setWord : input.clearWord);
        case InputKind::Region:
            return std::to_string(start.Region) + " " +
                   std::string(RegionItems[static_cast<std::size_t>(start.Region)]);
    }
    return {};
}

std::optional<int> ParseRegion(std::string_view text) {
    // Demanding a single character rejects "05" and "10", and the digit test works only while
    // there are at most ten regions. The combined number and name that StartValue returns is not
    // accepted here, since it is neither one digit nor a bare name.
    if (text.size() == 1 && text[0] >= '0' && text[0] < '0' + RegionCount) {
        return text[0] - '0';
    }
    for (int i = 0; i < RegionCount; ++i) {
        if (text == RegionItems[i]) {
            return i;
        }
    }
    return std::nullopt;
}

}  // namespace rezadiv
