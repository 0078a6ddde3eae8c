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

// One who signs the title block: the role as its cell has it ("Разраб."),
// the name, the date of signing (empty until signed).
struct ProtocolSigner {
    std::string role;
    std::string name;
    std::string date;

    bool operator==(const ProtocolSigner&) const = default;
};

// The title block at the foot of every sheet: in full on the first sheet
// (every field), in its short form on the others (the designation and the
// sheet's number). The sheets are counted by the writer.
struct ProtocolTitleBlock {
    std::string organisation;
    std::string designation;  // "шифр"
    std::string object;       // in full, wrapped as it needs
    std::string documentName;
    std::string stage;  // "П", "Р" or none
    std::vector<ProtocolSigner> signers;

    bool operator==(const ProtocolTitleBlock&) const = default;
};

// The whole protocol. The header of every page names the object on the left
// and the date of printing on the right; the foot of every page holds the
// title block.
struct ProtocolContent {
    std::string object;
    std::string date;  // "19.12.2026"
    std::vector<ProtocolBlock> blocks;
    ProtocolTitleBlock titleBlock{};

    bool operator==(const ProtocolContent&) const = default;
};

}  // namespace rezadiv
