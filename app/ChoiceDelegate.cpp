/*
 * Puts a drop-down list into cells whose model supplies choices and leaves the other cells to the
 * base delegate. createEditor decides by the choices role; setEditorData and setModelData then go
 * by the type of the editor they are handed, so the three stay in step. Between model and list
 * travel texts, not indexes.
 */
#include "app/ChoiceDelegate.h"

#include <QComboBox>

namespace rezadiv {

ChoiceDelegate::ChoiceDelegate(int choicesRole, QObject* parent)
    : QStyledItemDelegate(parent), choicesRole_(choicesRole) {}

QWidget* ChoiceDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                      const QModelIndex& index) const {
    const QStringList choices = index.data(choicesRole_).toStringList();
    if (choices.isEmpty()) {
        return QStyledItemDelegate::createEditor(parent, option, index);
    }
    auto* list = new QComboBox(parent);
    list->addItems(choices);
    // A choice takes effect at once, as a click on an option label does.
    connect(list, &QComboBox::activated, this,
            [this, list] { emit const_cast<ChoiceDelegate*>(this)->commitData(list); });
    return list;
}

void ChoiceDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    if (auto* list = qobject_cast<QComboBox*>(editor)) {
        // findText gives -1 for a text outside the choices, and max turns that into 0, the first
        // entry. The activated signal comes from the user only, so selecting here commits nothing.
        list->setCurrentIndex(std::max(0, list->findText(index.data(Qt::EditRole).toString())));
        return;
    }
    QStyledItemDelegate::setEditorData(editor, index);
}

void ChoiceDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                  const QModelIndex& index) const {
    if (auto* list = qobject_cast<QComboBox*>(editor)) {
        model->setData(index, list->currentText(), Qt::EditRole);
        return;
    }
    QStyledItemDelegate::setModelData(editor, model, index);
}

}  // namespace rezadiv
