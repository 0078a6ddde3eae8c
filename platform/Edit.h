#pragma once

#include <QLineEdit>

#include "platform/Hint.h"

namespace rezadiv::platform {

// A one-line text box that reports clicks and key releases.
class Edit : public QLineEdit {
    Q_OBJECT

public:
    explicit Edit(QWidget* parent);

    // Sets the text as the program does: the box shows the text from its
    // first character on, whatever part was shown before.
    void SetText(const QString& text);

    const QString& HintText() const { return hint_.Text(); }
    void SetHint(const QString& text) { hint_.SetText(*this, text); }
    bool ShowHint() const { return hint_.Shown(); }
    void SetShowHint(bool shown) { hint_.SetShown(*this, shown); }

signals:
    void Click();
    void KeyUp(int key);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    Hint hint_;
};

}  // namespace rezadiv::platform
