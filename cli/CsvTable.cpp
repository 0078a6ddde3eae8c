/*
 * Reads CSV with libcsv and writes it without the library. ReadCsv feeds the stream to the parser
 * in pieces, and the two callbacks gather cells and rows in a collector that is handed to them as
 * the context pointer.
 */
#include "cli/CsvTable.h"

#include <csv.h>

#include <array>

namespace rezadiv::cli {

namespace {

struct CsvCollector {
    // Finished rows; the cells of the open row wait in current, also across two pieces of input.
    std::vector<CsvRow> rows;
    CsvRow current;
};

void OnField(void* data, std::size_t length, void* context) {
    auto* collector = static_cast<CsvCollector*>(context);
    collector->current.emplace_back(static_cast<const char*>(data), length);
}

void OnRowEnd(int, void* context) {
    auto* collector = static_cast<CsvCollector*>(context);
    collector->rows.push_back(std::move(collector->current));
    // A moved-from vector has no stated content, so it is emptied before the next row.
    collector->current.clear();
}

// A UTF-8 byte order mark, as spreadsheets put before the header.
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

std::optional<std::vector<CsvRow>> ReadCsv(std::istream& in, std::string& error) {
    csv_parser parser;
    // The strict flags make a stray quote, and a quote left open at the end, an error.
    if (csv_init(&parser, CSV_STRICT | CSV_STRICT_FINI) != 0) {
        error = "cannot start the CSV reader";
        return std::nullopt;
    }
    CsvCollector collector;
    std::array<char, 65536> buffer;
    bool ok = true;
    bool first = true;
    while (ok && in) {
        in.read(buffer.data(), buffer.size());
        std::string_view chunk(buffer.data(), static_cast<std::size_t>(in.gcount()));
        if (first && chunk.starts_with(ByteOrderMark)) {
            chunk.remove_prefix(ByteOrderMark.size());
        }
        first = false;
        // Fewer bytes taken than given means a parse error.
        ok = csv_parse(&parser, chunk.data(), chunk.size(), OnField, OnRowEnd, &collector) ==
             chunk.size();
    }
    // Hands over a last row that has no line end.
    ok = ok && csv_fini(&parser, OnField, OnRowEnd, &collector) == 0;
    if (!ok) {
        error = std::string("the CSV is malformed: ") + csv_strerror(csv_error(&parser));
    }
    csv_free(&parser);
    if (!ok) {
        return std::nullopt;
    }
    return std::move(collector.rows);
}

std::string CsvLine(const CsvRow& cells) {
    std::string line;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i > 0) {
            line += ',';
        }
        const std::string& cell = cells[i];
        if (cell.find_first_of(",\"\r\n") == std::string::npos) {
            line += cell;
            continue;
        }
        line += '"';
        for (char c : cell) {
            line += c;
            // A quote inside a quoted cell is doubled: a"b becomes "a""b".
            if (c == '"') {
                line += '"';
            }
        }
        line += '"';
    }
    return line;
}

}  // namespace rezadiv::cli
