#include "calc/Calculation.h"

#include <array>
#include <optional>
#include <string>

#include "calc/CalcRecorder.h"
#include "calc/CriterionAir.h"
#include "calc/InputRules.h"
#include "calc/RecordRun.h"
#include "calc/SiteAir.h"
#include "engine/Criterion.h"

namespace rezadiv {

namespace {

using FieldFormats = std::array<FieldNumberFormat, CalcRecordSize>;

// A value as a calculation takes it and the format it is stated in.
struct StatedValue {
    double value = 0.0;
    FieldNumberFormat format;
};

// A start text as its box holds it: the value read from it and its format.
StatedValue StartOfText(std::string_view text) {
    const std::string start = PrepareBoxText(text);
    return {ReadLeadingNumber(start), MakeFieldFormat(start)};
}

// The value given for the input in its field, with the format it was typed
// in or its shortest plain text; else the input's start value, stated as its
// box starts.
StatedValue ValueOfInput(const CalcInputs& inputs, const InputRow& row, int field) {
    if (const auto given = inputs.values.find(field); given != inputs.values.end()) {
        const auto typed = inputs.formats.find(field);
        return {given->second,
                typed != inputs.formats.end() ? typed->second : PlainNumberFormat(given->second)};
    }
    return {row.start ? row.start->value : 0.0, StartOfText(StartTextOf(row)).format};
}

// Why a value given cannot be calculated, checked in the order of the type's
// screen, top down; nothing when every value can.
std::optional<std::string> RefuseValues(const CalcInputs& inputs) {
    for (const InputRow* row : InputsReadBy(inputs.type)) {
        const auto given = inputs.values.find(FieldOf(*row, inputs.type));
        if (given == inputs.values.end()) {
            continue;
        }
        if (auto refusal = RefuseValue(InputOf(row->id), given->second)) {
            return refusal;
        }
    }
    return std::nullopt;
}

// The record of the type with every input it reads, in the units the record
// keeps them in (a diameter in metres), and the formats to state them in.
void FillRecord(const CalcInputs& inputs, CalcRecord& record, FieldFormats& formats) {
    for (const InputRow* row : InputsReadBy(inputs.type)) {
        const int field = FieldOf(*row, inputs.type);
        const StatedValue stated = ValueOfInput(inputs, *row, field);
        record[field] = RecordValueOf(*row, stated.value);
        formats[field] = stated.format;
    }
    if (inputs.type == static_cast<int>(Criterion::Norms)) {
        const StatedValue norm = StartOfText(NormStartText);
        record[HeatLossNorm] = norm.value;
        formats[HeatLossNorm] = norm.format;
    }
}

}  // namespace

CalcOutcome CalculateInputs(const CalcInputs& inputs, MethodTrace* trace) {
    if (!IsCalcType(inputs.type)) {
        CalcOutcome none;
        none.type = inputs.type;
        return none;
    }
    CalcRecorder recorder;
    if (const auto refusal = RefuseValues(inputs)) {
        return RefuseCalculation(inputs.type, *refusal, recorder);
    }
    CalcRecord record{};
    FieldFormats formats{};
    FillRecord(inputs, record, formats);
    CalcOutcome outcome = RunRecord(inputs.type, record, OptionsAsRead(inputs.type, inputs.options),
                                    recorder, inputs.keepTrace ? trace : nullptr);
    outcome.formats = formats;
    return outcome;
}

CalcOutcome StopBeforeMethod(const CalcInputs& inputs, std::string_view message) {
    CalcRecorder recorder;
    recorder.InfoBox(message, MessageSeverity::Stop);
    recorder.ShowNoResult();
    CalcOutcome outcome = recorder.Outcome(inputs.type);
    FillRecord(inputs, outcome.record, outcome.formats);
    outcome.options = OptionsAsRead(inputs.type, inputs.options);
    return outcome;
}

CalcRun RunCalculation(const CalcInputs& inputs) {
    CalcRun run;
    run.outcome.type = inputs.type;
    run.site = inputs.site;
    run.regionFromSite = inputs.regionFromSite;
    if (!IsCalcType(inputs.type)) {
        return run;
    }
    run.options = OptionsAsRead(inputs.type, inputs.options);
    run.air = TypeAir(inputs);
    CalcInputs atSite = inputs;
    if (run.air && run.air->source == AirSource::Site) {
        // The site's figure in the air box.
        atSite.values[AirTemp] = run.air->value;
    }
    run.calculated = !RefuseValues(atSite).has_value();
    run.outcome = CalculateInputs(atSite, &run.trace);
    return run;
}

std::string SiteLineOf(const CalcRun& run, const OptionChoices& options) {
    return SiteReportLine(run.site, run.outcome.type, options,
                          run.air && run.air->source == AirSource::Site);
}

}  // namespace rezadiv
