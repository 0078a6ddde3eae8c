/*
 * Small wording helpers shared by the protocol's parts, which add a unit or fall back to a
 * substitute when a text is empty.
 */
#include "document/ProtocolBlocks.h"

#include "calc/CalcTypes.h"
#include "document/ProtocolText.h"

namespace rezadiv::protocol {

std::string OrDash(const std::string& text) {
    return text.empty() ? std::string(NotGiven) : text;
}

std::string Millimetres(double metres) {
    return ProtocolMillimetres(metres) + " мм";
}

std::string CriterionName(int type) {
    return std::string(CalculationCaption(type));
}

std::string CriterionName(Calculation calculation) {
    return std::string(CalculationCaption(calculation));
}

std::string Mark(const ProtocolPipe& pipe, std::size_t index) {
    // The index counts from 0: an unmarked pipe at index 2 is called "3".
    return pipe.mark.empty() ? std::to_string(index + 1) : pipe.mark;
}

}  // namespace rezadiv::protocol
