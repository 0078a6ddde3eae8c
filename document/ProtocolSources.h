#pragma once

#include <string>

#include "calc/Governing.h"
#include "engine/MethodTrace.h"
#include "engine/OptionChoices.h"

namespace rezadiv::protocol {

// Where each figure of a pipe's calculation came from, as the protocol
// states it beside the figure: a table of a code with the rows and columns
// it was read between, the site, the designer, the program's start value, or
// the program's own method.

// What a criterion's steps are read in: its options as its method read them,
// the pipe's run (who gave the inputs) and the pipe's nominal bore, mm.
struct StepSourceContext {
    OptionChoices options;
    const PipeRun* run = nullptr;
    double boreMm = 0.0;
};

// The source of a step's figure (an entry of the trace that is no
// iteration) or rule, as a clause to follow its line:
// "по таблице 3 СП 61.13330.2012, интерполяция Ду 80…100, 100…150 °C";
// empty for a step that works figures stated before it.
std::string StepSourceText(const TraceEntry& step, const StepSourceContext& context);

// The rule of an iteration the program chose itself: its tolerance.
std::string IterationSourceText(IterationId iteration);

// Where an input of a criterion came from: given (by whom), the site's
// figure, or the program's start value.
std::string InputSourceText(InputId id, const CriterionRun& criterion, const PipeRun& run);

// The table of the norms a type read (1 or 5, or all criteria's norms):
// "таблица 3 СП 61.13330.2012".
std::string NormTableName(const OptionChoices& options, int type);

// What chose the table of the norms: the hours option given, its start
// value, or the hours a year; and the same in words.
enum class TableChoice { Given, Start, Hours };
TableChoice NormsTableChoiceOf(const PipeRun& run);
std::string NormsTableChoiceText(const PipeRun& run);

// The method of the annual heat losses and the source of their k.
std::string AnnualLossSourceText();

// The words of who gave the inputs: "задано в строке перечня".
std::string GivenText(const InputSources& sources);

}  // namespace rezadiv::protocol
