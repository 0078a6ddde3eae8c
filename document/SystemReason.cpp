#include "document/SystemReason.h"

#include <cstring>

#include "engine/CLocale.h"

namespace rezadiv {

std::string SystemReason(int error) {
    // The C locale's words are the same in every C library and every locale.
    const char* description = strerror_l(error, CLocale());
    return description ? description : "error " + std::to_string(error);
}

}  // namespace rezadiv
