/*
 * Checks how the bytes of a file become text that can be parsed: a test for UTF-8 fed in pieces, a
 * decoder for Windows-1251, the choice between the two, and the separator of a CSV header. The
 * checker and the decoder are tried alone first, then FileTextAsUtf8 on whole contents, where an
 * empty optional means that the bytes are refused. Utf8Check keeps its state from one Feed to the
 * next and is asked for its answer after the last piece, so each text gets a new one.
 */
#include "document/TextEncoding.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <optional>
#include <string>

#include "document/CsvTable.h"

namespace rezadiv::cli {
namespace {

struct Utf8Case {
    const char* name;
    std::string bytes;
    bool valid;
};

class Utf8CheckTest : public ::testing::TestWithParam<Utf8Case> {};

// The answer may not depend on where the text is cut into pieces.
TEST_P(Utf8CheckTest, GivesOneAnswerWhereverTheTextIsCut) {
    const std::string& bytes = GetParam().bytes;
    // Both ends are included, so an empty piece comes first at cut 0 and last at the full size.
    // "Урал" has 8 bytes and 9 cuts, and every odd cut splits a letter between the two calls.
    for (std::size_t cut = 0; cut <= bytes.size(); ++cut) {
        Utf8Check check;
        check.Feed(std::string_view(bytes).substr(0, cut));
        check.Feed(std::string_view(bytes).substr(cut));
        // Asked only after the second piece, since a character may be open between the two; one
        // still open at the end of the text, as in Unfinished, makes it invalid.
        EXPECT_EQ(check.Valid(), GetParam().valid) << "cut at " << cut;
    }
}

// The limits are met from both sides: F4 8F BF BF is U+10FFFF, the last code point, and F4 90 80
// 80 would be the next one. The overlong cases spell the slash, 2F, in two and three bytes, which
// UTF-8 forbids although the bits add up.
INSTANTIATE_TEST_SUITE_P(Texts, Utf8CheckTest,
                         ::testing::Values(Utf8Case{"Ascii", "type,air\n1,5\n", true},
                                           Utf8Case{"Russian", "Урал", true},
                                           Utf8Case{"ByteOrderMark", "\xEF\xBB\xBFtype", true},
                                           Utf8Case{"FourBytes", "\xF0\x9F\x98\x80", true},
                                           Utf8Case{"LastCodePoint", "\xF4\x8F\xBF\xBF", true},
                                           Utf8Case{"Windows1251", "\xD3\xF0\xE0\xEB", false},
                                           Utf8Case{"LoneContinuation", "a\x80", false},
                                           Utf8Case{"Unfinished", "\xD0", false},
                                           Utf8Case{"OverlongSlash", "\xC0\xAF", false},
                                           Utf8Case{"OverlongThreeBytes", "\xE0\x80\xAF", false},
                                           Utf8Case{"Surrogate", "\xED\xA0\x80", false},
                                           Utf8Case{"BeyondUnicode", "\xF4\x90\x80\x80", false},
                                           Utf8Case{"NoSuchLead", "\xFF", false}),
                         [](const auto& info) { return info.param.name; });

// A NUL is valid UTF-8, so it has a flag of its own and leaves Valid() true. The length 3 is
// needed, as a string made from the bare literal would end before the NUL.
TEST(Utf8CheckTest, CountsANulApart) {
    Utf8Check check;
    check.Feed(std::string("a\0b", 3));
    EXPECT_TRUE(check.Valid());
    EXPECT_TRUE(check.SawNul());
}

TEST(Cp1251DecoderTest, DecodesEveryCharacterOfThePageAndRefusesTheHole) {
    Cp1251Decoder decoder;
    std::string out;
    EXPECT_TRUE(decoder.Decode("\xD3\xF0\xE0\xEB;\xB9 \x85", out));
    EXPECT_EQ(out, "Урал;№ …");
    out.clear();
    // 98 is the one byte to which Windows-1251 gives no character; the good letter before it does
    // not save the text.
    EXPECT_FALSE(decoder.Decode("a\x98", out));
}

// The code page's table against the C library's converter, byte by byte.
TEST(Cp1251DecoderTest, AgreesWithTheSystemsConverterOnEveryByte) {
    iconv_t converter = iconv_open("UTF-8", "CP1251");
    // iconv_open reports failure by this value and not by null. A system without the code page
    // skips the comparison, as there is nothing to compare with.
    if (converter == reinterpret_cast<iconv_t>(-1)) {
        GTEST_SKIP() << "the C library has no Windows-1251";
    }
    for (int byte = 0; byte < 256; ++byte) {
        char in[1] = {static_cast<char>(byte)};
        char out[4] = {};
        // iconv moves the pointers and lowers the counts it is given, so it gets copies;
        // afterwards to − out is the number of bytes written.
        char* from = in;
        char* to = out;
        std::size_t fromLeft = 1;
        std::size_t toLeft = sizeof out;
        const bool known = iconv(converter, &from, &fromLeft, &to, &toLeft) != std::size_t(-1);
        std::string decoded;
        // Both must also refuse the same bytes. The string is built with a count, so that byte 0
        // is a character in it and not its end.
        EXPECT_EQ(Cp1251Decoder().Decode(std::string(1, in[0]), decoded), known) << byte;
        if (known) {
            EXPECT_EQ(decoded, std::string(out, static_cast<std::size_t>(to - out))) << byte;
        }
    }
    iconv_close(converter);
}

struct FileTextCase {
    const char* name;
    std::string bytes;
    // Empty optional and empty string differ: an empty file is a text, "", while refused bytes
    // give std::nullopt.
    std::optional<std::string> text;
};

class FileTextTest : public ::testing::TestWithParam<FileTextCase> {};

// The order matters, because nearly every byte is some character in Windows-1251: UTF-8 Russian
// tried there first would mostly decode, into wrong letters.
TEST_P(FileTextTest, TakesUtf8ThenWindows1251) {
    EXPECT_EQ(FileTextAsUtf8(GetParam().bytes), GetParam().text);
}

// C0 cannot occur in UTF-8 and 98 is not in Windows-1251, so the two bytes fail both readings. The
// text with a NUL is refused although it is valid UTF-8, and a byte order mark does not reach the
// result.
INSTANTIATE_TEST_SUITE_P(
    Files, FileTextTest,
    ::testing::Values(FileTextCase{"Utf8", "{\"object\": \"Котельная\"}", "{\"object\": \"Котельная\"}"},
                      FileTextCase{"Utf8WithMark", "\xEF\xBB\xBF" "Т1", "Т1"},
                      FileTextCase{"Windows1251", "{\"object\": \"\xCA\xEE\xF2\xE5\xEB\xFC\xED\xE0\xFF\"}",
                                   "{\"object\": \"Котельная\"}"},
                      FileTextCase{"Windows1251NumberSign", "\xB9 2 \xB8", "№ 2 ё"},
                      FileTextCase{"Empty", "", ""},
                      FileTextCase{"NoCharacterOfThePage", "\xC0\x98", std::nullopt},
                      FileTextCase{"Nul", std::string("a\0b", 3), std::nullopt}),
    [](const auto& info) { return info.param.name; });

struct SeparatorCase {
    const char* name;
    const char* header;
    char separator;
};

class DetectSeparatorTest : public ::testing::TestWithParam<SeparatorCase> {};

// Only the first line counts, and a header without a separator gives the comma: "type\n1;2" yields
// ',' despite the semicolon in its second line.
TEST_P(DetectSeparatorTest, TakesTheFirstSeparatorOutsideQuotes) {
    EXPECT_EQ(DetectSeparator(GetParam().header), GetParam().separator);
}

INSTANTIATE_TEST_SUITE_P(Headers, DetectSeparatorTest,
                         ::testing::Values(SeparatorCase{"Comma", "type,air\n1;2", ','},
                                           SeparatorCase{"Semicolon", "type;air\r\n1,5;2", ';'},
                                           SeparatorCase{"Tab", "type\tair", '\t'},
                                           SeparatorCase{"QuotedComma", "\"a,b\";type", ';'},
                                           SeparatorCase{"OneColumn", "type\n1;2", ','},
                                           SeparatorCase{"Empty", "", ','}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace rezadiv::cli
