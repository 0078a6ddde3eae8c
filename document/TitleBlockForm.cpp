/*
 * Lays out a title block as cells and thick rules, in millimetres from its top left corner. FormOf
 * picks the full or the short form; both start with the same outline and table of changes, then
 * add their own cells to the right of the left part. The full form also places the signers under
 * the changes. The coordinates are tied together by hand, so moving one edge means moving the
 * cells and rules that meet there.
 */
#include "document/TitleBlockForm.h"

#include <array>

namespace rezadiv::title_block {

namespace {

constexpr double Row = 5.0;         // every row of the left part
constexpr double Left = 65.0;       // the left part's width
constexpr double NameWidth = 70.0;  // the object's and the document's cell
// Seven edges bound six columns; column c runs from edge c to edge c + 1 and takes caption c, so
// both arrays must change together.
constexpr std::array<double, 7> ColumnEdges{0, 10, 20, 30, 40, 55, 65};
constexpr std::array<const char*, 6> ChangeCaptions{"Изм.",   "Кол.уч.", "Лист",
                                                     "№ док.", "Подп.",   "Дата"};

// The rows of changes and their captions, three rows from the top, their
// columns in main lines.
void AddChanges(Form& form) {
    for (int row = 0; row < 3; ++row) {
        for (std::size_t c = 0; c + 1 < ColumnEdges.size(); ++c) {
            const double x = ColumnEdges[c];
            form.cells.push_back({x, row * Row, ColumnEdges[c + 1] - x, Row,
                                  row == 2 ? ChangeCaptions[c] : "", CellFace::Caption, true});
        }
    }
    // The outer edges are left out, since AddOutline draws them.
    for (std::size_t c = 1; c + 1 < ColumnEdges.size(); ++c) {
        form.rules.push_back({ColumnEdges[c], 0, ColumnEdges[c], 3 * Row});
    }
    // This lies at 15 mm, under the captions; in the short form it falls on the bottom line of the
    // outline.
    form.rules.push_back({0, 3 * Row, Left, 3 * Row});
}

// The signers under the captions: role, name, a blank for the signature,
// the date; a free row between the checker and the norm control.
void AddSigners(Form& form, const std::vector<ProtocolSigner>& signers) {
    // The form row of each signer by index: the third goes to row 6, at 30 mm. The fifth entry is
    // the free row 5, which the test i < 4 keeps blank even if a fifth signer is given.
    constexpr std::array<int, 5> Rows{3, 4, 6, 7, 5};
    for (std::size_t i = 0; i < Rows.size(); ++i) {
        const ProtocolSigner none;
        // A signer that is not given still gets its cells, with empty texts, so the grid stays
        // whole.
        const ProtocolSigner& s = i < signers.size() && i < 4 ? signers[i] : none;
        const double y = Rows[i] * Row;
        form.cells.push_back({0, y, 20, Row, s.role, CellFace::Caption});
        form.cells.push_back({20, y, 20, Row, s.name, CellFace::Caption});
        form.cells.push_back({40, y, 15, Row, "", CellFace::Caption});
        form.cells.push_back({55, y, 10, Row, s.date, CellFace::Small, true});
    }
    // From 15 mm down to 40 mm, the foot of the full form.
    for (const double x : {20.0, 40.0, 55.0}) {
        form.rules.push_back({x, 3 * Row, x, 8 * Row});
    }
}

void AddOutline(Form& form) {
    const double h = form.height;
    for (const Rule& r : {Rule{0, 0, Width, 0}, Rule{0, h, Width, h},
                          Rule{0, 0, 0, h}, Rule{Width, 0, Width, h},
                          Rule{Left, 0, Left, h}}) {
        form.rules.push_back(r);
    }
}

Form FullForm(const ProtocolTitleBlock& block, int sheet, int sheets) {
    Form form{FullHeight, {}, {}};
    AddOutline(form);
    AddChanges(form);
    AddSigners(form, block.signers);
    const double x = Left + NameWidth;  // the stage, the sheets, the organisation
    form.cells.push_back(
        {Left, 0, Width - Left, 15, block.designation, CellFace::Designation, true});
    form.cells.push_back({Left, 15, NameWidth, 15, block.object, CellFace::Value, true});
    form.cells.push_back({Left, 30, NameWidth, 10, block.documentName, CellFace::Value, true});
    // The edges are 135, 150, 165 and 185 mm, so the last column is 20 mm wide and the others 15.
    const std::array<double, 4> edges{x, x + 15, x + 30, Width};
    const std::array<std::string, 3> captions{"Стадия", "Лист", "Листов"};
    const std::array<std::string, 3> values{block.stage, std::to_string(sheet),
                                            std::to_string(sheets)};
    const std::array<CellCount, 3> counts{CellCount::None, CellCount::Sheet, CellCount::Sheets};
    for (std::size_t c = 0; c < captions.size(); ++c) {
        const double w = edges[c + 1] - edges[c];
        form.cells.push_back({edges[c], 15, w, Row, captions[c], CellFace::Caption, true});
        form.cells.push_back({edges[c], 20, w, Row, values[c], CellFace::Value, true, counts[c]});
        // The left edge of the first column is part of the longer rule at x below, which runs on
        // beside the organisation.
        if (c > 0) {
            form.rules.push_back({edges[c], 15, edges[c], 25});
        }
    }
    form.cells.push_back({x, 25, Width - x, 15, block.organisation, CellFace::Value, true});
    for (const Rule& r : {Rule{Left, 15, Width, 15}, Rule{x, 15, x, 40},
                          Rule{x, 25, Width, 25}}) {
        form.rules.push_back(r);
    }
    return form;
}

Form ShortForm(const ProtocolTitleBlock& block, int sheet) {
    Form form{ShortHeight, {}, {}};
    AddOutline(form);
    AddChanges(form);
    // At 175 mm: the designation gets 110 mm, and the sheet's caption and number share the height
    // as 7 + 8 = 15 mm.
    constexpr double SheetX = Width - 10;
    form.cells.push_back(
        {Left, 0, SheetX - Left, ShortHeight, block.designation, CellFace::Designation, true});
    form.cells.push_back({SheetX, 0, 10, 7, "Лист", CellFace::Caption, true});
    form.cells.push_back(
        {SheetX, 7, 10, 8, std::to_string(sheet), CellFace::Value, true, CellCount::Sheet});
    form.rules.push_back({SheetX, 0, SheetX, ShortHeight});
    return form;
}

}  // namespace

Form FormOf(const ProtocolTitleBlock& block, int sheet, int sheets) {
    return sheet == 1 ? FullForm(block, sheet, sheets) : ShortForm(block, sheet);
}

}  // namespace rezadiv::title_block
