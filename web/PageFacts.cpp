#include "web/PageFacts.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <vector>

#include "api/CalcRequest.h"
#include "calc/Governing.h"
#include "calc/SupportsChoice.h"
#include "document/ListFileTexts.h"
#include "document/ProjectColumns.h"
#include "document/ProjectTotals.h"
#include "screen/CalcScreen.h"
#include "web/JsonText.h"

namespace rezadiv::web {

namespace {

using Json = nlohmann::ordered_json;

// The word of "без учета опор": the page's request then gives no supports.
constexpr std::string_view NoSupportsWord = "";

// The field whose box a picker fills on the window: the diameters, the supply temperatures.
const char* PickerOf(const InputSpec& input) {
    if (input.value == nullptr) {
        return nullptr;
    }
    switch (input.value->id) {
        case InputId::Diameter:
            return "diameters";
        case InputId::Supply:
            return "supply";
        default:
            return nullptr;
    }
}

// The inputs a calculation reads, in the order of its screen: top to bottom
// for a type, the order of the list's columns by all criteria.
std::vector<const InputSpec*> ScreenInputs(Calculation calculation) {
    std::vector<const InputSpec*> inputs;
    if (const auto type = TypeOf(calculation)) {
        for (const InputRow* row : InputsReadBy(*type)) {
            inputs.push_back(&InputOf(row->id));
        }
        return inputs;
    }
    for (const ProjectColumn& column : ProjectColumns()) {
        const auto value = ValueOf(column);
        if (value && CalculationReads(calculation, InputOf(*value))) {
            inputs.push_back(&InputOf(*value));
        }
    }
    return inputs;
}

// The start text of a value: the box's on a type's screen, the list's by all criteria.
std::string StartText(const InputSpec& input, Calculation calculation) {
    if (calculation != Calculation::AllCriteria) {
        return StartValue(input, calculation);
    }
    PipeRow row;
    row.calculation = calculation;
    const PipeResult none;
    return CellText(*InputColumn(input.value->id), {0, row, none});
}

// The options a calculation starts from: a type's those of its screen; by all
// criteria the hours a year choose the table (from the season, the site or the
// hours given), so the page offers no hours option of its own there.
Json OptionStarts(Calculation calculation) {
    PipeInputs none;
    if (const auto type = TypeOf(calculation)) {
        GiveScreenStartHours(none, *type);
    }
    const OptionChoices start = OptionsOrStart(none, calculation);
    Json options = Json::object();
    for (const InputSpec& input : InputTable()) {
        if (input.kind == InputKind::Value || !CalculationReads(calculation, input)) {
            continue;
        }
        // A type's screen offers the supports as the window's does, starting
        // without them (K = 1); by all criteria a pipe takes K by the list's rule.
        if (input.kind == InputKind::Supports) {
            if (TypeOf(calculation)) {
                options[std::string(input.name)] = NoSupportsWord;
            }
            continue;
        }
        const bool tableOfTheHours =
            calculation == Calculation::AllCriteria && input.option == &RowOf(OptionId::Hours);
        if (tableOfTheHours) {
            continue;
        }
        if (input.kind == InputKind::Region) {
            options[std::string(input.name)] = start.region;
            continue;
        }
        options[std::string(input.name)] = start.*input.choice ? input.setWord : input.clearWord;
    }
    return options;
}

Json CalculationJson(Calculation calculation) {
    Json inputs = Json::array();
    for (const InputSpec* input : ScreenInputs(calculation)) {
        const ProjectColumn& column = *InputColumn(input->value->id);
        const char* picker = PickerOf(*input);
        inputs.push_back({{"name", input->name},
                          {"caption", column.caption},
                          {"unit", column.unit},
                          {"start", StartText(*input, calculation)},
                          {"picker", picker ? Json(picker) : Json(nullptr)}});
    }
    const bool all = calculation == Calculation::AllCriteria;
    return {{"type", all ? Json(AllCriteriaToolName) : Json(NumberOf(calculation))},
            {"caption", CalculationCaption(calculation)},
            {"heading", all ? std::string_view()
                            : TypeHeadings[static_cast<std::size_t>(NumberOf(calculation))]},
            {"inputs", std::move(inputs)},
            {"options", OptionStarts(calculation)}};
}

// The supports as the window's combo box lists them: none first, then each
// item of the supports; with the hint of the window's box.
Json SupportsChoiceJson() {
    Json words = Json::array({NoSupportsWord});
    Json captions = Json::array({NoSupportsCaption});
    for (const SupportsItem& item : SupportsItems) {
        words.push_back(item.word);
        captions.push_back(item.caption);
    }
    return {{"caption", RowOf(OptionId::Supports).listCaption},
            {"words", std::move(words)},
            {"captions", std::move(captions)},
            {"hint", SupportsHint}};
}

Json ChoicesJson() {
    Json choices = Json::object();
    for (const ProjectColumn& column : ProjectColumns()) {
        if (column.kind != ColumnKind::Choice) {
            continue;
        }
        const OptionRow& input = RowOf(*OptionOf(column));
        const std::vector<std::string> captions = CellChoices(column);
        choices[std::string(input.name)] = {
            {"caption", column.caption},
            {"words", {input.words.set, input.words.clear}},
            {"captions", captions},
        };
    }
    choices[std::string(RowOf(OptionId::Supports).name)] = SupportsChoiceJson();
    return choices;
}

Json ColumnsJson() {
    Json columns = Json::array();
    for (const ProjectColumn& column : ProjectColumns()) {
        columns.push_back({{"header", ColumnHeader(column)},
                           {"input", ColumnInputName(column)},
                           {"editable", IsEditable(column)},
                           {"choices", CellChoices(column)}});
    }
    return columns;
}

Json TotalsHeaders() {
    Json headers = Json::array();
    for (const TotalsColumn& column : TotalsColumns(TotalsLayout::Summary)) {
        headers.push_back(ColumnHeader(column));
    }
    return headers;
}

}  // namespace

std::string PageFactsJson() {
    Json calculations = Json::array();
    for (const CalcType& type : CalcTypes()) {
        calculations.push_back(CalculationJson(*CalculationOfType(type.number)));
    }
    calculations.push_back(CalculationJson(Calculation::AllCriteria));
    Json diameters = Json::object();
    for (int type = 1; type < CalcTypeCount; ++type) {
        const auto items = DiameterItemsOf(type);
        diameters[std::to_string(type)] = std::vector<std::string_view>(items.begin(), items.end());
    }
    // By all criteria the list of types 1 to 4.
    diameters[std::string(AllCriteriaToolName)] = diameters["1"];
    return JsonText(Json{{"title", TypeHeadings[0]},
                         {"calculations", std::move(calculations)},
                         {"choices", ChoicesJson()},
                         {"regions", RegionItems},
                         {"diameters", std::move(diameters)},
                         {"supply", SupplyTempItems},
                         {"columns", ColumnsJson()},
                         {"totals", TotalsHeaders()},
                         {"list_file",
                          {{"new_list", NewListName},
                           {"unsaved_question", UnsavedQuestionText},
                           {"save", UnsavedSaveCaption},
                           {"discard", UnsavedDiscardCaption},
                           {"cancel", UnsavedCancelCaption}}}});
}

}  // namespace rezadiv::web
