#pragma once

namespace rezadiv {

// The options of one calculation, as the designer sets them beside the
// numbers: where the pipe lies, its cover, its operating hours and its region.
struct OptionChoices {
    bool indoors = false;
    bool metalCover = false;
    bool over5000Hours = false;
    int region = 0;  // the item of the region list, 0 to 5
    // The pipe works only in the heating period, not all year round.
    bool heatingSeason = false;
    // The pipe lies in a working or service zone, where people touch it.
    bool serviceZone = true;
    // K of the additional losses through the supports and fittings, which
    // the norms of heat-flux density are met with (1 for none).
    double lossFactor = 1.0;

    bool operator==(const OptionChoices&) const = default;
};

}  // namespace rezadiv
