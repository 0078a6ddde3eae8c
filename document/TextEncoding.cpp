/*
 * Turns the bytes of a file into UTF-8 text. FileTextAsUtf8 runs the whole file through Utf8Check
 * first, refuses it on a NUL, and passes it to Cp1251Decoder only when it is not well-formed
 * UTF-8. The order matters: the code page has a character for nearly every byte, so it would
 * accept UTF-8 as well and garble it.
 */
#include "document/TextEncoding.h"

#include <array>
#include <cstdint>

namespace rezadiv {

namespace {

// The characters of the bytes 0x80 to 0xFF; 0 where the code page has none.
constexpr std::array<std::uint16_t, 128> Cp1251Upper{
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0000, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417,
    0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F,
    0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427,
    0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437,
    0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F,
    0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447,
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,
};

// Two bytes hold codes below 0x800, three the rest of a 16-bit code: 0x0416 gives D0 96, 0x2116
// gives E2 84 96.
void AppendUtf8(std::uint16_t code, std::string& out) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

}  // namespace

void Utf8Check::Feed(std::string_view bytes) {
    // Looked for before the early return, so a NUL is still noticed in pieces fed after the text
    // proved invalid.
    sawNul_ = sawNul_ || bytes.find('\0') != std::string_view::npos;
    if (!valid_) {
        return;
    }
    for (const char ch : bytes) {
        const auto c = static_cast<unsigned char>(ch);
        if (pending_ > 0) {
            if (c < low_ || c > high_) {
                valid_ = false;
                return;
            }
            --pending_;
            // Only the first continuation byte can have a narrowed range; the full one returns
            // here, ready for the next byte or the next lead, in this piece or a later one.
            low_ = 0x80;
            high_ = 0xBF;
            continue;
        }
        if (c < 0x80) {
            continue;
        }
        // The lead byte fixes the length and the range of the first
        // continuation byte (no overlong forms, no surrogates, nothing
        // beyond U+10FFFF).
        if (c >= 0xC2 && c <= 0xDF) {
            pending_ = 1;
        } else if (c >= 0xE0 && c <= 0xEF) {
            pending_ = 2;
            // E0 9F would be an overlong form and ED A0 a surrogate, so the second byte is bounded
            // on that side.
            low_ = c == 0xE0 ? 0xA0 : 0x80;
            high_ = c == 0xED ? 0x9F : 0xBF;
        } else if (c >= 0xF0 && c <= 0xF4) {
            pending_ = 3;
            low_ = c == 0xF0 ? 0x90 : 0x80;
            high_ = c == 0xF4 ? 0x8F : 0xBF;
        } else {
            valid_ = false;
            return;
        }
    }
}

bool Cp1251Decoder::Decode(std::string_view bytes, std::string& out) const {
    out.reserve(out.size() + 2 * bytes.size());
    for (const char ch : bytes) {
        const auto c = static_cast<unsigned char>(ch);
        const std::uint16_t code = c < 0x80 ? c : Cp1251Upper[c - 0x80];
        // A zero in the table marks a byte without a character, while a NUL byte has the code 0 by
        // right and passes.
        if (code == 0 && c != 0) {
            return false;
        }
        AppendUtf8(code, out);
    }
    return true;
}

std::optional<std::string> FileTextAsUtf8(std::string_view bytes) {
    Utf8Check utf8;
    utf8.Feed(bytes);
    if (utf8.SawNul()) {
        return std::nullopt;
    }
    // A character cut off at the end of the file also fails this test and sends the bytes to the
    // code page.
    if (utf8.Valid()) {
        if (bytes.starts_with(Utf8ByteOrderMark)) {
            bytes.remove_prefix(Utf8ByteOrderMark.size());
        }
        return std::string(bytes);
    }
    std::string text;
    if (!Cp1251Decoder().Decode(bytes, text)) {
        return std::nullopt;
    }
    return text;
}

}  // namespace rezadiv
