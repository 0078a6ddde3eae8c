#pragma once

#include <string>
#include <string_view>

namespace rezadiv::web {

// The bytes of a file the page opened, as the program reads them (UTF-8, or
// Windows-1251 where every byte is one of its characters): {"text": ...} in
// UTF-8, or {"error": ...} with the refusal the program gives such a project file.
std::string FileTextJson(std::string_view bytes);

}  // namespace rezadiv::web
