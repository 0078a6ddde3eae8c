/*
 * Checks how a text with marks for subscripts and superscripts is split into runs, how the marks
 * are dropped for plain text, and how Sub and Super write them.
 */
#include "document/ProtocolRuns.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace rezadiv {
namespace {

struct RunsCase {
    const char* name;
    std::string text;
    std::vector<TextRun> runs;
};

// Only a complete mark makes a run of its own; an unclosed one stays as text. In a_{b_{c}} the
// inner mark wins, and the outer opening and last brace remain as characters. An empty mark leaves
// no run, and the texts on its two sides join into one, so x_{}y gives the single run xy.
const std::vector<RunsCase> Cases = {
    {"Plain", "δ = 48,2 мм", {{"δ = 48,2 мм", RunScript::Normal}}},
    {"Subscript", "t_{m} = 75 °C", {{"t", RunScript::Normal}, {"m", RunScript::Sub}, {" = 75 °C", RunScript::Normal}}},
    {"Superscript", "10^{6}", {{"10", RunScript::Normal}, {"6", RunScript::Super}}},
    {"CyrillicSubscript", "q_{н} = K_{р}·q_{т}",
     {{"q", RunScript::Normal}, {"н", RunScript::Sub}, {" = K", RunScript::Normal},
      {"р", RunScript::Sub}, {"·q", RunScript::Normal}, {"т", RunScript::Sub}}},
    {"BareUnderscoreIsText", "file_name", {{"file_name", RunScript::Normal}}},
    {"UnclosedIsText", "t_{m = 75", {{"t_{m = 75", RunScript::Normal}}},
    {"NestedIsText", "a_{b_{c}}", {{"a_{b", RunScript::Normal}, {"c", RunScript::Sub}, {"}", RunScript::Normal}}},
    {"EmptyMarkVanishes", "x_{}y", {{"xy", RunScript::Normal}}},
    {"MarkAtTheEnd", "x_", {{"x_", RunScript::Normal}}},
    {"Empty", "", {}},
};

class ProtocolRunsTest : public ::testing::TestWithParam<RunsCase> {};

TEST_P(ProtocolRunsTest, SplitsMarksIntoRuns) {
    EXPECT_EQ(SplitRuns(GetParam().text), GetParam().runs);
}

INSTANTIATE_TEST_SUITE_P(Texts, ProtocolRunsTest, ::testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ProtocolRunsPlain, DropsTheMarksAndKeepsTheirText) {
    EXPECT_EQ(PlainText("λ = λ_{0} + k_{λ}·(t_{m} − t_{0}); 10^{6}"), "λ = λ0 + kλ·(tm − t0); 106");
    EXPECT_EQ(Sub("н") + Super("2"), "_{н}^{2}");
}

}  // namespace
}  // namespace rezadiv
