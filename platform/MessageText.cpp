/*
 * Builds a two-line message from a heading and a copy of the reason.
 */
#include "platform/MessageText.h"

namespace rezadiv::platform {

QString HeadedMessage(const QString& heading, const QString& reason) {
    QString sentence = reason;
    // front() needs a non-empty string, so emptiness is tested first.
    if (!sentence.isEmpty() && sentence.front().isLetter()) {
        sentence.front() = sentence.front().toUpper();
    }
    return heading + u'\n' + sentence;
}

}  // namespace rezadiv::platform
