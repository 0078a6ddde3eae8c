#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "calc/CalcOutcome.h"
#include "engine/ClimateStations.h"
#include "engine/DesignAir.h"
#include "engine/MethodTrace.h"
#include "engine/OptionChoices.h"
#include "text/NumberRules.h"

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
    // The region came from the site's subject, none being given: the report
    // says so.
    bool regionFromSite = false;
    // Keep every step the method works, for a protocol.
    bool keepTrace = false;
};

// A calculation of typed inputs and what it came to, for its answer and its
// report.
struct CalcRun {
    CalcOutcome outcome;
    // The options as the type read them (condensation always indoors).
    OptionChoices options;
    // The type's method ran: no value given was refused.
    bool calculated = false;
    // The building site asked for, or none.
    const ClimateStation* site = nullptr;
    // The region came from the site's subject (CalcInputs).
    bool regionFromSite = false;
    // The air the calculation took and where from; none for a type without
    // an air box (the channel).
    std::optional<DesignAir> air;
    // Every step the method worked, when the inputs asked to keep them.
    MethodTrace trace;
};

// Runs the type's calculation on a record of its own: every value given is
// checked by the rules of its input and refused as its box would be
// ("Температура теплоносителя: ниже абсолютного нуля (-273,15 °C)"; a value
// that is not a finite number: "нужно число"), the first from the top of the
// type's screen; then every input the type reads goes into the record, given
// or at its start value, and the method runs as the window's button runs it.
// The outcome holds every message, the result line, the record, the formats
// of the inputs and the cylinder. Outdoors a type whose criterion takes a
// figure of the site's climate calculates with it when no air is given.
CalcRun RunCalculation(const CalcInputs& inputs);

// The inputs' type stopped by a message before its method runs, as a method
// that cannot calculate stops: the record holds the inputs as a run fills it,
// and the result line shows no thickness.
CalcOutcome StopBeforeMethod(const CalcInputs& inputs, std::string_view message);

// The same calculation without a building site; the steps go into `trace`
// when the inputs ask to keep them.
CalcOutcome CalculateInputs(const CalcInputs& inputs, MethodTrace* trace = nullptr);

// The line of the report on the run's site: the station and, when the site
// gave the air, the figure and its name; empty without a site.
std::string SiteLineOf(const CalcRun& run, const OptionChoices& options);

}  // namespace rezadiv
