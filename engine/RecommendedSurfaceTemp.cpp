/*
 * Picks one of four fixed figures: the coolant temperature matters only indoors, where exactly 100
 * °C still gives 35, and the cover only outdoors.
 */
#include "engine/RecommendedSurfaceTemp.h"

namespace rezadiv {

double RecommendedSurfaceTemp(bool indoors, bool metalCover, double coolantTemp) {
    const SurfaceTempRecommendation& r = RecommendedSurfaceTemps;
    if (indoors) {
        return coolantTemp > r.hotCoolant ? r.indoorsHot : r.indoorsOther;
    }
    return metalCover ? r.outdoorsMetal : r.outdoorsNonMetal;
}

}  // namespace rezadiv
