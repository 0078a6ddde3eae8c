#pragma once

#include <QColor>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <vector>

class QFontMetrics;

namespace rezadiv::platform {

// A caption drawn straight onto the window: each line centred across the
// label's width, lines from the top down, clipped at the label's edges.
// Trailing blanks of a line count in its width, so a caption padded with
// blanks sits left of the middle. A transparent label lets whatever lies
// below show between its letters.
class Label : public QWidget {
    Q_OBJECT

public:
    explicit Label(QWidget* parent);

    const QString& Caption() const { return caption_; }
    void SetCaption(const QString& caption);

    bool Transparent() const { return transparent_; }
    void SetTransparent(bool transparent);
    bool WordWrap() const { return wordWrap_; }
    void SetWordWrap(bool wordWrap);
    const QColor& TextColor() const { return textColor_; }
    void SetTextColor(const QColor& color);
    // The fill behind the text when the label is not transparent.
    void SetColor(const QColor& color);

    // The caption broken into the lines that the label draws.
    QStringList Lines() const;
    static QStringList BreakLines(const QString& caption, const QFontMetrics& metrics, int width,
                                  bool wordWrap);

signals:
    void Click();
    void MouseMove();

protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    struct PlacedLine {
        QString text;
        int left;
    };
    // Breaking and measuring shape the text, so it is done once per change.
    const std::vector<PlacedLine>& Layout() const;
    void Relayout();

    QString caption_;
    bool transparent_ = false;
    bool wordWrap_ = false;
    bool pressed_ = false;
    QColor textColor_{0, 0, 0};
    QColor color_;
    mutable std::vector<PlacedLine> layout_;
    mutable bool layoutValid_ = false;
};

}  // namespace rezadiv::platform
