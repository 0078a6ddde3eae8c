#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "calc/CalcTypes.h"
#include "engine/CalcRecord.h"

namespace rezadiv {

inline constexpr int LayoutFieldCount = 33;  // field numbers 0 to 32

using FieldLayoutTable = std::array<std::array<int, LayoutFieldCount>, CalcTypeCount>;

// Where the screen of each type puts the panel of field k: left, and top
// relative to the input area; a left of 0 means the type does not use field k.
extern const FieldLayoutTable FieldLeft;
extern const FieldLayoutTable FieldTop;

// The window's client area starts the input rows this far down.
inline constexpr int FieldTopOffset = 64;

// True when calculation type t shows and reads field k.
bool IsFieldShown(int calcType, int field);

// The text that box k holds when the program starts ("" for fields without a box).
std::string_view FieldStartText(int field);

// The record fields of the inputs a type reads, in the order of the input
// table's InputsReadBy: the order in which its boxes are checked.
const std::vector<int>& InputFieldsOnScreen(int calcType);

// A value as its box holds it and as the record keeps it: diameters are
// typed in millimetres and kept in metres, every other value as typed.
double RecordValueOfBox(int field, double boxValue);
double BoxValueOfRecord(int field, double recordValue);

}  // namespace rezadiv
