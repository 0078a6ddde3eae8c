#pragma once

#include <QDialog>

#include "document/Project.h"

class QLineEdit;
class QLabel;

namespace rezadiv {

class TitleBoxes;

// "Реквизиты": the object and the title block's fields of the protocols the
// main window writes. OK keeps them only when every date is a date.
class TitleDialog : public QDialog {
    Q_OBJECT

public:
    explicit TitleDialog(const ProjectHeader& header, QWidget* parent = nullptr);

    // What the boxes hold now.
    ProjectHeader Header() const;
    QLineEdit* ObjectEdit() const { return object_; }
    TitleBoxes& Boxes() const { return *boxes_; }
    // Why OK was refused, empty while it was not.
    QLabel* Refusal() const { return refusal_; }

    void accept() override;

private:
    QLineEdit* object_ = nullptr;
    TitleBoxes* boxes_ = nullptr;
    QLabel* refusal_ = nullptr;
};

}  // namespace rezadiv
