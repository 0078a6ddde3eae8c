/*
 * Checks the JSON form of a project in both directions. ProjectJsonText turns a header and rows
 * into text, and ParseProjectJson turns text back into a header and rows or into a Russian error
 * message. Fixed texts serve both as expected output and as input, so a change of key order or
 * indentation in the writer shows up here. Tables of cases put small fragments into a complete
 * document and compare the inputs or the message that comes back. Version 1 refuses an input the
 * row's calculation does not read, version 2 keeps it, and the writer takes version 1 when that is
 * enough. The last group repeats the round trip through files in a scratch folder and counts what
 * is left there.
 */
#include "document/ProjectJson.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "document/AtomicFile.h"
#include "support/ScratchFolder.h"

namespace rezadiv {
namespace {

namespace fs = std::filesystem;

// A small file in the form the program writes: every kind of field once.
constexpr const char* TwoPipes = R"({
  "format": "rezadiv-project",
  "version": 1,
  "object": "Котельная",
  "designer": "Иванов",
  "checker": "Петров",
  "pipes": [
    {
      "mark": "Т1-3",
      "description": "Подача \"отопление\"\n2 этаж",
      "length_m": 12.5,
      "calculation": "all",
      "values": {
        "air": -5,
        "diameter": 108,
        "no-flow-hours": 0.1
      },
      "location": "outdoors",
      "cover": "metal",
      "region": 3
    },
    {
      "mark": "К1",
      "description": "",
      "length_m": 30,
      "calculation": 5,
      "values": {
        "width": 0.8,
        "supply": 90
      },
      "hours": "over-5000"
    }
  ]
}
)";

// The rows that TwoPipes spells out; the two must be changed together. What is not set here has no
// key in the text: the second pipe has no location, cover or region. The calculation and the
// description are written even when left at their defaults, as "all" and as an empty string.
std::vector<PipeRow> TwoPipeRows() {
    PipeRow a;
    a.mark = "Т1-3";
    a.description = "Подача \"отопление\"\n2 этаж";
    a.lengthM = 12.5;
    a.inputs.values = {{InputId::Air, -5}, {InputId::Diameter, 108}, {InputId::NoFlowHours, 0.1}};
    a.inputs.indoors = false;
    a.inputs.metalCover = true;
    a.inputs.region = 3;
    PipeRow b;
    b.mark = "К1";
    b.lengthM = 30;
    b.calculation = Calculation::Channel;
    b.inputs.values = {{InputId::Width, 0.8}, {InputId::Supply, 90}};
    b.inputs.over5000Hours = true;
    return {a, b};
}

// The whole text is compared, so indentation, key order and the line end after the last brace are
// part of the form. The values do not follow the alphabet: "width" comes before "supply".
TEST(ProjectJson, WritesTheFixedForm) {
    EXPECT_EQ(ProjectJsonText({"Котельная", "Иванов", "Петров"}, TwoPipeRows()), TwoPipes);
}

// The opposite direction from the same text, so a mistake made alike in writer and reader cannot
// cancel out: each is held to the constant, not to the other.
TEST(ProjectJson, ReadsBackWhatItWrote) {
    const ProjectFileRead read = ParseProjectJson(TwoPipes);
    ASSERT_TRUE(read.file) << read.error;
    EXPECT_EQ(read.file->header, (ProjectHeader{"Котельная", "Иванов", "Петров"}));
    EXPECT_EQ(read.file->rows, TwoPipeRows());
}

// Values that a short decimal form would change: 0.1 + 0.2 needs 17 significant digits
// (0.30000000000000004), 1/3 has no finite decimal, 1e-300 would vanish in a fixed number of
// places, and 9.0e15 + 2 is a whole number just below 2^53, where doubles still hold each integer.
TEST(ProjectJson, NumbersSurviveSaveAndReopenToTheLastBit) {
    PipeRow row;
    row.mark = "x";
    row.lengthM = 0.1 + 0.2;
    row.inputs.values = {{InputId::Air, -1e-300},
                         {InputId::Coolant, 123456789.123456789},
                         {InputId::Diameter, 9.0e15 + 2},
                         {InputId::Humidity, 1.0 / 3}};
    const std::string once = ProjectJsonText({}, {row});
    const ProjectFileRead read = ParseProjectJson(once);
    ASSERT_TRUE(read.file) << read.error;
    // Compared with == and no tolerance: a difference in the last bit of one value fails the test.
    EXPECT_EQ(read.file->rows.at(0), row);
    // Writing the reopened rows must give the same text, so saving a list again without a change
    // does not alter the file.
    EXPECT_EQ(ProjectJsonText({}, read.file->rows), once);
}

