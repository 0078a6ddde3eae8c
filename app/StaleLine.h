#pragma once

class QWidget;

namespace rezadiv {

// A line of the window that shows a result of previous inputs is drawn
// faded into what lies below it, in its place and with its caption, so that
// nobody reads it as the result of the boxes beside it.
void ShowAsStale(QWidget& line, bool stale);
bool ShownAsStale(const QWidget& line);

}  // namespace rezadiv
