#pragma once

#include <QString>
#include <QWidget>

#include <functional>

#include "app/PipeTableModel.h"
#include "app/SiteDialog.h"

class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QUndoStack;

namespace rezadiv {

class TitleBoxes;
struct TitleField;

// The lines above the pipe list: the object with its building site, the
// designer and the checker, and beside them the rest of the title block's
// fields: the dates of signing, the norm control and the approver, the
// organisation, the designation and the stage. Every change is an undo step
// on the list; a date that is no date is refused. K of the additional losses
// is each pipe's own, in the list's columns.
class PipeListHeaderEditor : public QWidget {
    Q_OBJECT

public:
    // `sites` gives the chooser of the building site when it is asked for.
    PipeListHeaderEditor(PipeTableModel& model, QUndoStack& undo,
                         std::function<SiteChooser&()> sites);
    ~PipeListHeaderEditor() override;

    QLineEdit* ObjectEdit() const { return object_; }
    QLineEdit* DesignerEdit() const { return designer_; }
    QLineEdit* CheckerEdit() const { return checker_; }
    QLabel* SiteField() const { return site_; }
    QPushButton* SiteButton() const { return siteButton_; }
    // The boxes of the title block's other fields.
    TitleBoxes& Titles() const { return *titles_; }

    // Shows the list's header as it stands.
    void ShowHeader();
    // Puts the object's building site into the header (none for no site):
    // an undo step, but in a list nothing was done in yet.
    void SetSite(const ClimateStation* station);

signals:
    // A typed text was refused; the reason is in Russian.
    void Refused(const QString& reason);

private:
    // The header lines in the order of their undo steps.
    enum Field { ObjectField, DesignerField, CheckerField };

    void AddSiteLine(QHBoxLayout& line);
    void AddTitleBoxes(QHBoxLayout& line, Field field);
    void HeaderEdited(Field field);
    void TitleEdited(const TitleField* field);
    void ChooseSite();

    PipeTableModel& model_;
    QUndoStack& undo_;
    std::function<SiteChooser&()> sites_;

    QLineEdit* object_ = nullptr;
    QLineEdit* designer_ = nullptr;
    QLineEdit* checker_ = nullptr;
    QLabel* site_ = nullptr;
    QPushButton* siteButton_ = nullptr;
    TitleBoxes* titles_ = nullptr;
};

}  // namespace rezadiv