// A text the reader must take although the writer spells it otherwise, with the inputs expected
// from its single row.
struct AcceptCase {
    // Becomes the end of the test's name, so it must be unique in its suite and hold only letters,
    // digits and underscores, as GoogleTest demands.
    const char* name;
    std::string text;
    PipeInputs inputs;
};

class ProjectJsonAccepts : public ::testing::TestWithParam<AcceptCase> {};

// The size is asserted before the row is indexed, so a reader that returns no rows fails here
// instead of reading past the end of an empty list.
TEST_P(ProjectJsonAccepts, ReadsTheOtherSpellings) {
    const ProjectFileRead read = ParseProjectJson(GetParam().text);
    ASSERT_TRUE(read.file) << read.error;
    ASSERT_EQ(read.file->rows.size(), 1u);
    EXPECT_EQ(read.file->rows[0].inputs, GetParam().inputs);
}

// Wraps a fragment as the list of pipes in a version 1 file without object, designer or checker.
// The fragment is pasted as it is, so it can also be a bare number or two pipes with a comma
// between them. The second argument goes ahead of the opening brace, which is where a byte order
// mark stands.
std::string OnePipe(const std::string& pipe, const std::string& before = "") {
    return before + R"({"format": "rezadiv-project", "version": 1, "pipes": [)" + pipe + "]}";
}

// Inputs with nothing but the region given. The cases compare whole inputs, so a reader that
// filled in some other input as a default would fail them too.
PipeInputs Region(int region) {
    PipeInputs in;
    in.region = region;
    return in;
}

// A region may be given by its Russian name or by its number: "Урал" must arrive as 1. The last
// case shows what may be left out, namely the header texts, the description and the values, and
// that a length of 0 is accepted as the lower end of the range.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProjectJsonAccepts,
    ::testing::Values(
        AcceptCase{"RegionByName",
                   OnePipe(R"({"mark": "", "length_m": 1, "calculation": 1, "region": "Урал"})"),
                   Region(1)},
        AcceptCase{"ByteOrderMark",
                   OnePipe(R"({"mark": "", "length_m": 1, "calculation": 5, "region": 4})",
                           "\xEF\xBB\xBF"),
                   Region(4)},
        AcceptCase{"NoHeaderNoDescriptionNoValues",
                   OnePipe(R"({"mark": "", "length_m": 0, "calculation": "all"})"),
                   {}}),
    [](const auto& info) { return info.param.name; });

// A text the reader must refuse, with the complete message it must give.
struct RefuseCase {
    const char* name;
    std::string text;
    // Compared as a whole, so a change in the wording of a message has to be made here as well.
    const char* error;
};

class ProjectJsonRefuses : public ::testing::TestWithParam<RefuseCase> {};

// A refusal leaves no file at all: one bad field in one row is enough, and the rows before it are
// not handed over.
TEST_P(ProjectJsonRefuses, NamesWhatIsWrong) {
    const ProjectFileRead read = ParseProjectJson(GetParam().text);
    EXPECT_FALSE(read.file);
    EXPECT_EQ(read.error, GetParam().error);
}

