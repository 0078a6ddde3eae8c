#pragma once

#include <array>
#include <string>
#include <vector>

#include "calc/CalcFrontend.h"
#include "engine/CalcRecord.h"
#include "engine/MethodValues.h"
#include "engine/OptionChoices.h"
#include "engine/ProductSelection.h"
#include "text/NumberRules.h"

namespace rezadiv {

// One message a method showed, with the severity the method gave it.
struct CalcMessage {
    std::string text;
    MessageSeverity severity = MessageSeverity::Stop;

    bool operator==(const CalcMessage&) const = default;
};

// What one run of a method came to, as every front end shows it.
struct CalcOutcome {
    int type = 0;
    double thickness = 0.0;             // m, value 5 of the record, 0 when none is needed
    CalcRecord record{};                // the record of the type after the run
    std::vector<CalcMessage> messages;  // in the order the method raised them
    std::string resultLine;             // the last text of the result line
    bool stopped = false;               // a message ended the calculation
    CylinderProposal proposal;          // the cylinder to order and its check, or why none
    MethodValues values;                // what the method worked with beside the record
    OptionChoices options;              // the options the method read
    // The formats of the boxes as the run read them, to state the inputs as typed.
    std::array<FieldNumberFormat, CalcRecordSize> formats{};

    // The message texts alone, in order.
    std::vector<std::string> MessageTexts() const;
};

}  // namespace rezadiv
