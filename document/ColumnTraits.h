#pragma once

#include "document/ProjectColumn.h"

namespace rezadiv {

// What a column is, wherever it is shown: numbers (aligned right), typed
// into by the designer, an input of the calculation, a text that may run
// long (the window shows it whole as a tip).
bool IsNumeric(const ProjectColumn& column);
bool IsEditable(const ProjectColumn& column);
bool IsInput(const ProjectColumn& column);
bool HoldsLongText(const ProjectColumn& column);

// How wide a column is, in characters: in a workbook, and at least in the
// list window (0: as its caption and texts need).
int SheetWidth(const ProjectColumn& column);
int ListWidth(const ProjectColumn& column);

}  // namespace rezadiv