// A version 1 pipe with mark and length already given, hence the "Строка 1 (Т1)" in the messages.
// The fields must not be empty, because a comma stands before them. A field may repeat one given
// here: "length_m": "10" follows the 10 already written, and the expected error shows that the
// later one counts.
std::string Row(const std::string& fields) {
    return OnePipe(R"({"mark": "Т1", "length_m": 10, )" + fields + "}");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ProjectJsonRefuses,
    ::testing::Values(
        RefuseCase{"NotJson", "{\n  \"format\": \"rezadiv-project\",\n  \"version\": 1,,\n}",
                   "Файл не является файлом JSON: ошибка в строке 3, позиция 16"},
        RefuseCase{"Empty", "", "Файл не является файлом JSON: ошибка в строке 1, позиция 1"},
        RefuseCase{"NotAnObject", "[1, 2]", "Это не файл проекта: нужен объект JSON"},
        RefuseCase{"OtherFormat", R"({"format": "other", "version": 1, "pipes": []})",
                   "Это не файл проекта: поле \"format\" должно быть \"rezadiv-project\""},
        RefuseCase{"NewerVersion", R"({"format": "rezadiv-project", "version": 3, "pipes": []})",
                   "Файл записан более новой версией программы (версия формата 3, эта программа "
                   "читает версию 2)"},
        RefuseCase{"VersionAsText", R"({"format": "rezadiv-project", "version": "1", "pipes": []})",
                   "Поле \"version\" должно быть целым числом от 1"},
        RefuseCase{"UnknownTopField",
                   R"({"format": "rezadiv-project", "version": 1, "pipes": [], "totals": 1})",
                   "Неизвестное поле \"totals\""},
        RefuseCase{"ObjectNotText",
                   R"({"format": "rezadiv-project", "version": 1, "object": 5, "pipes": []})",
                   "Поле \"object\" должно быть строкой"},
        RefuseCase{"NoPipes", R"({"format": "rezadiv-project", "version": 1})",
                   "Поле \"pipes\" должно быть списком труб"},
        RefuseCase{"PipeNotObject", OnePipe("7"), "Строка 1: нужен объект с описанием трубы"},
        RefuseCase{"NoLength", OnePipe(R"({"mark": "Т1", "calculation": 1})"),
                   "Строка 1 (Т1): поле \"length_m\": поле не указано"},
        RefuseCase{"NegativeLength", OnePipe(R"({"mark": "Т1", "length_m": -1, "calculation": 1})"),
                   "Строка 1 (Т1): поле \"length_m\": нужна длина в метрах от 0 до 1000000"},
        RefuseCase{"LengthAsText", Row(R"("calculation": 1, "length_m": "10")"),
                   "Строка 1 (Т1): поле \"length_m\": нужна длина в метрах от 0 до 1000000"},
        RefuseCase{"HugeNumberIsNotFinite", Row(R"("calculation": 1, "values": {"air": 1e999})"),
                   "В файле есть число, которое больше любого допустимого"},
        RefuseCase{"TypeSix", Row(R"("calculation": 6)"),
                   "Строка 1 (Т1): поле \"calculation\": нужно \"all\" или число от 1 до 5"},
        RefuseCase{"TypeByName", Row(R"("calculation": "norm-flux")"),
                   "Строка 1 (Т1): поле \"calculation\": нужно \"all\" или число от 1 до 5"},
        RefuseCase{"UnknownRowField", Row(R"("calculation": 1, "thickness_m": 0.05)"),
                   "Строка 1 (Т1): неизвестное поле \"thickness_m\""},
        RefuseCase{"UnknownValue", Row(R"("calculation": 1, "values": {"pressure": 5})"),
                   "Строка 1 (Т1): поле \"values.pressure\": неизвестная величина"},
        RefuseCase{"OptionAmongValues", Row(R"("calculation": 1, "values": {"region": 5})"),
                   "Строка 1 (Т1): поле \"values.region\": неизвестная величина"},
        RefuseCase{"ValueAsText", Row(R"("calculation": 1, "values": {"air": "5"})"),
                   "Строка 1 (Т1): поле \"values.air\": нужно число"},
        RefuseCase{"CoolantBelowAbsoluteZero",
                   Row(R"("calculation": 1, "values": {"coolant": -300})"),
                   "Строка 1 (Т1): поле \"values.coolant\": ниже абсолютного нуля (-273,15 °C)"},
        RefuseCase{"ReturnJustBelowAbsoluteZero",
                   Row(R"("calculation": 5, "values": {"return": -273.16})"),
                   "Строка 1 (Т1): поле \"values.return\": ниже абсолютного нуля (-273,15 °C)"},
        RefuseCase{"SurfaceOnAllCriteria",
                   Row(R"("calculation": "all", "values": {"surface": 50})"),
                   "Строка 1 (Т1): поле \"values.surface\": расчет \"all\" не использует эту "
                   "величину; ее используют расчеты 3"},
        RefuseCase{"RegionOnCondensation", Row(R"("calculation": 2, "region": 1)"),
                   "Строка 1 (Т1): поле \"region\": расчет 2 не использует эту величину; ее "
                   "используют расчеты \"all\", 1, 5"},
        RefuseCase{"WallOnChannel", Row(R"("calculation": 5, "values": {"wall": 4})"),
                   "Строка 1 (Т1): поле \"values.wall\": расчет 5 не использует эту величину; ее "
                   "используют расчеты \"all\", 4"},
        RefuseCase{"BadLocationWord", Row(R"("calculation": 1, "location": "inside")"),
                   "Строка 1 (Т1): поле \"location\": нужно \"indoors\" или \"outdoors\""},
        RefuseCase{"CondensationOutdoors", Row(R"("calculation": 2, "location": "outdoors")"),
                   "Строка 1 (Т1): поле \"location\": расчет 2 всегда ведется в помещении"},
        RefuseCase{"TheAirOfACriterionInVersionOne",
                   Row(R"("calculation": "all", "values": {"air_norms": 6.4})"),
                   "Строка 1 (Т1): поле \"values.air_norms\": эту величину хранит только "
                   "версия 2 файла"},
        // Of several values a version 1 file cannot hold, the first by the
        // tool's names in alphabetical order is named, whatever the file's order.
        RefuseCase{"OfTwoValuesNotReadTheFirstByName",
                   Row(R"("calculation": "all", "values": {"surface": 50, "height": 0.5})"),
                   "Строка 1 (Т1): поле \"values.height\": расчет \"all\" не использует эту "
                   "величину; ее используют расчеты 5"},
        RefuseCase{
            "OfTwoCriteriaAirsTheFirstByName",
            Row(R"("calculation": "all", "values": {"air_norms": 6.4, "air_freezing": -20})"),
            "Строка 1 (Т1): поле \"values.air_freezing\": эту величину хранит только "
            "версия 2 файла"},
        RefuseCase{"TheServiceZoneInVersionOne",
                   Row(R"("calculation": "all", "service_zone": "no")"),
                   "Строка 1 (Т1): поле \"service_zone\": эту величину хранит только версия 2 "
                   "файла"},
        // The file spells the inputs version 2 brought as JSON keys are.
        RefuseCase{"TheServiceZoneSpelledAsTheTool",
                   OnePipe(R"({"mark": "Т1", "length_m": 1, "calculation": "all",
                               "service-zone": "no"})"),
                   "Строка 1 (Т1): неизвестное поле \"service-zone\""},
        RefuseCase{"TheAirOfACriterionSpelledAsTheTool",
                   OnePipe(R"({"mark": "Т1", "length_m": 1, "calculation": "all",
                               "values": {"air-norms": 6.4}})"),
                   "Строка 1 (Т1): поле \"values.air-norms\": неизвестная величина"},
        RefuseCase{"TheSiteInVersionOne",
                   R"({"format": "rezadiv-project", "version": 1, "site": 282, "pipes": []})",
                   "Поле \"site\" хранит только версия 2 файла"},
        RefuseCase{"TheSiteByName",
                   R"({"format": "rezadiv-project", "version": 2, "site": "Москва", "pipes": []})",
                   "Поле \"site\" должно быть номером пункта строительства"},
        RefuseCase{"AnUnknownSite",
                   R"({"format": "rezadiv-project", "version": 2, "site": 9999, "pipes": []})",
                   "Поле \"site\": нет пункта строительства с номером 9999"},
        RefuseCase{
            "TheLossFactorInVersionOne",
            R"({"format": "rezadiv-project", "version": 1, "loss_factor": 1.2, "pipes": []})",
            "Поле \"loss_factor\" хранит только версия 2 файла"},
        RefuseCase{
            "ALossFactorBelowOne",
            R"({"format": "rezadiv-project", "version": 2, "loss_factor": 0.9, "pipes": []})",
            "Поле \"loss_factor\" (Коэффициент дополнительных потерь): нужно число от 1 до 3"},
        RefuseCase{
            "ALossFactorAsText",
            R"({"format": "rezadiv-project", "version": 2, "loss_factor": "1,2", "pipes": []})",
            "Поле \"loss_factor\" (Коэффициент дополнительных потерь): нужно число от 1 до 3"},
        RefuseCase{
            "HeatingHoursInVersionOne", Row(R"("calculation": 1, "heating_hours": 4000)"),
            "Строка 1 (Т1): поле \"heating_hours\": эту величину хранит только версия 2 файла"},
        RefuseCase{
            "NoHeatingHours",
            R"({"format": "rezadiv-project", "version": 2, "pipes": [)"
            R"({"mark": "Т1", "length_m": 10, "calculation": 1, "heating_hours": 0}]})",
            "Строка 1 (Т1): поле \"heating_hours\": нужно число часов больше 0, не более 8760"},
        RefuseCase{
            "MoreHeatingHoursThanAYear",
            R"({"format": "rezadiv-project", "version": 2, "pipes": [)"
            R"({"mark": "Т1", "length_m": 10, "calculation": 1, "heating_hours": 8761}]})",
            "Строка 1 (Т1): поле \"heating_hours\": нужно число часов больше 0, не более 8760"},
        RefuseCase{"RegionSix", Row(R"("calculation": 1, "region": 6)"),
                   "Строка 1 (Т1): поле \"region\": нужно число от 0 до 5 или название района"},
        RefuseCase{"SecondRowNamed", OnePipe(R"({"mark": "А", "length_m": 1, "calculation": 1},
                              {"mark": "Б", "length_m": 1, "calculation": 4, "cover": "metal"})"),
                   "Строка 2 (Б): поле \"cover\": расчет 4 не использует эту величину; ее "
                   "используют расчеты \"all\", 1, 2, 3"}),
    [](const auto& info) { return info.param.name; });

