#pragma once

#include <string>
#include <vector>

#include "document/ProtocolContent.h"

namespace rezadiv::title_block {

// The title block of a text document in the manner of ГОСТ Р 21.101-2020, as
// cells in millimetres from the block's top left corner: the full form of
// the first sheet (185 × 40 mm: changes, signers, designation, object and
// document, stage, sheet, sheets, organisation) and the short form of the
// others (185 × 15 mm: changes, designation, sheet). The outer sizes, the
// left part's columns (10, 10, 10, 10, 15, 10 mm) and its rows of 5 mm follow
// the standard's forms; how the cell of the object and the document's name
// is shared between them and the faces' sizes are the program's own layout.

constexpr double Width = 185.0;
constexpr double FullHeight = 40.0;
constexpr double ShortHeight = 15.0;

// Where the block stands on the documents' sheets, in millimetres: at the
// foot of the protocol's frame, which runs this far from the sheet's edges
// but the left; in the bottom right corner inside the printed list's
// margins; this far under the last line of a sheet's body.
constexpr double ProtocolFrameMargin = 5.0;
constexpr double ListMargin = 10.0;
constexpr double BodyGap = 3.0;

enum class CellFace { Caption, Small, Value, Designation };

// How every writer draws the form, in millimetres: a face's size (its em),
// the lines, the text's inset from a cell's sides (a third of it from the
// top and the bottom), and the smallest face a text too long for its cell
// shrinks to, by a tenth at a time.
constexpr double FaceSize(CellFace face) {
    switch (face) {
        case CellFace::Caption:
            return 2.6;
        case CellFace::Small:
            return 2.0;
        case CellFace::Designation:
            return 5.0;
        case CellFace::Value:
            break;
    }
    return 3.4;
}
constexpr double ThickLine = 0.5;
constexpr double ThinLine = 0.2;
constexpr double TextInset = 0.6;
constexpr double SmallestFace = 1.2;
constexpr double FaceShrink = 0.9;

// What a cell's text counts, for a writer whose reader fills it in.
enum class CellCount { None, Sheet, Sheets };

struct Cell {
    double x;
    double y;
    double width;
    double height;
    std::string text;
    CellFace face = CellFace::Value;
    bool centred = false;
    CellCount count = CellCount::None;
};

// A main line of the form, drawn thick.
struct Rule {
    double x1;
    double y1;
    double x2;
    double y2;
};

// Every cell of the form (the texts fitted into them, an empty text for a
// cell signed or written in by hand) in thin lines, and its main lines.
struct Form {
    double height = 0.0;
    std::vector<Cell> cells;
    std::vector<Rule> rules;  // the thick lines over the cells' own
};

// The form of sheet `sheet` (from 1) of `sheets`: the full one on the first.
Form FormOf(const ProtocolTitleBlock& block, int sheet, int sheets);

}  // namespace rezadiv::title_block
