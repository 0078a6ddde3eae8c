/*
 * Runs one calculation and packs the result as JSON, as text and as the run itself.
 * AnswerCalculation first turns away a site that the calculation takes no air from, then sends all
 * criteria to AnswerAll and a single type to AnswerType. Past that check only AnswerAll can still
 * refuse, for lacking inputs. Only AnswerType fills the answer's run, while both fill pipeRun with
 * its sources.
 */
#include "api/CalcAnswer.h"

#include "api/OutcomeJson.h"
#include "api/PipeText.h"
#include "calc/CriterionAir.h"
#include "calc/Governing.h"
#include "calc/SiteAir.h"

namespace rezadiv::api {

namespace {

CalcAnswer AnswerType(const Request& request) {
    CalcInputs inputs = TypeInputs(request);
    // The tool states the steps of its calculation: in its JSON, and in the
    // protocol when one is asked for.
    inputs.keepTrace = true;
    CalcAnswer answer;
    answer.run = RunCalculation(inputs);
    const CalcRun& run = *answer.run;
    answer.options = run.options;
    answer.pipeRun = PipeRunOfType(run);
    answer.pipeRun->sources = request.sources;
    answer.json = OutcomeJson(run.outcome);
    AddStepsJson(answer.json, run.trace);
    AddAirJson(answer.json, run.air);
    answer.json["site"] = SiteJson(run.site);
    const std::string siteLine = SiteLineOf(run, inputs.options);
    // The site line gets a line of its own before the outcome. When it is empty the newline goes
    // too, so the text never starts with a blank line.
    answer.text = (siteLine.empty() ? "" : siteLine + "\n") + OutcomeText(run.outcome);
    answer.stopped = run.outcome.stopped;
    return answer;
}

std::variant<CalcAnswer, CalcRefused> AnswerAll(const Request& request) {
    const PipeInputs& inputs = request.inputs;
    // Tested before the run, so RunPipeCalculation is reached only when LackOf finds nothing
    // missing.
    if (LackingInputs lacking = LackOf(inputs); lacking.Any()) {
        return CalcRefused{CalcRefused::Why::Lacking, std::move(lacking)};
    }
    CalcAnswer answer;
    answer.pipeRun = RunPipeCalculation(Calculation::AllCriteria, inputs, true);
    answer.pipeRun->sources = request.sources;
    answer.options = OptionsOrStart(inputs, Calculation::AllCriteria);
    const PipeRun& run = *answer.pipeRun;
    answer.json = AllCriteriaJson(run);
    answer.json["site"] = SiteJson(run.site);
    answer.text = AllCriteriaText(run);
    answer.stopped = run.stopped;
    return answer;
}

}  // namespace

std::variant<CalcAnswer, CalcRefused> AnswerCalculation(const Request& request) {
    if (request.inputs.site != nullptr && !TakesSiteAir(request.calculation)) {
        return CalcRefused{CalcRefused::Why::SiteNotRead, {}};
    }
    if (request.calculation == Calculation::AllCriteria) {
        return AnswerAll(request);
    }
    return AnswerType(request);
}

}  // namespace rezadiv::api
