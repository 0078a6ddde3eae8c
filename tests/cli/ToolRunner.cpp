/*
 * Runs shell commands for the tests and hands back what they wrote. A tool run passes its input
 * and both outputs through files in a scratch folder, so the two streams stay apart.
 */
#include "cli/ToolRunner.h"

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "support/ScratchFolder.h"

namespace rezadiv::testing {

ToolResult RunTool(const std::string& arguments, const std::string& input,
                   const std::string& environment) {
    const ScratchFolder scratch("cli-test");
    const std::filesystem::path& dir = scratch.Path();
    // The unnamed stream closes at the end of this statement, so the input is complete on disk
    // before the command starts.
    std::ofstream(dir / "in", std::ios::binary) << input;
    const std::string command = environment + " '" REZADIV_CALC_PATH "' " + arguments + " <'" +
                                (dir / "in").string() + "' >'" + (dir / "out").string() + "' 2>'" +
                                (dir / "err").string() + "'";
    const int raw = std::system(command.c_str());
    // The raw value is a wait status, not an exit code; -1 marks a shell that did not exit
    // normally.
    ToolResult result{ReadFileBytes(dir / "out"), ReadFileBytes(dir / "err"),
                      WIFEXITED(raw) ? WEXITSTATUS(raw) : -1};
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
    // Stays empty if the pipe could not be opened.
    return output;
}

}  // namespace rezadiv::testing
