/*
 * Copies the message texts of an outcome in their order and leaves the severities behind.
 */
#include "calc/CalcOutcome.h"

namespace rezadiv {

std::vector<std::string> CalcOutcome::MessageTexts() const {
    std::vector<std::string> texts;
    texts.reserve(messages.size());
    for (const CalcMessage& m : messages) {
        texts.push_back(m.text);
    }
    return texts;
}

}  // namespace rezadiv
