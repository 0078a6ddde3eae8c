#pragma once

#include <QString>

class QWidget;

namespace rezadiv::platform {

// The hint of a control: a text that shows as a tool tip while the pointer
// rests on the control, and that can be switched off without losing it.
class Hint {
public:
    void SetText(QWidget& owner, const QString& text);
    void SetShown(QWidget& owner, bool shown);
    const QString& Text() const { return text_; }
    bool Shown() const { return shown_; }

private:
    void Apply(QWidget& owner) const;

    QString text_;
    bool shown_ = true;
};

}  // namespace rezadiv::platform
