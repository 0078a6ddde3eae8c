#include "api/CalcRequest.h"
#include "api/PageRequest.h"
#include "api/ToolRefusal.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace rezadiv::api {
namespace {

// The inputs of a type as the tool reads them from its arguments, or the
// refusal of the first.
std::variant<CalcInputs, std::string> ReadType(int type, const GivenInputs& given) {
    auto read = ReadToolRequest(*CalculationOfType(type), given, nullptr);
    if (auto* refused = std::get_if<std::string>(&read)) {
        return std::move(*refused);
    }
    return TypeInputs(std::get<Request>(read));
}

CalcInputs Read(int type, const GivenInputs& given) {
    return std::get<CalcInputs>(ReadType(type, given));
}

bool Refused(int type, const std::string& name, const std::string& value) {
    return std::holds_alternative<std::string>(ReadType(type, {{name, value}}));
}

TEST(CalcRequestTest, DiameterGoesToTheFieldOfTheType) {
    EXPECT_EQ(Read(1, {{"diameter", "57"}}).values, (std::map<int, double>{{3, 57}}));
    EXPECT_EQ(Read(5, {{"diameter", "219"}}).values, (std::map<int, double>{{23, 219}}));
}

// A number is read at the edge by the rules of the boxes; it keeps the
// decimals it was typed with, for the report to state it as typed.
TEST(CalcRequestTest, ANumberKeepsTheDecimalsItWasTypedWith) {
    const CalcInputs inputs = Read(5, {{"width", "0,80"}, {"depth", "1.5"}, {"supply", "90"}});
    EXPECT_EQ(inputs.values, (std::map<int, double>{{19, 1.5}, {21, 0.8}, {24, 90}}));
    EXPECT_EQ(inputs.formats.at(21).Text(), "%4.2f");
    EXPECT_EQ(inputs.formats.at(19).Text(), "%3.1f");
    EXPECT_EQ(inputs.formats.at(24).Text(), "%1.0f");
}

// Names must match in case. "15" starts with a valid type, so it shows that the whole text is read
// and not its first digit.
TEST(CalcRequestTest, TypesByNumberAndName) {
    EXPECT_EQ(ParseCalcType("3"), 3);
    EXPECT_EQ(ParseCalcType("surface-temp"), 3);
    EXPECT_EQ(ParseCalcType("channel"), 5);
    EXPECT_FALSE(ParseCalcType("0"));
    EXPECT_FALSE(ParseCalcType("Channel"));
    EXPECT_FALSE(ParseCalcType("15"));
}

TEST(CalcRequestTest, RegionByIndexOrExactName) {
    EXPECT_EQ(Read(1, {{"region", "Урал"}}).options.region, 1);
    EXPECT_EQ(Read(1, {{"region", "5"}}).options.region, 5);
    EXPECT_TRUE(Refused(1, "region", "6"));
    EXPECT_TRUE(Refused(1, "region", "урал"));
}

TEST(CalcRequestTest, OptionsSetTheirFlags) {
    EXPECT_EQ(
        Read(1, {{"location", "indoors"}, {"cover", "metal"}, {"hours", "up-to-5000"}}).options,
        (OptionChoices{true, true, false, 0}));
    EXPECT_TRUE(Read(1, {{"hours", "over-5000"}}).options.over5000Hours);
}

// K of the pipe: given, else by its supports and nominal bore (DN 100 and
// DN 150 on either side of the bound of movable supports); without either
// the types start at K = 1.
TEST(CalcRequestTest, KIsGivenOrThatOfTheSupportsByTheBore) {
    const struct {
        int type;
        GivenInputs given;
        double k;
    } cases[] = {
        {1, {{"diameter", "108"}}, 1.0},
        {5, {{"diameter", "108"}}, 1.0},
        {1, {{"diameter", "108"}, {"supports", "movable"}}, 1.2},
        {1, {{"diameter", "159"}, {"supports", "movable"}}, 1.15},
        {5, {{"diameter", "219"}, {"supports", "channel-less"}}, 1.15},
        {1, {{"diameter", "57"}, {"supports", "hangers"}}, 1.05},
        {1, {{"diameter", "57"}, {"supports", "non-metal"}}, 1.7},
        {1, {{"diameter", "57"}, {"supports", "hangers"}, {"loss-k", "1,3"}}, 1.3},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Read(c.type, c.given).options.lossFactor, c.k) << c.type << " " << c.k;
    }
    EXPECT_TRUE(Refused(1, "supports", "rails"));
    EXPECT_TRUE(Refused(1, "loss-k", "0,9"));
    EXPECT_TRUE(Refused(5, "loss-k", "3,5"));
    EXPECT_EQ(std::get<std::string>(ReadType(1, {{"supports", "rails"}})),
              "--supports takes movable, hangers, non-metal or channel-less, not 'rails'");
    EXPECT_EQ(std::get<std::string>(ReadType(1, {{"loss-k", "0,9"}})),
              "--loss-k needs a number from 1 to 3, not '0,9'");
}

// An unbroken run such as 1, 2, 3 is shortened with a dash. A gap, as in 1, 2, 4, brings back the
// full list.
TEST(CalcRequestTest, TypeListsReadAsWords) {
    EXPECT_EQ(TypeList({4}), "type 4");
    EXPECT_EQ(TypeList({1, 5}), "types 1 and 5");
    EXPECT_EQ(TypeList({1, 2, 3}), "types 1–3");
    EXPECT_EQ(TypeList({1, 2, 4}), "types 1, 2 and 4");
}

