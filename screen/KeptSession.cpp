#include "screen/KeptSession.h"

#include <charconv>
#include <optional>
#include <string_view>

#include "calc/CalcTypes.h"
#include "calc/InputRules.h"
#include "calc/OptionTable.h"
#include "calc/SupportsChoice.h"
#include "engine/ClimateStations.h"
#include "engine/NormFluxTables.h"
#include "screen/CalculateCommand.h"
#include "screen/FieldLayout.h"
#include "screen/TextInputBoxes.h"
#include "text/NumberRules.h"

namespace rezadiv {

namespace {

constexpr std::string_view SiteKey = "site";
constexpr std::string_view NoSupportsWord = "none";
// The designer typed the air of the type over the figure of the kept site:
// the box keeps it at the next start instead of taking the figure again.
constexpr std::string_view AirGivenKey = "air-given";
constexpr std::string_view AirGivenWord = "yes";

// The flags a type keeps beside its numbers, by the option they stand for.
struct KeptFlag {
    OptionId option;
    std::array<int, CalcTypeCount> CalcState::*flags;
};

constexpr std::array<KeptFlag, 4> KeptFlags{{
    {OptionId::Location, &CalcState::StatFlag},
    {OptionId::Cover, &CalcState::TypeFlag},
    {OptionId::Hours, &CalcState::TimeFlag},
    {OptionId::Season, &CalcState::SeasonFlag},
}};

std::string TypeKey(int type, std::string_view name) {
    return "type" + std::to_string(type) + "/" + std::string(name);
}

std::optional<std::string_view> Find(const KeptSettings& kept, const std::string& key) {
    const auto it = kept.find(key);
    return it != kept.end() ? std::optional<std::string_view>(it->second) : std::nullopt;
}

// A whole non-negative integer, nothing else: "12", not "12a" or "-1".
std::optional<long long> ReadCount(std::string_view text) {
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < 0) {
        return std::nullopt;
    }
    return value;
}

// The number a box of the type holds now, when the calculation would take it.
std::optional<double> BoxValue(const InputBoxes& boxes, int field) {
    const std::optional<double> value = ReadWholeNumber(boxes.Text(field));
    if (RefuseValue(*InputOfField(field), value)) {
        return std::nullopt;
    }
    return value;
}

void KeepInputs(KeptSettings& kept, int type, const CalcRecord& record) {
    for (const int field : InputFieldsOnScreen(type)) {
        if (const InputSpec* input = InputOfField(field)) {
            kept[TypeKey(type, input->name)] = BoxTextOf(BoxValueOfRecord(field, record[field]));
        }
    }
}

// Only what the type reads: the others' flags never change on its screen.
void KeepOptions(KeptSettings& kept, const CalcState& state, int type) {
    for (const KeptFlag& flag : KeptFlags) {
        const OptionRow& row = RowOf(flag.option);
        if (IsReadBy(row, type)) {
            kept[TypeKey(type, row.name)] =
                std::string(row.words.For((state.*flag.flags)[type] == 1));
        }
    }
    if (!IsReadBy(RowOf(OptionId::Supports), type)) {
        return;
    }
    const auto supports = state.SupportsOf(type);
    kept[TypeKey(type, RowOf(OptionId::Supports).name)] =
        std::string(supports ? ItemOf(*supports).word : NoSupportsWord);
}

// A kept number as the program writes it, and one its input can take:
// "95", never "95,0", "+95" or "9.5e1", which only another writer makes.
std::optional<double> KeptValue(const InputSpec& input, std::string_view text) {
    const std::optional<double> value = ReadWholeNumber(text);
    if (!value || BoxTextOf(*value) != text || RefuseValue(input, value)) {
        return std::nullopt;
    }
    return value;
}

// The boxes of a type as WriteKeptBoxes writes them.
TextInputBoxes KeptBoxes(const CalcState& state, int type) {
    CalcState shown = state;
    shown.CurCalcType = type;
    TextInputBoxes boxes;
    WriteKeptBoxes(shown, boxes);
    return boxes;
}

// Starts the record of the type from the start texts of its boxes, then
// takes each kept number; inputs that the calculate button would refuse
// together (a channel shallower than it is high) leave the type at its start.
void RestoreInputs(CalcState& state, int type, const KeptSettings& kept) {
    CalcState restored = state;
    CalcRecord& record = restored.CalcRecords[type];
    bool any = false;
    for (const int field : InputFieldsOnScreen(type)) {
        const InputSpec* input = InputOfField(field);
        if (input == nullptr) {
            continue;
        }
        std::optional<double> value = ReadWholeNumber(FieldStartText(field));
        if (const auto text = Find(kept, TypeKey(type, input->name))) {
            if (const auto keptValue = KeptValue(*input, *text)) {
                value = keptValue;
                any = true;
            }
        }
        record[field] = RecordValueOfBox(field, value.value_or(0.0));
    }
    if (any && !RefuseBoxes(type, KeptBoxes(restored, type))) {
        state.CalcRecords[type] = record;
        state.KeptFlag[type] = 1;
    }
}

void RestoreOptions(CalcState& state, int type, const KeptSettings& kept) {
    for (const KeptFlag& flag : KeptFlags) {
        const OptionRow& row = RowOf(flag.option);
        const auto text = Find(kept, TypeKey(type, row.name));
        // Condensation is calculated indoors whatever a setting says.
        if (!text || !IsReadBy(row, type) ||
            (flag.option == OptionId::Location && type == AlwaysIndoorsType)) {
            continue;
        }
        if (*text == row.words.set || *text == row.words.clear) {
            (state.*flag.flags)[type] = *text == row.words.set ? 1 : 0;
        }
    }
    const auto supports = Find(kept, TypeKey(type, RowOf(OptionId::Supports).name));
    if (!supports || !IsReadBy(RowOf(OptionId::Supports), type)) {
        return;
    }
    if (*supports == NoSupportsWord) {
        state.SupportsFlag[type] = 0;
    } else if (const auto parsed = ParseSupportsWord(*supports)) {
        for (int item = 0; item < SupportsCount; ++item) {
            if (SupportsItems[item].supports == *parsed) {
                state.SupportsFlag[type] = item + 1;
            }
        }
    }
}

}  // namespace

