#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "calc/Calculation.h"
#include "calc/Governing.h"
#include "engine/ClimateStations.h"
#include "screen/CalcScreen.h"

namespace rezadiv {
namespace {

// The calculation by all criteria on random pipes at random sites, held to
// the rule as a designer reads it in the norms and the climate code, written
// out here on its own: which criteria apply, the air each takes, and the
// single type each runs as at that air, the medium of the norms and the
// table their hours take.

struct RandomPipe {
    PipeInputs inputs;
    const ClimateStation* site = nullptr;
};

template <typename T>
T Pick(std::mt19937& random, const std::vector<T>& items) {
    return items[std::uniform_int_distribution<std::size_t>(0, items.size() - 1)(random)];
}

bool Coin(std::mt19937& random) {
    return std::bernoulli_distribution(0.5)(random);
}

double Between(std::mt19937& random, double low, double high) {
    // Whole tenths, as a designer types them.
    return std::round(std::uniform_real_distribution<double>(low, high)(random) * 10.0) / 10.0;
}

RandomPipe MakePipe(std::mt19937& random) {
    const auto stations = ClimateStations();
    RandomPipe pipe;
    PipeInputs& in = pipe.inputs;
    in.values[InputId::Coolant] =
        Pick<double>(random, {-30, 0,  5,   19.9,  20,  45,  49,  50,  55,  60,
                              70,  90, 100, 100.1, 130, 150, 280, 290, 300, 320});
    in.values[InputId::Diameter] =
        Pick<double>(random, {10, 25, 57, 108, 159, 219, 325, 426, 720, 1020});
    in.values[InputId::Air] = Between(random, -45, 45);
    in.values[InputId::Humidity] = Between(random, 10, 95);
    in.values[InputId::Wall] = Pick<double>(random, {3, 4.5, 8});
    if (Coin(random)) {
        in.values[InputId::Water] = Pick<double>(random, {1, 5, 20, 60});
    }
    if (Coin(random)) {
        in.values[InputId::NoFlowHours] = Pick<double>(random, {0.5, 4, 8, 24});
    }
    for (const InputId air : {InputId::AirNorms, InputId::AirSurface, InputId::AirFreezing}) {
        if (std::bernoulli_distribution(0.2)(random)) {
            in.values[air] = Between(random, -45, 35);
        }
    }
    in.indoors = Coin(random);
    in.metalCover = Coin(random);
    if (Coin(random)) {
        in.over5000Hours = Coin(random);
    }
    in.region = std::uniform_int_distribution<int>(0, 5)(random);
    if (std::bernoulli_distribution(0.7)(random)) {
        in.heatingSeason = Coin(random);
    }
    if (std::bernoulli_distribution(0.3)(random)) {
        in.values[InputId::CoolantNorms] = Pick<double>(random, {-5, 40, 70, 90, 120});
    }
    in.serviceZone = std::bernoulli_distribution(0.8)(random);
    if (std::bernoulli_distribution(0.7)(random)) {
        pipe.site = &stations[std::uniform_int_distribution<std::size_t>(0, stations.size() - 1)(
            random)];
    }
    return pipe;
}

double Value(const PipeInputs& in, InputId id) {
    return in.values.at(id);
}

// The air a criterion takes: given for it; outdoors the site's figure; the pipe's air.
double PrescribedAir(int type, const RandomPipe& pipe) {
    const PipeInputs& in = pipe.inputs;
    const InputId given = type == 1   ? InputId::AirNorms
                          : type == 3 ? InputId::AirSurface
                                      : InputId::AirFreezing;
    if (type != 2 && in.values.contains(given)) {
        return Value(in, given);
    }
    if (type != 2 && !*in.indoors && pipe.site != nullptr) {
        switch (type) {
            case 1:
                return in.heatingSeason.value_or(false) ? pipe.site->meanTemp8
                                                        : pipe.site->yearMean;
            case 3:
                return pipe.site->warmestMonthMeanMax;
            default:
                return pipe.site->fiveDayTemp092;
        }
    }
    return Value(in, InputId::Air);
}

// The surface temperature the norms recommend for the pipe.
double RecommendedSurface(const PipeInputs& in) {
    if (*in.indoors) {
        return Value(in, InputId::Coolant) <= 100 ? 35 : 45;
    }
    return *in.metalCover ? 55 : 60;
}

// The medium the norms take: the one given for them, else the coolant.
double NormsCoolant(const PipeInputs& in) {
    return in.values.contains(InputId::CoolantNorms) ? Value(in, InputId::CoolantNorms)
                                                     : Value(in, InputId::Coolant);
}

// The hours a year: 8760 all year round (also when no season is given, but
// not where the hours option alone is); in the heating period the site's
// days of it × 24; none when not known.
std::optional<double> HoursAYear(const RandomPipe& pipe) {
    const PipeInputs& in = pipe.inputs;
    if (!in.heatingSeason) {
        return in.over5000Hours ? std::nullopt : std::optional(8760.0);
    }
    if (!*in.heatingSeason) {
        return 8760.0;
    }
    return pipe.site ? std::optional(pipe.site->days8 * 24.0) : std::nullopt;
}

// The table of over 5000 h (true) or of up to 5000 h; none where the hours
// option disagrees with the hours of the season given with it, or neither
// is known.
std::optional<bool> NormsTable(const RandomPipe& pipe) {
    const PipeInputs& in = pipe.inputs;
    const std::optional<double> hours = HoursAYear(pipe);
    if (in.over5000Hours) {
        if (in.heatingSeason && hours && (*hours > 5000.0) != *in.over5000Hours) {
            return std::nullopt;
        }
        return in.over5000Hours;
    }
    return hours ? std::optional(*hours > 5000.0) : std::nullopt;
}

bool Applies(int type, const RandomPipe& pipe) {
    const PipeInputs& in = pipe.inputs;
    const double coolant = type == 1 ? NormsCoolant(in) : Value(in, InputId::Coolant);
    const double air = PrescribedAir(type, pipe);
    switch (type) {
        case 1:
            // Below 0 °C the norms apply whatever the air.
            return coolant < 0 || (coolant > air && coolant >= (*in.indoors ? 50 : 20));
        case 3:
            return *in.serviceZone && coolant > RecommendedSurface(in);
        case 2:
            return *in.indoors && coolant < air;
        default: {
            // Only water freezes: the medium the water starts from is above 0 °C.
            const double water =
                in.values.contains(InputId::Water) ? Value(in, InputId::Water) : coolant;
            return air < 0 && water > 0 && in.values.contains(InputId::NoFlowHours);
        }
    }
}

CalcOutcome RunAlone(int type, const RandomPipe& pipe) {
    const PipeInputs& in = pipe.inputs;
    if (type == 1 && (NormsCoolant(in) < 0 || !NormsTable(pipe))) {
        // The program has no norms for a medium below 0 °C, and no table
        // without the hours: the criterion stops.
        CalcOutcome none;
        none.stopped = true;
        return none;
    }
    CalcInputs alone;
    alone.type = type;
    alone.values[AirTemp] = PrescribedAir(type, pipe);
    alone.values[PipeDiameter] = Value(in, InputId::Diameter);
    if (type == 4) {
        alone.values[WallThickness] = Value(in, InputId::Wall);
        alone.values[NoFlowHours] = Value(in, InputId::NoFlowHours);
        alone.values[WaterTemp] = in.values.contains(InputId::Water) ? Value(in, InputId::Water)
                                                                     : Value(in, InputId::Coolant);
    } else {
        alone.values[CoolantTemp] = Value(in, InputId::Coolant);
        alone.options.indoors = *in.indoors;
        alone.options.metalCover = *in.metalCover;
    }
    if (type == 2) {
        alone.values[Humidity] = Value(in, InputId::Humidity);
    }
    if (type == 3) {
        alone.values[GivenSurfaceTemp] = RecommendedSurface(in);
    }
    if (type == 1) {
        alone.values[CoolantTemp] = NormsCoolant(in);
        alone.options.over5000Hours = *NormsTable(pipe);
        alone.options.region = *in.region;
        // The rule's K: a steel pipe on movable supports, 1,2 below DN 150
        // (the pipe of 159 mm), 1,15 from it.
        alone.options.lossFactor = Value(in, InputId::Diameter) < 159.0 ? 1.2 : 1.15;
    }
    return RunCalculation(alone).outcome;
}

TEST(GoverningAgreement, AllCriteriaAtRandomSitesAgreeWithTheSingleTypes) {
    std::mt19937 random(20261216);
    int governed = 0;
    int stopped = 0;
    for (int n = 0; n < 400; ++n) {
        const RandomPipe pipe = MakePipe(random);
        PipeInputs atSite = pipe.inputs;
        atSite.site = pipe.site;
        const PipeRun run = RunPipeCalculation(Calculation::AllCriteria, atSite);
        ASSERT_EQ(run.criteria.size(), 4u);
        bool anyStopped = false;
        double largest = 0.0;
        std::optional<int> largestType;
        for (const CriterionRun& got : run.criteria) {
            const std::string where = "pipe " + std::to_string(n) + ", type " +
                                      std::to_string(got.type);
            ASSERT_EQ(got.Applies(), Applies(got.type, pipe)) << where;
            ASSERT_TRUE(got.air) << where;
            EXPECT_EQ(got.air->value, PrescribedAir(got.type, pipe)) << where;
            if (!got.Applies()) {
                continue;
            }
            const CalcOutcome alone = RunAlone(got.type, pipe);
            EXPECT_EQ(got.outcome.stopped, alone.stopped) << where;
            EXPECT_EQ(got.outcome.thickness, alone.thickness) << where;
            anyStopped = anyStopped || alone.stopped;
            if (!alone.stopped && alone.thickness > largest) {
                largest = alone.thickness;
                largestType = got.type;
            }
        }
        EXPECT_EQ(run.stopped, anyStopped) << n;
        const CriterionRun* governing = run.Governing();
        if (anyStopped) {
            EXPECT_EQ(governing, nullptr) << n;
            EXPECT_EQ(run.thickness, 0.0) << n;
            EXPECT_FALSE(run.proposal.cylinder) << n;
            ++stopped;
            continue;
        }
        EXPECT_EQ(run.thickness, largest) << n;
        EXPECT_EQ(governing ? std::optional<int>(governing->type) : std::nullopt, largestType)
            << n;
        governed += largestType ? 1 : 0;
    }
    // The random pipes reach both ends of the rule.
    EXPECT_GT(governed, 100);
    EXPECT_GT(stopped, 20);
}

}  // namespace
}  // namespace rezadiv
