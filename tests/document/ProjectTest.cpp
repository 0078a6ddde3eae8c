/*
 * Checks the calculation of pipe insulation rows, from the helpers that count cylinders and
 * measure volume up to a project's list and its order totals. A row made by the Row helper goes
 * either straight to ComputeRow, as a free calculation, or into a Project, which calculates it at
 * the site of its header and keeps the result beside it. The list tests watch ComputeCount as well
 * as the row order, so that an edit costs no more calculations than it needs. The totals tests
 * then merge finished results into one line per cylinder size.
 */
#include "document/Project.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "document/ObjectTotals.h"

namespace rezadiv {
namespace {

// One length with the count expected for it. The name becomes the last part of the test's name, so
// it has to be unique among the cases and made of letters, digits or underscores, which GoogleTest
// requires.
struct CountCase {
    const char* name;
    double length;
    Calculation calculation;
    int cylinders;
};

class CylinderCountTest : public ::testing::TestWithParam<CountCase> {};

// The cases fit cylinders 1.2 m long, rounded up for each pipe: 3.6 m takes 3 and 3.61 m takes 4.
// The quotient of two decimal lengths may land a hair off a whole number, and plain rounding up
// would then order a spare cylinder. A channel rounds per pipe before doubling, so 1.3 m gives 2 ·
// 2 = 4, not the 3 that 2.6 m of joined pipe would give.
TEST_P(CylinderCountTest, WholeCylindersWithoutAFloatingPointExtra) {
    const auto& c = GetParam();
    EXPECT_EQ(CylinderCount(c.length, c.calculation), c.cylinders);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CylinderCountTest,
    ::testing::Values(CountCase{"ExactlyThree", 3.6, Calculation::AllCriteria, 3},
                      CountCase{"ExactlySix", 7.2, Calculation::NormFlux, 6},
                      CountCase{"AHairOverTakesOneMore", 3.61, Calculation::NormFlux, 4},
                      CountCase{"ShortPipeTakesOne", 0.1, Calculation::SurfaceTemp, 1},
                      CountCase{"NoLengthNoCylinders", 0.0, Calculation::NormFlux, 0},
                      CountCase{"ChannelHasTwoPipes", 3.6, Calculation::Channel, 6},
                      CountCase{"ChannelOddLength", 1.3, Calculation::Channel, 4}),
    [](const auto& info) { return info.param.name; });

// A ring from 108 to 168 mm, 10 m long: π/4 · (0,168² − 0,108²) · 10 m³.
TEST(InsulationVolume, RingAreaTimesLengthTwiceForAChannel) {
    // The diameter is in metres but the thickness in millimetres. The 30 mm counts on both sides,
    // which takes 108 mm to 168 mm.
    EXPECT_DOUBLE_EQ(InsulationVolume(0.108, 30, 10.0, Calculation::AllCriteria),
                     0.13006193585861742);
    EXPECT_DOUBLE_EQ(InsulationVolume(0.108, 30, 10.0, Calculation::Channel), 0.26012387171723483);
    // Zero length gives exactly zero, so plain equality is enough here.
    EXPECT_EQ(InsulationVolume(0.108, 30, 0.0, Calculation::NormFlux), 0.0);
}

// The channel of the start screen, 0,8 m wide, about a pipe of this diameter.
PipeInputs::Map ChannelOf(double diameterMm) {
    // The diameter is in millimetres here, unlike the metres InsulationVolume takes. Supply and
    // return temperatures stand where the other rows give a single Coolant.
    return {{InputId::Diameter, diameterMm},
            {InputId::Ground, 5},
            {InputId::GroundConductivity, 1.8},
            {InputId::Depth, 2},
            {InputId::Height, 0.555},
            {InputId::Width, 0.8},
            {InputId::Supply, 65},
            {InputId::Return, 50}};
}

PipeRow Row(std::string mark, double length, Calculation calculation, PipeInputs::Map values = {}) {
    PipeRow row;
    row.mark = std::move(mark);
    row.lengthM = length;
    row.calculation = calculation;
    row.inputs.values = std::move(values);
    // The norms and the channel at K = 1, as the figures were worked out.
    if (IsReadBy(RowOf(InputId::LossK), NumberOf(calculation))) {
        // emplace leaves a key that is already there alone, so a test that passes its own LossK
        // keeps it.
        row.inputs.values.emplace(InputId::LossK, 1.0);
    }
    return row;
}

TEST(ComputeRow, CylinderCountAndVolumeFollowTheProposedCylinder) {
    // The hottest coolant the cylinders are made for.
    const PipeRow row =
        Row("Т1", 12.5, Calculation::AllCriteria,
            {{InputId::Air, 20}, {InputId::Diameter, 108}, {InputId::Coolant, 280}});
    // The row is calculated outside a project, so its air temperature is given among its values
    // instead of coming from a site.
    const PipeResult r = ComputeRow(row);
    // An assertion that ends the test, because the next check dereferences the cylinder.
    ASSERT_TRUE(r.product.cylinder.has_value());
    // All year round: the norms of over 5000 h, 96,4 W/m, ask for 72,8 mm.
    EXPECT_EQ(*r.product.cylinder, (CylinderSize{108, 80}));
    EXPECT_EQ(r.governing, 1);
    // 12.5 / 1.2 = 10.4, rounded up to 11 cylinders. They cover 13.2 m, yet the volume below is
    // taken along the 12.5 m of pipe, so the two figures must not be derived from each other.
    EXPECT_EQ(r.cylinders, 11);
    // A ring from 108 to 268 mm along the 12,5 m of the pipe.
    EXPECT_DOUBLE_EQ(*r.volumeM3, 0.5906194188748812);
}

// The project's site calculates its rows, and changing it calculates them
// again; a row keeps no site of its own, since the file holds one for the object.
TEST(Project, RowsAreCalculatedAtTheProjectsSiteAndKeepNoneOfTheirOwn) {
    constexpr int Zherdevka = 457;
    ProjectHeader header;
    header.site = Zherdevka;
    Project project(header, {Row("Т1", 10, Calculation::NormFlux,
                                 {{InputId::Coolant, 95}, {InputId::Diameter, 219}})});
    // The row handed in has no Air, so the calculation has to take it from the header's site. The
    // site shows up in the result's run while the stored row stays without one.
    EXPECT_EQ(project.Row(0).inputs.site, nullptr);
    // Compares addresses: the run points at the same station entry that FindStation returns for
    // this number.
    EXPECT_EQ(project.Result(0).run.site, FindStation(Zherdevka));
    // All year round: the norms of over 5000 h, 47,8 W/m at DN 200 and 95 °C.
    EXPECT_EQ(project.Result(0).run.criteria[0].outcome.resultLine,
              "Толщина тепловой изоляции = 59,3 мм");

    // Without a site no air stands in for the one not given.
    project.SetHeader(ProjectHeader{});
    // Replacing the header has already calculated the row again, so the result read here is the
    // new one, with the site gone from it.
    EXPECT_EQ(project.Result(0).run.site, nullptr);
    EXPECT_EQ(project.Result(0).run.criteria[0].outcome.MessageTexts(),
              std::vector<std::string>{"не задано: температура воздуха"});
    EXPECT_TRUE(project.Result(0).stopped);
}

// Two different ways to end without a cylinder. With air and coolant both at 20 °C the calculation
// finishes with zero thickness and explains itself in the product's note. The second row stops,
// and its reason goes to messages while the note stays empty.
TEST(ComputeRow, NothingToOrderWithoutACylinder) {
    const PipeResult none =
        ComputeRow(Row("В1", 10, Calculation::AllCriteria,
                       {{InputId::Air, 20}, {InputId::Diameter, 108}, {InputId::Coolant, 20}}));
    EXPECT_FALSE(none.product.cylinder.has_value());
    EXPECT_EQ(none.product.note, "изоляция по этим критериям не требуется");
    // Count and volume are absent rather than zero, which keeps "nothing to order" apart from an
    // order of 0.
    EXPECT_FALSE(none.cylinders.has_value());
    EXPECT_FALSE(none.volumeM3.has_value());
    EXPECT_EQ(none.thicknessM, 0.0);
    EXPECT_FALSE(none.governing.has_value());

    const PipeResult stopped =
        ComputeRow(Row("Т2", 10, Calculation::NormFlux,
                       {{InputId::Air, 300}, {InputId::Diameter, 108}, {InputId::Coolant, 300}}));
    EXPECT_TRUE(stopped.stopped);
    EXPECT_FALSE(stopped.cylinders.has_value());
    EXPECT_EQ(stopped.messages.size(), 1u);
    EXPECT_TRUE(stopped.product.note.empty());
}

// A row with several bad values is refused for the first of them by the
// tool's names in alphabetical order, which is not the input table's order.
struct BadValuesCase {
    const char* name;
    PipeInputs::Map values;
    const char* refusal;
};

// Each case holds two bad values, and the refusal must name just one of them. The names decide:
// air_norms comes before diameter, supply before width, water before width.
class CheckPipeRowTest : public ::testing::TestWithParam<BadValuesCase> {};

// NaN compares false with every limit, so a range check alone would let it through; the last case
// expects a refusal of its own for it.
TEST_P(CheckPipeRowTest, NamesTheFirstBadValueByName) {
    EXPECT_EQ(CheckPipeRow(Row("Т1", 10, Calculation::AllCriteria, GetParam().values)),
              GetParam().refusal);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CheckPipeRowTest,
    ::testing::Values(
        BadValuesCase{"AirOfTheNormsBeforeTheDiameter",
                      {{InputId::Diameter, std::nan("")}, {InputId::AirNorms, -300}},
                      "поле \"values.air_norms\": ниже абсолютного нуля (-273,15 °C)"},
        BadValuesCase{"SupplyBeforeTheWidth",
                      {{InputId::Width, std::nan("")}, {InputId::Supply, -300}},
                      "поле \"values.supply\": ниже абсолютного нуля (-273,15 °C)"},
        BadValuesCase{"NotANumberNamedAsSuch",
                      {{InputId::Water, std::nan("")}, {InputId::Width, -300}},
                      "поле \"values.water\": нужно число"}),
    [](const auto& info) { return info.param.name; });

// Starts each test from the same three rows, Т1, Т2 and К1. GoogleTest builds a new fixture object
// per test, so edits don't leak from one to the next. Filling the list also runs calculations,
// which is why the tests compare ComputeCount with a value read after SetUp.
class ProjectEdits : public ::testing::Test {
protected:
    void SetUp() override {
        project.Insert(
            0, Row("Т1", 10, Calculation::AllCriteria,
                   {{InputId::Air, 20}, {InputId::Diameter, 108}, {InputId::Coolant, 280}}));
        project.Insert(1,
                       Row("Т2", 20, Calculation::NormFlux,
                           {{InputId::Air, 20}, {InputId::Diameter, 57}, {InputId::Coolant, 280}}));
        project.Insert(2, Row("К1", 30, Calculation::Channel, ChannelOf(108)));
    }
    // Reduces the list to its marks in order, so one comparison shows both the order and the
    // number of rows.
    std::vector<std::string> Marks() const {
        std::vector<std::string> marks;
        for (std::size_t i = 0; i < project.RowCount(); ++i) {
            marks.push_back(project.Row(i).mark);
        }
        return marks;
    }
    Project project;
};

TEST_F(ProjectEdits, ReplaceRecomputesOnlyThatRowAndReturnsTheOldOne) {
    // A copy, not a reference, so the later comparison is against the state before the edit.
    const PipeResult untouched = project.Result(2);
    const std::size_t before = project.ComputeCount();
    PipeRow edited = project.Row(1);
    edited.inputs.values[InputId::Diameter] = 219;
    const PipeRow old = project.Replace(1, edited);
    EXPECT_EQ(project.ComputeCount(), before + 1);
    EXPECT_EQ(old.inputs.Given("diameter"), 57);
    EXPECT_EQ(project.Row(1), edited);
    EXPECT_EQ(project.Result(1).product.cylinder->innerDiameterMm, 219);
    EXPECT_EQ(project.Result(2).thicknessM, untouched.thicknessM);

    // Putting the returned row back is the undo, and it brings back the result for 57 mm as well.
    project.Replace(1, old);
    EXPECT_EQ(project.Result(1).product.cylinder->innerDiameterMm, 57);
}

TEST_F(ProjectEdits, RemoveAndInsertRestoreTheList) {
    const PipeRow removed = project.Remove(0);
    EXPECT_EQ(removed.mark, "Т1");
    EXPECT_EQ(Marks(), (std::vector<std::string>{"Т2", "К1"}));
    project.Insert(0, removed);
    EXPECT_EQ(Marks(), (std::vector<std::string>{"Т1", "Т2", "К1"}));
}

// A block goes in computing each of its rows once, and comes out whole.
TEST_F(ProjectEdits, BlockRemovedAndInsertedRestoresTheList) {
    const std::size_t before = project.ComputeCount();
    const std::vector<PipeRow> removed = project.RemoveBlock(1, 2);
    ASSERT_EQ(removed.size(), 2u);
    EXPECT_EQ(removed[0].mark, "Т2");
    EXPECT_EQ(removed[1].mark, "К1");
    EXPECT_EQ(Marks(), (std::vector<std::string>{"Т1"}));
    // Taking rows out calculates nothing; putting the two back costs two calculations, one per
    // row.
    EXPECT_EQ(project.ComputeCount(), before);

    project.InsertBlock(0, removed);
    EXPECT_EQ(Marks(), (std::vector<std::string>{"Т2", "К1", "Т1"}));
    EXPECT_EQ(project.ComputeCount(), before + 2);
    EXPECT_EQ(project.Result(1).product.cylinder->innerDiameterMm, 108);
    // The block asks for 5 rows from index 2, but one is left there, so the count is cut to 1
    // instead of failing.
    EXPECT_EQ(project.RemoveBlock(2, 5).size(), 1u);
    EXPECT_EQ(Marks(), (std::vector<std::string>{"Т2", "К1"}));
}

// The second argument is the index the row ends up at, counted after it has been taken out.
// Move(0, 2) turns Т1, Т2, К1 into Т2, К1, Т1, and for that reason Move(2, 0) undoes it exactly.
TEST_F(ProjectEdits, MoveIsUndoneByTheOppositeMoveWithoutRecomputing) {
    const std::size_t before = project.ComputeCount();
    const double channelThickness = project.Result(2).thicknessM;
    project.Move(0, 2);
    EXPECT_EQ(Marks(), (std::vector<std::string>{"Т2", "К1", "Т1"}));
    // К1 went from index 2 to 1, and its result has to travel with it, since nothing is calculated
    // again.
    EXPECT_EQ(project.Result(1).thicknessM, channelThickness);
    project.Move(2, 0);
    EXPECT_EQ(Marks(), (std::vector<std::string>{"Т1", "Т2", "К1"}));
    project.Move(2, 1);
    EXPECT_EQ(Marks(), (std::vector<std::string>{"Т1", "К1", "Т2"}));
    EXPECT_EQ(project.ComputeCount(), before);
}

TEST_F(ProjectEdits, SetHeaderReturnsTheOldHeader) {
    project.SetHeader({"Котельная", "Иванов", "Петров"});
    // The whole header is swapped and the previous one handed back, which is what an undo needs to
    // restore it.
    const ProjectHeader old = project.SetHeader({"Котельная №2", "Иванов", "Петров"});
    EXPECT_EQ(old.object, "Котельная");
    EXPECT_EQ(project.Header().object, "Котельная №2");
}

// The list below by size: 57×30 of rows 4 and 6 (a channel, both pipes),
// 57×50 of row 2, 219×80 of rows 1 and 3; row 5 needs no insulation.
// All year round the pipes by all criteria take the norms of over 5000 h;
// the channel is one of at most 5000 h.
const std::vector<CylinderTotal> ExpectedTotals{
    {{57, 30}, 4, 0.03935787276417292},
    {{57, 40}, 5, 0.06094689747964201},
    {{57, 60}, 3, 0.07939432954152124},
    {{219, 100}, 9 + 6, 1.7036856960417452},
};

// Rows 1 and 3 share 219×100: 10 m takes 9 cylinders and 7 m takes 6, so one line holds 15. Row 4
// gives 5 of 57×40, row 2 gives 3 of 57×60, and the channel's 2.4 m gives 2 for each pipe, 4 of
// 57×30. The largest diameter goes in first and must come out last, so insertion order can't pass
// for sorting.
TEST(ProjectTotals, OneLinePerSizeSortedByDiameterThenThickness) {
    Project project;
    project.Insert(0, Row("1", 10, Calculation::AllCriteria,
                          {{InputId::Air, 20}, {InputId::Diameter, 219}, {InputId::Coolant, 280}}));
    project.Insert(1, Row("2", 3.6, Calculation::AllCriteria,
                          {{InputId::Air, 20}, {InputId::Diameter, 57}, {InputId::Coolant, 280}}));
    project.Insert(2, Row("3", 7, Calculation::AllCriteria,
                          {{InputId::Air, 20}, {InputId::Diameter, 219}, {InputId::Coolant, 280}}));
    project.Insert(3, Row("4", 5, Calculation::AllCriteria,
                          {{InputId::Air, 20}, {InputId::Diameter, 57}, {InputId::Coolant, 120}}));
    project.Insert(4, Row("5", 5, Calculation::AllCriteria,
                          {{InputId::Air, 20}, {InputId::Diameter, 108}, {InputId::Coolant, 20}}));
    PipeRow channel = Row("6", 2.4, Calculation::Channel, ChannelOf(57));
    // Has to be set before Insert, which calculates the row from the inputs as they are then.
    channel.inputs.over5000Hours = false;
    project.Insert(5, channel);

    const auto totals = TotalsOf(project).sizes;
    // Ends the test on a different size, since the loop indexes both lists together.
    ASSERT_EQ(totals.size(), ExpectedTotals.size());
    ASSERT_GE(totals.size(), 3u);
    for (std::size_t i = 0; i < totals.size(); ++i) {
        const CylinderTotal& expected = ExpectedTotals[i];
        EXPECT_EQ(totals[i].size, expected.size) << i;
        EXPECT_EQ(totals[i].cylinders, expected.cylinders) << i;
        EXPECT_DOUBLE_EQ(totals[i].volumeM3, expected.volumeM3) << i;
    }
    EXPECT_EQ(totals.back().size.innerDiameterMm, 219);
    EXPECT_EQ(totals.back().cylinders, 9 + 6);
}

// The rows that stopped are counted apart and order nothing; a cylinder
// without a count (a calculation of its own, without a length) orders none.
TEST(ObjectTotals, StoppedRowsCountedApartAndAnUncountedCylinderLeftOut) {
    const PipeResult counted =
        ComputeRow(Row("Т1", 12.5, Calculation::AllCriteria,
                       {{InputId::Air, 20}, {InputId::Diameter, 108}, {InputId::Coolant, 280}}));
    const PipeResult stopped =
        ComputeRow(Row("Т2", 10, Calculation::NormFlux,
                       {{InputId::Air, 300}, {InputId::Diameter, 108}, {InputId::Coolant, 300}}));
    // Keeps the cylinder's size but drops count and volume, so the totals have to look at the
    // count and not just at the cylinder.
    PipeResult uncounted = counted;
    uncounted.cylinders.reset();
    uncounted.volumeM3.reset();

    // The totals take pointers to results held elsewhere. The same result is passed twice on
    // purpose and must be added twice: 2 · 11 = 22 cylinders.
    const ObjectTotals totals = TotalsOfResults({&counted, &stopped, &uncounted, &counted});
    EXPECT_EQ(totals.rows, 4u);
    // The uncounted row is among the 4 rows but not among those without a result; that number is
    // for the stopped one.
    EXPECT_EQ(totals.rowsWithoutResult, 1u);
    ASSERT_EQ(totals.sizes.size(), 1u);
    EXPECT_EQ(totals.sizes[0].size, (CylinderSize{108, 80}));
    EXPECT_EQ(totals.sizes[0].cylinders, 22);
    EXPECT_DOUBLE_EQ(totals.sizes[0].volumeM3, 1.1812388377497625);
    EXPECT_EQ(totals.sum.cylinders, 22);
    // The sum runs across sizes, so its own size stays at the default.
    EXPECT_EQ(totals.sum.size, CylinderSize{});
    // One size gives two lines, the size's own and one more.
    EXPECT_EQ(totals.Lines().size(), 2u);
}

}  // namespace
}  // namespace rezadiv
