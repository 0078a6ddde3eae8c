/*
 * Assembles the protocol by passing one collector of blocks through the functions of each part, so
 * the order of the calls is the order of the document. Totals are taken from the results the pipes
 * already carry, then shared by the materials and the losses.
 */
#include "document/ProtocolBuilder.h"

#include <algorithm>

#include "document/ObjectTotals.h"
#include "document/ProtocolBlocks.h"
#include "document/ProtocolFrame.h"
#include "document/ProtocolPipeSection.h"
#include "document/ProtocolTotals.h"

namespace rezadiv {

ProtocolContent ProjectProtocol(const Project& project, std::string date) {
    return BuildProtocol(ProjectProtocolHeading(project, std::move(date)),
                         ProtocolPipesOf(project));
}

ProtocolContent BuildProtocol(const ProtocolHeading& heading,
                              const std::vector<ProtocolPipe>& pipes) {
    using namespace protocol;
    Blocks out;
    AddOpening(out, heading);
    AddMaterial(out);
    out.Add(Kind::Heading, "3. Расчет");
    for (std::size_t i = 0; i < pipes.size(); ++i) {
        AddPipe(out, pipes[i], i);
    }
    // Holds pointers into pipes, which stays unchanged while they are in use.
    std::vector<const PipeResult*> results;
    for (const ProtocolPipe& pipe : pipes) {
        results.push_back(&pipe.result);
    }
    const ObjectTotals totals = TotalsOfResults(results);
    AddSummary(out, pipes);
    AddMaterials(out, pipes, totals);
    AddLosses(out, pipes, totals.annualLoss);
    AddSignatures(out, heading);
    // Take() empties the collector, so every part must be added before this. The title block is
    // copied from the heading and completed below.
    ProtocolContent content{heading.object, heading.date, out.Take(), heading.titleBlock};
    content.titleBlock.object = heading.object;
    // The block names the document by the title it opens with.
    const auto title = std::find_if(content.blocks.begin(), content.blocks.end(),
                                    [](const ProtocolBlock& b) { return b.kind == Kind::Title; });
    // Without a title block, the document name stays as the heading gave it.
    if (title != content.blocks.end()) {
        content.titleBlock.documentName = title->text;
    }
    return content;
}

}  // namespace rezadiv
