#pragma once

#include <optional>
#include <string>
#include <vector>

#include "calc/Governing.h"
#include "document/Project.h"
#include "document/ProtocolContent.h"
#include "engine/ClimateStations.h"
#include "engine/OptionChoices.h"

namespace rezadiv {

// What a protocol is written from: its heading and its pipes, each run again
// with every step its method worked kept, for the protocol to state them.

// What the first page and every page's header say.
struct ProtocolHeading {
    std::string object;
    std::string designer;  // "Выполнил"
    std::string checker;   // "Проверил"
    std::string date;      // "19.12.2026"
    const ClimateStation* site = nullptr;
    // The title block's fields; the builder puts in the object and the
    // document's name.
    ProtocolTitleBlock titleBlock{};
};

// One pipe of the protocol: what the designer named it, the options its
// calculation read, and its result, whose run kept every step, with its
// annual heat loss.
struct ProtocolPipe {
    std::string mark;
    std::string description;
    std::optional<double> lengthM;  // none for a calculation without a list
    double diameterMm = 0.0;        // the pipe's outer diameter (a channel's two pipes)
    OptionChoices options;
    PipeResult result;  // without a length, no count and no volume
};

// A calculation of its own, without a list: its run with every step kept;
// its annual heat loss is that of one metre of the pipe.
ProtocolPipe ProtocolPipeOfRun(PipeRun run, const OptionChoices& options);

// A date as the protocol's header states it: "19.12.2026".
std::string ProtocolDateText(int year, int month, int day);

// The heading of a protocol of this header's fields at this site.
ProtocolHeading HeadingOfHeader(const ProjectHeader& header, std::string date,
                                const ClimateStation* site);

// The heading of a list's protocol: its object, designer, checker, title
// block and site.
ProtocolHeading ProjectProtocolHeading(const Project& project, std::string date);

// A row of a list for the protocol: its calculation run again at the site,
// this time keeping every step, with the count, the volume and the annual
// heat loss of its result at the pipe's K of additional losses.
ProtocolPipe ProtocolPipeOf(const PipeRow& row, const ClimateStation* site);

// The pipes of a whole list, in its order.
std::vector<ProtocolPipe> ProtocolPipesOf(const Project& project);

}  // namespace rezadiv
