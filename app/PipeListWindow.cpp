/*
 * Builds the pipe list window and joins its parts by signals. When the model reports a change of
 * the project, the header or the touched rows, the slots here bring the totals, the status line,
 * the header editor and the selection up to date; the title follows the clean state of the undo
 * stack. Totals are computed afresh from the model's project at each change. The table, the header
 * editor and the undo commands refer to the model, so it has to outlive them, and the destructor
 * takes them down in that order.
 */
#include "app/PipeListWindow.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QSplitter>
#include <QStatusBar>
#include <QVBoxLayout>

#include "app/PipeListHeaderEditor.h"
#include "app/PipeListTotals.h"
#include "app/PipeTableSetup.h"
#include "document/ListFileTexts.h"
#include "document/ObjectTotals.h"

namespace rezadiv {

namespace {

const QString Caption = QStringLiteral("Ведомость трубопроводов");

}  // namespace

PipeListWindow::PipeListWindow(QWidget* parent) : QMainWindow(parent) {
    // Closing only hides the window; the object and its list stay until the owner deletes it.
    setAttribute(Qt::WA_DeleteOnClose, false);
    model_.SetUndoStack(&undo_);
    CreateActions();
    CreateMenus();
    // The table has to exist before the splitter takes it, and it needs the model, which is a
    // member and already stands.
    CreateTable();

    auto* splitter = new QSplitter(Qt::Vertical);
    splitter->addWidget(table_);
    totals_ = new PipeListTotals;
    splitter->addWidget(totals_);
    splitter->setStretchFactor(0, 4);
    splitter->setStretchFactor(1, 1);
    splitter->setChildrenCollapsible(false);
    splitter->setSizes({460, 160});

    auto* central = new QWidget;
    auto* layout = new QVBoxLayout(central);
    // The chooser is fetched through a function at the time of the question, so one put into Sites
    // after construction is still used, and the system's is made only when Sites is empty.
    header_ = new PipeListHeaderEditor(model_, undo_, [this]() -> SiteChooser& {
        if (!Sites) {
            Sites = std::make_unique<SystemSiteChooser>();
        }
        return *Sites;
    });
    layout->addWidget(header_);
    layout->addWidget(splitter, 1);
    setCentralWidget(central);

    summary_ = new QLabel;
    statusBar()->addPermanentWidget(summary_);

    connect(&undo_, &QUndoStack::cleanChanged, this, &PipeListWindow::UpdateTitle);
    connect(&model_, &PipeTableModel::ProjectChanged, this, &PipeListWindow::ShowTotals);
    connect(&model_, &PipeTableModel::HeaderChanged, header_, &PipeListHeaderEditor::ShowHeader);
    connect(header_, &PipeListHeaderEditor::Refused, this, &PipeListWindow::ShowRefusal);
    connect(&model_, &PipeTableModel::HeaderChanged, this, &PipeListWindow::TellSite);
    connect(&model_, &PipeTableModel::RowsTouched, this, &PipeListWindow::SelectRows);
    connect(&model_, &PipeTableModel::EditRefused, this, [this](const QString& reason) {
        table_->StayAfterRefusal();
        ShowRefusal(reason);
    });
    // Column widths are fitted on a reset alone, so single edits do not shift the columns.
    connect(&model_, &QAbstractItemModel::modelReset, this,
            [this] { FitTextColumns(*table_, model_); });
    connect(&model_, &QAbstractItemModel::modelReset, this, &PipeListWindow::UpdateRowActions);
    connect(&model_, &QAbstractItemModel::rowsInserted, this, &PipeListWindow::UpdateRowActions);
    connect(&model_, &QAbstractItemModel::rowsRemoved, this, &PipeListWindow::UpdateRowActions);

    // The signals above tell of changes only, so the first state is shown by hand.
    header_->ShowHeader();
    ShowTotals();
    UpdateTitle();
    UpdateRowActions();
    resize(1180, 680);
}

PipeListWindow::~PipeListWindow() {
    // The widgets go while the model and the stack they refer to still stand.
    delete takeCentralWidget();
    // The commands refer to the model; they go before it.
    undo_.clear();
}

void PipeListWindow::ShareSite(const ClimateStation* site) {
    header_->SetSite(site);
}

// HeaderChanged also comes when just a name in the header was edited, hence the comparison. The
// new site is noted before the signal goes out, so if a listener hands the same site back and the
// header changes again, the nested call finds nothing to tell.
void PipeListWindow::TellSite() {
    const ClimateStation* site = model_.GetProject().Site();
    if (site != toldSite_) {
        toldSite_ = site;
        emit SiteChanged(site);
    }
}

void PipeListWindow::closeEvent(QCloseEvent* event) {
    if (MaybeSave()) {
        event->accept();
    } else {
        event->ignore();
    }
}

void PipeListWindow::CreateTable() {
    table_ = new PipeTableView;
    SetUpPipeTable(*table_, model_);
    connect(table_, &PipeTableView::ClearRequested, this, &PipeListWindow::ClearSelectedCells);
    connect(table_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &PipeListWindow::UpdateRowActions);
    connect(table_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &PipeListWindow::UpdateRowActions);
}

void PipeListWindow::ShowTotals() {
    const ObjectTotals totals = TotalsOf(model_.GetProject());
    totals_->ShowTotals(totals);
    summary_->setText(PipeListTotals::StatusText(totals));
    // A moved row brings neither rowsInserted nor rowsRemoved, yet may change which way the
    // current row can still go; this call covers it.
    UpdateRowActions();
}

void PipeListWindow::ShowRefusal(const QString& reason) {
    statusBar()->showMessage(reason, 10000);
}

void PipeListWindow::ShowFailure(const QString& message) {
    QMessageBox::warning(this, Caption, message);
}

void PipeListWindow::UpdateTitle() {
    // Qt shows the [*] as an asterisk while the window is marked modified. Both texts go into one
    // arg call, so a file name that itself contains %2 is left as it is.
    setWindowTitle(QStringLiteral("%1[*] — %2").arg(DocumentName(), Caption));
    setWindowModified(IsModified());
}

QString PipeListWindow::DocumentName() const {
    return path_.isEmpty() ? QString::fromUtf8(NewListName) : QFileInfo(path_).fileName();
}

ListDialogs& PipeListWindow::GetDialogs() {
    if (!Dialogs) {
        Dialogs = std::make_unique<SystemListDialogs>();
    }
    return *Dialogs;
}

}  // namespace rezadiv
