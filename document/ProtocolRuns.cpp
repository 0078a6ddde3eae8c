/*
 * Cuts marked text into normal, subscript and superscript runs in one scan from left to right, and
 * wraps text in the marks that the scan reads back. Append keeps empty runs out of the list.
 */
#include "document/ProtocolRuns.h"

namespace rezadiv {

namespace {

void Append(std::vector<TextRun>& runs, std::string_view text, RunScript script) {
    if (text.empty()) {
        return;
    }
    // Only normal runs merge: "a_{}b" drops its empty mark and gives one run "ab", while
    // "_{1}_{2}" stays two subscripts.
    if (!runs.empty() && runs.back().script == script && script == RunScript::Normal) {
        runs.back().text += text;
        return;
    }
    runs.push_back({std::string(text), script});
}

}  // namespace

std::vector<TextRun> SplitRuns(std::string_view text) {
    std::vector<TextRun> runs;
    std::size_t plainFrom = 0;
    std::size_t at = 0;
    while (at + 1 < text.size()) {
        const char mark = text[at];
        if ((mark != '_' && mark != '^') || text[at + 1] != '{') {
            ++at;
            continue;
        }
        const std::size_t close = text.find('}', at + 2);
        const std::size_t nested = text.find('{', at + 2);
        // A rejected mark moves the scan on by one character, so an inner mark still counts:
        // "_{a_{b}}" gives "_{a", subscript "b", then "}".
        if (close == std::string_view::npos || (nested != std::string_view::npos && nested < close)) {
            ++at;
            continue;
        }
        Append(runs, text.substr(plainFrom, at - plainFrom), RunScript::Normal);
        Append(runs, text.substr(at + 2, close - at - 2),
               mark == '_' ? RunScript::Sub : RunScript::Super);
        at = close + 1;
        plainFrom = at;
    }
    Append(runs, text.substr(plainFrom), RunScript::Normal);
    return runs;
}

std::string PlainText(std::string_view text) {
    std::string plain;
    for (const TextRun& run : SplitRuns(text)) {
        plain += run.text;
    }
    return plain;
}

std::string Sub(std::string_view text) {
    return "_{" + std::string(text) + "}";
}

std::string Super(std::string_view text) {
    return "^{" + std::string(text) + "}";
}

}  // namespace rezadiv
