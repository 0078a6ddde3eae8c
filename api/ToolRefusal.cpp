/*
 * Words the command line's usage messages for requests that cannot run. One ToolRefusal takes the
 * refusal of a single input and picks a sentence by its fault; the other takes the refusal of a
 * whole calculation and passes it to SiteNotRead or LackingText. Names of options, types and
 * supports are drawn from the same tables the calculations use, and the small helpers join them
 * into lists. The functions return their text and keep no state.
 */
#include "api/ToolRefusal.h"

#include "calc/AnnualLoss.h"
#include "calc/CriterionAir.h"
#include "calc/InputRules.h"
#include "calc/SupportsChoice.h"
#include "text/ListText.h"
#include "text/TextFormat.h"

namespace rezadiv::api {

namespace {

std::string Option(std::string_view name) {
    return "--" + std::string(name);
}

// All criteria have no type number, so TypeOf gives nothing and the tool's name for them is used.
std::string CalculationLabel(Calculation calculation) {
    const auto type = TypeOf(calculation);
    return type ? "type " + std::to_string(*type) : std::string(AllCriteriaToolName);
}

// An input marked allCriteriaOnly names that calculation as its sole reader, with a singular verb;
// otherwise the types that read it are listed, as in "(types 1 and 5 read it)".
std::string NotRead(const InputSpec& input, Calculation calculation) {
    const std::string readers = input.allCriteriaOnly ? "only " + std::string(AllCriteriaToolName)
                                                      : TypeList(TypesReading(input));
    return Option(input.name) + " is not read by " + CalculationLabel(calculation) + " (" +
           readers + (input.allCriteriaOnly ? " reads it)" : " read it)");
}

// "--coolant, --diameter and --air or --site"; with "or": "movable, hangers or channel-less".
std::string Listed(const std::vector<std::string>& items,
                   std::string_view last = EnglishLastJoin) {
    return JoinedList(items, last);
}

// "movable, hangers, non-metal or channel-less".
std::string SupportsWords() {
    // Taken from SupportsItems, so a word added there appears in the message too.
    std::vector<std::string> words;
    for (const SupportsItem& item : SupportsItems) {
        words.emplace_back(item.word);
    }
    return Listed(words, " or ");
}

// "all needs --coolant, --diameter and --air or --site".
std::string LackingText(const LackingInputs& lacking) {
    std::vector<std::string> missing;
    for (const InputSpec* input : lacking.values) {
        missing.push_back(Option(input->name));
    }
    // The air goes in last and as a single item, so that its own "or" stays together at the end of
    // the list.
    if (lacking.air == AirLack::IndoorAir) {
        missing.emplace_back("--air (indoors the room's air; a site gives the outdoor air only)");
    } else if (lacking.air == AirLack::AirOrSite) {
        missing.emplace_back("--air or --site");
    }
    return std::string(AllCriteriaToolName) + " needs " + Listed(missing);
}

}  // namespace

std::string TypeNumbers(const std::vector<int>& types) {
    // Expects ascending numbers without duplicates. 1, 2, 3, 4 is a run, as 4 - 1 + 1 equals the
    // size 4, and gives "1–4"; 1, 3, 4 spans 4 with size 3 and gives "1, 3 and 4". Two numbers are
    // always listed. The size test comes first and also keeps front() and back() off an empty
    // list.
    const bool run = types.size() > 2 && types.back() - types.front() + 1 == int(types.size());
    if (run) {
        return std::to_string(types.front()) + "–" + std::to_string(types.back());
    }
    std::string list;
    for (std::size_t i = 0; i < types.size(); ++i) {
        list += (i == 0 ? "" : i + 1 == types.size() ? " and " : ", ") + std::to_string(types[i]);
    }
    return list;
}

std::string TypeList(const std::vector<int>& types) {
    return (types.size() == 1 ? "type " : "types ") + TypeNumbers(types);
}

std::string ToolRefusal(const InputRefused& refused, Calculation calculation) {
    const std::string option = Option(refused.name);
    // Null for a name that no input has. The cases below that dereference it need a refusal made
    // from a known input.
    const InputSpec* input = FindInput(refused.name);
    switch (refused.fault) {
        case InputFault::Unknown:
            return "unknown option " + option;
        case InputFault::NotRead:
            return NotRead(*input, calculation);
        case InputFault::NeedsNumber:
            return option + " needs a number, not '" + refused.given + "'";
        case InputFault::BelowAbsoluteZero:
            return option + " needs a temperature not below " + FormatFixed(AbsoluteZeroC, 0, 2) +
                   " °C, not '" + refused.given + "'";
        case InputFault::OutsideAYear:
            return option + " needs hours above 0 and at most 8760, not '" + refused.given + "'";
        case InputFault::BadChoice:
            return option + " takes " + std::string(input->setWord) + " or " +
                   std::string(input->clearWord) + ", not '" + refused.given + "'";
        case InputFault::BadRegion:
            return option + " takes 0 to 5 or the exact name of a region, not '" + refused.given +
                   "'";
        case InputFault::BadSupports:
            return option + " takes " + SupportsWords() + ", not '" + refused.given + "'";
        // The limits quoted are those of the loss factor, so an input with another rule needs a
        // fault of its own, as the hours have.
        case InputFault::BreaksRule:
            return option + " needs a number from " + FormatShortest(LeastLossFactor) + " to " +
                   FormatShortest(GreatestLossFactor) + ", not '" + refused.given + "'";
        case InputFault::AlwaysIndoors:
            return CalculationLabel(calculation) + " is always calculated indoors";
        // This case needs refused.bound to be set, as RefuseBounds does.
        case InputFault::OutOfBounds:
            return option + " needs " + std::string(refused.bound->toolRule) + ", not '" +
                   refused.given + "'";
        // Leaves the switch for the closing return, which also gives the function a result on the
        // path after the switch.
        case InputFault::GivenTwice:
            break;
    }
    return option + " is given twice";
}

std::string ToolRefusal(const CalcRefused& refused, Calculation calculation) {
    return refused.why == CalcRefused::Why::SiteNotRead ? SiteNotRead(calculation)
                                                        : LackingText(refused.lacking);
}

std::string SiteNotRead(Calculation calculation) {
    std::vector<std::string> readers;
    // Each type is asked whether it takes the site's air, so the list follows that rule instead of
    // repeating it. The dereference relies on CalculationOfType knowing every number in
    // CalcTypes().
    for (const CalcType& type : CalcTypes()) {
        if (TakesSiteAir(*CalculationOfType(type.number))) {
            readers.push_back(std::to_string(type.number));
        }
    }
    readers.emplace_back(AllCriteriaToolName);
    return "--site is not read by " + CalculationLabel(calculation) + " (types " + Listed(readers) +
           " read it)";
}

std::optional<std::string> MissingAllInputs(const PipeInputs& inputs) {
    // LackOf makes the decision, and LackingText is reached only when something is lacking, so its
    // list is not empty.
    const LackingInputs lacking = LackOf(inputs);
    if (!lacking.Any()) {
        return std::nullopt;
    }
    return LackingText(lacking);
}

}  // namespace rezadiv::api
