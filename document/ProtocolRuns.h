#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace rezadiv {

// The protocol's texts mark a subscript as "_{…}" and a superscript as "^{…}":
// "t_{m} = (t_{w} + 40) / 2", "Q = q·L·n·K / 10^{6}". Every writer of the
// protocol (the PDF, the ODT, the page) splits a text into runs by this one
// reader and sets each run as it says.
enum class RunScript { Normal, Sub, Super };

struct TextRun {
    std::string text;
    RunScript script = RunScript::Normal;

    bool operator==(const TextRun&) const = default;
};

// The runs of a text, in order, none empty; adjacent normal text is one run.
// A marker without its closing brace, or nested in another, is text as it
// stands.
std::vector<TextRun> SplitRuns(std::string_view text);

// The text without its marks, for a reader of plain text: "t_{m}" → "tm".
std::string PlainText(std::string_view text);

// A subscript or superscript mark around a text: Sub("m") is "_{m}".
std::string Sub(std::string_view text);
std::string Super(std::string_view text);

}  // namespace rezadiv
