#pragma once

#include <string>
#include <string_view>

namespace rezadiv::cli {

// Everything the tool's help says comes from the table of inputs, so the help,
// the README's table and what the tool accepts cannot drift apart.

// The usage lines, printed after a usage error and at the head of the help.
std::string_view UsageText();

// The whole help: usage, types, every input with its unit or words, the types
// that read it and its start value, output options, examples, exit statuses.
std::string HelpText();

// The help of one calculation type: only the inputs it reads.
std::string TypeHelpText(int type);

// The help of the calculation by all criteria: its criteria and inputs.
std::string AllCriteriaHelpText();

// The README's table of inputs, in Markdown.
std::string InputsMarkdownTable();

}  // namespace rezadiv::cli
