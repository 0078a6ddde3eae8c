#pragma once

#include <array>
#include <string>

#include "engine/CalcRecord.h"
#include "screen/InputBoxes.h"

namespace rezadiv {

// Input boxes without a window: one text per field, starting with the texts
// the window's boxes start with.
class TextInputBoxes : public InputBoxes {
public:
    TextInputBoxes();

    std::string Text(int field) const override;
    void SetText(int field, const std::string& text) override;

private:
    std::array<std::string, CalcRecordSize> texts_;
};

}  // namespace rezadiv
