/*
 * Checks the option table against rows written out by hand. A parameterized test finds each row by
 * id and by name, then compares its words, its captions and the calculations that read it. Two
 * plain tests cover the number of rows, the rows that have no choice member, and the location that
 * calculation 2 fixes whatever was chosen. The parameterized cases cover six of the seven rows;
 * the supports row is checked only in the plain test.
 */
#include "calc/OptionTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace rezadiv {
namespace {

// The expected content of one row. Empty braces are an expectation too: the row must then hold
// equally empty words, so a word added to the table there fails its case.
struct OptionCase {
    OptionId id;
    const char* name;
    OptionWords words;
    OptionWords screen;
    const char* listCaption;
    OptionWords list;
    OptionWords report;
    std::vector<int> readers;  // 0: the calculation by all criteria
};

class OptionRowTest : public ::testing::TestWithParam<OptionCase> {};

TEST_P(OptionRowTest, HoldsTheWordsAndCaptionsOfEveryFrontEnd) {
    const OptionCase& c = GetParam();
    const OptionRow& row = RowOf(c.id);
    EXPECT_EQ(row.id, c.id);
    // Compares addresses, not contents: the lookup by name must lead to the very row that RowOf
    // refers to, and an equal copy would fail.
    EXPECT_EQ(FindOptionRow(c.name), &row);
    // Both halves of a pair must agree, so a row whose set and clear words are swapped fails even
    // though it holds the right words.
    const auto same = [](const OptionWords& a, const OptionWords& b) {
        return a.set == b.set && a.clear == b.clear;
    };
    EXPECT_TRUE(same(row.words, c.words)) << row.words.set;
    EXPECT_TRUE(same(row.screen, c.screen)) << row.screen.set;
    EXPECT_EQ(row.listCaption, c.listCaption);
    EXPECT_TRUE(same(row.list, c.list)) << row.list.set;
    EXPECT_TRUE(same(row.report, c.report)) << row.report.set;
    std::vector<int> readers;
    // Asks every number from 0 to 5, not just the expected ones, so an extra reader fails as
    // surely as a missing one. The numbers are collected in rising order, and the case must list
    // them so: {0, 1, 5} for the hours.
    for (int calculation = 0; calculation <= 5; ++calculation) {
        if (IsReadBy(row, calculation)) {
            readers.push_back(calculation);
        }
    }
    EXPECT_EQ(readers, c.readers);
}

using O = OptionId;

// The region has a caption and readers but no words, as it is picked from a list and not between
// two answers.
INSTANTIATE_TEST_SUITE_P(
    Options, OptionRowTest,
    ::testing::Values(OptionCase{O::Location,
                                 "location",
                                 {"indoors", "outdoors"},
                                 {"Расположение\nв помещении", "Расположение\nна открытом воздухе"},
                                 "Расположение",
                                 {"в помещении", "на открытом воздухе"},
                                 {"В помещении", "На открытом воздухе"},
                                 {0, 1, 2, 3}},
                      OptionCase{O::Cover,
                                 "cover",
                                 {"metal", "non-metal"},
                                 {"Покрытие\nметалл", "Покрытие\nнеметалл"},
                                 "Покрытие",
                                 {"металл", "неметалл"},
                                 {"Металл", "Неметаллическое"},
                                 {0, 1, 2, 3}},
                      OptionCase{O::Hours,
                                 "hours",
                                 {"over-5000", "up-to-5000"},
                                 {"Число часов работы\nсвыше 5000 в год",
                                  "Число часов работы\nне более 5000 в год"},
                                 "Часов работы в год",
                                 {"свыше 5000", "не более 5000"},
                                 {"свыше 5000 часов", "не более 5000 часов"},
                                 {0, 1, 5}},
                      OptionCase{O::Region, "region", {}, {}, "Район", {}, {}, {0, 1, 5}},
                      OptionCase{O::Season,
                                 "season",
                                 {"heating-season", "year-round"},
                                 {"Работает в отопительный период", "Работает круглый год"},
                                 "Период работы",
                                 {"отопительный период", "круглый год"},
                                 {},
                                 {0, 1, 5}},
                      OptionCase{O::ServiceZone,
                                 "service-zone",
                                 {"yes", "no"},
                                 {},
                                 "В зоне обслуживания",
                                 {"да", "нет"},
                                 {},
                                 {0}}),
    [](const auto& info) {
        // GoogleTest takes only letters, digits and underscores in the name of a parameterized
        // case, so "service-zone" becomes "service_zone".
        std::string name = info.param.name;
        std::replace(name.begin(), name.end(), '-', '_');
        return name;
    });

TEST(OptionTableTest, HoldsEveryOptionOnce) {
    // A new option changes this count, which is the reminder to give it a case above as well.
    EXPECT_EQ(OptionRows().size(), 7U);
    EXPECT_EQ(FindOptionRow("air"), nullptr);
    // The choice is a pointer to a member of OptionChoices; it is null for a row that no such
    // member stands for.
    EXPECT_EQ(RowOf(OptionId::Region).choice, nullptr);
    EXPECT_EQ(RowOf(OptionId::Supports).choice, nullptr);
    EXPECT_EQ(FindOptionRow("supports"), &RowOf(OptionId::Supports));
    EXPECT_EQ(RowOf(OptionId::Location).choice, &OptionChoices::indoors);
}

TEST(OptionTableTest, OnlyCondensationReadsTheLocationAlwaysIndoors) {
    for (int calculation = 0; calculation <= 5; ++calculation) {
        // One comparison holds both directions: true is required at 2 and false at the other five
        // numbers.
        EXPECT_EQ(IsAlwaysSetBy(RowOf(OptionId::Location), calculation), calculation == 2)
            << calculation;
        EXPECT_FALSE(IsAlwaysSetBy(RowOf(OptionId::Cover), calculation)) << calculation;
    }
    // Indoors is left at its default, which the last two expectations show to be false. The metal
    // cover is set so that the result for 2 proves that only the location is overridden.
    OptionChoices outdoors;
    outdoors.metalCover = true;
    const OptionChoices read = OptionsAsReadBy(2, outdoors);
    EXPECT_TRUE(read.indoors);
    EXPECT_TRUE(read.metalCover);
    EXPECT_FALSE(OptionsAsReadBy(1, outdoors).indoors);
    EXPECT_FALSE(OptionsAsReadBy(0, outdoors).indoors);
}

}  // namespace
}  // namespace rezadiv