// Version 2 keeps the inputs a row was given for another calculation; the
// same rows in a version 1 file are refused above.
struct KeptCase {
    // Ends the test's name; several are the names of the refused cases, so the two outcomes of one
    // row can be found together.
    const char* name;
    // Members of the pipe object that follow mark and length, without a comma in front.
    std::string fields;
    // What must be read back, including the input the calculation has no use for.
    PipeInputs inputs;
};

class ProjectJsonKeeps : public ::testing::TestWithParam<KeptCase> {};

// Two things are checked: the reader loses none of the given inputs, and the writer sees from the
// rows alone that version 1 cannot hold them. It is not told which version the file had.
TEST_P(ProjectJsonKeeps, EveryInputGivenInVersionTwo) {
    const std::string text = R"({"format": "rezadiv-project", "version": 2, "pipes": [)"
                             R"({"mark": "Т1", "length_m": 10, )" +
                             GetParam().fields + "}]}";
    const ProjectFileRead read = ParseProjectJson(text);
    ASSERT_TRUE(read.file) << read.error;
    ASSERT_EQ(read.file->rows.size(), 1u);
    EXPECT_EQ(read.file->rows[0].inputs, GetParam().inputs);
    // Written again, the file needs version 2 as well.
    EXPECT_NE(ProjectJsonText({}, read.file->rows).find("\"version\": 2,"), std::string::npos);
}

