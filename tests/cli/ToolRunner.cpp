#include "cli/ToolRunner.h"

#include <sys/wait.h>

#include <unistd.h>
#include <cstdio>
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

std::string ShellOutput(const std::string& command) {
    std::string output;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        char buffer[4096];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
            output.append(buffer, n);
        }
        ::pclose(pipe);
    }
    return output;
}

}  // namespace rezadiv::testing
