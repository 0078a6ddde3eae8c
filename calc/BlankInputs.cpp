/*
 * Finds which inputs a calculation still needs and words the note that names them. LackOf looks at
 * a pipe's inputs for the calculation by all criteria, while BlankInputs, with IsRequired, looks
 * at those of one type. Either result goes to its own NotGivenText overload, and both overloads
 * end in the same joined list, so the two notes read alike.
 */
#include "calc/BlankInputs.h"

#include "text/ListText.h"

namespace rezadiv {

namespace {

std::string CaptionInText(InputId id) {
    return WithSmallFirstLetter(RowOf(id).captions.list);
}

std::string NotGiven(std::span<const std::string> items) {
    return std::string(NotGivenNote) + ": " + JoinedList(items);
}

}  // namespace

LackingInputs LackOf(const PipeInputs& inputs) {
    LackingInputs lacking;
    for (const InputId id : {InputId::Coolant, InputId::Diameter}) {
        if (!inputs.Given(id)) {
            lacking.values.push_back(&InputOf(id));
        }
    }
    if (!inputs.Given(InputId::Air)) {
        // Indoors not stated counts as outdoors: with no air and no site the pipe lacks AirOrSite,
        // and with a site it lacks nothing.
        if (inputs.indoors.value_or(false)) {
            lacking.air = AirLack::IndoorAir;
        } else if (inputs.site == nullptr) {
            lacking.air = AirLack::AirOrSite;
        }
    }
    return lacking;
}

bool IsRequired(const CalcInputs& inputs, const InputRow& row) {
    // The named rule is tested first because the next operand dereferences it. With no rule named
    // nothing is required, so BlankInputs comes back empty.
    return inputs.namesBlanksAs &&
           (row.required & ReadByType(NumberOf(*inputs.namesBlanksAs))) != 0;
}

std::vector<InputId> BlankInputs(const CalcInputs& inputs) {
    std::vector<InputId> blanks;
    for (const InputRow* row : InputsReadBy(inputs.type)) {
        if (IsRequired(inputs, *row) && !inputs.values.contains(FieldOf(*row, inputs.type))) {
            blanks.push_back(row->id);
        }
    }
    return blanks;
}

std::string NotGivenText(std::span<const InputId> blanks) {
    std::vector<std::string> items;
    for (const InputId id : blanks) {
        items.push_back(CaptionInText(id));
    }
    return NotGiven(items);
}

std::string NotGivenText(const LackingInputs& lacking) {
    std::vector<std::string> items;
    for (const InputSpec* input : lacking.values) {
        items.push_back(CaptionInText(input->value->id));
    }
    const std::string air = CaptionInText(InputId::Air);
    if (lacking.air == AirLack::IndoorAir) {
        items.push_back(air + " в помещении");
    } else if (lacking.air == AirLack::AirOrSite) {
        items.push_back(air + " или пункт строительства");
    }
    return NotGiven(items);
}

}  // namespace rezadiv
