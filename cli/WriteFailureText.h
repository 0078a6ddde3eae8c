#pragma once

#include <string>

#include "document/AtomicFile.h"

namespace rezadiv::cli {

// Why a file was not written, in the tool's English: "the folder '/x' does
// not exist", "No space left on device".
std::string WriteFailureText(const WriteFailure& failure);

}  // namespace rezadiv::cli
