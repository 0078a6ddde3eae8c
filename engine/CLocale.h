#pragma once

#include <locale.h>

namespace rezadiv {

// The C locale as a handle. The C library writes and reads numbers, and names
// errors, by the locale of the calling thread; ours must read the same under
// every locale the user runs, and in every C library we are built with.
locale_t CLocale();

// For as long as it lives, the calling thread formats and reads numbers as
// the C locale does (a decimal point), whatever locale the process runs
// under; every other category stays as it was, so that a library printing
// numbers and texts together still writes its texts in the user's encoding.
// For our own printf and strtod, and for libraries that print numbers with
// them into files that must be read anywhere.
class CNumericLocale {
public:
    CNumericLocale();
    ~CNumericLocale();
    CNumericLocale(const CNumericLocale&) = delete;
    CNumericLocale& operator=(const CNumericLocale&) = delete;

private:
    locale_t numeric_ = nullptr;  // nullptr when it could not be made
    locale_t previous_ = nullptr;
};

}  // namespace rezadiv
