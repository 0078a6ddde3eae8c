#include "document/SheetLines.h"

#include <algorithm>
#include <vector>

namespace rezadiv {

namespace {

// Characters of a UTF-8 text: every byte that does not continue one.
int CharacterCount(std::string_view utf8) {
    return static_cast<int>(std::count_if(utf8.begin(), utf8.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

std::vector<int> WordLengths(std::string_view utf8) {
    std::vector<int> lengths;
    std::size_t start = 0;
    while (start <= utf8.size()) {
        const std::size_t end = std::min(utf8.find(' ', start), utf8.size());
        if (end > start) {
            lengths.push_back(CharacterCount(utf8.substr(start, end - start)));
        }
        start = end + 1;
    }
    return lengths;
}

}  // namespace

int WrappedLineCount(std::string_view utf8, int width) {
    // A line holds a character less than the column is wide: the cell's
    // padding and the bold face of the heads take the rest.
    const int perLine = std::max(1, width - 1);
    int lines = 1;
    int used = 0;  // characters on the current line
    for (const int length : WordLengths(utf8)) {
        const int needed = used == 0 ? length : used + 1 + length;
        if (needed <= perLine) {
            used = needed;
            continue;
        }
        if (used > 0) {
            ++lines;
        }
        // A word longer than a line fills whole lines, its rest starts the next.
        lines += (length - 1) / perLine;
        used = length - (length - 1) / perLine * perLine;
    }
    return lines;
}

}  // namespace rezadiv
