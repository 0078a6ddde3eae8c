/*
 * Answers what the calculation types are called, which inputs and options they read and what those
 * start as. The value table and the option table are joined on first use into one list of
 * InputSpec rows, and lookups by name, id or record field point into that list. Whether an input
 * is read is decided by the readers in its table row, asked by number: 0 for all criteria, 1 to 5
 * for a type. Since 0 also means that no type is chosen, functions taking a bare type number and
 * those taking a Calculation treat it differently.
 */
#include "calc/CalcTypes.h"

#include <algorithm>

#include "calc/SupportsChoice.h"
#include "engine/NormFluxTables.h"

namespace rezadiv {

// A region's position is its number: ParseRegion returns it and StartValue prints it, so "2" is
// Западная Сибирь, and reordering the names would change what a number means.
const std::array<std::string_view, 6> RegionItems{
    "Европейские районы", "Урал",           "Западная Сибирь",
    "Восточная Сибирь",   "Дальний Восток", "Районы Крайнего Севера",
};

namespace {

// CalcTypeOf finds a type at index number - 1, so the rows must stay in number order without gaps;
// 0 has no row. Fields left out keep their defaults: not in a channel, one pipe per row.
constexpr std::array<CalcType, CalcTypeCount - 1> Types{{
    {.number = 1, .caption = "по нормам теплового потока", .toolName = "norm-flux"},
    {.number = 2, .caption = "против конденсации", .toolName = "condensation"},
    {.number = 3, .caption = "по температуре поверхности", .toolName = "surface-temp"},
    {.number = 4, .caption = "против замерзания", .toolName = "freezing"},
    {.number = 5,
     .caption = "канальная прокладка",
     .toolName = "channel",
     .inChannel = true,
     .pipesPerRow = 2},
}};

// Decided by elimination: an option with a member to set is a choice, supports are known by their
// id, and whatever is left counts as the region. A new option of another kind needs its own case
// here.
InputKind OptionKindOf(const OptionRow& row) {
    if (row.choice != nullptr) {
        return InputKind::Choice;
    }
    return row.id == OptionId::Supports ? InputKind::Supports : InputKind::Region;
}

std::vector<InputSpec> BuildInputs() {
    std::vector<InputSpec> inputs;
    // Values must come first and in the order of InputId, because InputOf uses the id as an index
    // into this list.
    for (const InputRow& row : InputRows()) {
        inputs.push_back({.name = row.name,
                          .kind = InputKind::Value,
                          .value = &row,
                          .unit = row.toolUnit,
                          .meaning = row.meaning,
                          .allCriteriaOnly = row.readers == ReadByAll});
    }
    for (const OptionRow& row : OptionRows()) {
        inputs.push_back({.name = row.name,
                          .kind = OptionKindOf(row),
                          .meaning = row.meaning,
                          .setWord = row.words.set,
                          .clearWord = row.words.clear,
                          .choice = row.choice,
                          .option = &row,
                          .allCriteriaOnly = row.readers == ReadByAll});
    }
    return inputs;
}

const std::vector<InputSpec>& Inputs() {
    // Built once and not changed afterwards, so the pointers and references that FindInput and
    // InputOf hand out stay valid while the program runs.
    static const std::vector<InputSpec> inputs = BuildInputs();
    return inputs;
}

}  // namespace

std::span<const CalcType> CalcTypes() {
    return Types;
}

bool IsCalcType(int type) {
    return type >= 1 && type < CalcTypeCount;
}

const CalcType& CalcTypeOf(int type) {
    // The type must already be known to be 1 to 5: for 0 the index would wrap round to a huge
    // number. The captions and IsInChannel test it first or take it from TypeOf.
    return Types[static_cast<std::size_t>(type - 1)];
}

std::optional<Calculation> CalculationOfType(int type) {
    // The cast relies on the enumerators of Calculation standing in the order of the type numbers,
    // with AllCriteria at 0.
    return IsCalcType(type) ? std::optional(static_cast<Calculation>(type)) : std::nullopt;
}

std::optional<int> TypeOf(Calculation calculation) {
    return calculation == Calculation::AllCriteria ? std::nullopt
                                                   : std::optional(NumberOf(calculation));
}

std::string_view CalculationCaption(Calculation calculation) {
    const auto type = TypeOf(calculation);
    return type ? CalcTypeOf(*type).caption : AllCriteriaCaption;
}

std::string_view CalculationCaption(int type) {
    return IsCalcType(type) ? CalcTypeOf(type).caption : std::string_view();
}

int PipesPerRow(Calculation calculation) {
    const auto type = TypeOf(calculation);
    return type ? CalcTypeOf(*type).pipesPerRow : 1;
}

bool IsInChannel(int type) {
    return IsCalcType(type) && CalcTypeOf(type).inChannel;
}

bool IsAlwaysIndoors(Calculation calculation) {
    return IsAlwaysSetBy(RowOf(OptionId::Location), NumberOf(calculation));
}

OptionChoices StartOptions(int type) {
    return OptionsAsRead(type, OptionChoices{});
}

OptionChoices OptionsAsRead(int type, OptionChoices options) {
    return OptionsAsReadBy(type, options);
}

std::span<const InputSpec> InputTable() {
    return Inputs();
}

const InputSpec* FindInput(std::string_view name) {
    const auto& inputs = Inputs();
    const auto it = std::find_if(inputs.begin(), inputs.end(),
                                 [&](const InputSpec& s) { return s.name == name; });
    return it == inputs.end() ? nullptr : &*it;
}

const InputSpec& InputOf(InputId id) {
    return Inputs()[static_cast<std::size_t>(id)];
}

double RecordValueOf(const InputRow& row, double typed) {
    // A diameter typed as 57 is kept as 0.057, and TypedValueOf turns it back into 57.
    return row.keptInMetres ? typed * 0.001 : typed;
}

double TypedValueOf(const InputRow& row, double recordValue) {
    return row.keptInMetres ? recordValue * 1000.0 : recordValue;
}

const InputSpec* InputOfField(int field) {
    const InputRow* row = InputOfRecordField(field);
    return row != nullptr ? &InputOf(row->id) : nullptr;
}

int InputField(const InputSpec& input, int calcType) {
    // ReadsInput comes first, so FieldOf is asked only about a type that reads the value.
    return ReadsInput(input, calcType) && input.value != nullptr ? FieldOf(*input.value, calcType)
                                                                 : 0;
}

namespace {

// By the number the tables of readers know a calculation by.
bool NumberReads(int calculation, const InputSpec& input) {
    // A spec points to a value row or an option row, and the row it has carries the readers.
    if (input.value != nullptr) {
        return IsReadBy(*input.value, calculation);
    }
    return input.option != nullptr && IsReadBy(*input.option, calculation);
}

}  // namespace

// Type 0 is refused before the tables are asked, since they would take it for all criteria.
// CalculationReads is the way to ask about that calculation.
bool ReadsInput(const InputSpec& input, int calcType) {
    return IsCalcType(calcType) && NumberReads(calcType, input);
}

bool CalculationReads(Calculation calculation, const InputSpec& input) {
    return NumberReads(NumberOf(calculation), input);
}

std::vector<int> TypesReading(const InputSpec& input) {
    std::vector<int> types;
    for (const CalcType& type : Types) {
        if (ReadsInput(input, type.number)) {
            types.push_back(type.number);
        }
    }
    return types;
}

std::optional<bool> ParseChoiceWord(const InputSpec& input, std::string_view word) {
    // A value input has empty words, so without this test an empty text would match setWord and
    // come back as true.
    if (input.kind != InputKind::Choice) {
        return std::nullopt;
    }
    if (word == input.setWord) {
        return true;
    }
    if (word == input.clearWord) {
        return false;
    }
    return std::nullopt;
}

std::string StartValue(const InputSpec& input, Calculation calculation) {
    if (!CalculationReads(calculation, input)) {
        return {};
    }
    const OptionChoices start = StartOptions(NumberOf(calculation));
    switch (input.kind) {
        case InputKind::Value:
            if (input.value->id == InputId::LossK) {
                // K has no start of its own: the supports give it.
                return "that of --supports";
            }
            // By all criteria a value has no start text, so the result is empty even though the
            // input is read.
            return calculation == Calculation::AllCriteria ? std::string()
                                                           : StartTextOf(*input.value);
        case InputKind::Choice:
            return std::string(start.*input.choice ? input.setWord : input.clearWord);
        case InputKind::Region:
            return std::to_string(start.region) + " " +
                   std::string(RegionItems[static_cast<std::size_t>(start.region)]);
        case InputKind::Supports:
            return calculation == Calculation::AllCriteria
                       ? std::string(ItemOf(StartSupports).word)
                       : "none (K = 1)";
    }
    return {};
}

// For 0 this gives an empty text, as CalculationOfType has no calculation for it; the start words
// by all criteria come from the other overload alone.
std::string StartValue(const InputSpec& input, int calcType) {
    const auto calculation = CalculationOfType(calcType);
    return calculation ? StartValue(input, *calculation) : std::string();
}

std::optional<int> ParseRegion(std::string_view text) {
    // A lone digit is taken as the item number, so "5" gives 5. Longer text such as "05" goes on
    // to the names, which must match exactly, and gives nothing.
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
