#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

#include "platform/Hint.h"

namespace rezadiv::platform {

// A framed face that groups controls; its caption stands at the left edge,
// centred in height, in the panel's font and text colour.
class Panel : public QWidget {
    Q_OBJECT

public:
    enum class Bevel { Raised, Lowered };

    explicit Panel(QWidget* parent, Bevel bevel = Bevel::Raised);

    const QString& Caption() const { return caption_; }
    void SetCaption(const QString& caption);
    Bevel BevelKind() const { return bevel_; }

    const QString& HintText() const { return hint_.Text(); }
    void SetHint(const QString& text) { hint_.SetText(*this, text); }
    bool ShowHint() const { return hint_.Shown(); }
    void SetShowHint(bool shown) { hint_.SetShown(*this, shown); }

    const QColor& TextColor() const { return textColor_; }
    void SetTextColor(const QColor& color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString caption_;
    Bevel bevel_;
    Hint hint_;
    QColor textColor_{0, 0, 0};
};

}  // namespace rezadiv::platform