KeptSettings KeepSession(const CalcState& state, const InputBoxes& boxes) {
    KeptSettings kept;
    if (state.Site.site != nullptr) {
        kept[std::string(SiteKey)] = std::to_string(state.Site.site->id);
    }
    kept[std::string(RowOf(OptionId::Region).name)] = std::to_string(state.Region);
    for (int type = 1; type < CalcTypeCount; ++type) {
        KeepOptions(kept, state, type);
        if (state.Site.site != nullptr && state.Site.typedOver[type] &&
            state.Site.followed[type] == state.Site.site) {
            kept[TypeKey(type, AirGivenKey)] = std::string(AirGivenWord);
        }
        CalcRecord record = state.CalcRecords[type];
        const bool onScreen = type == state.CurCalcType;
        if (!onScreen && state.DoneFlag[type] == 0 && state.KeptFlag[type] == 0) {
            continue;
        }
        if (onScreen) {
            // What the boxes hold now, where it reads; the record elsewhere.
            for (const int field : InputFieldsOnScreen(type)) {
                if (const auto value = BoxValue(boxes, field)) {
                    record[field] = RecordValueOfBox(field, *value);
                }
            }
        }
        KeepInputs(kept, type, record);
    }
    return kept;
}

void RestoreSession(CalcState& state, const KeptSettings& kept) {
    if (const auto id = Find(kept, std::string(SiteKey))) {
        if (const auto number = ReadCount(*id)) {
            state.Site.site = FindStation(*number);
        }
    }
    if (const auto region = Find(kept, std::string(RowOf(OptionId::Region).name))) {
        const auto number = ReadCount(*region);
        if (number && *number < RegionCount) {
            state.Region = static_cast<int>(*number);
        }
    }
    for (int type = 1; type < CalcTypeCount; ++type) {
        RestoreOptions(state, type, kept);
        RestoreInputs(state, type, kept);
        if (state.KeptFlag[type] == 1 && state.Site.site != nullptr &&
            Find(kept, TypeKey(type, AirGivenKey)) == AirGivenWord) {
            state.Site.followed[type] = state.Site.site;
            state.Site.typedOver[type] = true;
        }
    }
}

void WriteKeptBoxes(const CalcState& state, InputBoxes& boxes) {
    const CalcRecord& record = state.CurrentRecord();
    for (const int field : InputFieldsOnScreen(state.CurCalcType)) {
        const double value = BoxValueOfRecord(field, record[field]);
        boxes.SetText(field, WriteFieldValue(PlainNumberFormat(value), value));
    }
}

void WriteStartBoxes(InputBoxes& boxes) {
    for (int field = 1; field < LayoutFieldCount; ++field) {
        const std::string_view text = FieldStartText(field);
        if (!text.empty()) {
            boxes.SetText(field, std::string(text));
        }
    }
}

}  // namespace rezadiv
