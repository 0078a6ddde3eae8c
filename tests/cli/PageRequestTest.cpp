/*
 * Checks how the JSON text of a page's request becomes either a filled Request or a refusal
 * message in Russian. ReadPageRequest returns one of the two in a variant; Read and Refusal each
 * unwrap one side, so a test states which outcome it expects by the helper it calls. Accepted
 * requests are compared through their maps of inputs, or after TypeInputs has turned them into the
 * numbered inputs of a calculation. The value and refusal tests run over tables of rows and print
 * the JSON of the row that failed. The tests share no state.
 */
#include "api/PageRequest.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <variant>
#include <vector>

namespace rezadiv::api {
namespace {

// A function that returns a value can't use the ASSERT macros, so an unexpected refusal is
// recorded with ADD_FAILURE and an empty Request is returned. The calling test then carries on,
// and its later checks may fail as a consequence; the refusal text is the message to read first.
Request Read(const std::string& json) {
    auto read = ReadPageRequest(json);
    if (const auto* refusal = std::get_if<std::string>(&read)) {
        ADD_FAILURE() << json << " refused: " << *refusal;
        return {};
    }
    return std::get<Request>(read);
}

// The marker for an accepted request equals none of the expected messages, so a request that
// should have been refused shows up as a readable mismatch.
std::string Refusal(const std::string& json) {
    auto read = ReadPageRequest(json);
    const auto* refusal = std::get_if<std::string>(&read);
    return refusal != nullptr ? *refusal : "(accepted)";
}

// A JSON number is the value as it is; a text is read by the box rules and
// keeps the decimals it was typed with. Neither goes through the other. The
// true minus the program prints reads as the hyphen-minus.
struct ValueRow {
    const char* json;
    double value;
    const char* typed;  // the write-back format, or nullptr for a number
};

TEST(PageRequestTest, ANumberIsTheValueAndATextIsReadByTheBoxRules) {
    // The precision follows the decimals as typed, trailing zeros included: "20,5" gives one and
    // "20.50" gives two, though both are the value 20.5. Comma and point are both read as the
    // decimal separator.
    const std::vector<ValueRow> rows{
        {"20.5", 20.5, nullptr},      {"\"20,5\"", 20.5, "%3.1f"},
        {"\"20.50\"", 20.5, "%4.2f"}, {"-5", -5, nullptr},
        {"\"-5\"", -5, "%1.0f"},      {"0.1", 0.1, nullptr},
        {"1e-7", 1e-7, nullptr},      {"123456789.123456789", 123456789.123456789, nullptr},
        {"\"−5\"", -5, "%1.0f"},      {"\"−5,25\"", -5.25, "%4.2f"},
    };
    for (const ValueRow& row : rows) {
        // The row's JSON goes in unquoted, so the quotes inside the row alone decide whether the
        // value is a number or a text.
        const Request request =
            Read(std::string(R"({"type": 1, "values": {"air": )") + row.json + "}}");
        // Comparing the whole map also proves that no other input was filled in. The values are
        // compared exactly, so 123456789.123456789 must come through as the same double that the
        // compiler makes of the literal.
        EXPECT_EQ(request.inputs.values, (PipeInputs::Map{{InputId::Air, row.value}})) << row.json;
        const auto typed = request.typed.find(InputId::Air);
        if (row.typed == nullptr) {
            EXPECT_EQ(typed, request.typed.end()) << row.json;
        } else {
            // Must be an ASSERT: the next line dereferences the iterator, which is invalid when it
            // equals end(). A failure here leaves the test and skips the remaining rows.
            ASSERT_NE(typed, request.typed.end()) << row.json;
            EXPECT_EQ(typed->second.Text(), row.typed) << row.json;
        }
    }
}

TEST(PageRequestTest, OptionsAreWordsAndTheRegionAnItemOrAName) {
    const Request request = Read(
        R"({"type": "norm-flux", "values": {"coolant": 150},
            "options": {"location": "indoors", "hours": "up-to-5000", "region": 3}})");
    EXPECT_EQ(request.calculation, Calculation::NormFlux);
    // TypeInputs changes the keys from input names to item numbers, so coolant arrives as item 4,
    // and turns the option words into flags: "up-to-5000" becomes over5000Hours false.
    const CalcInputs inputs = TypeInputs(request);
    EXPECT_EQ(inputs.values, (std::map<int, double>{{4, 150}}));
    EXPECT_TRUE(inputs.options.indoors);
    EXPECT_FALSE(inputs.options.over5000Hours);
    EXPECT_EQ(inputs.options.region, 3);
    // A region may come as a number, a name or a number in quotes: 3, "Урал" and "5" give regions
    // 3, 1 and 5.
    EXPECT_EQ(TypeInputs(Read(R"({"type": 1, "options": {"region": "Урал"}})")).options.region, 1);
    EXPECT_EQ(TypeInputs(Read(R"({"type": 1, "options": {"region": "5"}})")).options.region, 5);
}

TEST(PageRequestTest, AllCriteriaTakesItsInputsByNameAndTheSiteByItsNumber) {
    const Request request =
        Read(R"({"type": "all", "values": {"air-freezing": -25, "diameter": "57"},
                 "options": {"service-zone": "no"}, "site": 282})");
    EXPECT_EQ(request.calculation, Calculation::AllCriteria);
    // Stops the test before the next line reads the name through a null pointer.
    ASSERT_NE(request.inputs.site, nullptr);
    EXPECT_EQ(request.inputs.site->name, "Москва");
    const PipeInputs& inputs = request.inputs;
    // A JSON number and a quoted number land in the same map. The service zone is an option with a
    // field of its own, so it must not appear among the values.
    EXPECT_EQ(inputs.values,
              (PipeInputs::Map{{InputId::AirFreezing, -25}, {InputId::Diameter, 57}}));
    EXPECT_EQ(inputs.serviceZone, false);
    // An explicit null is accepted and means that no site was chosen; it is not refused as a bad
    // number.
    EXPECT_EQ(Read(R"({"type": 5, "site": null})").inputs.site, nullptr);
}

