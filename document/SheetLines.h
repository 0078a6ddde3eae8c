#pragma once

#include <string_view>

namespace rezadiv {

// How many lines a wrapped text takes in a workbook cell `width` characters
// wide, as a spreadsheet breaks it: at blanks, and inside a word longer than
// a line. Errs on the side of one more line, since a bold face and wide
// capitals take more than a character each; a row high enough for the count
// holds its text in any reader.
int WrappedLineCount(std::string_view utf8, int width);

}  // namespace rezadiv
