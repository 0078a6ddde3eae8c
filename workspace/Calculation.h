#pragma once

#include <map>
#include <optional>

#include "engine/ClimateStations.h"
#include "engine/DesignAir.h"
#include "engine/MethodTrace.h"
#include "engine/OptionChoices.h"
#include "workspace/CalcOutcome.h"
#include "workspace/CalcState.h"
#include "workspace/NumberRules.h"

namespace rezadiv {

// One calculation asked for without a window, in numbers: its type, the
// values given by field, in the units of their boxes (a diameter in
// millimetres), and its options. A field not given holds the start value of
// its box; the options are read as the type reads them (condensation is
// always calculated indoors).
struct CalcInputs {
    int type = 0;
    std::map<int, double> values;  // field number -> value
    OptionChoices options;
    // The formats of values that were read from a text, to state them with the
    // decimals they were typed with; a value without one is stated as its
    // shortest plain text (PlainNumberFormat).
    std::map<int, FieldNumberFormat> formats;
    // The building site, or none. Outdoors a type whose criterion takes a
    // figure of the site's climate (norms, surface temperature, freezing)
    // calculates with that figure when no air is given (TypeAir).
    const ClimateStation* site = nullptr;
    // Keep every step the method works, for a protocol.
    bool keepTrace = false;
};

// A calculation and the whole state it left, for a report of it.
struct CalcRun {
    CalcState state;
    CalcOutcome outcome;
    // The air the calculation took and where from; none for a type without
    // an air box (the channel).
    std::optional<DesignAir> air;
    // Every step the method worked, when the inputs asked to keep them.
    MethodTrace trace;
};

// Runs the type's calculation on a fresh state: every value given is checked
// by the rules of its input and refused as its box would be ("Температура
// теплоносителя: ниже абсолютного нуля (-273,15 °C)"; a value that is not a
// finite number: "нужно число"), the first from the top of the screen; then
// the record is filled and calculated as the window's button calculates it.
// The outcome holds every message, the result line and the cylinder. The
// site, when one is given, stands in the state as the window's would, with
// the figure it gave the air.
CalcRun RunCalculation(const CalcInputs& inputs);

// The same calculation, without a building site, in a state the caller
// keeps: several types run one after another in one state each leave their
// own record, and what they share (the formats of the boxes) is rewritten
// by each run. The steps go into `trace` when the inputs ask to keep them.
CalcOutcome RunCalculationIn(CalcState& state, const CalcInputs& inputs,
                             MethodTrace* trace = nullptr);

}  // namespace rezadiv
