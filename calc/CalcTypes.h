#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "calc/InputTable.h"
#include "calc/OptionTable.h"
#include "engine/OptionChoices.h"

namespace rezadiv {

// The calculation types and the inputs they read: one table of each, which
// the window, the pipe list, the tool, the project file and the help all ask.

inline constexpr int CalcTypeCount = 6;  // 0 (none chosen yet) and the types 1 to 5

// What a pipe row or a request calculates: every criterion that applies to
// the pipe, or the method of one type, which keeps its number 1 to 5. The
// window's own type number, with 0 for none chosen yet, is no calculation.
enum class Calculation {
    AllCriteria,
    NormFlux,
    Condensation,
    SurfaceTemp,
    Freezing,
    Channel,
};

// Every calculation in the order the list and the help name them.
inline constexpr std::array<Calculation, 6> Calculations{
    Calculation::AllCriteria, Calculation::NormFlux, Calculation::Condensation,
    Calculation::SurfaceTemp, Calculation::Freezing, Calculation::Channel};

// The number the tables of readers know a calculation by: 0 for all
// criteria, else the type's own number.
constexpr int NumberOf(Calculation calculation) {
    return static_cast<int>(calculation);
}

// The single calculation of a type 1 to 5; none for any other number.
std::optional<Calculation> CalculationOfType(int type);

// The type 1 to 5 of a single calculation; none by all criteria.
std::optional<int> TypeOf(Calculation calculation);

inline constexpr std::string_view AllCriteriaCaption = "по всем критериям";
inline constexpr std::string_view AllCriteriaToolName = "all";

// One calculation type.
struct CalcType {
    int number = 0;
    std::string_view caption;   // short, as the list names it: "против замерзания"
    std::string_view toolName;  // as the tool, a batch and the help name it: "freezing"
    bool inChannel = false;     // laid in a non-walk-through channel
    int pipesPerRow = 1;        // the channel carries a supply and a return pipe
};

// The norm of type 1 is no input: its method fills it in, and until then its
// slot of the record holds this, as its box shows it.
inline constexpr std::string_view NormStartText = "20,0";

// The region list, in the order of the regional coefficients.
extern const std::array<std::string_view, 6> RegionItems;

// The types 1 to 5, in order.
std::span<const CalcType> CalcTypes();

// True for the types 1 to 5.
bool IsCalcType(int type);

// The type 1 to 5.
const CalcType& CalcTypeOf(int type);

// The short Russian name of a calculation: "по всем критериям", "против
// замерзания"; of a type 1 to 5, empty for any other number.
std::string_view CalculationCaption(Calculation calculation);
std::string_view CalculationCaption(int type);

// The pipes a row of the calculation lays: two for the channel, else one.
int PipesPerRow(Calculation calculation);

// True for a type laid in a channel.
bool IsInChannel(int type);

// True for a calculation that is always done indoors (condensation), as the
// option table says.
bool IsAlwaysIndoors(Calculation calculation);

// The options a type starts with on a fresh screen.
OptionChoices StartOptions(int type);

// The options as the type reads them: a type that is always calculated
// indoors is, whatever location it was handed.
OptionChoices OptionsAsRead(int type, OptionChoices options);

// Every input a calculation can read, named as the headless tool and the
// project file spell them.
enum class InputKind {
    Value,   // a number typed into a box
    Choice,  // an option with two words
    Region,  // the region list, 0 to 5 or the region's name
    Supports,  // the supports of the pipe, one of their words
};

struct InputSpec {
    std::string_view name;  // without dashes: "air", "no-flow-hours", "location"
    InputKind kind;
    // A value: its row of the input table, whose unit and meaning it shows.
    const InputRow* value = nullptr;
    std::string_view unit{};     // of a value, as the help prints it
    std::string_view meaning{};  // a short English description for the help
    // A choice: the word for the option set and the word for it cleared.
    std::string_view setWord{};
    std::string_view clearWord{};
    // A choice: the option it sets.
    bool OptionChoices::*choice = nullptr;
    // A choice or the region: its row of the option table.
    const OptionRow* option = nullptr;
    // Read by the calculation by all criteria alone, by no single type: the
    // air of one criterion, whether the pipe lies where people touch it.
    bool allCriteriaOnly = false;
};

// The whole table, values first, in the order of the help.
std::span<const InputSpec> InputTable();

// The input of that name, or nullptr.
const InputSpec* FindInput(std::string_view name);

// The value input of the input table's row.
const InputSpec& InputOf(InputId id);

// A value of the input as typed and as a record keeps it: a diameter is
// typed in millimetres and kept in metres, every other value as typed.
double RecordValueOf(const InputRow& row, double typed);
double TypedValueOf(const InputRow& row, double recordValue);

// The value input kept in a record field, or nullptr for a field that is no
// input (the norm of type 1, which the calculation fills in).
const InputSpec* InputOfField(int field);

// The record field that calculation type `calcType` reads a value into, or 0
// when the type does not read it (always 0 for choices and the region).
int InputField(const InputSpec& input, int calcType);

// True when calculation type `calcType` reads the input.
bool ReadsInput(const InputSpec& input, int calcType);

// True when the calculation reads the input. The calculation by all criteria
// reads every input of types 1 to 4 except the given surface temperature,
// which it sets itself, and those read by it alone.
bool CalculationReads(Calculation calculation, const InputSpec& input);

// The types 1 to 5 that read the input, in order.
std::vector<int> TypesReading(const InputSpec& input);

// A choice's word as the option it sets: true for setWord, false for
// clearWord, nothing for any other text.
std::optional<bool> ParseChoiceWord(const InputSpec& input, std::string_view word);

// What calculation type `calcType` reads for the input when it is not given,
// as the window starts: a value's start text, a choice's word, or the region's
// item number and name ("0 Европейские районы"). Empty when the type does not
// read the input. The calculation by all criteria has start words for its
// choices, but no start value of its own.
std::string StartValue(const InputSpec& input, Calculation calculation);
// The same for a type 1 to 5; empty for any other number.
std::string StartValue(const InputSpec& input, int calcType);

// The region item for "0".."5" or the exact name of a region.
std::optional<int> ParseRegion(std::string_view text);

}  // namespace rezadiv
