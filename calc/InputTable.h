#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "calc/KeyedRows.h"

namespace rezadiv {

// Every number a calculation reads, one row each: how the tool and the
// project file name it, how the window, the list and the report caption it,
// its start value, the calculations that read it and the rule its value keeps.

enum class InputId {
    Air,
    Diameter,
    Coolant,
    Surface,
    Wall,
    Water,
    NoFlowHours,
    Ground,
    GroundConductivity,
    Depth,
    Height,
    Width,
    Supply,
    Return,
    Humidity,
    AirNorms,
    AirSurface,
    AirFreezing,
    CoolantNorms,
    HeatingHours,
    LossK,
};

inline constexpr int InputIdCount = 21;

// What a value must be besides a finite number.
enum class InputRule {
    Any,
    Temperature,  // in °C, not below absolute zero
    HoursOfYear,  // above 0, at most the 8760 h of a year
    LossFactor,   // K of additional losses, 1 to 3
};

// How one input is captioned where it is shown. The window's label and the
// report's row carry their units in their own way; the list puts the unit
// after a comma.
struct InputCaptions {
    std::string_view window;  // " Температура воздуха (0С) ="
    std::string_view list;    // "Температура воздуха"
    std::string_view report;  // "Температура окружающего воздуха (0С)"; empty: no row
};

// The start value a box holds, and the decimals it shows it with.
struct InputStart {
    double value = 0.0;
    int decimals = 0;
};

struct InputRow {
    InputId id;
    std::string_view name;      // of the tool and the help: "no-flow-hours"
    std::string_view fileKey;   // of the project file
    std::string_view toolUnit;  // as the help prints it: "°C", "h"
    std::string_view unit;      // as the list prints it: "°C", "ч"
    std::string_view meaning;   // a short English description for the help
    InputCaptions captions;
    // The channel lays two pipes: where it names the input otherwise and
    // keeps it in a field of its own (the diameters of both pipes).
    InputCaptions channelCaptions{};
    int field = 0;  // of the calculation's record
    int channelField = 0;
    // Typed in millimetres and kept in metres by the record (the diameters;
    // the wall thickness stays in millimetres).
    bool keptInMetres = false;
    std::optional<InputStart> start{};  // none: the input has no box of its own
    // What the help says stands in for an input without a start value when
    // it is not given: "--coolant", "that of --supports".
    std::string_view standIn{};
    Readers readers = 0;
    InputRule rule = InputRule::Any;
    // The calculations that take no other value in its place: where no start
    // value stands in (the list, the page, every criterion by all criteria)
    // a blank is named and the calculation gives no result.
    Readers required = 0;
};

// What stands in for the air of a criterion not given.
inline constexpr std::string_view CriterionAirStandIn = "the site's figure outdoors, else --air";

// Every input in the order of the help.
std::span<const InputRow> InputRows();

const InputRow& RowOf(InputId id);

// The input of the tool's name, or nullptr.
const InputRow* FindInputRow(std::string_view name);

// True when the calculation (AllCriteria, 0, or a type 1 to 5) reads the input.
bool IsReadBy(const InputRow& row, int calculation);

// The record field a calculation type keeps the input in.
int FieldOf(const InputRow& row, int calcType);

// The input kept in a record field by some type, or nullptr.
const InputRow* InputOfRecordField(int field);

// The captions of the input kept in a record field: the channel's for its own field.
const InputCaptions& CaptionsAt(const InputRow& row, int field);

// The inputs a calculation reads. A type reads them in the order of its
// record's fields: the order in which they are checked, top to bottom on its
// window; an input its record has no field for (the hours of the heating
// period, and K, which goes with the options) is none of them. The
// calculation by all criteria reads them in the table's order.
std::vector<const InputRow*> InputsReadBy(int calcType);

// The start value as its box shows it: "0,555", "108"; empty without one.
std::string StartTextOf(const InputRow& row);

}  // namespace rezadiv
