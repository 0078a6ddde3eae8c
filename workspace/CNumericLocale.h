#pragma once

#include <locale.h>

namespace rezadiv {

// For as long as it lives, the calling thread formats and reads numbers as
// the C locale does (a decimal point), whatever locale the process runs
// under; every other category stays as it was. For libraries that print
// numbers with the C library's printf into files that must be read anywhere.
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
