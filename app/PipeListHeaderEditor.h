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

// The lines above the pipe list: the object with its building site, the
// designer and the checker. Every change is an undo step on the list. K of
// the additional losses is each pipe's own, in the list's columns.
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
    void HeaderEdited(Field field);
    void ChooseSite();

    PipeTableModel& model_;
    QUndoStack& undo_;
    std::function<SiteChooser&()> sites_;

    QLineEdit* object_ = nullptr;
    QLineEdit* designer_ = nullptr;
    QLineEdit* checker_ = nullptr;
    QLabel* site_ = nullptr;
    QPushButton* siteButton_ = nullptr;
};

}  // namespace rezadiv
