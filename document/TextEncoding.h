#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace rezadiv {

// The byte order mark a spreadsheet puts before a UTF-8 text.
inline constexpr std::string_view Utf8ByteOrderMark = "\xEF\xBB\xBF";

// Checks that a text is well-formed UTF-8, piece by piece: a character may be
// split between two pieces. Overlong forms, surrogates and code points above
// U+10FFFF are not UTF-8. A NUL byte is UTF-8 but no text of a spreadsheet;
// it is counted apart.
class Utf8Check {
public:
    void Feed(std::string_view bytes);
    // True when everything fed was UTF-8 and no character was left unfinished.
    bool Valid() const { return valid_ && pending_ == 0; }
    bool SawNul() const { return sawNul_; }

private:
    bool valid_ = true;
    bool sawNul_ = false;
    int pending_ = 0;           // continuation bytes still due
    unsigned char low_ = 0x80;  // the range of the next continuation byte
    unsigned char high_ = 0xBF;
};

// Windows-1251, the code page of a Russian spreadsheet's plain CSV, to UTF-8.
// The code page is a table of its upper half, so the browser's build reads it
// as the desktop's does. One byte is one character, so pieces may be cut
// anywhere.
class Cp1251Decoder {
public:
    // Appends the UTF-8 of `bytes` to `out`. False when a byte is no
    // character of the code page (0x98); `out` then holds what came before it.
    bool Decode(std::string_view bytes, std::string& out) const;
};

// The text of a whole file in UTF-8, as every reader of the program takes it:
// UTF-8 as it is, without a spreadsheet's byte order mark; otherwise
// Windows-1251, where every byte is one of its characters. Nothing when the
// bytes are neither, or hold a NUL, which no text file of the program holds.
std::optional<std::string> FileTextAsUtf8(std::string_view bytes);

}  // namespace rezadiv
