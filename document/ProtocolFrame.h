#pragma once

#include "document/ProtocolBlocks.h"

// The protocol's frame around the pipes: its opening (the title, the
// object, the site, the people, the date and the codes), the material, and
// the signatures at the end.

namespace rezadiv::protocol {

void AddOpening(Blocks& out, const ProtocolHeading& h);
void AddMaterial(Blocks& out);
void AddSignatures(Blocks& out, const ProtocolHeading& h);

}  // namespace rezadiv::protocol
