#include "app/ChoiceDelegate.h"

#include <QComboBox>

namespace rezadiv {

namespace {

// The item the list opened on, and whether the user has picked one since.
constexpr const char* ShownProperty = "shownChoice";
constexpr const char* ChosenProperty = "choiceMade";

}  // namespace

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
    connect(list, &QComboBox::activated, this, [this, list] {
        list->setProperty(ChosenProperty, true);
        emit const_cast<ChoiceDelegate*>(this)->commitData(list);
    });
    return list;
}

void ChoiceDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    if (auto* list = qobject_cast<QComboBox*>(editor)) {
        // A blank cell opens on the word it stands for, which it shows.
        int shown = list->findText(index.data(Qt::EditRole).toString());
        if (shown < 0) {
            shown = std::max(0, list->findText(index.data(Qt::DisplayRole).toString()));
        }
        list->setCurrentIndex(shown);
        list->setProperty(ShownProperty, shown);
        return;
    }
    QStyledItemDelegate::setEditorData(editor, index);
}

void ChoiceDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                  const QModelIndex& index) const {
    if (auto* list = qobject_cast<QComboBox*>(editor)) {
        // Opened and closed without a choice, the cell keeps what it held,
        // a blank included.
        const bool chosen = list->property(ChosenProperty).toBool() ||
                            list->currentIndex() != list->property(ShownProperty).toInt();
        if (chosen) {
            model->setData(index, list->currentText(), Qt::EditRole);
        }
        return;
    }
    QStyledItemDelegate::setModelData(editor, model, index);
}

}  // namespace rezadiv
