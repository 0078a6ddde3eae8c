#pragma once

#include <cstddef>

#include "document/ProtocolBlocks.h"

namespace rezadiv::protocol {

// The section of one pipe: its calculation and options, every criterion
// with its inputs and steps, the governing one, the cylinder with its check,
// and the annual heat loss; `index` counts from 0.
void AddPipe(Blocks& out, const ProtocolPipe& pipe, std::size_t index);

}  // namespace rezadiv::protocol
