/*
 * Holds where the fields of each calculation type sit on the screen, and answers which fields a
 * type shows, what their boxes start with and in which order its inputs come. Positions are
 * written as rows per type and spread at compile time into two tables indexed by type and field.
 * Start texts and input orders come from the input table instead, and are built once on first use.
 * Box and record values differ only for diameters, which the two conversion functions at the end
 * handle.
 */
#include "workspace/FieldLayout.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "workspace/InputTable.h"

namespace rezadiv {

namespace {

struct FieldPlace {
    int field;
    int left;
    int top;
};

// N must match the number of rows: a missing row would be filled with zeros and land on field 0.
template <std::size_t N>
using TypeRows = std::array<FieldPlace, N>;

// Every type lays its rows 32 pixels apart; types 1 to 3 leave the row at 104 empty.
constexpr TypeRows<4> Type1{{{1, 416, 8}, {3, 416, 40}, {4, 416, 72}, {6, 416, 136}}};
constexpr TypeRows<4> Type2{{{1, 416, 8}, {3, 416, 40}, {4, 416, 72}, {32, 416, 136}}};
constexpr TypeRows<4> Type3{{{1, 416, 8}, {3, 416, 40}, {4, 416, 72}, {7, 416, 136}}};
constexpr TypeRows<5> Type4{
    {{1, 416, 8}, {3, 416, 40}, {8, 416, 72}, {11, 416, 104}, {16, 416, 136}}};
constexpr TypeRows<8> Type5{{{17, 416, 8},
                             {18, 416, 40},
                             {19, 416, 72},
                             {20, 416, 104},
                             {21, 416, 136},
                             {23, 416, 168},
                             {24, 416, 200},
                             {27, 416, 232}}};

template <std::size_t N>
constexpr void Place(FieldLayoutTable& left, FieldLayoutTable& top, int type,
                     const TypeRows<N>& rows) {
    for (const auto& row : rows) {
        left[type][row.field] = row.left;
        top[type][row.field] = row.top;
    }
}

// The tables start zeroed, and a left of 0 is what marks a field as absent from a type, so no row
// may use 0 as its left.
constexpr std::pair<FieldLayoutTable, FieldLayoutTable> BuildLayout() {
    FieldLayoutTable left{};
    FieldLayoutTable top{};
    Place(left, top, 1, Type1);
    Place(left, top, 2, Type2);
    Place(left, top, 3, Type3);
    Place(left, top, 4, Type4);
    Place(left, top, 5, Type5);
    return {left, top};
}

constexpr auto Layout = BuildLayout();

bool IsDiameterField(int field) {
    return field == PipeDiameter || field == PairDiameter;
}

// The norm of type 1 is no input: the calculation fills its box, which
// shows this until then.
constexpr std::string_view NormStartText = "20,0";

}  // namespace

const FieldLayoutTable FieldLeft = Layout.first;
const FieldLayoutTable FieldTop = Layout.second;

// Both indexes are checked before the lookup, so an unknown type or field counts as not shown.
// Type 0 has no rows and shows nothing.
bool IsFieldShown(int calcType, int field) {
    return calcType >= 0 && calcType < CalcTypeCount && field >= 0 && field < LayoutFieldCount &&
           FieldLeft[calcType][field] != 0;
}

std::string_view FieldStartText(int field) {
    // The table never changes: each text is formatted once.
    static const auto texts = [] {
        std::array<std::string, LayoutFieldCount> all;
        for (int k = 0; k < LayoutFieldCount; ++k) {
            if (const InputRow* row = InputOfRecordField(k)) {
                all[static_cast<std::size_t>(k)] = StartTextOf(*row);
            }
        }
        // Set after the loop, so this text stands whatever the input table gave for the field.
        all[HeatLossNorm] = NormStartText;
        return all;
    }();
    // The view points into the static texts and stays valid after the call.
    return field >= 0 && field < LayoutFieldCount
               ? std::string_view(texts[static_cast<std::size_t>(field)])
               : std::string_view();
}

const std::vector<int>& InputFieldsOnScreen(int calcType) {
    static const auto orders = [] {
        std::array<std::vector<int>, CalcTypeCount> all;
        for (int type = 1; type < CalcTypeCount; ++type) {
            for (const InputRow* row : InputsReadBy(type)) {
                all[static_cast<std::size_t>(type)].push_back(FieldOf(*row, type));
            }
        }
        return all;
    }();
    // Gives an out-of-range type something to refer to, since the function returns a reference.
    static const std::vector<int> none;
    return calcType >= 0 && calcType < CalcTypeCount ? orders[static_cast<std::size_t>(calcType)]
                                                     : none;
}

// A box value of 57 for a diameter becomes 0.057 in the record; other fields pass unchanged.
double RecordValueOfBox(int field, double boxValue) {
    return IsDiameterField(field) ? boxValue * 0.001 : boxValue;
}

double BoxValueOfRecord(int field, double recordValue) {
    return IsDiameterField(field) ? recordValue * 1000.0 : recordValue;
}

}  // namespace rezadiv
