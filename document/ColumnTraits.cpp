/*
 * Answers what a column is and how wide it is from one table with a row per kind. Each public
 * function finds the column's row through TraitsOf and returns one field of it, so columns of the
 * same kind share all their traits.
 */
#include "document/ColumnTraits.h"

#include <algorithm>
#include <iterator>

namespace rezadiv {

namespace {

using K = ColumnKind;

// What each kind of column is; see IsNumeric and the others.
struct KindTraits {
    ColumnKind kind;
    bool numeric;
    bool editable;
    bool input;
    bool longText;
    int sheetWidth;
    int listWidth;
};

// The values stand in the order of the fields: numeric, editable, input, long text, sheet width,
// list width. Editable and input differ: a length is typed in but is no input, while the heating
// hours are an input although PipeRow holds them outside its inputs. The order of the rows does
// not matter.
constexpr KindTraits Traits[] = {
    {K::RowNumber, true, false, false, false, 5, 0},
    {K::Mark, false, true, false, true, 14, 8},
    {K::Description, false, true, false, true, 30, 22},
    {K::Length, true, true, false, false, 14, 0},
    {K::Calculation, false, true, false, false, 14, 0},
    {K::Value, true, true, true, false, 14, 0},
    {K::Choice, false, true, true, false, 14, 0},
    {K::Region, false, true, true, false, 14, 0},
    {K::Supports, false, true, true, false, 14, 0},
    {K::CriterionAir, false, false, false, false, 18, 14},
    {K::HeatingHours, true, true, true, false, 14, 0},
    {K::Thickness, true, false, false, false, 14, 0},
    {K::Governing, false, false, false, false, 14, 0},
    {K::Cylinder, false, false, false, false, 14, 0},
    {K::Check, false, false, false, true, 30, 50},
    {K::CylinderCount, true, false, false, false, 14, 0},
    {K::Volume, true, false, false, false, 14, 0},
    {K::AnnualLoss, true, false, false, true, 16, 0},
    {K::Messages, false, false, false, false, 50, 36},
};

// The search result is dereferenced without a check, so a kind added to ColumnKind needs its row
// in Traits before any column of it is asked about.
const KindTraits& TraitsOf(const ProjectColumn& column) {
    return *std::find_if(std::begin(Traits), std::end(Traits),
                         [&](const KindTraits& t) { return t.kind == column.kind; });
}

}  // namespace

bool IsNumeric(const ProjectColumn& column) {
    return TraitsOf(column).numeric;
}

bool IsEditable(const ProjectColumn& column) {
    return TraitsOf(column).editable;
}

bool IsInput(const ProjectColumn& column) {
    return TraitsOf(column).input;
}

bool HoldsLongText(const ProjectColumn& column) {
    return TraitsOf(column).longText;
}

int SheetWidth(const ProjectColumn& column) {
    return TraitsOf(column).sheetWidth;
}

int ListWidth(const ProjectColumn& column) {
    return TraitsOf(column).listWidth;
}

}  // namespace rezadiv
