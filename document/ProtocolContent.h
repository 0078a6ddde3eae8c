#pragma once

#include <string>
#include <vector>

namespace rezadiv {

// What a document says, without how it is drawn: the calculation protocol as
// blocks of text and tables, which the report library lays out on A4 pages
// and writes as PDF or ODT. Every figure in it is text already, formatted
// from the record of the run.
enum class ProtocolBlockKind {
    Title,       // the document's title, centred and large
    Heading,     // a section: "1. Исходные данные"
    Subheading,  // within a section: a pipe, a criterion
    Paragraph,   // plain text
    Formula,     // a line of the calculation, indented: "t_{m} = (t_{w} + 40) / 2 = (150 + 40) / 2 = 95
                 // °C"
    Warning,     // what the designer must not miss: a calculation that did not complete
    Table,       // a table under a header row
    Signatures,  // the signature lines: each row is a role and a name
};

struct ProtocolTable {
    std::vector<std::string> header;
    std::vector<std::vector<std::string>> rows;
    // The share of the width of each column, in percent; empty for equal shares.
    std::vector<int> widths;
    // True for a column of figures, set flush right; empty for none.
    std::vector<bool> numeric;

    bool operator==(const ProtocolTable&) const = default;
};

struct ProtocolBlock {
    ProtocolBlockKind kind = ProtocolBlockKind::Paragraph;
    std::string text;     // every kind but a table and the signatures
    ProtocolTable table;  // a table; the signatures' rows {role, name}

    bool operator==(const ProtocolBlock&) const = default;
};

// The whole protocol. The header of every page names the object on the left
// and the date on the right; the foot of every page reads "Лист N из M".
struct ProtocolContent {
    std::string object;
    std::string date;  // "19.12.2026"
    std::vector<ProtocolBlock> blocks;

    bool operator==(const ProtocolContent&) const = default;
};

}  // namespace rezadiv