// Every refusal names the input as the pipe list names its column, in Russian.
struct RefusalRow {
    const char* json;
    // Compared as the whole message, so any change of wording has to be made here too.
    const char* refusal;
};

TEST(PageRequestTest, ARefusalNamesTheInputAsTheListDoes) {
    // Several rows sit just past a limit: a wall of 30 against half of diameter 57, which is 28.5;
    // -273,16 against -273,15; region 6 against 5. "1O" ends in a letter, not a zero, so digits
    // followed by other characters are not cut down to a number. Region names are case-sensitive:
    // "урал" is refused where "Урал" is read. The row with "(задано)" needs the R"j( delimiter,
    // because its text contains the pair of characters that would close a plain raw string.
    const std::vector<RefusalRow> rows{
        {R"({"type": 1, "values": {"air": "abc"}})", "Температура воздуха: нужно число"},
        {R"({"type": 1, "values": {"air": "20 градусов"}})", "Температура воздуха: нужно число"},
        {R"({"type": 1, "values": {"air": "1O"}})", "Температура воздуха: нужно число"},
        {R"j({"type": 1, "values": {"air": "1O (задано)"}})j", "Температура воздуха: нужно число"},
        {R"({"type": 1, "values": {"air": null}})", "Температура воздуха: нужно число"},
        {R"({"type": 1, "values": {"air": [20]}})", "Температура воздуха: нужно число"},
        {R"({"type": 4, "values": {"wall": -3}})", "Толщина стенки: нужно больше 0"},
        {R"({"type": 4, "values": {"wall": 30, "diameter": 57}})",
         "Толщина стенки: нужно меньше половины диаметра трубы"},
        {R"({"type": 4, "values": {"water": "-1"}})", "Температура воды: нужно выше 0 °C"},
        {R"({"type": 1, "values": {"coolant": -300}})",
         "Температура теплоносителя: ниже абсолютного нуля (-273,15 °C)"},
        {R"({"type": 1, "values": {"coolant": "-273,16"}})",
         "Температура теплоносителя: ниже абсолютного нуля (-273,15 °C)"},
        {R"({"type": 2, "options": {"region": 1}})",
         "Район: расчет «против конденсации» не использует эту величину"},
        {R"({"type": "all", "values": {"surface": 45}})",
         "Температура поверхности: расчет «по всем критериям» не использует эту величину"},
        {R"({"type": 1, "options": {"location": "inside"}})",
         "Расположение: нужно «в помещении» или «на открытом воздухе»"},
        {R"({"type": 1, "options": {"location": 1}})",
         "Расположение: нужно «в помещении» или «на открытом воздухе»"},
        {R"({"type": 2, "options": {"location": "outdoors"}})",
         "Расположение: этот расчет всегда ведется в помещении"},
        {R"({"type": 1, "options": {"region": 6}})",
         "Район: нужен район из списка или число от 0 до 5"},
        {R"({"type": 1, "options": {"region": 2.5}})",
         "Район: нужен район из списка или число от 0 до 5"},
        {R"({"type": 1, "options": {"region": "урал"}})",
         "Район: нужен район из списка или число от 0 до 5"},
        {R"({"type": 1, "values": {"hours": "over-5000"}, "options": {"hours": "over-5000"}})",
         "Часов работы в год: задано дважды"},
        {R"({"type": 1, "values": {"bogus": 1}})", "Неизвестная величина «bogus»"},
        {R"({"type": 7})", "Расчет: нужен расчет из списка"},
        {R"({"type": "1.0"})", "Расчет: нужен расчет из списка"},
        {R"({"values": {"air": 5}})", "Расчет: не задан"},
        {R"({"type": 5, "site": 552})", "Пункт строительства: нужен номер метеостанции из списка"},
        {R"({"type": 5, "site": "Москва"})",
         "Пункт строительства: нужен номер метеостанции из списка"},
        {R"({"type": 1, "value": {}})", "Запрос: неизвестное поле «value»"},
        {R"({"type": 1, "options": "indoors"})",
         "Запрос: в поле «options» нужен объект величин по именам"},
        {R"([1])", "Запрос: нужен объект JSON"},
        {R"({"type": 1)", "Запрос: нужен объект JSON"},
    };
    for (const RefusalRow& row : rows) {
        EXPECT_EQ(Refusal(row.json), row.refusal) << row.json;
    }
}

