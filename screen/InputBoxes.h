#pragma once

#include <string>

namespace rezadiv {

// The input boxes of the calculation screen, by field number. The window
// supplies its edit boxes; the headless tool and the tests supply texts.
class InputBoxes {
public:
    virtual ~InputBoxes() = default;

    virtual std::string Text(int field) const = 0;
    virtual void SetText(int field, const std::string& text) = 0;
};

}  // namespace rezadiv
