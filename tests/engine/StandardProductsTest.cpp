// The cylinder range is typed twice: as data for the choice of a cylinder and
// as the table of sizes on the technical-characteristics page. This test reads
// the page and holds the two to each other.
#include "engine/StandardProducts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace rezadiv {
namespace {

struct PageRow {
    int innerDiameterMm = 0;
    int marks = 0;  // "+" signs: sizes made
};

struct PageGrid {
    std::vector<int> thicknessesMm;
    std::vector<PageRow> rows;
};

std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && line[i] == ' ') {
            ++i;
        }
        const size_t start = i;
        while (i < line.size() && line[i] != ' ') {
            ++i;
        }
        if (i > start) {
            words.push_back(line.substr(start, i - start));
        }
    }
    return words;
}

bool ReadInt(std::string_view word, int& value) {
    const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    return ec == std::errc() && end == word.data() + word.size();
}

// The size table follows the line that names the thickness columns: a line of
// thicknesses after the caption "диаметр, мм", then one line per diameter with
// a "+" for each size made.
PageGrid ReadPageGrid(const std::string& text) {
    PageGrid grid;
    std::istringstream lines(text);
    std::string line;
    bool inTable = false;
    while (std::getline(lines, line)) {
        if (line.find("Толщина цилиндра, мм") != std::string::npos) {
            inTable = true;
            continue;
        }
        if (!inTable) {
            continue;
        }
        const std::vector<std::string_view> words = Words(line);
        if (words.empty()) {
            break;
        }
        int number = 0;
        if (grid.thicknessesMm.empty()) {
            for (std::string_view word : words) {
                if (ReadInt(word, number)) {
                    grid.thicknessesMm.push_back(number);
                }
            }
            continue;
        }
        if (!ReadInt(words.front(), number)) {
            ADD_FAILURE() << "a size row without a diameter: " << line;
            break;
        }
        const auto marks = std::count(words.begin() + 1, words.end(), std::string_view("+"));
        EXPECT_EQ(marks, static_cast<long>(words.size()) - 1) << "unknown mark in: " << line;
        grid.rows.push_back({number, static_cast<int>(marks)});
    }
    return grid;
}

std::string ReadPage(const char* name) {
    std::ifstream file(std::string(REZADIV_PAGES_DIR "/") + name, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

TEST(StandardProductsTest, TheSizeTableOfThePageListsTheSameRange) {
    const PageGrid page = ReadPageGrid(ReadPage("Memo3.txt"));

    EXPECT_EQ(page.thicknessesMm,
              std::vector<int>(CylinderThicknessesMm.begin(), CylinderThicknessesMm.end()));
    ASSERT_EQ(page.rows.size(), CylinderGrid.size());
    for (size_t i = 0; i < CylinderGrid.size(); ++i) {
        const CylinderRow& row = CylinderGrid[i];
        EXPECT_EQ(page.rows[i].innerDiameterMm, row.innerDiameterMm) << "row " << i;
        // Every size of the page is made, so a full row of marks is the whole row.
        const auto made = std::count(row.made.begin(), row.made.end(), true);
        EXPECT_EQ(page.rows[i].marks, made) << row.innerDiameterMm << " mm";
    }
}

TEST(StandardProductsTest, TheRangeAscendsAsTheChoiceOfACylinderExpects) {
    EXPECT_TRUE(std::is_sorted(CylinderThicknessesMm.begin(), CylinderThicknessesMm.end()));
    EXPECT_TRUE(std::is_sorted(CylinderGrid.begin(), CylinderGrid.end(), [](auto& a, auto& b) {
        return a.innerDiameterMm < b.innerDiameterMm;
    }));
}

}  // namespace
}  // namespace rezadiv
