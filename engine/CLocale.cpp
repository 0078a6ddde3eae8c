#include "engine/CLocale.h"

namespace rezadiv {

locale_t CLocale() {
    // Made once and kept for the life of the process.
    static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return c;
}

CNumericLocale::CNumericLocale() {
    // A copy of the thread's locale, with only its numbers taken from "C".
    locale_t base = duplocale(uselocale(nullptr));
    if (base == nullptr) {
        return;
    }
    numeric_ = newlocale(LC_NUMERIC_MASK, "C", base);
    if (numeric_ == nullptr) {
        freelocale(base);
        return;
    }
    previous_ = uselocale(numeric_);
}

CNumericLocale::~CNumericLocale() {
    if (numeric_ != nullptr) {
        uselocale(previous_);
        freelocale(numeric_);
    }
}

}  // namespace rezadiv