// Several bad inputs: the first in the order of the input table is refused,
// as the tool refuses them.
TEST(PageRequestTest, TheFirstBadInputInTheTableIsTheOneRefused) {
    // The JSON gives coolant first, yet air is refused, so the order of the request has no
    // influence.
    EXPECT_EQ(Refusal(R"({"type": 1, "values": {"coolant": "x", "air": "y"}})"),
              "Температура воздуха: нужно число");
    // Here the inputs fail for different reasons: wall is not used by type 2, while air is not a
    // number. Air still comes first, so unused inputs are not refused in a separate pass ahead of
    // bad values.
    EXPECT_EQ(Refusal(R"({"type": 2, "values": {"wall": 3, "air": "y"}})"),
              "Температура воздуха: нужно число");
}

// What the page's request gives is what its protocol calls given; what it
// leaves out is the start value, whether the request is a type or all.
TEST(PageRequestTest, KeepsWhichInputsWereGivenForTheProtocol) {
    for (const char* json : {R"({"type": 1, "values": {"diameter": "108", "air": "20"}})",
                             R"({"type": "all", "values": {"diameter": "108", "air": "20"}})"}) {
        const Request request = Read(json);
        EXPECT_EQ(request.sources.in, GivenIn::Request) << json;
        // Being given depends on presence in the request, not on the value: air is sent as 20,
        // which is also its start value, and still counts. Equality of the sets also proves that
        // inputs left at their start values are not listed.
        EXPECT_EQ(request.sources.values, (std::set<InputId>{InputId::Air, InputId::Diameter})) << json;
    }
}

}  // namespace
}  // namespace rezadiv::api
