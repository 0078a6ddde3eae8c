/*
 * Tells whether a file's last 16 bytes hold the PDF end marker, which leaves room for line ends
 * after it.
 */
#include "report/PdfEnd.h"

#include <fstream>
#include <string>
#include <string_view>

namespace rezadiv {

bool EndsLikeAPdf(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    constexpr std::string_view Marker = "%%EOF";
    // Opening at the end makes this position the file's size; it is -1 on failure.
    const auto size = static_cast<std::streamoff>(file.tellg());
    const std::streamoff tail = 16;
    if (!file || size < tail) {
        return false;
    }
    std::string end(static_cast<std::size_t>(tail), '\0');
    file.seekg(size - tail);
    file.read(end.data(), tail);
    return file && end.find(Marker) != std::string::npos;
}

}  // namespace rezadiv
