#pragma once

#include <string>

namespace rezadiv {

// The system's description of an error number, in the same English words
// under every locale ("No space left on device").
std::string SystemReason(int error);

}  // namespace rezadiv
