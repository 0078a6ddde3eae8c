/*
 * Reads and writes CSV text. DetectSeparator picks the separator for a CsvReader, which passes
 * pieces to libcsv through Feed; the library calls back OnField for each cell and OnRowEnd for
 * each row, and that hands the row on. Finish must follow the last piece, or a last row without a
 * line break is lost. CsvLine goes the other way.
 */
#include "document/CsvTable.h"

namespace rezadiv {

char DetectSeparator(std::string_view headerLine) {
    bool quoted = false;
    for (const char c : headerLine) {
        if (c == '"') {
            // A doubled quote flips the state twice and so changes nothing. In "a;b",c the
            // semicolon is inside quotes and the comma is returned.
            quoted = !quoted;
        } else if (c == '\n' && !quoted) {
            break;
        } else if (!quoted && CsvSeparators.find(c) != std::string_view::npos) {
            return c;
        }
    }
    return ',';
}

CsvReader::CsvReader(char separator, RowHandler onRow) : onRow_(std::move(onRow)) {
    // Strict mode makes a misplaced quote an error, and CSV_STRICT_FINI does the same for a quote
    // still open at the end.
    started_ = csv_init(&parser_, CSV_STRICT | CSV_STRICT_FINI) == 0;
    if (started_) {
        csv_set_delim(&parser_, static_cast<unsigned char>(separator));
    }
}

CsvReader::~CsvReader() {
    if (started_) {
        csv_free(&parser_);
    }
}

// The row's strings are kept from row to row, so that reading allocates
// nothing once the longest row has been seen.
void CsvReader::OnField(void* data, std::size_t length, void* self) {
    auto* reader = static_cast<CsvReader*>(self);
    if (reader->cells_ == reader->current_.size()) {
        reader->current_.emplace_back();
    }
    reader->current_[reader->cells_++].assign(static_cast<const char*>(data), length);
}

void CsvReader::OnRowEnd(int, void* self) {
    auto* reader = static_cast<CsvReader*>(self);
    // Cuts off cells left from a longer row: after a row of five, a row of three would otherwise
    // keep two old ones.
    reader->current_.resize(reader->cells_);
    reader->cells_ = 0;
    reader->onRow_(reader->current_);
}

bool CsvReader::Feed(std::string_view piece) {
    // The library stops at the first error and returns fewer bytes than it was given.
    return started_ &&
           csv_parse(&parser_, piece.data(), piece.size(), OnField, OnRowEnd, this) == piece.size();
}

bool CsvReader::Finish() {
    return started_ && csv_fini(&parser_, OnField, OnRowEnd, this) == 0;
}

std::string CsvReader::Error() const {
    if (!started_) {
        return "cannot start the CSV reader";
    }
    return std::string("the CSV is malformed: ") +
           csv_strerror(csv_error(const_cast<csv_parser*>(&parser_)));
}

std::string CsvLine(const CsvRow& cells, char separator) {
    // The zero at the end closes the C string that find_first_of reads.
    const char special[] = {separator, '"', '\r', '\n', '\0'};
    std::string line;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i > 0) {
            line += separator;
        }
        const std::string& cell = cells[i];
        if (cell.find_first_of(special) == std::string::npos) {
            line += cell;
            continue;
        }
        line += '"';
        for (char c : cell) {
            line += c;
            // A quote inside a cell is doubled: a"b is written as "a""b".
            if (c == '"') {
                line += '"';
            }
        }
        line += '"';
    }
    return line;
}

}  // namespace rezadiv
