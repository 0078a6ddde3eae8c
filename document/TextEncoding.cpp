#include "document/TextEncoding.h"

#include <iconv.h>

#include <cerrno>
#include <cstring>

namespace rezadiv {

namespace {

const iconv_t NoConverter = reinterpret_cast<iconv_t>(-1);

}  // namespace

void Utf8Check::Feed(std::string_view bytes) {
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

Cp1251Decoder::Cp1251Decoder() : converter_(iconv_open("UTF-8", "CP1251")) {}

Cp1251Decoder::~Cp1251Decoder() {
    if (converter_ != NoConverter) {
        iconv_close(static_cast<iconv_t>(converter_));
    }
}

bool Cp1251Decoder::Decode(std::string_view bytes, std::string& out) {
    if (converter_ == NoConverter) {
        return false;
    }
    // No character of the code page takes more than three bytes in UTF-8.
    const std::size_t start = out.size();
    out.resize(start + 3 * bytes.size());
    char* in = const_cast<char*>(bytes.data());
    std::size_t inLeft = bytes.size();
    char* to = out.data() + start;
    std::size_t toLeft = out.size() - start;
    const bool ok =
        iconv(static_cast<iconv_t>(converter_), &in, &inLeft, &to, &toLeft) != std::size_t(-1);
    out.resize(static_cast<std::size_t>(to - out.data()));
    return ok && inLeft == 0;
}

}  // namespace rezadiv
