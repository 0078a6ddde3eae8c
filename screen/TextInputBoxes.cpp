#include "screen/TextInputBoxes.h"

#include "screen/FieldLayout.h"

namespace rezadiv {

namespace {

// The start screen's texts, looked up once: a batch builds boxes for every row.
const std::array<std::string, CalcRecordSize>& StartTexts() {
    static const auto texts = [] {
        std::array<std::string, CalcRecordSize> all;
        for (int k = 0; k < CalcRecordSize; ++k) {
            all[k] = FieldStartText(k);
        }
        return all;
    }();
    return texts;
}

}  // namespace

TextInputBoxes::TextInputBoxes() : texts_(StartTexts()) {}

std::string TextInputBoxes::Text(int field) const {
    return field >= 0 && field < CalcRecordSize ? texts_[field] : std::string{};
}

void TextInputBoxes::SetText(int field, const std::string& text) {
    if (field >= 0 && field < CalcRecordSize) {
        texts_[field] = text;
    }
}

}  // namespace rezadiv
