// The project file on disk: read whole, saved atomically.
#include "document/ProjectJson.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "document/AtomicFile.h"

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
    return ParseProjectJson(text.str());
}

WriteResult SaveProjectFile(const Project& project, const std::string& path) {
    return WriteFileAtomically(path, ProjectJsonText(project));
}

}  // namespace rezadiv
