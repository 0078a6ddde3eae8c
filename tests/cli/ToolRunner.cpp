#include "cli/ToolRunner.h"

#include <sys/wait.h>

#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace rezadiv::testing {

namespace {

std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

}  // namespace

ToolResult RunTool(const std::string& arguments, const std::string& input,
                   const std::string& environment) {
    const auto dir =
        std::filesystem::temp_directory_path() / ("rezadiv-cli-test-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "in", std::ios::binary) << input;
    const std::string command = environment + " '" REZADIV_CALC_PATH "' " + arguments + " <'" +
                                (dir / "in").string() + "' >'" + (dir / "out").string() + "' 2>'" +
                                (dir / "err").string() + "'";
    const int raw = std::system(command.c_str());
    ToolResult result{ReadAll(dir / "out"), ReadAll(dir / "err"),
                      WIFEXITED(raw) ? WEXITSTATUS(raw) : -1};
    std::filesystem::remove_all(dir);
    return result;
}

}  // namespace rezadiv::testing
