/*
 * Turns clipboard text into rows of cells and back. The reader walks the text once: characters
 * gather in a cell, a tab or line end moves the cell into the row, and a line end moves the row
 * into the result. A quote that opens a cell hands over to ReadQuoted. The writer quotes just the
 * cells this reader would otherwise split or unquote.
 */
#include "document/SheetText.h"

namespace rezadiv {

namespace {

// Reads a quoted cell from just past its opening quote; returns the place
// past its closing quote. A doubled quote stands for one.
std::size_t ReadQuoted(std::string_view text, std::size_t at, std::string& cell) {
    while (at < text.size()) {
        if (text[at] != '"') {
            cell += text[at++];
        } else if (at + 1 < text.size() && text[at + 1] == '"') {
            cell += '"';
            at += 2;
        } else {
            return at + 1;
        }
    }
    // An unclosed quote runs to the end of the text and keeps what was gathered.
    return at;
}

bool NeedsQuotes(const std::string& cell) {
    return cell.find_first_of("\t\r\n") != std::string::npos || (!cell.empty() && cell[0] == '"');
}

}  // namespace

SheetRows ReadSheetText(std::string_view text) {
    SheetRows rows;
    std::vector<std::string> row;
    std::string cell;
    bool cellStart = true;
    std::size_t at = 0;
    while (at < text.size()) {
        const char c = text[at];
        // A quote opens quoting only as a cell's first character; text after the closing quote
        // joins the cell, so "ab"c reads as abc.
        if (cellStart && c == '"') {
            at = ReadQuoted(text, at + 1, cell);
            cellStart = false;
            continue;
        }
        cellStart = c == '\t' || c == '\r' || c == '\n';
        if (!cellStart) {
            cell += c;
            ++at;
            continue;
        }
        row.push_back(std::move(cell));
        cell.clear();
        if (c != '\t') {
            rows.push_back(std::move(row));
            row.clear();
        }
        at += c == '\r' && at + 1 < text.size() && text[at + 1] == '\n' ? 2 : 1;
    }
    // Keeps a last row without a line end; the cellStart test catches one that is just a quoted
    // empty cell.
    if (!row.empty() || !cell.empty() || !cellStart) {
        row.push_back(std::move(cell));
        rows.push_back(std::move(row));
    }
    return rows;
}

std::string WriteSheetText(const SheetRows& rows) {
    std::string text;
    for (const auto& row : rows) {
        for (std::size_t c = 0; c < row.size(); ++c) {
            if (c > 0) {
                text += '\t';
            }
            if (!NeedsQuotes(row[c])) {
                text += row[c];
                continue;
            }
            text += '"';
            for (const char ch : row[c]) {
                text += ch == '"' ? std::string("\"\"") : std::string(1, ch);
            }
            text += '"';
        }
        text += "\r\n";
    }
    return text;
}

}  // namespace rezadiv
