// The page's entry points for its files: bytes read from a disk in, texts out.
#include <emscripten/emscripten.h>

#include <string>
#include <string_view>

#include "web/FileText.h"

extern "C" {

// The text of a file's `size` bytes at `bytes`, as the program reads it.
// The answer stays valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* rezadiv_file_text(const char* bytes, int size) {
    static std::string answer;
    answer = rezadiv::web::FileTextJson(std::string_view(bytes, static_cast<std::size_t>(size)));
    return answer.c_str();
}
}
