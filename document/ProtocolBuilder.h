#pragma once

#include <string>
#include <vector>

#include "document/Project.h"
#include "document/ProtocolContent.h"
#include "document/ProtocolPipes.h"

namespace rezadiv {

// The calculation protocol: what an expert review asks of a design, built
// from the record of each run (its inputs, the steps its method worked, the
// governing criterion, the cylinder and its check) and never computed again.

// The protocol of a whole list, every row run again with its steps kept.
ProtocolContent ProjectProtocol(const Project& project, std::string date);

// The whole protocol: the title, the basis and the material, every pipe's
// calculation, then the table of pipes, the materials, the annual losses and
// the signatures.
ProtocolContent BuildProtocol(const ProtocolHeading& heading,
                              const std::vector<ProtocolPipe>& pipes);

}  // namespace rezadiv
