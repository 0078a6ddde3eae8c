// Box texts of any content: reading must agree with the C library's decimal
// reading, formats must hold any number of decimals, and writing back must be
// stable: what is written reads back to a value that writes the same text.
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "text/NumberRules.h"
#include "text/TextFormat.h"

namespace {

using namespace rezadiv;

void Check(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "fuzz check failed: %s\n", what);
        std::abort();
    }
}

// True when strtod took a decimal number, not "inf", "nan" or a hex number.
bool IsDecimalPrefix(std::string_view consumed) {
    return consumed.find_first_of("xXiInN") == std::string_view::npos;
}

void CheckAgainstStrtod(const std::string& prepared, double ours) {
    char* end = nullptr;
    const double reference = std::strtod(prepared.c_str(), &end);
    const std::string_view consumed(prepared.c_str(),
                                    static_cast<std::size_t>(end - prepared.c_str()));
    if (consumed.empty() || !IsDecimalPrefix(consumed)) {
        Check(ours == 0.0, "a text without a decimal number reads as 0");
        return;
    }
    if (std::isinf(reference)) {
        Check(ours == std::copysign(DBL_MAX, reference), "an overflow reads as the largest double");
        return;
    }
    Check(ours == reference, "reading agrees with strtod");
}

void CheckWriteBack(const std::string& prepared, double value) {
    const FieldNumberFormat format = MakeFieldFormat(prepared);
    Check(format.Text() == "%1.0f" || format.width == format.precision + 2, "format shape");
    const std::string written = WriteFieldValue(format, value);
    const double reread = ReadBoxNumber(written);
    Check(std::isfinite(reread), "written text reads as a finite number");
    Check(WriteFieldValue(format, reread) == written, "writing back is stable");
}

void CheckFormatFixed(double value, int precision) {
    char expected[512];
    std::snprintf(expected, sizeof expected, "%*.*f", precision + 2, precision, value);
    Check(FormatFixed(value, precision + 2, precision) == expected, "formats like printf");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::string prepared = PrepareBoxText(text);
    const double value = ReadLeadingNumber(prepared);
    Check(std::isfinite(value), "box values are finite");
    Check(ReadBoxNumber(text) == value, "ReadBoxNumber is prepare then read");
    if (prepared.find('\0') == std::string::npos) {
        CheckAgainstStrtod(prepared, value);
    }
    CheckWriteBack(prepared, value);
    CheckFormatFixed(value, static_cast<int>(size % 40));
    Check(ResultLineText(value).find("nan") == std::string::npos, "result line holds a number");
    return 0;
}
