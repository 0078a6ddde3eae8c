#include "document/ProtocolBuilder.h"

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
    std::vector<const PipeResult*> results;
    for (const ProtocolPipe& pipe : pipes) {
        results.push_back(&pipe.result);
    }
    const ObjectTotals totals = TotalsOfResults(results);
    AddSummary(out, pipes);
    AddMaterials(out, pipes, totals);
    AddLosses(out, pipes, totals.annualLoss);
    AddSignatures(out, heading);
    return {heading.object, heading.date, out.Take()};
}

}  // namespace rezadiv
