// The project file on disk: read whole, saved atomically.
#include "document/ProjectJson.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "document/AtomicFile.h"
#include "document/TextEncoding.h"

namespace rezadiv {

ProjectFileRead ReadProjectFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::error_code ec;
    if (!in || std::filesystem::is_directory(path, ec)) {
        return {std::nullopt, "Файл не открывается: " + path};
    }
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) {
        return {std::nullopt, "Файл не читается: " + path};
    }
    // A file saved in Windows-1251 by a text editor opens as the CSV of a
    // Russian spreadsheet does; bytes in neither get the parser's refusal.
    const std::string bytes = std::move(text).str();
    const std::optional<std::string> utf8 = FileTextAsUtf8(bytes);
    return ParseProjectJson(utf8 ? *utf8 : bytes);
}

WriteResult SaveProjectFile(const Project& project, const std::string& path) {
    return WriteFileAtomically(path, ProjectJsonText(project));
}

}  // namespace rezadiv
