/*
 * Shows the project header above the pipe list and turns each change the user makes there into an
 * undo step. Edits run one way: a handler copies the header from the model, returns if the value
 * is the same, changes the copy and pushes a SetHeaderCommand. ShowHeader runs the other way and
 * fills the widgets from the model. The widgets hold no state of record, so a refused text is put
 * right by showing the header again. The building site comes from a chooser and goes through
 * SetSite, which can bypass the undo stack for an untouched list.
 */
#include "app/PipeListHeaderEditor.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QUndoStack>

#include <optional>
#include <string>
#include <utility>

#include "app/PipeCommands.h"
#include "app/TitleBoxes.h"
#include "calc/SiteRegion.h"
#include "platform/QtText.h"
#include "text/SiteText.h"

namespace rezadiv {

namespace {

using H = ProjectHeader;

// The title block's fields beside the designer's line and the checker's.
const std::vector<TitleBoxes::Member> DesignerLine{&H::designerDate, &H::normController,
                                                    &H::normControlDate, &H::organisation};
const std::vector<TitleBoxes::Member> CheckerLine{&H::checkerDate, &H::approver, &H::approverDate,
                                                   &H::designation, &H::stage};

// One TitleBoxes holds the boxes of both lines, four and then five, so a single Edited signal and
// a single Show serve them all.
std::vector<TitleBoxes::Member> TitleLines() {
    std::vector<TitleBoxes::Member> fields = DesignerLine;
    fields.insert(fields.end(), CheckerLine.begin(), CheckerLine.end());
    return fields;
}

}  // namespace

PipeListHeaderEditor::PipeListHeaderEditor(PipeTableModel& model, QUndoStack& undo,
                                           std::function<SiteChooser&()> sites)
    : model_(model), undo_(undo), sites_(std::move(sites)), titles_(new TitleBoxes(TitleLines(), this)) {
    connect(titles_, &TitleBoxes::Edited, this, &PipeListHeaderEditor::TitleEdited);
    auto* form = new QFormLayout(this);
    form->setContentsMargins(0, 0, 0, 0);
    // A row of the table below: the member that will hold the edit, its label and the Field value
    // HeaderEdited gets.
    struct Line {
        QLineEdit* PipeListHeaderEditor::*edit;
        const char* label;
        Field field;
    };
    for (const Line& line : {Line{&PipeListHeaderEditor::object_, "&Объект:", ObjectField},
                             Line{&PipeListHeaderEditor::designer_, "В&ыполнил:", DesignerField},
                             Line{&PipeListHeaderEditor::checker_, "П&роверил:", CheckerField}}) {
        auto* edit = new QLineEdit;
        // The field is captured by value, since line refers to a temporary list that is gone once
        // the constructor ends.
        connect(edit, &QLineEdit::editingFinished, this,
                [this, field = line.field] { HeaderEdited(field); });
        this->*line.edit = edit;
        auto* label = new QLabel(QString::fromUtf8(line.label));
        label->setBuddy(edit);
        // The designer's and the checker's lines go on with title block boxes; the object's line
        // falls through to the building site.
        if (line.field != ObjectField) {
            auto* titleLine = new QHBoxLayout;
            titleLine->addWidget(edit, 2);
            AddTitleBoxes(*titleLine, line.field);
            form->addRow(label, titleLine);
            continue;
        }
        // The building site stands beside the object built there.
        auto* objectLine = new QHBoxLayout;
        objectLine->addWidget(edit, 1);
        objectLine->addSpacing(12);
        AddSiteLine(*objectLine);
        form->addRow(label, objectLine);
    }
}

// The edits are child widgets, deleted by the QWidget destructor after this class's own members
// are gone, so a late signal must not reach a handler here.
PipeListHeaderEditor::~PipeListHeaderEditor() {
    // A line that loses the focus as the editor goes makes no edit.
    for (QLineEdit* edit : {object_, designer_, checker_}) {
        edit->disconnect(this);
    }
    titles_->disconnect(this);
}

// The site is chosen among the stations of the climate code, never typed.
void PipeListHeaderEditor::AddSiteLine(QHBoxLayout& line) {
    auto* caption = new QLabel(QStringLiteral("Пунк&т строительства:"));
    site_ = new QLabel;
    site_->setObjectName(QStringLiteral("SiteField"));
    siteButton_ = new QPushButton(QStringLiteral("Выбрать…"));
    siteButton_->setObjectName(QStringLiteral("SiteButton"));
    // The label's mnemonic leads to the button, because the site field is a plain label that takes
    // no input.
    caption->setBuddy(siteButton_);
    connect(siteButton_, &QPushButton::clicked, this, &PipeListHeaderEditor::ChooseSite);
    line.addWidget(caption);
    line.addWidget(site_);
    line.addWidget(siteButton_);
}

// The signers' names and dates, then the organisation or the designation
// and the stage, each after its caption.
void PipeListHeaderEditor::AddTitleBoxes(QHBoxLayout& line, Field field) {
    // Anything but DesignerField gets the checker's line, so ObjectField must not be passed; the
    // constructor sends that one to AddSiteLine.
    for (const TitleBoxes::Member member : field == DesignerField ? DesignerLine : CheckerLine) {
        // Every member in the two lists must have a title field, since the result is used without
        // a null check.
        const TitleField* title = FindTitleField(member);
        const bool text = title->kind == TitleFieldKind::Text;
        line.addSpacing(text ? 12 : 4);
        line.addWidget(titles_->Caption(member));
        QWidget* box = titles_->Box(member);
        if (title->kind == TitleFieldKind::Date) {
            // The width is measured from a sample text in the box's own font, with 12 pixels to
            // spare, so it follows the font size.
            box->setFixedWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("00.00.00000")) + 12);
        } else if (title->kind == TitleFieldKind::Stage) {
            box->setMinimumWidth(box->sizeHint().width());
        }
        // Only text boxes stretch, sharing the spare width evenly with the signer's name, which
        // also has a factor of 2.
        line.addWidget(box, text ? 2 : 0);
    }
}

