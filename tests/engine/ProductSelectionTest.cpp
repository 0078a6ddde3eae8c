/*
 * Tests how a calculated thickness becomes a cylinder from the product range and how the result is
 * checked. A method fills a CalcRecord and returns MethodValues; CheckInsulation takes both, with
 * an outer diameter, and evaluates the criterion of the method's type, while ProposeCylinder picks
 * a bore and a thickness and checks the pick. The first group runs the real methods and looks for
 * the criterion's crossing at their diameter. The later groups build the record by hand, so that
 * choice, channel room, temperature limits and vapour barrier can be set up separately.
 */
#include "engine/ProductSelection.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/Channel.h"
#include "engine/Condensation.h"
#include "engine/Freezing.h"
#include "engine/NormFlux.h"
#include "engine/SurfaceTemp.h"
#include "support/MethodRunner.h"

namespace rezadiv {

// Stands outside the unnamed namespace because GoogleTest finds PrintTo by argument-dependent
// lookup, in Cylinder's own namespace. A failed comparison then shows 108x30 and not raw bytes.
void PrintTo(const Cylinder& c, std::ostream* os) {
    *os << c.innerDiameterMm << "x" << c.thicknessMm;
}

namespace {

using testing::CalcMethod;
using testing::FieldValue;

struct Calculated {
    CalcRecord record{};
    MethodValues values;
    bool stopped = false;
};

// Runs a method on a zeroed record that holds just the given fields. The method writes its results
// into that same record, and the values it returns are kept beside it, because the later checks
// need both. If a field is listed twice, the last value wins.
Calculated Calculate(CalcMethod method, const std::vector<FieldValue>& fields,
                     OptionChoices options) {
    Calculated run;
    for (const FieldValue& f : fields) {
        run.record[f.field] = f.value;
    }
    const MethodResult result = method(run.record, options, nullptr);
    run.values = result.values;
    run.stopped = result.stop.has_value();
    return run;
}

// How far the check clears its criterion, in the criterion's own unit: at or
// above zero the check holds.
double Margin(const InsulationCheck& check) {
    // The order of each subtraction makes thicker insulation raise the margin: a cold surface
    // warms past the dew point, while a hot one cools below the given temperature. std::visit
    // needs an overload for each kind of check, so a new kind will not compile until it has one.
    struct {
        double operator()(const HeatLossCheck& c) const { return c.norm - c.heatFlux; }
        double operator()(const CondensationCheck& c) const { return c.surfaceTemp - c.dewPoint; }
        double operator()(const SurfaceTempCheck& c) const {
            return c.givenSurfaceTemp - c.surfaceTemp;
        }
        double operator()(const FreezingCheck& c) const { return c.allowedHours - c.noFlowHours; }
        // Both pipes share one norm, so their fluxes are added before the comparison.
        double operator()(const ChannelCheck& c) const {
            return c.norm - (c.supplyHeatFlux + c.returnHeatFlux);
        }
    } margin;
    return std::visit(margin, check);
}

struct CriterionCase {
    const char* name;
    int type;
    CalcMethod method;
    std::vector<FieldValue> fields;
    OptionChoices options;
    // How far from the method's outer diameter the criterion is crossed: the
    // solver's tolerance, or the looser one of the channel's iteration, m.
    double diameterTolerance;
    Cylinder cylinder;  // {} when the thickness is beyond the range
};

void PrintTo(const CriterionCase& c, std::ostream* os) {
    *os << c.name;
}

class CheckAtTheMethodsDiameterTest : public ::testing::TestWithParam<CriterionCase> {};

// The layer counts on both sides of the pipe: 0.108 m with 58.564 mm gives 0.225128 m.
double OuterDiameter(int type, const CalcRecord& r) {
    return type == 5 ? r[PairDiameter] + 2.0 * r[PairThickness]
                     : r[PipeDiameter] + 2.0 * r[Thickness];
}

// The criterion changes sign within the tolerance of the method's outer
// diameter: thinner insulation fails it, thicker passes.
TEST_P(CheckAtTheMethodsDiameterTest, CrossesTheCriterionThere) {
    const auto& c = GetParam();
    const Calculated run = Calculate(c.method, c.fields, c.options);
    ASSERT_FALSE(run.stopped);
    const double outer = OuterDiameter(c.type, run.record);
    // The tolerance is applied to the diameter, so the thickness changes by half of it.
    const auto thinner =
        CheckInsulation(c.type, run.record, run.values, outer - c.diameterTolerance);
    const auto thicker =
        CheckInsulation(c.type, run.record, run.values, outer + c.diameterTolerance);
    ASSERT_TRUE(thinner && thicker);
    EXPECT_EQ(thinner->index(), static_cast<size_t>(c.type - 1));
    // Margin works from the check's own figures, so the verdict of Holds is compared with a second
    // calculation.
    EXPECT_LT(Margin(*thinner), 0.0);
    EXPECT_FALSE(Holds(*thinner));
    EXPECT_GT(Margin(*thicker), 0.0);
    EXPECT_TRUE(Holds(*thicker));

    const CylinderProposal proposal = ProposeCylinder(c.type, run.record, run.values, false);
    // A default Cylinder marks a case whose layer is thicker than the range; no other reason is
    // accepted there.
    if (c.cylinder == Cylinder{}) {
        EXPECT_EQ(proposal.none, NoCylinder{NoCylinderReason::ThickerThanRange});
    } else {
        EXPECT_EQ(proposal.cylinder, c.cylinder);
        ASSERT_TRUE(proposal.check);
        // The chosen thickness is not below the calculated one, so the criterion has to hold on
        // it: 58.564 mm becomes 60.
        EXPECT_TRUE(Holds(*proposal.check));
    }
}

// The diameter solver leaves a residual of up to twice its stop test of
// 1e-5 m; the channel's iteration stops once its damped changes fall to
// 0.01, which leaves the diameter within about half a millimetre.
constexpr double SolverTolerance = 2e-5;
// In thickness this is 0.25 mm, and 25 times the solver's tolerance, so it is too coarse for the
// other methods.
constexpr double ChannelTolerance = 5e-4;

// The 30 mm cylinders expected here need 0.636 m of width and the channel has 0.555 m, yet they
// are still proposed: lack of room neither blocks the choice nor fails the check.
const std::vector<FieldValue> StartChannel = {
    {GroundTemp, 5.0},     {GroundConductivity, 1.8}, {ChannelDepth, 2.0}, {ChannelHeight, 0.555},
    {ChannelWidth, 0.555}, {PairDiameter, 0.108},     {SupplyTemp, 65.0},  {ReturnTemp, 50.0}};

// Too low for the 50 mm cylinders expected of it, as 0.208 + 0.15 = 0.358 m exceeds 0.3 m; they
// are proposed all the same.
const std::vector<FieldValue> LowWideChannel = {
    {GroundTemp, 5.0},   {GroundConductivity, 1.8}, {ChannelDepth, 2.0}, {ChannelHeight, 0.3},
    {ChannelWidth, 1.0}, {PairDiameter, 0.108},     {SupplyTemp, 90.0},  {ReturnTemp, 50.0}};

// The braces after the fields are the options, with the region as the fourth value; {} takes the
// defaults. The expected cylinder has the next thickness of the range above the result, so the
// 28.188 mm of the indoor norm case gives 30.
INSTANTIATE_TEST_SUITE_P(
    Methods, CheckAtTheMethodsDiameterTest,
    ::testing::Values(
        CriterionCase{"NormFluxOutdoors",
                      1,
                      CalcNormFlux,
                      {{AirTemp, 5.0}, {PipeDiameter, 0.108}, {CoolantTemp, 150.0}},
                      {false, false, true, 0},
                      SolverTolerance,
                      {108, 60}},
        CriterionCase{"NormFluxIndoorsMetalUral",
                      1,
                      CalcNormFlux,
                      {{AirTemp, 20.0}, {PipeDiameter, 0.057}, {CoolantTemp, 90.0}},
                      {true, true, false, 1},
                      SolverTolerance,
                      {57, 30}},
        CriterionCase{
            "CondensationMetal",
            2,
            CalcCondensation,
            {{AirTemp, 20.0}, {Humidity, 60.0}, {CoolantTemp, 5.0}, {PipeDiameter, 0.108}},
            {true, true, false, 0},
            SolverTolerance,
            {108, 20}},
        CriterionCase{
            "CondensationFrozenCoolant",
            2,
            CalcCondensation,
            {{AirTemp, 25.0}, {Humidity, 80.0}, {CoolantTemp, -10.0}, {PipeDiameter, 0.057}},
            {true, false, false, 0},
            SolverTolerance,
            {57, 40}},
        CriterionCase{"SurfaceTempNonMetal",
                      3,
                      CalcSurfaceTemp,
                      {{AirTemp, 20.0},
                       {CoolantTemp, 150.0},
                       {GivenSurfaceTemp, 45.0},
                       {PipeDiameter, 0.108}},
                      {false, false, false, 0},
                      SolverTolerance,
                      {108, 20}},
        // The hottest coolant the cylinders are made for.
        CriterionCase{"SurfaceTempLargePipe",
                      3,
                      CalcSurfaceTemp,
                      {{AirTemp, 25.0},
                       {CoolantTemp, 280.0},
                       {GivenSurfaceTemp, 40.0},
                       {PipeDiameter, 0.325}},
                      {false, false, false, 0},
                      SolverTolerance,
                      {325, 70}},
        CriterionCase{"FreezingTwentyHours",
                      4,
                      CalcFreezing,
                      {{AirTemp, -20.0},
                       {PipeDiameter, 0.108},
                       {WallThickness, 5.0},
                       {WaterTemp, 20.0},
                       {NoFlowHours, 20.0}},
                      {},
                      SolverTolerance,
                      {108, 25}},
        CriterionCase{"FreezingBeyondTheRange",
                      4,
                      CalcFreezing,
                      {{AirTemp, -40.0},
                       {PipeDiameter, 0.057},
                       {WallThickness, 3.5},
                       {WaterTemp, 5.0},
                       {NoFlowHours, 10.0}},
                      {},
                      SolverTolerance,
                      {}},
        CriterionCase{
            "ChannelStartScreen", 5, CalcChannel, StartChannel, {}, ChannelTolerance, {108, 30}},
        CriterionCase{"ChannelLowAndWide",
                      5,
                      CalcChannel,
                      LowWideChannel,
                      {false, false, true, 2},
                      ChannelTolerance,
                      {108, 50}}),
    [](const auto& info) { return info.param.name; });

// A record as a method of the type leaves it: a pipe and a thickness, with
// the values of a type-1 run around them.
struct SelectionCase {
    const char* name;
    int type;
    double pipeDiameter;  // m
    double thickness;     // m
    bool stopped;
    // At most one of cylinder and none is set. Both stay empty after a stop, which is not a
    // verdict on the range.
    std::optional<Cylinder> cylinder;
    std::optional<NoCylinder> none;
};

void PrintTo(const SelectionCase& c, std::ostream* os) {
    *os << c.name;
}

CalcRecord SelectionRecord(const SelectionCase& c) {
    CalcRecord r{};
    r[AirTemp] = 5.0;
    r[CoolantTemp] = 150.0;
    r[SurfaceAlpha] = 29.0;
    r[HeatLossNorm] = 50.0;
    r[ChannelAlpha] = ChannelSurfaceAlpha;
    r[GroundTemp] = 5.0;
    r[SupplyTemp] = 65.0;
    r[ReturnTemp] = 50.0;
    r[ChannelWidth] = 0.555;
    r[ChannelHeight] = 0.555;
    if (c.type == 5) {
        // The channel keeps its pipe and thickness in values 23 and 25; value
        // 5 is zero after a stop, and value 3 is an old copy.
        r[PairDiameter] = c.pipeDiameter;
        r[PairThickness] = c.thickness;
        r[Thickness] = c.stopped ? 0.0 : c.thickness;
        // Half a metre has no bore in the range, so a choice made from this field would show up as
        // no cylinder.
        r[PipeDiameter] = 0.5;
    } else {
        r[PipeDiameter] = c.pipeDiameter;
        r[Thickness] = c.thickness;
    }
    return r;
}

// Fixed figures for CheckInsulation and ProposeCylinder. The tests compare the two functions'
// results with each other or look at yes-or-no answers, so the figures need not be those of a real
// run.
MethodValues SelectionValues() {
    MethodValues v;
    v.lambda = 0.041;
    v.supplyLambda = 0.0392;
    v.returnLambda = 0.0386;
    v.channelResistance = 0.0521;
    v.groundResistance = 0.2271;
    v.norm = 39.0;
    return v;
}

class CylinderChoiceTest : public ::testing::TestWithParam<SelectionCase> {};

TEST_P(CylinderChoiceTest, ChoosesFromTheRangeAndChecksOnThePipe) {
    const auto& c = GetParam();
    const CalcRecord record = SelectionRecord(c);
    const MethodValues values = SelectionValues();
    const CylinderProposal proposal = ProposeCylinder(c.type, record, values, c.stopped);

    EXPECT_EQ(proposal.cylinder, c.cylinder);
    EXPECT_EQ(proposal.none, c.none);
    // A check comes with a cylinder and not without one.
    ASSERT_EQ(proposal.check.has_value(), c.cylinder.has_value());
    if (c.cylinder) {
        // The pipe's own diameter, not the cylinder's bore, carries the layer.
        const double outer = c.pipeDiameter + 2.0 * (c.cylinder->thicknessMm / 1000.0);
        // For the 21 mm pipe in the 22 mm bore, 30 mm thick, outer is 0.021 + 2 × 0.03 = 0.081 m,
        // where the bore would give 0.082.
        const auto expected = CheckInsulation(c.type, record, values, outer);
        ASSERT_TRUE(expected);
        // Compared exactly, so forming outer in another order of operations could fail this by
        // rounding alone.
        EXPECT_EQ(Margin(*proposal.check), Margin(*expected));
        EXPECT_EQ(proposal.check->index(), static_cast<size_t>(c.type - 1));
    }
}

const NoCylinder NotNeeded{NoCylinderReason::NoInsulationNeeded};
const NoCylinder TooThick{NoCylinderReason::ThickerThanRange};
constexpr NoCylinder NoneFor(double pipeMm) {
    return {NoCylinderReason::NoneForDiameter, pipeMm};
}

// A bore 1.5 mm away is still taken and one 1.6 mm away is not: 16.5 mm lies as far from 15 as
// from 18 and gets the wider, while 13.4 mm gets none. Thickness is rounded up to the range with a
// millionth of a millimetre forgiven: 30.0000009 mm stays 30, 30.0000011 becomes 40. The order of
// the questions matters too: a stop comes before the thickness, and a thickness of zero or less
// before the bore, so a 100 mm pipe with −1 mm is NotNeeded.
INSTANTIATE_TEST_SUITE_P(
    Choices, CylinderChoiceTest,
    ::testing::Values(
        SelectionCase{
            "StandardPipeOf21TakesThe22Bore", 1, 0.021, 0.0251, false, {{22, 30}}, std::nullopt},
        SelectionCase{
            "StandardPipeOf169TakesThe168Bore", 1, 0.169, 0.012, false, {{168, 20}}, std::nullopt},
        SelectionCase{"BoreWithinReach", 2, 0.0136, 0.005, false, {{15, 20}}, std::nullopt},
        SelectionCase{
            "EquallyNearTakesTheWiderBore", 3, 0.0165, 0.021, false, {{18, 25}}, std::nullopt},
        SelectionCase{"JustBeyondReach", 1, 0.0134, 0.02, false, {}, NoneFor(13.4)},
        SelectionCase{"NoBoreNearAWholeDiameter", 4, 0.1, 0.03, false, {}, NoneFor(100.0)},
        SelectionCase{"NoBoreAboveTheRange", 1, 0.4265, 0.05, false, {}, NoneFor(426.5)},
        SelectionCase{"ExactGridThickness", 1, 0.108, 0.03, false, {{108, 30}}, std::nullopt},
        SelectionCase{
            "GridThicknessUpToRounding", 1, 0.108, 0.0300000009, false, {{108, 30}}, std::nullopt},
        SelectionCase{
            "JustAboveAGridThickness", 1, 0.108, 0.0300000011, false, {{108, 40}}, std::nullopt},
        SelectionCase{"ThinnestCylinder", 1, 0.108, 0.0001, false, {{108, 20}}, std::nullopt},
        SelectionCase{"ThickestCylinder", 1, 0.108, 0.1, false, {{108, 100}}, std::nullopt},
        SelectionCase{"ThickerThanTheRange", 1, 0.108, 0.1000011, false, {}, TooThick},
        SelectionCase{"ZeroThickness", 1, 0.108, 0.0, false, {}, NotNeeded},
        SelectionCase{"NegativeThickness", 2, 0.108, -0.0022, false, {}, NotNeeded},
        SelectionCase{"NotNeededOnAnyPipe", 1, 0.1, -0.001, false, {}, NotNeeded},
        SelectionCase{"StoppedProposesNothing", 1, 0.108, 0.03, true, {}, std::nullopt},
        SelectionCase{
            "StoppedWithoutThicknessProposesNothing", 4, 0.108, 0.0, true, {}, std::nullopt},
        SelectionCase{
            "ChannelReadsItsOwnFields", 5, 0.108, 0.02974, false, {{108, 30}}, std::nullopt},
        SelectionCase{"StoppedChannelProposesNothing", 5, 0.108, 0.02974, true, {}, std::nullopt}),
    [](const auto& info) { return info.param.name; });

struct ChannelRoomCase {
    const char* name;
    double width;   // m
    double height;  // m
    bool tooNarrow;
    bool tooLow;
};

void PrintTo(const ChannelRoomCase& c, std::ostream* os) {
    *os << c.name;
}

class ChannelRoomTest : public ::testing::TestWithParam<ChannelRoomCase> {};

// Two cylinders of 168 mm outside need 2 × 0.168 + 0.3 m of width and
// 0.168 + 0.15 m of height.
TEST_P(ChannelRoomTest, SaysWhetherTheChannelHoldsTheCylinders) {
    const auto& c = GetParam();
    // A layer of 30 mm on a 108 mm pipe makes the 0.168 m passed below; only the room changes from
    // case to case.
    CalcRecord record = SelectionRecord({"", 5, 0.108, 0.03, false, {}, std::nullopt});
    record[ChannelWidth] = c.width;
    record[ChannelHeight] = c.height;
    const auto check = CheckInsulation(5, record, SelectionValues(), 0.168);
    ASSERT_TRUE(check);
    const auto& channel = std::get<ChannelCheck>(*check);
    EXPECT_EQ(channel.channelTooNarrow, c.tooNarrow);
    EXPECT_EQ(channel.channelTooLow, c.tooLow);
}

// The limits are 0.636 m of width and 0.318 m of height, tried 0.1 mm to either side. On the limit
// itself rounding in the sum could tip the answer either way, so no case sits there. The square
// channel is high enough but 81 mm too narrow.
INSTANTIATE_TEST_SUITE_P(
    Rooms, ChannelRoomTest,
    ::testing::Values(ChannelRoomCase{"Roomy", 0.7, 0.6, false, false},
                      ChannelRoomCase{"JustWideEnough", 0.6361, 0.6, false, false},
                      ChannelRoomCase{"JustTooNarrow", 0.6359, 0.6, true, false},
                      ChannelRoomCase{"JustHighEnough", 0.7, 0.3181, false, false},
                      ChannelRoomCase{"JustTooLow", 0.7, 0.3179, false, true},
                      ChannelRoomCase{"StartScreenChannel", 0.555, 0.555, true, false}),
    [](const auto& info) { return info.param.name; });

// What a pipe carries, and what surrounds it, beside a thickness of 30 mm
// on a pipe of 108 mm.
struct NotesCase {
    const char* name;
    int type;
    // Replaces some of SelectionRecord's temperatures; the others stay, such as air at 5 °C and
    // coolant at 150 °C.
    std::vector<FieldValue> temps;
    double thickness;  // m
    std::optional<Cylinder> cylinder;
    std::optional<NoCylinder> none;
    bool vapourBarrier;
};

void PrintTo(const NotesCase& c, std::ostream* os) {
    *os << c.name;
}

class CylinderNotesTest : public ::testing::TestWithParam<NotesCase> {};

TEST_P(CylinderNotesTest, NoCylinderOutsideItsTemperaturesAndABarrierOnAColdPipe) {
    const auto& c = GetParam();
    CalcRecord record = SelectionRecord({"", c.type, 0.108, c.thickness, false, {}, std::nullopt});
    for (const FieldValue& f : c.temps) {
        record[f.field] = f.value;
    }
    const CylinderProposal proposal = ProposeCylinder(c.type, record, SelectionValues(), false);
    EXPECT_EQ(proposal.cylinder, c.cylinder);
    EXPECT_EQ(proposal.check.has_value(), c.cylinder.has_value());
    EXPECT_EQ(proposal.none, c.none);
    // The barrier does not depend on a cylinder being found: at −60.5 °C none is made, yet the
    // cold pipe still needs insulation and so a barrier. With a thickness of −2 mm there is no
    // insulation and no barrier.
    EXPECT_EQ(proposal.vapourBarrier, c.vapourBarrier);
}

const NoCylinder OutsideTheTemperatures{NoCylinderReason::OutsideRatedTemps};

// The limits of −60 and 280 °C are themselves accepted. The channel is judged by its supply pipe:
// 290 °C is refused though CoolantTemp stays at 150 °C. Its return at 4 °C is colder than both the
// ground and the record's air, at 5 °C each, and still calls for no barrier.
INSTANTIATE_TEST_SUITE_P(
    Notes, CylinderNotesTest,
    ::testing::Values(
        NotesCase{"HottestMade", 1, {{CoolantTemp, 280.0}}, 0.03, {{108, 30}}, std::nullopt, false},
        NotesCase{
            "HotterThanMade", 3, {{CoolantTemp, 280.5}}, 0.03, {}, OutsideTheTemperatures, false},
        NotesCase{"ColdestMade",
                  2,
                  {{CoolantTemp, -60.0}, {AirTemp, 20.0}},
                  0.03,
                  {{108, 30}},
                  std::nullopt,
                  true},
        NotesCase{"ColderThanMadeStillNeedsTheBarrier",
                  2,
                  {{CoolantTemp, -60.5}, {AirTemp, 20.0}},
                  0.03,
                  {},
                  OutsideTheTemperatures,
                  true},
        NotesCase{"ColdWaterIndoors",
                  2,
                  {{CoolantTemp, 5.0}, {AirTemp, 20.0}},
                  0.03,
                  {{108, 30}},
                  std::nullopt,
                  true},
        NotesCase{"NoInsulationNoBarrier",
                  2,
                  {{CoolantTemp, 5.0}, {AirTemp, 20.0}},
                  -0.002,
                  {},
                  NotNeeded,
                  false},
        NotesCase{"StandingWaterWarmerThanTheAir",
                  4,
                  {{WaterTemp, 5.0}, {AirTemp, -25.0}},
                  0.03,
                  {{108, 30}},
                  std::nullopt,
                  false},
        NotesCase{"ChannelSupplyHotterThanMade",
                  5,
                  {{SupplyTemp, 290.0}},
                  0.03,
                  {},
                  OutsideTheTemperatures,
                  false},
        // The channel's pipes lie in the ground, in no air of their own.
        NotesCase{"ChannelReturnColderThanTheGround",
                  5,
                  {{ReturnTemp, 4.0}},
                  0.03,
                  {{108, 30}},
                  std::nullopt,
                  false}),
    [](const auto& info) { return info.param.name; });

TEST(ProductSelectionTest, TypeOutsideTheMethodsProposesAndChecksNothing) {
    // A complete type-1 record that would get a 108x30 cylinder, so the type number alone must
    // cause the empty answers.
    const CalcRecord record = SelectionRecord({"", 1, 0.108, 0.03, false, {}, std::nullopt});
    // The numbers just outside 1 to 5. Even the reason stays empty, so a caller cannot count on
    // one of cylinder and none being set.
    for (int type : {0, 6}) {
        const CylinderProposal proposal = ProposeCylinder(type, record, SelectionValues(), false);
        EXPECT_FALSE(proposal.cylinder || proposal.check || proposal.none) << type;
        EXPECT_FALSE(CheckInsulation(type, record, SelectionValues(), 0.168)) << type;
    }
}

}  // namespace
}  // namespace rezadiv
