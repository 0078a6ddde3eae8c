/*
 * Turns one list of rows per type into the position tables of the screens, and links the boxes to
 * the input table for their start texts, checking order and units. A left position of 0 doubles as
 * the mark of a field that is not shown, so one table serves both placement and IsFieldShown. The
 * position tables are built during static initialisation, the start texts and checking orders on
 * first use.
 */
#include "screen/FieldLayout.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <utility>

#include "calc/InputTable.h"

namespace rezadiv {

namespace {

// A row of a type's screen: the box of an input, or the norm of type 1,
// which holds no input, and how far down the row stands.
struct BoxPlace {
    std::optional<InputId> input;
    int top;
};

using I = InputId;

// Every row stands at the same left, 32 pixels below the one above; types 1
// to 3 leave the row at 104 empty.
constexpr int RowLeft = 416;

const std::array<std::vector<BoxPlace>, CalcTypeCount> Places{{
    {},
    {{I::Air, 8}, {I::Diameter, 40}, {I::Coolant, 72}, {std::nullopt, 136}},
    {{I::Air, 8}, {I::Diameter, 40}, {I::Coolant, 72}, {I::Humidity, 136}},
    {{I::Air, 8}, {I::Diameter, 40}, {I::Coolant, 72}, {I::Surface, 136}},
    {{I::Air, 8}, {I::Diameter, 40}, {I::Wall, 72}, {I::Water, 104}, {I::NoFlowHours, 136}},
    {{I::Ground, 8},
     {I::GroundConductivity, 40},
     {I::Depth, 72},
     {I::Height, 104},
     {I::Width, 136},
     {I::Diameter, 168},
     {I::Supply, 200},
     {I::Return, 232}},
}};

// Fields that no row names keep the zeros they start with, and so does the whole of type 0. On
// type 4 the water row gives its field a left of 416 and a top of 104. RowLeft must not become 0,
// or every row would count as hidden.
std::pair<FieldLayoutTable, FieldLayoutTable> BuildLayout() {
    FieldLayoutTable left{};
    FieldLayoutTable top{};
    for (int type = 1; type < CalcTypeCount; ++type) {
        for (const BoxPlace& place : Places[static_cast<std::size_t>(type)]) {
            const int field = place.input ? FieldOf(RowOf(*place.input), type) : HeatLossNorm;
            left[type][field] = RowLeft;
            top[type][field] = place.top;
        }
    }
    return {left, top};
}

// Objects in one source file are initialised in the order they are defined, so this has to stand
// below Places and above FieldLeft and FieldTop. RowOf is called at that moment too, so its table
// must not wait for initialisation in another file.
const auto Layout = BuildLayout();

}  // namespace

const FieldLayoutTable FieldLeft = Layout.first;
const FieldLayoutTable FieldTop = Layout.second;

bool IsFieldShown(int calcType, int field) {
    // The range tests come first because they guard the index into the table.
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
        // The norm has no input row to take a start text from, so it is set separately.
        all[HeatLossNorm] = NormStartText;
        return all;
    }();
    // The view points into the static array and stays valid after the call.
    return field >= 0 && field < LayoutFieldCount
               ? std::string_view(texts[static_cast<std::size_t>(field)])
               : std::string_view();
}

const std::vector<int>& InputFieldsOnScreen(int calcType) {
    static const auto orders = [] {
        std::array<std::vector<int>, CalcTypeCount> all;
        for (int type = 1; type < CalcTypeCount; ++type) {
            // The order follows the input table, so moving a row in Places changes where a box
            // stands but not when it is checked.
            for (const InputRow* row : InputsReadBy(type)) {
                all[static_cast<std::size_t>(type)].push_back(FieldOf(*row, type));
            }
        }
        return all;
    }();
    // The function returns a reference, so the answer for an unknown type must outlive the call.
    static const std::vector<int> none;
    return calcType >= 0 && calcType < CalcTypeCount ? orders[static_cast<std::size_t>(calcType)]
                                                     : none;
}

double RecordValueOfBox(int field, double boxValue) {
    const InputRow* row = InputOfRecordField(field);
    // A field without an input row, such as the norm, passes unchanged here and in
    // BoxValueOfRecord. The two must stay inverse to each other, or a value would change between
    // being read from its box and written back.
    return row != nullptr ? RecordValueOf(*row, boxValue) : boxValue;
}

double BoxValueOfRecord(int field, double recordValue) {
    const InputRow* row = InputOfRecordField(field);
    return row != nullptr ? TypedValueOf(*row, recordValue) : recordValue;
}

}  // namespace rezadiv
