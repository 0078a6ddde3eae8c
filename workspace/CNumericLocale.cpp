#include "workspace/CNumericLocale.h"

namespace rezadiv {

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
