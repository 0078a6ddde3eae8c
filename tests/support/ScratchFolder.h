#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

namespace rezadiv::testing {

// An empty folder of its own for a test, removed with all it holds when the
// test is done. Tests run side by side in separate processes, so the name
// carries the process and a count within it.
class ScratchFolder {
public:
    explicit ScratchFolder(std::string_view purpose) {
        static int made = 0;
        path_ = std::filesystem::temp_directory_path() /
                ("rezadiv-" + std::string(purpose) + "-" + std::to_string(::getpid()) + "-" +
                 std::to_string(++made));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

// A file's bytes as they are, or an empty text when it cannot be read.
inline std::string ReadFileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace rezadiv::testing
