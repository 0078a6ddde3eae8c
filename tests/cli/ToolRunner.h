#pragma once

#include <string>

namespace rezadiv::testing {

struct ToolResult {
    std::string out;
    std::string err;
    int status = -1;
};

// Runs the built rezadiv-calc through the shell with `arguments` (shell
// syntax) and `input` on its standard input; `environment` prefixes the command.
ToolResult RunTool(const std::string& arguments, const std::string& input = "",
                   const std::string& environment = "");

// The standard output of a shell command.
std::string ShellOutput(const std::string& command);

}  // namespace rezadiv::testing
