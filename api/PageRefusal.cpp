/*
 * Words the page's refusals in Russian, most often as a field's caption, a colon and the rule it
 * breaks. For an input, PageRefusal finds its table entry by name, picks the rule by the fault and
 * takes the caption from the pipe list's column. A calculation that cannot run names the site or
 * lists what is lacking, and the remaining functions cover faults in the shape of the request.
 */
#include "api/PageRefusal.h"

#include <vector>

#include "calc/AnnualLoss.h"
#include "calc/InputRules.h"
#include "document/ProjectColumns.h"
#include "text/ListText.h"

namespace rezadiv::api {

namespace {

// The label of the site's line, as the window and the report show it.
constexpr std::string_view SiteField = "Пункт строительства";
// Stands where an input's caption would, for faults of the request as a whole.
constexpr std::string_view RequestField = "Запрос";

std::string Field(std::string_view field, std::string_view rule) {
    return std::string(field) + ": " + std::string(rule);
}

// The calculation named as the list's column of it names it.
std::string_view CalculationField() {
    // The caption is looked up by column kind, so renaming the column changes the refusals with
    // it. With no such column the field is empty.
    for (const ProjectColumn& column : ProjectColumns()) {
        if (column.kind == ColumnKind::Calculation) {
            return column.caption;
        }
    }
    return {};
}

std::string Quoted(std::string_view text) {
    return "«" + std::string(text) + "»";
}

// "Расположение: нужно …", as the list names the column of the input; the
// same words as InputRefusal for a value.
std::string NamedRefusal(const InputSpec& input, std::string_view rule) {
    // An input without a column of its own gives a null pointer here, and the refusal then falls
    // back on the input's name.
    const ProjectColumn* column = InputColumn(ColumnInputOf(input));
    return Field(column != nullptr ? column->caption : input.name, rule);
}

std::string UnknownInput(std::string_view name) {
    return "Неизвестная величина " + Quoted(name);
}

std::string ChoiceRuleOf(const InputSpec& input) {
    // Follows input.option without a test, so it is meant for inputs that have an option;
    // PageRefusal calls it for BadChoice alone.
    const ChoiceWords& words = ChoiceWordsOf(input.option->id);
    return ChoiceRule(words.set, words.clear);
}

// "«Температура теплоносителя», «Диаметр трубы» и «Температура воздуха» или пункт строительства".
std::string LackingList(const LackingInputs& lacking) {
    std::vector<std::string> items;
    for (const InputSpec* input : lacking.values) {
        items.push_back(Quoted(InputCaption(input->value->id)));
    }
    // Air is added after the other values, so it closes the list. IndoorAir asks for the air
    // itself, AirOrSite accepts a site instead, and any other state adds nothing.
    const std::string air = Quoted(InputCaption(InputId::Air));
    if (lacking.air == AirLack::IndoorAir) {
        items.push_back(air + " в помещении (пункт строительства дает только наружный воздух)");
    } else if (lacking.air == AirLack::AirOrSite) {
        items.push_back(air + " или пункт строительства");
    }
    return JoinedList(items);
}

}  // namespace

std::string PageRefusal(const InputRefused& refused, Calculation calculation) {
    // The refusal carries only a name, and the name may be one the table does not have. This test
    // has to precede the switch, whose cases follow the pointer.
    const InputSpec* input = FindInput(refused.name);
    if (input == nullptr) {
        return UnknownInput(refused.name);
    }
    switch (refused.fault) {
        // Shares the return after the switch with any fault that has no case of its own.
        case InputFault::Unknown:
            break;
        case InputFault::NotRead:
            return NamedRefusal(*input, NotReadRule(calculation));
        case InputFault::NeedsNumber:
            return NamedRefusal(*input, NeedsNumberRule);
        case InputFault::BelowAbsoluteZero:
            return NamedRefusal(*input, BelowAbsoluteZeroRule);
        case InputFault::OutsideAYear:
            return NamedRefusal(*input, HeatingHoursRule);
        case InputFault::BadChoice:
            return NamedRefusal(*input, ChoiceRuleOf(*input));
        case InputFault::BadRegion:
            return NamedRefusal(*input, RegionChoiceRule);
        case InputFault::BadSupports:
            return NamedRefusal(*input, SupportsChoiceRule);
        case InputFault::BreaksRule:
            return NamedRefusal(*input, LossFactorRule);
        case InputFault::AlwaysIndoors:
            return NamedRefusal(*input, AlwaysIndoorsRule);
        case InputFault::GivenTwice:
            return NamedRefusal(*input, "задано дважды");
        case InputFault::OutOfBounds:
            // The rule comes from the bound that was broken, so whoever reports OutOfBounds must
            // also set refused.bound.
            return NamedRefusal(*input, refused.bound->rule);
    }
    return UnknownInput(refused.name);
}

std::string PageRefusal(const CalcRefused& refused, Calculation calculation) {
    if (refused.why == CalcRefused::Why::SiteNotRead) {
        return Field(SiteField, "расчет " + Quoted(CalculationCaption(calculation)) +
                                    " не берет из него воздух");
    }
    // Whatever is not SiteNotRead is worded as lacking inputs; a further reason in
    // CalcRefused::Why would need its own branch above.
    return "Расчет " + Quoted(AllCriteriaCaption) + " не задан полностью: нужны " +
           LackingList(refused.lacking);
}

std::string NotARequestRefusal() {
    return Field(RequestField, "нужен объект JSON");
}

std::string UnknownKeyRefusal(std::string_view key) {
    return Field(RequestField, "неизвестное поле " + Quoted(key));
}

std::string NotAGroupRefusal(std::string_view group) {
    return Field(RequestField, "в поле " + Quoted(group) + " нужен объект величин по именам");
}

std::string NoCalculationRefusal() {
    return Field(CalculationField(), "не задан");
}

std::string BadCalculationRefusal() {
    return Field(CalculationField(), CalculationChoiceRule);
}

std::string BadSiteRefusal() {
    return Field(SiteField, "нужен номер метеостанции из списка");
}

}  // namespace rezadiv::api
