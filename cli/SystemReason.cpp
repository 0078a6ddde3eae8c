/*
 * Words a system error number in untranslated English, or as "error N" when the library has no
 * description.
 */
#include "cli/SystemReason.h"

#include <cstring>

namespace rezadiv::cli {

std::string SystemReason(int error) {
    const char* description = strerrordesc_np(error);
    return description ? description : "error " + std::to_string(error);
}

}  // namespace rezadiv::cli
