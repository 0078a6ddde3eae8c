#pragma once

#include <QPlainTextEdit>
#include <QStringList>

namespace rezadiv::platform {

// A read-only page of text lines without a border, broken by hand.
class Memo : public QPlainTextEdit {
    Q_OBJECT

public:
    Memo(QWidget* parent, bool verticalScrollBar);

    QStringList Lines() const;
    void SetLines(const QStringList& lines);
};

}  // namespace rezadiv::platform
