#include "engine/CLocale.h"

namespace rezadiv {

locale_t CLocale() {
    // Made once and kept for the life of the process.
    static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return c;
}

}  // namespace rezadiv