// Builds expected inputs in one expression. An argument left empty means not given, which is
// different from false: Kept({}, false) is a pipe set outdoors, while Kept({}) says nothing of the
// location. Kept({}, {}, {}, 1) gives the region alone.
PipeInputs Kept(PipeInputs::Map values, std::optional<bool> indoors = {},
                std::optional<bool> metalCover = {}, std::optional<int> region = {}) {
    PipeInputs in;
    in.values = std::move(values);
    in.indoors = indoors;
    in.metalCover = metalCover;
    in.region = region;
    return in;
}

// The first five are inputs foreign to the row's calculation, such as a wall thickness on
// calculation 5. The last two are read by the calculation but have no place in version 1, so they
// call for version 2 for the other reason.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProjectJsonKeeps,
    ::testing::Values(
        KeptCase{"SurfaceOnAllCriteria", R"("calculation": "all", "values": {"surface": 50})",
                 Kept({{InputId::Surface, 50}})},
        KeptCase{"RegionOnCondensation", R"("calculation": 2, "region": 1)", Kept({}, {}, {}, 1)},
        KeptCase{"WallOnChannel", R"("calculation": 5, "values": {"wall": 4})",
                 Kept({{InputId::Wall, 4}})},
        KeptCase{"CondensationOutdoors", R"("calculation": 2, "location": "outdoors")",
                 Kept({}, false)},
        KeptCase{"CoverOnFreezing", R"("calculation": 4, "cover": "metal")", Kept({}, {}, true)},
        // Inputs a version 1 file never holds, though the calculation reads them.
        KeptCase{
            "TheSeasonAndTheAirOfACriterion",
            R"("calculation": "all", "values": {"air_freezing": -25}, "season": "heating-season")",
            [] {
                // Kept has no parameter for the season, so it is set afterwards in a lambda that
                // is called on the spot.
                PipeInputs in = Kept({{InputId::AirFreezing, -25}});
                in.heatingSeason = true;
                return in;
            }()},
        KeptCase{"OutOfTheServiceZone", R"("calculation": "all", "service_zone": "no")",
                 [] {
                     // The service zone is set to false rather than left empty, because a "no" in
                     // the file is an answer given and must not be read as a missing one.
                     PipeInputs in;
                     in.serviceZone = false;
                     return in;
                 }()}),
    [](const auto& info) { return info.param.name; });

// A list whose rows hold only what their calculations read is written in
// version 1, which an older program opens; one kept input needs version 2.
TEST(ProjectJson, WritesTheLowestVersionThatHoldsTheRows) {
    // Starts from rows known to fit version 1, so the change of calculation below is the only
    // cause of the higher version.
    std::vector<PipeRow> rows = TwoPipeRows();
    EXPECT_NE(ProjectJsonText({}, rows).find("\"version\": 1,"), std::string::npos);
    rows[1].calculation = Calculation::NormFlux;  // the channel's width and supply stay given
    const std::string text = ProjectJsonText({}, rows);
    EXPECT_NE(text.find("\"version\": 2,"), std::string::npos);
    // The version number alone would not show that width and supply were written, so the text is
    // read back and the rows compared.
    const ProjectFileRead read = ParseProjectJson(text);
    ASSERT_TRUE(read.file) << read.error;
    EXPECT_EQ(read.file->rows, rows);
}

// A file of version 2: the site, the season, the service zone and the air
// of a criterion, spelled as the file spells them.
constexpr const char* AtTheSite = R"({
  "format": "rezadiv-project",
  "version": 2,
  "object": "Тепловая сеть",
  "designer": "Иванов",
  "checker": "Петров",
  "site": 282,
  "pipes": [
    {
      "mark": "Т1",
      "description": "",
      "length_m": 100,
      "calculation": "all",
      "values": {
        "diameter": 219,
        "coolant": 90,
        "air_freezing": -25
      },
      "season": "heating-season",
      "service_zone": "no"
    }
  ]
}
)";

