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

// The lines above the pipe list: the object with its building site and the
// factor of additional losses, the designer and the checker. Every change
// is an undo step on the list; a factor it refuses is told and stays as it was.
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
    QLineEdit* LossFactorEdit() const { return lossFactor_; }

    // Shows the list's header as it stands.
    void ShowHeader();

signals:
    // A typed text was refused; the reason is in Russian.
    void Refused(const QString& reason);

private:
    // The header lines in the order of their undo steps.
    enum Field { ObjectField, DesignerField, CheckerField };

    void AddSiteLine(QHBoxLayout& line);
    void AddLossFactor(QHBoxLayout& line);
    void HeaderEdited(Field field);
    void ChooseSite();
    void LossFactorEdited();

    PipeTableModel& model_;
    QUndoStack& undo_;
    std::function<SiteChooser&()> sites_;

    QLineEdit* object_ = nullptr;
    QLineEdit* designer_ = nullptr;
    QLineEdit* checker_ = nullptr;
    QLabel* site_ = nullptr;
    QPushButton* siteButton_ = nullptr;
    QLineEdit* lossFactor_ = nullptr;
};

}  // namespace rezadiv
