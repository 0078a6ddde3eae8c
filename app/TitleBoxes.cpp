/*
 * Makes an input widget and a caption for each requested header field and moves text between them
 * and a ProjectHeader. The constructor stores the pairs in entries_, which the other methods
 * search by member pointer; Show writes a header into the widgets and Fill reads them back. The
 * widgets are created without a parent, so the window that lays them out takes them over. The
 * user's edits come out as Edited, while Show stays silent.
 */
#include "app/TitleBoxes.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "platform/QtText.h"

namespace rezadiv {

namespace {

QWidget* BoxOf(const TitleField& field) {
    if (field.kind == TitleFieldKind::Stage) {
        auto* box = new QComboBox;
        for (const std::string_view stage : TitleStages) {
            box->addItem(Q(stage));
        }
        box->setToolTip(QStringLiteral("Стадия проектирования: П, Р или не указана"));
        return box;
    }
    auto* line = new QLineEdit;
    if (field.kind == TitleFieldKind::Date) {
        line->setPlaceholderText(QStringLiteral("ДД.ММ.ГГГГ"));
        line->setToolTip(QStringLiteral("Дата подписи, ДД.ММ.ГГГГ"));
        line->setMaxLength(10);
    }
    return line;
}

}  // namespace

// Every member given must have a row in TitleFields: its kind, key and caption come from there,
// and the row's address travels with Edited, so the row must outlive the boxes.
TitleBoxes::TitleBoxes(const std::vector<Member>& fields, QObject* parent) : QObject(parent) {
    for (const Member member : fields) {
        const TitleField* field = FindTitleField(member);
        QWidget* box = BoxOf(*field);
        box->setObjectName(Q(field->fileKey));
        if (auto* list = qobject_cast<QComboBox*>(box)) {
            // activated fires on the user's choice only, so setCurrentIndex in Show raises no
            // Edited.
            connect(list, &QComboBox::activated, this, [this, field] { emit Edited(field); });
        } else {
            connect(static_cast<QLineEdit*>(box), &QLineEdit::editingFinished, this,
                    [this, field] { emit Edited(field); });
        }
        const bool date = field->kind == TitleFieldKind::Date;
        auto* caption = new QLabel(date ? QStringLiteral("Дата:") : Q(field->caption) + ':');
        caption->setBuddy(box);
        entries_.push_back({member, box, caption});
    }
}

const TitleBoxes::Entry* TitleBoxes::Find(Member field) const {
    for (const Entry& entry : entries_) {
        if (entry.member == field) {
            return &entry;
        }
    }
    return nullptr;
}

QWidget* TitleBoxes::Box(Member field) const {
    const Entry* entry = Find(field);
    return entry != nullptr ? entry->box : nullptr;
}

QLabel* TitleBoxes::Caption(Member field) const {
    const Entry* entry = Find(field);
    return entry != nullptr ? entry->caption : nullptr;
}

std::string TitleBoxes::Text(Member field) const {
    const QWidget* box = Box(field);
    if (const auto* list = qobject_cast<const QComboBox*>(box)) {
        return Utf8(list->currentText());
    }
    return Utf8(static_cast<const QLineEdit*>(box)->text().trimmed());
}

void TitleBoxes::Show(const ProjectHeader& header) {
    for (const auto& [member, box, caption] : entries_) {
        const QString text = Q(header.*member);
        if (auto* list = qobject_cast<QComboBox*>(box)) {
            // findText gives -1 for a stage the list lacks, and max turns that into 0, the first
            // entry.
            list->setCurrentIndex(std::max(0, list->findText(text)));
        } else if (auto* line = static_cast<QLineEdit*>(box); line->text() != text) {
            // Setting an equal text again would still move the cursor and drop the line's undo
            // history.
            line->setText(text);
        }
    }
}

void TitleBoxes::Fill(ProjectHeader& header) const {
    for (const Entry& entry : entries_) {
        header.*entry.member = Text(entry.member);
    }
}

}  // namespace rezadiv
