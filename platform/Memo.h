#pragma once

#include <QColor>
#include <QPlainTextEdit>
#include <QStringList>

namespace rezadiv::platform {

// A read-only page of text lines without a border. Its lines are broken by
// hand to fit the page; a line too wide for it (in a wider stand-in face)
// wraps at the page's edge rather than disappearing behind it.
class Memo : public QPlainTextEdit {
    Q_OBJECT

public:
    Memo(QWidget* parent, bool verticalScrollBar);

    QStringList Lines() const;
    void SetLines(const QStringList& lines);
    // Replaces the whole text. The page takes its face from the box, so the
    // text goes straight into the document, without the editor's pass that
    // gives every character the face again.
    void SetText(const QString& text);

    // The fill behind the text and the colour of the text.
    void SetColor(const QColor& color);
    void SetTextColor(const QColor& color);
};

}  // namespace rezadiv::platform