// Goes from text to rows and back to the same text, so AtTheSite must be kept exactly as the
// writer lays it out.
TEST(ProjectJson, KeepsTheSiteAndTheInputsOfVersionTwo) {
    const ProjectFileRead read = ParseProjectJson(AtTheSite);
    ASSERT_TRUE(read.file) << read.error;
    // The fourth member is the site. Leaving it out of the expected header would mean no site, and
    // the comparison would fail.
    EXPECT_EQ(read.file->header, (ProjectHeader{"Тепловая сеть", "Иванов", "Петров", 282}));
    ASSERT_EQ(read.file->rows.size(), 1u);
    const PipeInputs& in = read.file->rows[0].inputs;
    // The whole map is compared, so a value the reader added on its own would be noticed as well
    // as a lost one.
    EXPECT_EQ(in.values,
              (PipeInputs::Map{
                  {InputId::Diameter, 219}, {InputId::Coolant, 90}, {InputId::AirFreezing, -25}}));
    // Season and service zone are optional: an input that was not given equals neither true nor
    // false, so these two checks also demand that it was read.
    EXPECT_EQ(in.heatingSeason, true);
    EXPECT_EQ(in.serviceZone, false);
    EXPECT_EQ(ProjectJsonText(read.file->header, read.file->rows), AtTheSite);
}

// The site alone makes the file version 2; without it the same rows stay version 1.
TEST(ProjectJson, TheSiteNeedsVersionTwo) {
    // These rows fit version 1, so any higher version below comes from the header.
    const std::vector<PipeRow> rows = TwoPipeRows();
    const std::string withSite = ProjectJsonText({"Котельная", "", "", 282}, rows);
    EXPECT_NE(withSite.find("\"version\": 2,"), std::string::npos);
    EXPECT_NE(withSite.find("\"site\": 282,"), std::string::npos);
    EXPECT_NE(ProjectJsonText({"Котельная", "", ""}, rows).find("\"version\": 1,"),
              std::string::npos);
}

// An older file's one factor of additional losses at the top and the hours
// of a heating period of a pipe, in version 2.
constexpr const char* WithAnnualLossInputs = R"({
  "format": "rezadiv-project",
  "version": 2,
  "object": "Тепловая сеть",
  "designer": "",
  "checker": "",
  "loss_factor": 1.15,
  "pipes": [
    {"mark": "Т1", "description": "", "length_m": 100, "calculation": 1,
     "values": {"coolant": 150}, "heating_hours": 4320.5, "season": "heating-season"},
    {"mark": "Т2", "description": "", "length_m": 10, "calculation": 1,
     "values": {"coolant": 150, "loss_k": 1.3}},
    {"mark": "Т3", "description": "", "length_m": 10, "calculation": "all",
     "values": {"coolant": 150}, "supports": "hangers"},
    {"mark": "Т4", "description": "", "length_m": 10, "calculation": 2, "values": {}}
  ]
}
)";

// The factor is the K of each pipe that has neither K nor supports of its
// own; written again, each pipe keeps its K and the file no
// factor of its own.
TEST(ProjectJson, AFilesLossFactorIsTheKOfEachPipeWithoutOne) {
    // The pipes cover the ways the factor of 1.15 can meet a row: Т1 has no K and takes it, Т2
    // keeps its 1.3, Т3 has hangers and stays without a K, and Т4 takes it although its "values"
    // are empty.
    const ProjectFileRead read = ParseProjectJson(WithAnnualLossInputs);
    ASSERT_TRUE(read.file) << read.error;
    const std::vector<PipeRow>& rows = read.file->rows;
    ASSERT_EQ(rows.size(), 4u);
    // The hours belong to the row and not to its inputs, and they may be fractional.
    EXPECT_EQ(rows[0].heatingHours, 4320.5);
    EXPECT_EQ(rows[0].inputs.Given(InputId::LossK), 1.15);
    EXPECT_EQ(rows[1].inputs.Given(InputId::LossK), 1.3);
    // Т3 must have no K at all: a 1.15 filled in here would then stand beside the supports in the
    // saved file.
    EXPECT_EQ(rows[2].inputs.Given(InputId::LossK), std::nullopt);
    EXPECT_EQ(rows[2].inputs.supports, Supports::Hangers);
    // Condensation reads no K, but the norms it is checked against do.
    EXPECT_EQ(rows[3].inputs.Given(InputId::LossK), 1.15);
    const std::string written = ProjectJsonText(read.file->header, rows);
    EXPECT_EQ(written.find("loss_factor"), std::string::npos);
    // The searched piece can only come from Т1, the one row with both this coolant and 1.15. No
    // comma follows the K, so it is the last of the values, and the spaces fix its indentation.
    EXPECT_NE(written.find("\"coolant\": 150,\n        \"loss_k\": 1.15\n"), std::string::npos)
        << written;
    EXPECT_NE(written.find("\"supports\": \"hangers\""), std::string::npos) << written;
    // Reading the new text must not change the rows again: the factor has moved into them, and Т3
    // is still without a K.
    const ProjectFileRead again = ParseProjectJson(written);
    ASSERT_TRUE(again.file) << again.error;
    EXPECT_EQ(again.file->rows, rows);
}

