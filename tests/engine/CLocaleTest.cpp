/*
 * Checks that numbers are printed and read with a decimal point while a guard object lives, even
 * when the process runs under a locale with a decimal comma. The fixture switches the whole
 * process to ru_RU.UTF-8 and back, and the tests print and parse before, inside and after the
 * guard's scope.
 */
#include "engine/CLocale.h"

#include <gtest/gtest.h>

#include <langinfo.h>

#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace rezadiv {
namespace {

// Every case runs under the decimal-comma locale of our users and leaves the
// process locale as it found it.
class DecimalCommaLocale : public ::testing::Test {
protected:
    void SetUp() override {
        // With a null argument setlocale only reports the current locale. The name is copied
        // because the next call may overwrite the returned string.
        saved_ = std::setlocale(LC_ALL, nullptr);
        // A failed assertion here skips the test body, but TearDown still runs, so saved_ must be
        // set first.
        ASSERT_NE(std::setlocale(LC_ALL, "ru_RU.UTF-8"), nullptr)
            << "ru_RU.UTF-8 is not installed (scripts/install-deps.sh generates it)";
    }
    void TearDown() override { std::setlocale(LC_ALL, saved_.c_str()); }

    static std::string Printed(double value) {
        char text[32];
        std::snprintf(text, sizeof text, "%.1f", value);
        return text;
    }

private:
    std::string saved_;
};

TEST_F(DecimalCommaLocale, TheGuardGivesNumbersAPointWhileItLives) {
    ASSERT_EQ(Printed(0.5), "0,5") << "the locale should print a decimal comma";
    {
        const CNumericLocale numbers;
        EXPECT_EQ(Printed(0.5), "0.5");
        EXPECT_EQ(std::strtod("20.5", nullptr), 20.5);
        // The text stays in the user's encoding: only the numbers change.
        EXPECT_STREQ(nl_langinfo(CODESET), "UTF-8");
    }
    EXPECT_EQ(Printed(0.5), "0,5");
    // Under the comma locale strtod stops at the point and returns 20, which is the silent error
    // that the guard prevents.
    EXPECT_EQ(std::strtod("20.5", nullptr), 20.0);
}

TEST_F(DecimalCommaLocale, NestedGuardsGiveBackTheLocaleOfEachLevel) {
    {
        const CNumericLocale outer;
        {
            const CNumericLocale inner;
            EXPECT_EQ(Printed(1.5), "1.5");
        }
        // The end of the inner guard must bring back the outer guard's point, not the user's
        // comma.
        EXPECT_EQ(Printed(1.5), "1.5");
    }
    EXPECT_EQ(Printed(1.5), "1,5");
}

TEST_F(DecimalCommaLocale, TheCLocaleNamesErrorsInEnglish) {
    EXPECT_STREQ(strerror_l(ENOENT, CLocale()), "No such file or directory");
}

}  // namespace
}  // namespace rezadiv
