/*
 * Gathers what the protocol is written from: one ProtocolPipe per calculation and the heading. A
 * list's row is computed again, while a lone run is taken over and summarized as one metre of
 * pipe. Both end in the same structure, so the section writer treats them alike.
 */
#include "document/ProtocolPipes.h"

#include <string_view>

#include "calc/CalcTypes.h"
#include "document/TitleFields.h"

namespace rezadiv {

ProtocolPipe ProtocolPipeOfRun(PipeRun run, const OptionChoices& options) {
    ProtocolPipe pipe;
    pipe.options = options;
    if (!run.criteria.empty()) {
        const CalcOutcome& o = run.criteria.front().outcome;
        const InputRow& diameter = RowOf(InputId::Diameter);
        pipe.diameterMm = TypedValueOf(diameter, o.record[FieldOf(diameter, o.type)]);
    }
    // One metre of the pipe, for its annual loss; no count and no volume.
    PipeRow row;
    row.calculation = run.calculation;
    row.lengthM = 1.0;
    // The run is moved away here, so the diameter and the calculation have to be read from it
    // before.
    pipe.result = SummarizeRow(row, std::move(run));
    // These would describe the single metre assumed above, not a real pipe.
    pipe.result.cylinders.reset();
    pipe.result.volumeM3.reset();
    return pipe;
}

ProtocolPipe ProtocolPipeOf(const PipeRow& row, const ClimateStation* site) {
    ProtocolPipe pipe;
    pipe.mark = row.mark;
    pipe.description = row.description;
    pipe.lengthM = row.lengthM;
    pipe.diameterMm = ValueOrStart(row.inputs, InputId::Diameter);
    // At the site, whose subject gives the region of a row without its own.
    pipe.options = OptionsOrStart(InputsAtSite(row, site), row.calculation);
    pipe.result = ComputeRow(row, site, true);
    // Set after ComputeRow, whose result replaces the whole member and would overwrite the
    // sources.
    pipe.result.run.sources = SourcesOf(row.inputs, GivenIn::List);
    return pipe;
}

std::vector<ProtocolPipe> ProtocolPipesOf(const Project& project) {
    std::vector<ProtocolPipe> pipes;
    pipes.reserve(project.RowCount());
    for (std::size_t i = 0; i < project.RowCount(); ++i) {
        pipes.push_back(ProtocolPipeOf(project.Row(i), project.Site()));
    }
    return pipes;
}

std::string ProtocolDateText(int year, int month, int day) {
    // Pads day and month: 2026, 3, 5 gives "05.03.2026".
    const auto twoDigits = [](int n) { return (n < 10 ? "0" : "") + std::to_string(n); };
    return twoDigits(day) + "." + twoDigits(month) + "." + std::to_string(year);
}

ProtocolHeading HeadingOfHeader(const ProjectHeader& header, std::string date,
                                const ClimateStation* site) {
    // Filled by position, so the order must match the fields of ProtocolHeading. The site is kept
    // as a pointer and must outlive the heading.
    return {header.object, header.designer, header.checker, std::move(date), site,
            TitleBlockOf(header, {})};
}

ProtocolHeading ProjectProtocolHeading(const Project& project, std::string date) {
    return HeadingOfHeader(project.Header(), std::move(date), project.Site());
}

}  // namespace rezadiv
