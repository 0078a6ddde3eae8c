#pragma once

#include <gtest/gtest.h>

#include <charconv>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace rezadiv::testing {

// The cells of one CSV line; a cell in double quotes may hold a comma.
inline std::vector<std::string> Cells(const std::string& line) {
    std::vector<std::string> cells(1);
    bool quoted = false;
    for (const char c : line) {
        if (c == '"') {
            quoted = !quoted;
        } else if (c == ',' && !quoted) {
            cells.emplace_back();
        } else {
            cells.back() += c;
        }
    }
    return cells;
}

// A cell's number, read the same under every locale.
inline double Number(const std::string& text) {
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// A file's bytes as they are.
inline std::string Contents(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The rows of a CSV file after its header, as cells; none when it cannot be read.
inline std::vector<std::vector<std::string>> CsvRows(const std::string& path) {
    std::ifstream csv(path);
    std::vector<std::vector<std::string>> rows;
    std::string line;
    std::getline(csv, line);
    while (std::getline(csv, line)) {
        rows.push_back(Cells(line));
    }
    return rows;
}

// The project's copy of a table is the one kept beside the project, byte for
// byte, wherever that one is at hand; the test skips on a machine without it.
// The test's only statement, since a skip ends only this function.
inline void ExpectCopyOfSharedFile(const std::string& project, const std::string& shared) {
    if (!std::filesystem::exists(shared)) {
        GTEST_SKIP() << "no " << shared << " on this machine";
    }
    const std::string contents = Contents(shared);
    ASSERT_FALSE(contents.empty()) << shared;
    EXPECT_TRUE(Contents(project) == contents) << project << " differs from " << shared;
}

}  // namespace rezadiv::testing