// A date that is no date, or a stage of none of the list, is refused and
// the box shows the header's text again.
void PipeListHeaderEditor::TitleEdited(const TitleField* field) {
    ProjectHeader header = model_.GetProject().Header();
    const std::string text = titles_->Text(field->text);
    // An unchanged text ends here, before the rule is asked, and leaves no empty step on the
    // stack.
    if (header.*field->text == text) {
        return;
    }
    if (const auto rule = TitleFieldRule(*field, text)) {
        // The copy still holds the old text, as the new one is stored only after this check. The
        // box is restored before Refused is emitted, so a listener that opens a message finds it
        // already put back.
        titles_->Show(header);
        emit Refused(Q(std::string(field->caption) + ": " + *rule));
        return;
    }
    header.*field->text = text;
    undo_.push(new SetHeaderCommand(model_, std::move(header)));
}

// The value of field indexes both arrays, so their order must match the enum: CheckerField is 2
// and picks header.checker and checker_. The targets point into the local copy, which is moved
// into the command only after the write.
void PipeListHeaderEditor::HeaderEdited(Field field) {
    ProjectHeader header = model_.GetProject().Header();
    std::string* target[] = {&header.object, &header.designer, &header.checker};
    const QLineEdit* edits[] = {object_, designer_, checker_};
    const std::string text = Utf8(edits[field]->text());
    // editingFinished comes on Enter and on loss of focus even if nothing was typed, so equal text
    // must not become a step.
    if (*target[field] == text) {
        return;
    }
    *target[field] = text;
    undo_.push(new SetHeaderCommand(model_, std::move(header)));
}

// Another site recomputes every row; it is undone as any other edit.
void PipeListHeaderEditor::ChooseSite() {
    const std::optional<SiteChoice> choice = sites_().ChooseSite(window(), model_.GetProject().Site());
    // An empty result leaves the header alone; a choice whose station is null goes on and clears
    // the site.
    if (!choice) {
        return;
    }
    SetSite(choice->station);
}

void PipeListHeaderEditor::SetSite(const ClimateStation* station) {
    ProjectHeader header = model_.GetProject().Header();
    std::optional<int> site;
    if (station != nullptr) {
        site = station->id;
    }
    // Two empty sites compare equal, so clearing a site that was never set does nothing, while
    // clearing station 5 does change the header.
    if (header.site == site) {
        return;
    }
    header.site = site;
    // A list nothing was done in yet takes the site as it starts, which is
    // no edit to save or undo.
    if (undo_.count() == 0 && model_.GetProject().RowCount() == 0) {
        // The stack's count includes undone commands, so a list whose edits were all undone still
        // gets a step.
        model_.SetHeader(std::move(header));
        return;
    }
    undo_.push(new SetHeaderCommand(model_, std::move(header),
                                    QStringLiteral("изменение пункта строительства")));
}

// Filling the widgets makes no edit of its own: setText does not emit editingFinished.
void PipeListHeaderEditor::ShowHeader() {
    const ProjectHeader& header = model_.GetProject().Header();
    for (const auto& [edit, text] :
         {std::pair{object_, &header.object}, std::pair{designer_, &header.designer},
          std::pair{checker_, &header.checker}}) {
        // setText would move the cursor to the end and drop the edit's own undo history, so a text
        // that already matches is left alone.
        if (edit->text() != Q(*text)) {
            edit->setText(Q(*text));
        }
    }
    titles_->Show(header);
    const ClimateStation* site = model_.GetProject().Site();
    site_->setText(Q(SiteFieldText(site)));
    // Without a site the list stays empty and the tool tip is cleared, so no figures of an earlier
    // station remain.
    QStringList figures;
    if (site != nullptr) {
        figures << Q(SiteLineText(*site));
        for (const StationFigure& figure : StationFigures(*site)) {
            figures << Q(figure.caption + ": " + figure.value);
        }
        if (const std::string region = SiteRegionNote(site); !region.empty()) {
            figures << Q(region);
        }
    }
    site_->setToolTip(figures.join('\n'));
}

}  // namespace rezadiv
