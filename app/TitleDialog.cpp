/*
 * Builds the form for editing the object and the title block's fields, and lets OK through only
 * when the texts pass TitleFieldsRefusal. The constructor makes the boxes, places them in a
 * four-column grid and fills them from the given header; Header builds a new header from the
 * widgets. accept checks that same header before closing, so a caller reading it after an accepted
 * exec gets the texts that were checked.
 */
#include "app/TitleDialog.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/TitleBoxes.h"
#include "document/TitleFields.h"
#include "platform/QtText.h"

namespace rezadiv {

namespace {

using H = ProjectHeader;

std::vector<TitleBoxes::Member> EveryField() {
    std::vector<TitleBoxes::Member> fields;
    for (const TitleField& field : TitleFields) {
        fields.push_back(field.text);
    }
    return fields;
}

}  // namespace

TitleDialog::TitleDialog(const ProjectHeader& header, QWidget* parent)
    : QDialog(parent), boxes_(new TitleBoxes(EveryField(), this)) {
    setWindowTitle(QStringLiteral("Реквизиты"));
    auto* grid = new QGridLayout;
    object_ = new QLineEdit(Q(header.object));
    object_->setObjectName(QStringLiteral("object"));
    object_->setMinimumWidth(360);
    auto* objectCaption = new QLabel(QStringLiteral("Объект:"));
    objectCaption->setBuddy(object_);
    grid->addWidget(objectCaption, 0, 0);
    grid->addWidget(object_, 0, 1, 1, 3);
    int row = 1;
    // The stage takes one column; the others span columns 1 to 3, which the signer rows split into
    // name, date caption and date. A field named neither here nor in TitleRoles would have a box
    // outside the grid.
    for (const TitleBoxes::Member member : {&H::organisation, &H::designation, &H::stage}) {
        grid->addWidget(boxes_->Caption(member), row, 0);
        grid->addWidget(boxes_->Box(member), row, 1, 1, member == &H::stage ? 1 : 3);
        ++row;
    }
    // The signers, each with the date of signing beside the name.
    for (const TitleRole& role : TitleRoles) {
        // The role's caption replaces the field's own; the buddy set by TitleBoxes stays.
        boxes_->Caption(role.name)->setText(Q(role.caption) + ':');
        grid->addWidget(boxes_->Caption(role.name), row, 0);
        grid->addWidget(boxes_->Box(role.name), row, 1);
        grid->addWidget(boxes_->Caption(role.date), row, 2);
        grid->addWidget(boxes_->Box(role.date), row, 3);
        ++row;
    }
    boxes_->Show(header);

    refusal_ = new QLabel;
    refusal_->setWordWrap(true);
    refusal_->setStyleSheet(QStringLiteral("color: #a00000"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Отмена"));
    connect(buttons, &QDialogButtonBox::accepted, this, &TitleDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &TitleDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(
        QStringLiteral("Основная надпись протоколов расчетов главного окна")));
    layout->addLayout(grid);
    layout->addWidget(refusal_);
    layout->addWidget(buttons);
}

// Starts from a default header: only the object and the title fields are filled in, and nothing
// else is carried over from the constructor's header.
ProjectHeader TitleDialog::Header() const {
    ProjectHeader header;
    header.object = Utf8(object_->text().trimmed());
    boxes_->Fill(header);
    return header;
}

// Returning without QDialog::accept keeps the dialog open with its texts, so the user can correct
// them and press OK again.
void TitleDialog::accept() {
    if (const auto refusal = TitleFieldsRefusal(Header())) {
        refusal_->setText(Q(*refusal));
        return;
    }
    QDialog::accept();
}

}  // namespace rezadiv
