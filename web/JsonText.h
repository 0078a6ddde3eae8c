#pragma once

#include <string>

namespace rezadiv::web {

// A JSON value as one line, as the tool prints it; a text that is not UTF-8
// comes out with U+FFFD in its place instead of stopping the page.
template <typename Json>
std::string JsonText(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace rezadiv::web