// The common start breaks off after the calculation's comma, so each fragment brings one field and
// closes the pipe, the list and the file itself. The supports need "}]}", the K one brace more for
// its "values".
TEST(ProjectJson, RefusesSupportsAndAKOutsideTheirRules) {
    const std::string pipe = R"({"format": "rezadiv-project", "version": 2, "object": "",
        "designer": "", "checker": "", "pipes": [{"mark": "Т1", "length_m": 1,
        "calculation": 1, )";
    const ProjectFileRead supports = ParseProjectJson(pipe + R"("supports": "rails"}]})");
    EXPECT_FALSE(supports.file);
    // Only parts of the message are looked for: the name of the field, so the user can find it,
    // and the rule it breaks.
    EXPECT_NE(supports.error.find("supports"), std::string::npos) << supports.error;
    EXPECT_NE(supports.error.find("нужны опоры из списка"), std::string::npos) << supports.error;
    // 0.9 lies just under the lower limit of 1, the same limit the factor of a whole file has.
    const ProjectFileRead k = ParseProjectJson(pipe + R"("values": {"loss_k": 0.9}}]})");
    EXPECT_FALSE(k.file);
    EXPECT_NE(k.error.find("values.loss_k"), std::string::npos) << k.error;
    EXPECT_NE(k.error.find("нужно число от 1 до 3"), std::string::npos) << k.error;
}

// K, the supports or the hours each make the file version 2; a list without
// them stays version 1, written as before.
TEST(ProjectJson, TheKTheSupportsAndTheHeatingHoursNeedVersionTwo) {
    const ProjectHeader header{"Котельная", "Иванов", "Петров"};
    // The unchanged rows must still give the version 1 text. This makes each version 2 below the
    // effect of the single input added to a copy.
    EXPECT_EQ(ProjectJsonText(header, TwoPipeRows()), TwoPipes);
    std::vector<PipeRow> withK = TwoPipeRows();
    // The K, like the 5000 hours below, lies inside its permitted range, since the text is read
    // back and a value out of range would be refused.
    withK[0].inputs.values[InputId::LossK] = 2;
    std::vector<PipeRow> withSupports = TwoPipeRows();
    withSupports[0].inputs.supports = Supports::ChannelLess;
    std::vector<PipeRow> withHours = TwoPipeRows();
    withHours[0].heatingHours = 5000;
    for (const auto& rows : {withK, withSupports, withHours}) {
        const std::string text = ProjectJsonText(header, rows);
        EXPECT_NE(text.find("\"version\": 2,"), std::string::npos) << text;
        const ProjectFileRead read = ParseProjectJson(text);
        ASSERT_TRUE(read.file) << read.error;
        // Shows that the added input itself was saved and not just the version raised for it.
        EXPECT_EQ(read.file->rows, rows);
    }
}

// GoogleTest builds a new fixture for each test, so each one starts with its own scratch folder
// and the counts of files do not depend on the order of the tests.
class ProjectFiles : public ::testing::Test {
protected:
    // Reads raw bytes, so the comparisons also cover line ends.
    static std::string Contents(const fs::path& path) { return testing::ReadFileBytes(path); }
    // Counts the entries directly in the folder, subfolders included but not entered. The empty
    // braces are a default directory_iterator, which is the end of any listing.
    std::size_t FilesInDir() const {
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(dir), {}));
    }
    // Must stay declared before dir: members are initialised in the order of declaration, and dir
    // takes its path from this one.
    testing::ScratchFolder scratch{"project"};
    const fs::path dir = scratch.Path();
};

// Follows a project from memory to disk and back, then saves it a second time. The first file is
// also held to TwoPipes, so two files that were wrong in the same way would not pass.
TEST_F(ProjectFiles, SaveReopenSaveGivesTheSameBytes) {
    const Project project({"Котельная", "Иванов", "Петров"}, TwoPipeRows());
    const fs::path first = dir / "a.json";
    const fs::path second = dir / "b.json";
    // A save returns something that tests true when it failed, hence ASSERT_FALSE for success here
    // and EXPECT_TRUE where a refusal is wanted.
    ASSERT_FALSE(SaveProjectFile(project, first));
    const ProjectFileRead read = ReadProjectFile(first);
    ASSERT_TRUE(read.file) << read.error;
    const Project reopened(read.file->header, read.file->rows);
    ASSERT_FALSE(SaveProjectFile(reopened, second));
    EXPECT_EQ(Contents(first), TwoPipes);
    EXPECT_EQ(Contents(second), Contents(first));
    // Compared exactly: the inputs come back from the file to the last bit, so the thickness
    // computed from them has no reason to differ.
    EXPECT_EQ(reopened.Result(1).thicknessM, project.Result(1).thicknessM);
}

