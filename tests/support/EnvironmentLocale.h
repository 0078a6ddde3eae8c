#pragma once

#include <clocale>
#include <cstdio>
#include <cstdlib>

namespace rezadiv::testing {

// Adopts the environment's locale, as the window toolkit does at start-up, so
// that a suite also runs under the decimal-comma locale of our users when the
// environment names it. False, with a message, when that locale is missing:
// a run meant to be Russian must not quietly fall back to the C locale.
inline bool AdoptEnvironmentLocale() {
    if (std::setlocale(LC_ALL, "") != nullptr) {
        return true;
    }
    const char* wanted = std::getenv("LC_ALL");
    std::fprintf(stderr, "The locale '%s' is not installed.\n", wanted ? wanted : "");
    return false;
}

}  // namespace rezadiv::testing
