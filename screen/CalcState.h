#pragma once

#include <array>
#include <optional>

#include "calc/CalcFrontend.h"
#include "calc/CalcOutcome.h"
#include "engine/AdditionalLoss.h"
#include "engine/CalcRecord.h"
#include "screen/FieldLayout.h"
#include "screen/SiteAirBoxes.h"
#include "text/NumberRules.h"

namespace rezadiv {

// The calculation against condensation (type 2) is always calculated indoors:
// its screen shows the location, but it never changes.
inline constexpr int AlwaysIndoorsType = 2;

// Everything a calculation session keeps while the program runs: the type on
// the screen, one record and one set of options per type, and the write-back
// formats of the boxes. The window keeps its inputs and options between
// runs (KeptSession.h); its results are calculated afresh.
struct CalcState {
    int CurCalcType = 0;
    std::array<CalcRecord, CalcTypeCount> CalcRecords{};
    // Type 2 is always calculated indoors.
    std::array<int, CalcTypeCount> StatFlag{0, 0, 1, 0, 0, 0};
    std::array<int, CalcTypeCount> TypeFlag{};
    std::array<int, CalcTypeCount> TimeFlag{};
    std::array<int, CalcTypeCount> DoneFlag{};
    // 1 where the record holds the inputs kept from the last run and the type
    // has not been calculated since: its boxes show them, with no result.
    std::array<int, CalcTypeCount> KeptFlag{};
    // 1 where the pipe works only in the heating period (type 1 outdoors).
    std::array<int, CalcTypeCount> SeasonFlag{};
    // The building site and what it put into the air box of each type.
    SiteAirBoxes Site;
    // The item of the region list; one list serves every type that reads it.
    int Region = 0;
    // The supports of types 1 and 5: 0 without them (K = 1, as the screens
    // start), else 1 + the item of SupportsItems.
    std::array<int, CalcTypeCount> SupportsFlag{};
    // Shared by all types: slot k holds the format of the text last read from box k.
    std::array<FieldNumberFormat, CalcRecordSize> FieldFormat{};
    // What the last calculation of each type came to: its messages and the
    // cylinder it proposed, for the report; type 0 where none has run.
    std::array<CalcOutcome, CalcTypeCount> LastOutcomes{};

    CalcRecord& CurrentRecord() { return CalcRecords[CurCalcType]; }
    const CalcRecord& CurrentRecord() const { return CalcRecords[CurCalcType]; }
    // The options of a type as one value: its flags and the region. The
    // window, the typed calculation and the report all go through these.
    OptionChoices OptionsOf(int type) const;
    void SetOptions(int type, const OptionChoices& options);
    // The options of the type on the screen, as the methods read them.
    OptionChoices CurrentOptions() const;
    // The supports chosen for the type; none without them.
    std::optional<Supports> SupportsOf(int type) const;
};

}  // namespace rezadiv