// Which types read each input, written out as the screens show them.
struct ReaderRow {
    const char* input;
    const char* value;  // a value the input accepts
    // Empty when none of the five types reads the input.
    std::set<int> types;
    const char* readers;
};

const std::vector<ReaderRow> Readers{
    {"air", "5", {1, 2, 3, 4}, "types 1–4"},
    {"diameter", "57", {1, 2, 3, 4, 5}, "types 1–5"},
    {"coolant", "90", {1, 2, 3}, "types 1–3"},
    {"surface", "45", {3}, "type 3"},
    {"wall", "4", {4}, "type 4"},
    {"water", "10", {4}, "type 4"},
    {"no-flow-hours", "12", {4}, "type 4"},
    {"ground", "5", {5}, "type 5"},
    {"ground-conductivity", "1,5", {5}, "type 5"},
    {"depth", "2", {5}, "type 5"},
    {"height", "0,6", {5}, "type 5"},
    {"width", "0.7", {5}, "type 5"},
    {"supply", "90", {5}, "type 5"},
    {"return", "50", {5}, "type 5"},
    {"humidity", "60", {2}, "type 2"},
    {"air-norms", "6,4", {}, "only all"},
    {"air-surface", "25", {}, "only all"},
    {"air-freezing", "-25", {}, "only all"},
    {"coolant-norms", "90", {}, "only all"},
    {"heating-hours", "4000", {1, 5}, "types 1 and 5"},
    {"loss-k", "1,15", {1, 5}, "types 1 and 5"},
    {"location", "indoors", {1, 2, 3}, "types 1–3"},
    {"cover", "metal", {1, 2, 3}, "types 1–3"},
    {"hours", "over-5000", {1, 5}, "types 1 and 5"},
    {"region", "Урал", {1, 5}, "types 1 and 5"},
    {"season", "heating-season", {1, 5}, "types 1 and 5"},
    {"service-zone", "no", {}, "only all"},
    {"supports", "hangers", {1, 5}, "types 1 and 5"},
};

TEST(CalcRequestTest, EveryInputOnEveryTypeFollowsOneRule) {
    ASSERT_EQ(Readers.size(), InputTable().size());
    for (const ReaderRow& row : Readers) {
        for (int type = 1; type <= 5; ++type) {
            const auto read = ReadType(type, {{row.input, row.value}});
            const auto* refused = std::get_if<std::string>(&read);
            const std::optional<std::string> error =
                refused ? std::optional<std::string>(*refused) : std::nullopt;
            if (row.types.contains(type)) {
                EXPECT_EQ(error, std::nullopt) << row.input << " on type " << type;
            } else {
                const char* verb = row.types.empty() ? " reads it)" : " read it)";
                EXPECT_EQ(error, "--" + std::string(row.input) + " is not read by type " +
                                     std::to_string(type) + " (" + row.readers + verb);
            }
        }
    }
}

// The tool's request holds every input given, with the site, and its first
// refusal is that of the first input in the order of the input table,
// whatever order the inputs came in.
TEST(CalcRequestTest, AToolRequestIsReadInTheOrderOfTheInputTable) {
    const ClimateStation* moscow = FindStation(282);
    const auto read = ReadToolRequest(Calculation::NormFlux,
                                      {{"region", "2"}, {"coolant", "95"}, {"air", "5,5"}}, moscow);
    const Request& request = std::get<Request>(read);
    EXPECT_EQ(request.inputs.values,
              (PipeInputs::Map{{InputId::Air, 5.5}, {InputId::Coolant, 95}}));
    EXPECT_EQ(request.inputs.region, 2);
    EXPECT_EQ(request.inputs.site, moscow);
    ASSERT_EQ(request.typed.size(), 2u);
    EXPECT_EQ(request.typed.at(InputId::Air).Text(), "%3.1f");
    EXPECT_EQ(
        std::get<std::string>(ReadToolRequest(
            Calculation::Condensation, {{"location", "outdoors"}, {"coolant", "x"}}, nullptr)),
        "--coolant needs a number, not 'x'");
    EXPECT_EQ(std::get<std::string>(
                  ReadToolRequest(Calculation::Condensation, {{"location", "outdoors"}}, nullptr)),
              "type 2 is always calculated indoors");
}

// A text typed into the tool and the same text in a box of the page read as
// the same value, or are both refused.
TEST(CalcRequestTest, TheToolAndThePageReadATextAlike) {
    for (const char* text : {"20,5", "-5", "1e3", "0.000", "abc", "−5", " 5", "-300", "1,5,5"}) {
        const auto tool = ReadToolRequest(Calculation::NormFlux, {{"air", text}}, nullptr);
        const auto page =
            ReadPageRequest(std::string(R"({"type": 1, "values": {"air": ")") + text + "\"}}");
        ASSERT_EQ(tool.index(), page.index()) << text;
        if (const auto* read = std::get_if<Request>(&tool)) {
            const Request& fromPage = std::get<Request>(page);
            EXPECT_EQ(read->inputs.Given(InputId::Air), fromPage.inputs.Given(InputId::Air))
                << text;
            EXPECT_EQ(read->typed, fromPage.typed) << text;
        }
    }
}

}  // namespace
}  // namespace rezadiv::api
