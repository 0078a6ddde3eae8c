#pragma once

#include <locale.h>

namespace rezadiv {

// The C locale as a handle. The C library writes and reads numbers, and names
// errors, by the locale of the calling thread; ours must read the same under
// every locale the user runs, and in every C library we are built with.
locale_t CLocale();

// Puts the calling thread under the C locale while it lives.
class ScopedCLocale {
public:
    ScopedCLocale() : previous_(uselocale(CLocale())) {}
    ~ScopedCLocale() { uselocale(previous_); }
    ScopedCLocale(const ScopedCLocale&) = delete;
    ScopedCLocale& operator=(const ScopedCLocale&) = delete;

private:
    locale_t previous_;
};

}  // namespace rezadiv