// The first write makes the old file. The second hands over a function that fills the temporary
// file and returns false to report failure, after which the target must be as it was.
TEST_F(ProjectFiles, AFailedWriteLeavesTheOldFileAndNoTemporaryFile) {
    const fs::path target = dir / "list.json";
    ASSERT_FALSE(WriteFileAtomically(target, "old"));
    // The stream is a temporary object and closes at the end of its statement, so "half" is
    // already on the disk when false is returned. There really is a file to clean up.
    const auto error = WriteFileAtomically(target, [](const fs::path& temp) {
        std::ofstream(temp) << "half";
        return false;
    });
    // The failure names the target the caller asked for, not the temporary path, which means
    // nothing to the user.
    EXPECT_EQ(error, (WriteFailure{WriteProblem::Incomplete, target}));
    EXPECT_EQ(Contents(target), "old");
    // One entry is the old file itself; a second would be the temporary file left behind.
    EXPECT_EQ(FilesInDir(), 1u);
}

// Three different obstacles: an empty path, a folder that does not exist, and a path that is
// itself a folder. The count of 0 at the end also shows that the missing folder "no" was not
// created on the way.
TEST_F(ProjectFiles, SaveRefusesPathsItCannotWrite) {
    const Project project;
    EXPECT_TRUE(SaveProjectFile(project, ""));
    EXPECT_TRUE(SaveProjectFile(project, (dir / "no" / "such.json").string()));
    EXPECT_TRUE(SaveProjectFile(project, dir.string()));
    EXPECT_EQ(FilesInDir(), 0u);
}

// A file a text editor saved in Windows-1251: "Котельная" and "Т1" in its bytes.
TEST_F(ProjectFiles, AWindows1251FileOpensWithItsRussianWords) {
    const fs::path path = dir / "cp1251.json";
    // Binary mode keeps the bytes as written on each platform. The literal is split after \xD2
    // because a hex escape takes in all hex digits that follow: \xD21 would be read as one number
    // too large for a char. The bytes are not valid UTF-8: \xCA opens a pair, but \xEE cannot be
    // its second byte.
    std::ofstream(path, std::ios::binary)
        << "{\"format\": \"rezadiv-project\", \"version\": 2, "
           "\"object\": \"\xCA\xEE\xF2\xE5\xEB\xFC\xED\xE0\xFF \xB9 2\", "
           "\"pipes\": [{\"mark\": \"\xD2" "1\", \"length_m\": 4, \"calculation\": \"all\"}]}";
    const ProjectFileRead read = ReadProjectFile(path);
    ASSERT_TRUE(read.file) << read.error;
    // The byte \xB9 must come back as "№", a character outside the Cyrillic letters, so the
    // conversion has to know more of the code page than its alphabet.
    EXPECT_EQ(read.file->header.object, "Котельная № 2");
    ASSERT_EQ(read.file->rows.size(), 1u);
    EXPECT_EQ(read.file->rows[0].mark, "Т1");
}

// 0x98 is no character of the code page: the bytes are neither encoding.
TEST_F(ProjectFiles, BytesInNeitherEncodingAreRefused) {
    // \xCA\xEE are letters in Windows-1251, so it is \x98 alone that rules this encoding out. The
    // error then speaks of the text as UTF-8: 55 characters go before the first letter of the
    // object, \xCA is the 56th byte and \xEE the 57th.
    const fs::path path = dir / "neither.json";
    std::ofstream(path, std::ios::binary)
        << "{\"format\": \"rezadiv-project\", \"version\": 2, \"object\": \"\xCA\xEE\x98\", \"pipes\": []}";
    const ProjectFileRead read = ReadProjectFile(path);
    EXPECT_FALSE(read.file);
    // The second byte is where UTF-8 stops.
    EXPECT_EQ(read.error, "Файл не является файлом JSON: ошибка в строке 1, позиция 57");
}

// A missing file and a folder get the same message, each with the full path that was asked for.
TEST_F(ProjectFiles, OpenRefusesWhatIsNotThere) {
    const std::string missing = (dir / "missing.json").string();
    EXPECT_EQ(ReadProjectFile(missing).error, "Файл не открывается: " + missing);
    EXPECT_EQ(ReadProjectFile(dir.string()).error, "Файл не открывается: " + dir.string());
}

}  // namespace
}  // namespace rezadiv
