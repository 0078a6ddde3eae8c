#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/InputSources.h"
#include "calc/BlankInputs.h"
#include "calc/CalcOutcome.h"
#include "calc/CalcTypes.h"
#include "calc/OperatingHours.h"
#include "calc/PipeInputs.h"
#include "engine/ClimateStations.h"
#include "engine/CriterionApplicability.h"
#include "engine/DesignAir.h"
#include "engine/RecommendedSurfaceTemp.h"

namespace rezadiv {

// True when an option the row was not given stands in the list as the start
// option its calculation reads. A single calculation always reads it; by all
// criteria whether a criterion reads it depends on the others, so an option
// not given stays blank there rather than look as if it were given.
bool ShowsStartValues(Calculation calculation);

// The value the list shows for an input: the one given, since the list
// calculates with no start value; none when the calculation does not read
// the input.
std::optional<double> ValueAsRead(Calculation calculation, const PipeInputs& inputs,
                                  const InputSpec& input);

// How the note on a pipe whose calculation by all criteria could not be
// completed starts.
inline constexpr std::string_view IncompleteCalculation = "Расчет не завершен";

// One criterion of a pipe: whether it applies, the air it takes, and its
// run, exactly as its type runs, when it applies.
struct CriterionRun {
    int type = 0;
    // A single type always applies; by all criteria, why one does not.
    Applicability applicability{true, {}};
    // The air it calculates with and where it came from; none for the channel.
    std::optional<DesignAir> air;
    CalcOutcome outcome;  // empty when the criterion does not apply
    MethodTrace trace;    // its steps, when the run kept them

    bool Applies() const { return applicability.applies; }
};

// What a pipe's calculation came to. For a single type, the one run; by all
// criteria, every criterion in the order norms (1), surface temperature (3),
// condensation (2), freezing (4), those that do not apply with the reason.
struct PipeRun {
    Calculation calculation = Calculation::AllCriteria;
    std::vector<CriterionRun> criteria;
    // The criterion that sets the thickness (GoverningIndex); none when no
    // thickness above zero came out, or when a criterion stopped.
    std::optional<std::size_t> governing;
    double thickness = 0.0;  // m; the governing criterion's, 0 without one
    // A criterion that applies stopped: the pipe has no thickness and no
    // cylinder, whatever the others came to.
    bool stopped = false;
    // What the pipe's calculation proposes, as its run proposed it: the
    // governing criterion's cylinder and check (for a single type, its one
    // run's, which may say why there is none); by all criteria without a
    // thickness, the note that no criterion asks for insulation, unless a
    // criterion stopped.
    CylinderProposal proposal;
    // By all criteria, what the pipe lacks before any criterion can be
    // decided (the coolant, the diameter, the pipe's air): then no criterion
    // runs, and the pipe's calculation stops with the note that names them.
    LackingInputs lacking;
    // The building site the airs were chosen at, and the season they were
    // chosen for; the front ends name the figure a criterion took.
    const ClimateStation* site = nullptr;
    Season season = Season::YearRound;
    // The hours a year its inputs state (HoursOfInputs).
    WorkingHours hours;
    // The calculation reads a region, none was given, and the site's subject
    // gave it: the protocol says so.
    bool regionFromSite = false;
    // Which inputs were given and which are the program's start values; the
    // front end that gave them says (the window gives every one).
    InputSources sources;

    const CriterionRun* Governing() const;
    // The first criterion that stopped, or nullptr.
    const CriterionRun* FirstStopped() const;
    // Every message of every criterion, in order; first the note on what
    // the pipe lacks, if anything.
    std::vector<CalcMessage> Messages() const;
    // True when any criterion stopped with a message.
    bool AnyStopped() const;
};

// The criterion that governs: the largest thickness above zero among the
// criteria that apply, the first of them on a tie; none without one, and
// none when any of them stopped, since a thickness that could not be
// computed may be the largest.
std::optional<std::size_t> GoverningIndex(const std::vector<CriterionRun>& criteria);

// The first message that stopped the calculation, its lines joined by one
// space; empty when none did.
std::string StopMessage(const CalcOutcome& outcome);

// By all criteria after a criterion stopped: "Расчет не завершен: по нормам
// теплового потока: Температура теплоносителя должна быть от 20C до 300C",
// or before any ran: "Расчет не завершен: не задано: температура
// теплоносителя"; empty for a run that did not stop, or of a single type.
std::string IncompleteNote(const PipeRun& run);

// The run of a single type as the pipe's calculation: its one criterion, at
// the site the run was given, in the season its options choose.
PipeRun PipeRunOfType(CalcRun ran);

// Runs the pipe's calculation: one type (1 to 5) or all criteria, at the
// inputs' building site when they give one (see CriterionAir and TypeAir);
// with `keepTrace`, every criterion keeps the steps its method worked.
PipeRun RunPipeCalculation(Calculation calculation, const PipeInputs& inputs,
                           bool keepTrace = false);

}  // namespace rezadiv
