#pragma once

#include <QStyledItemDelegate>

namespace rezadiv {

// Edits a cell that offers a fixed set of texts (the calculation, an option,
// the region) with a drop-down list; every other cell with the usual box.
class ChoiceDelegate : public QStyledItemDelegate {
public:
    // `choicesRole` is the model's role that lists a cell's texts.
    ChoiceDelegate(int choicesRole, QObject* parent = nullptr);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override;

private:
    int choicesRole_;
};

}  // namespace rezadiv
