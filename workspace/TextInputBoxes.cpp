/*
 * Keeps one editable text per record field, starting from the layout's start texts.
 */
#include "workspace/TextInputBoxes.h"

#include "workspace/FieldLayout.h"

namespace rezadiv {

TextInputBoxes::TextInputBoxes() {
    for (int k = 0; k < CalcRecordSize; ++k) {
        texts_[k] = FieldStartText(k);
    }
}

// An index outside 0 to CalcRecordSize - 1 reads as empty, just like a blank field.
std::string TextInputBoxes::Text(int field) const {
    return field >= 0 && field < CalcRecordSize ? texts_[field] : std::string{};
}

void TextInputBoxes::SetText(int field, const std::string& text) {
    // A write outside the range is dropped silently.
    if (field >= 0 && field < CalcRecordSize) {
        texts_[field] = text;
    }
}

}  // namespace rezadiv
