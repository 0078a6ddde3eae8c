#pragma once

#include <string>

namespace rezadiv::web {

// What the page shows, as JSON, taken from the tables the window, the tool
// and the list read: the calculations with their headings and their inputs in
// the order of their screens (caption, unit, start text, the picker that
// offers values), the options with their words and captions, the regions, the
// standard diameters and supply temperatures, the columns of the pipe list
// and the words of its file (the name of a new list, the question before its
// changes are lost).
std::string PageFactsJson();

}  // namespace rezadiv::web
