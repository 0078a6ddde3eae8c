#pragma once

#include <csv.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace rezadiv {

using CsvRow = std::vector<std::string>;

// The separators a spreadsheet writes: a comma, a semicolon (a Russian Excel,
// whose decimal separator is the comma) or a tab.
inline constexpr std::string_view CsvSeparators = ",;\t";

// The separator of a CSV, from its header line: the first of the separators
// that stands outside quotes, or a comma when there is none.
char DetectSeparator(std::string_view headerLine);

// Reads a CSV text piece by piece (standard quoting, any line ending) and
// hands over each row as soon as it is complete. Blanks around a cell that is
// not quoted are dropped.
class CsvReader {
public:
    using RowHandler = std::function<void(CsvRow& row)>;

    CsvReader(char separator, RowHandler onRow);
    ~CsvReader();
    CsvReader(const CsvReader&) = delete;
    CsvReader& operator=(const CsvReader&) = delete;

    // False when the text is not well-formed CSV; Error() says why.
    bool Feed(std::string_view piece);
    // The end of the text: hands over a last row without a line break.
    bool Finish();
    std::string Error() const;

private:
    static void OnField(void* data, std::size_t length, void* self);
    static void OnRowEnd(int, void* self);

    csv_parser parser_{};
    bool started_ = false;
    RowHandler onRow_;
    CsvRow current_;
    std::size_t cells_ = 0;
};

// One CSV line, with the cells quoted where they need it.
std::string CsvLine(const CsvRow& cells, char separator = ',');

}  // namespace rezadiv
