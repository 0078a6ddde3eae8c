#pragma once

#include <string>

namespace rezadiv::web {

// The window's four information pages, in the order of its menu: their
// captions and texts, {"pages": [{"caption": ..., "text": ...}]}. The texts
// are the window's own files, compiled in.
std::string InfoPagesJson();

}  // namespace rezadiv::web
