#include "api/CalcAnswer.h"

#include "api/OutcomeJson.h"
#include "api/PipeText.h"
#include "workspace/CriterionAir.h"
#include "workspace/Governing.h"
#include "workspace/SiteAirBoxes.h"

namespace rezadiv::cli {

namespace {

std::variant<CalcAnswer, std::string> AnswerType(int type, const GivenInputs& given,
                                                 const ClimateStation* site) {
    CalcInputs inputs;
    inputs.type = type;
    if (auto error = ApplyGivenInputs(inputs, given)) {
        return *error;
    }
    inputs.site = site;
    // The tool states the steps of its calculation: in its JSON, and in the
    // protocol when one is asked for.
    inputs.keepTrace = true;
    CalcAnswer answer;
    answer.run = RunCalculation(inputs);
    const CalcRun& run = *answer.run;
    answer.options = run.state.OptionsOf(type);
    answer.pipeRun = PipeRunOfType(run, site);
    answer.json = OutcomeJson(run.outcome);
    AddStepsJson(answer.json, run.trace);
    AddAirJson(answer.json, run.air);
    answer.json["site"] = SiteJson(site);
    const std::string siteLine = SiteReportLine(run.state.Site, type, inputs.options);
    answer.text = (siteLine.empty() ? "" : siteLine + "\n") + OutcomeText(run.outcome);
    answer.stopped = run.outcome.stopped;
    return answer;
}

std::variant<CalcAnswer, std::string> AnswerAll(const GivenInputs& given,
                                                const ClimateStation* site) {
    PipeInputs inputs;
    if (auto error = ApplyGivenInputs(inputs, given)) {
        return *error;
    }
    if (auto missing = MissingAllInputs(inputs, site != nullptr)) {
        return *missing;
    }
    CalcAnswer answer;
    answer.pipeRun = RunPipeCalculation(AllCriteria, inputs, site, true);
    answer.options = OptionsOrStart(inputs, AllCriteria);
    const PipeRun& run = *answer.pipeRun;
    answer.json = AllCriteriaJson(run);
    answer.json["site"] = SiteJson(site);
    answer.text = AllCriteriaText(run);
    answer.stopped = run.stopped;
    return answer;
}

}  // namespace

std::variant<CalcAnswer, std::string> AnswerCalculation(int calculation, const GivenInputs& given,
                                                        const ClimateStation* site) {
    if (site != nullptr && !TakesSiteAir(calculation)) {
        return SiteNotRead(calculation);
    }
    return calculation == AllCriteria ? AnswerAll(given, site)
                                      : AnswerType(calculation, given, site);
}

}  // namespace rezadiv::cli
