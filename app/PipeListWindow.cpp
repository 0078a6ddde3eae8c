#include "app/PipeListWindow.h"

#include <QCloseEvent>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QSplitter>
#include <QStatusBar>
#include <QTableView>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>
#include <set>

#include "app/BusyCursor.h"
#include "app/ChoiceDelegate.h"
#include "app/PipeCommands.h"
#include "app/ProtocolCommand.h"
#include "app/RecentFiles.h"
#include "app/WriteFailureMessage.h"
#include "platform/QtText.h"
#include "report/ProjectListReport.h"
#include "report/SystemPrintDialog.h"
#include "workspace/CellEdit.h"
#include "workspace/ProjectColumns.h"
#include "workspace/ProjectCsv.h"
#include "workspace/ProjectJson.h"
#include "workspace/ProjectTotals.h"
#include "workspace/ProjectXlsx.h"
#include "workspace/ProtocolBuilder.h"
#include "workspace/SiteText.h"

namespace rezadiv {

namespace {

const QString Caption = QStringLiteral("Ведомость трубопроводов");
const QString ProjectFilter = QStringLiteral("Ведомость (*.json);;Все файлы (*)");

// The header lines in the order of their undo steps.
enum HeaderField { ObjectField, DesignerField, CheckerField };

QTableWidgetItem* Cell(const QString& text, Qt::Alignment alignment) {
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(alignment | Qt::AlignVCenter);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

// The lines of the table's header: each caption fits them.
constexpr int HeaderLines = 3;

// The lines a caption of these words breaks into at a width.
int CaptionLines(const QStringList& words, const QFontMetrics& metrics, int width) {
    int lines = 1;
    int used = 0;
    const int space = metrics.horizontalAdvance(QLatin1Char(' '));
    for (const QString& word : words) {
        const int advance = metrics.horizontalAdvance(word);
        if (used > 0 && used + space + advance > width) {
            ++lines;
            used = 0;
        }
        used += (used > 0 ? space : 0) + advance;
    }
    return lines;
}

}  // namespace

PipeListWindow::PipeListWindow(QWidget* parent) : QMainWindow(parent) {
    setAttribute(Qt::WA_DeleteOnClose, false);
    model_.SetUndoStack(&undo_);
    CreateActions();
    CreateMenus();
    CreateTable();

    auto* splitter = new QSplitter(Qt::Vertical);
    splitter->addWidget(table_);
    splitter->addWidget(CreateTotals());
    splitter->setStretchFactor(0, 4);
    splitter->setStretchFactor(1, 1);
    splitter->setChildrenCollapsible(false);
    splitter->setSizes({460, 160});

    auto* central = new QWidget;
    auto* layout = new QVBoxLayout(central);
    layout->addWidget(CreateHeaderLines());
    layout->addWidget(splitter, 1);
    setCentralWidget(central);

    summary_ = new QLabel;
    statusBar()->addPermanentWidget(summary_);

    connect(&undo_, &QUndoStack::cleanChanged, this, &PipeListWindow::UpdateTitle);
    connect(&model_, &PipeTableModel::ProjectChanged, this, &PipeListWindow::ShowTotals);
    connect(&model_, &PipeTableModel::HeaderChanged, this, &PipeListWindow::ShowHeader);
    connect(&model_, &PipeTableModel::RowsTouched, this, &PipeListWindow::SelectRows);
    connect(&model_, &PipeTableModel::EditRefused, this, [this](const QString& reason) {
        table_->StayAfterRefusal();
        statusBar()->showMessage(reason, 10000);
    });
    connect(&model_, &QAbstractItemModel::modelReset, this, &PipeListWindow::FitTextColumns);
    connect(&model_, &QAbstractItemModel::modelReset, this, &PipeListWindow::UpdateRowActions);
    connect(&model_, &QAbstractItemModel::rowsInserted, this, &PipeListWindow::UpdateRowActions);
    connect(&model_, &QAbstractItemModel::rowsRemoved, this, &PipeListWindow::UpdateRowActions);

    ShowHeader();
    ShowTotals();
    UpdateTitle();
    UpdateRowActions();
    resize(1180, 680);
}

PipeListWindow::~PipeListWindow() {
    // The widgets go while the model and the stack they refer to still stand;
    // a header line that loses the focus as it goes makes no edit.
    for (QLineEdit* edit : {object_, designer_, checker_, lossFactor_}) {
        edit->disconnect(this);
    }
    delete takeCentralWidget();
    // The commands refer to the model; they go before it.
    undo_.clear();
}

void PipeListWindow::CreateActions() {
    struct ActionDesign {
        QAction* PipeListWindow::*action;
        const char* text;
        QKeySequence shortcut;
        void (PipeListWindow::*handler)();
    };
    const ActionDesign designs[] = {
        {&PipeListWindow::NewAction, "&Создать", QKeySequence::New, &PipeListWindow::NewList},
        {&PipeListWindow::OpenAction, "&Открыть…", QKeySequence::Open, &PipeListWindow::Open},
        {&PipeListWindow::ExportXlsxAction, "Экспорт в &Excel…", QKeySequence(Qt::CTRL | Qt::Key_E),
         &PipeListWindow::ExportXlsx},
        {&PipeListWindow::ExportCsvAction, "Экспорт в &CSV…", QKeySequence(),
         &PipeListWindow::ExportCsv},
        {&PipeListWindow::ExportPdfAction, "Экспорт в &PDF…", QKeySequence(),
         &PipeListWindow::ExportPdf},
        {&PipeListWindow::ProtocolAction, "Протокол &расчета…", QKeySequence(),
         &PipeListWindow::WriteProtocol},
        {&PipeListWindow::PrintAction, "&Печать…", QKeySequence::Print, &PipeListWindow::Print},
        {&PipeListWindow::AddRowAction, "&Добавить строку", QKeySequence(Qt::CTRL | Qt::Key_Insert),
         &PipeListWindow::AddEmptyRow},
        {&PipeListWindow::DuplicateAction, "Ду&блировать строку",
         QKeySequence(Qt::CTRL | Qt::Key_D), &PipeListWindow::DuplicateRows},
        {&PipeListWindow::DeleteAction, "&Удалить строку", QKeySequence(Qt::CTRL | Qt::Key_Delete),
         &PipeListWindow::DeleteRows},
    };
    for (const auto& d : designs) {
        QAction* action = new QAction(QString::fromUtf8(d.text), this);
        action->setShortcut(d.shortcut);
        connect(action, &QAction::triggered, this, d.handler);
        this->*d.action = action;
    }
    SaveAction = new QAction(QStringLiteral("Со&хранить"), this);
    SaveAction->setShortcut(QKeySequence::Save);
    connect(SaveAction, &QAction::triggered, this, &PipeListWindow::Save);
    SaveAsAction = new QAction(QStringLiteral("Сохранить &как…"), this);
    SaveAsAction->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    connect(SaveAsAction, &QAction::triggered, this, &PipeListWindow::SaveAs);
    CloseAction = new QAction(QStringLiteral("&Закрыть"), this);
    CloseAction->setShortcut(QKeySequence::Close);
    connect(CloseAction, &QAction::triggered, this, &QWidget::close);

    MoveUpAction = new QAction(QStringLiteral("Переместить &вверх"), this);
    MoveUpAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Up));
    connect(MoveUpAction, &QAction::triggered, this, [this] { MoveCurrentRow(-1); });
    MoveDownAction = new QAction(QStringLiteral("Переместить в&низ"), this);
    MoveDownAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Down));
    connect(MoveDownAction, &QAction::triggered, this, [this] { MoveCurrentRow(1); });

    UndoAction = undo_.createUndoAction(this, QStringLiteral("Отменить"));
    UndoAction->setShortcut(QKeySequence::Undo);
    RedoAction = undo_.createRedoAction(this, QStringLiteral("Повторить"));
    // Ctrl+Y as well, where the system's own redo keys lack it.
    QList<QKeySequence> redoKeys = QKeySequence::keyBindings(QKeySequence::Redo);
    if (!redoKeys.contains(QKeySequence(Qt::CTRL | Qt::Key_Y))) {
        redoKeys.append(QKeySequence(Qt::CTRL | Qt::Key_Y));
    }
    RedoAction->setShortcuts(redoKeys);
}

void PipeListWindow::CreateMenus() {
    QMenu* file = menuBar()->addMenu(QStringLiteral("&Файл"));
    file->addAction(NewAction);
    file->addAction(OpenAction);
    recentMenu_ = file->addMenu(QStringLiteral("Последние &файлы"));
    recent_ = new RecentFiles(*recentMenu_, this);
    connect(recent_, &RecentFiles::Chosen, this, [this](const QString& path) {
        if (MaybeSave()) {
            OpenFile(path);
        }
    });
    file->addSeparator();
    file->addAction(SaveAction);
    file->addAction(SaveAsAction);
    file->addSeparator();
    file->addAction(ExportXlsxAction);
    file->addAction(ExportCsvAction);
    file->addAction(ExportPdfAction);
    file->addAction(ProtocolAction);
    file->addAction(PrintAction);
    file->addSeparator();
    file->addAction(CloseAction);

    QMenu* edit = menuBar()->addMenu(QStringLiteral("&Правка"));
    edit->addAction(UndoAction);
    edit->addAction(RedoAction);
    edit->addSeparator();
    edit->addAction(AddRowAction);
    edit->addAction(DuplicateAction);
    edit->addAction(DeleteAction);
    edit->addSeparator();
    edit->addAction(MoveUpAction);
    edit->addAction(MoveDownAction);

    QToolBar* tools = addToolBar(QStringLiteral("Строки"));
    tools->setObjectName(QStringLiteral("RowTools"));
    tools->setMovable(false);
    for (QAction* action : {AddRowAction, DuplicateAction, DeleteAction, MoveUpAction,
                            MoveDownAction, UndoAction, RedoAction}) {
        if (action == UndoAction) {
            tools->addSeparator();
        }
        tools->addAction(action);
    }
}

QWidget* PipeListWindow::CreateHeaderLines() {
    auto* box = new QWidget;
    auto* form = new QFormLayout(box);
    form->setContentsMargins(0, 0, 0, 0);
    struct Line {
        QLineEdit* PipeListWindow::*edit;
        const char* label;
        HeaderField field;
    };
    for (const Line& line : {Line{&PipeListWindow::object_, "&Объект:", ObjectField},
                             Line{&PipeListWindow::designer_, "В&ыполнил:", DesignerField},
                             Line{&PipeListWindow::checker_, "П&роверил:", CheckerField}}) {
        auto* edit = new QLineEdit;
        connect(edit, &QLineEdit::editingFinished, this,
                [this, field = line.field] { HeaderEdited(field); });
        this->*line.edit = edit;
        if (line.field != ObjectField) {
            form->addRow(QString::fromUtf8(line.label), edit);
            continue;
        }
        // The building site stands beside the object built there.
        auto* label = new QLabel(QString::fromUtf8(line.label));
        label->setBuddy(edit);
        auto* objectLine = new QHBoxLayout;
        objectLine->addWidget(edit, 1);
        objectLine->addSpacing(12);
        AddSiteLine(*objectLine);
        objectLine->addSpacing(12);
        AddLossFactor(*objectLine);
        form->addRow(label, objectLine);
    }
    return box;
}

// The site is chosen among the stations of the climate code, never typed.
void PipeListWindow::AddSiteLine(QHBoxLayout& line) {
    auto* caption = new QLabel(QStringLiteral("Пунк&т строительства:"));
    site_ = new QLabel;
    site_->setObjectName(QStringLiteral("SiteField"));
    siteButton_ = new QPushButton(QStringLiteral("Выбрать…"));
    siteButton_->setObjectName(QStringLiteral("SiteButton"));
    caption->setBuddy(siteButton_);
    connect(siteButton_, &QPushButton::clicked, this, &PipeListWindow::ChooseSite);
    line.addWidget(caption);
    line.addWidget(site_);
    line.addWidget(siteButton_);
}

// The factor of additional losses multiplies every pipe's annual heat loss;
// a text it refuses is told in the status line and the factor stays.
void PipeListWindow::AddLossFactor(QHBoxLayout& line) {
    auto* caption = new QLabel(Q(std::string(LossFactorCaption) + ":"));
    lossFactor_ = new QLineEdit;
    lossFactor_->setObjectName(QStringLiteral("LossFactorEdit"));
    lossFactor_->setAlignment(Qt::AlignRight);
    lossFactor_->setFixedWidth(
        lossFactor_->fontMetrics().horizontalAdvance(QStringLiteral("0,000")) + 16);
    caption->setBuddy(lossFactor_);
    connect(lossFactor_, &QLineEdit::editingFinished, this, &PipeListWindow::LossFactorEdited);
    line.addWidget(caption);
    line.addWidget(lossFactor_);
}

// Captions break into lines, so a column is as wide as its caption needs to fit
// the header's lines, the longest text it offers to choose, or what its texts
// usually need.
int PipeListWindow::ColumnWidth(int column) const {
    const QFontMetrics captionMetrics(table_->horizontalHeader()->font());
    const QFontMetrics metrics(table_->font());
    const QStringList words = model_.headerData(column, Qt::Horizontal, Qt::DisplayRole)
                                  .toString()
                                  .split(' ', Qt::SkipEmptyParts);
    int widest = 0;
    for (const QString& word : words) {
        widest = std::max(widest, captionMetrics.horizontalAdvance(word));
    }
    while (CaptionLines(words, captionMetrics, widest) > HeaderLines) {
        widest += captionMetrics.averageCharWidth();
    }
    const ProjectColumn& shown = ProjectColumns()[static_cast<std::size_t>(column)];
    // A drop-down list needs room for its arrow.
    for (const std::string& choice : CellChoices(shown)) {
        widest = std::max(widest, metrics.horizontalAdvance(Q(choice)) + 24);
    }
    const ColumnKind kind = shown.kind;
    // The governing criterion is named as a calculation is.
    if (kind == ColumnKind::Governing) {
        for (int type = 1; type < CalcTypeCount; ++type) {
            const std::string caption(CalculationCaption(type));
            widest = std::max(widest, metrics.horizontalAdvance(Q(caption)));
        }
    }
    widest = std::max(widest, metrics.averageCharWidth() * ListWidth(shown));
    return std::max(widest + 16, 48);
}

void PipeListWindow::CreateTable() {
    table_ = new PipeTableView;
    table_->setObjectName(QStringLiteral("PipeTable"));
    table_->setModel(&model_);
    table_->setItemDelegate(new ChoiceDelegate(PipeTableModel::ChoicesRole, table_));
    table_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                            QAbstractItemView::AnyKeyPressed);
    table_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    table_->setWordWrap(false);
    table_->verticalHeader()->hide();
    // Every row one line high: the view never measures the rows of a long list.
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 8);
    QHeaderView* header = table_->horizontalHeader();
    header->setDefaultAlignment(Qt::Alignment(Qt::AlignCenter | Qt::TextWordWrap));
    header->setSectionResizeMode(QHeaderView::Interactive);
    header->setMinimumHeight(QFontMetrics(header->font()).height() * HeaderLines + 8);
    for (int c = 0; c < model_.columnCount(); ++c) {
        table_->setColumnWidth(c, ColumnWidth(c));
    }
    PlaceAnswersFirst();
    connect(table_, &PipeTableView::ClearRequested, this, &PipeListWindow::ClearSelectedCells);
    connect(table_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &PipeListWindow::UpdateRowActions);
    connect(table_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &PipeListWindow::UpdateRowActions);
}

// What a designer reads a list for, the thickness and the cylinder to order
// with its check, stands beside the calculation, in sight without scrolling;
// the inputs follow, the messages close the row. Only the view's order
// changes: exports and the printed list keep the columns' own order.
void PipeListWindow::PlaceAnswersFirst() {
    constexpr ColumnKind Answers[] = {
        ColumnKind::Thickness,     ColumnKind::Governing, ColumnKind::Cylinder,  ColumnKind::Check,
        ColumnKind::CylinderCount, ColumnKind::Volume,    ColumnKind::AnnualLoss};
    QHeaderView* header = table_->horizontalHeader();
    int place = header->visualIndex(ColumnIndex(ColumnKind::Calculation));
    for (const ColumnKind kind : Answers) {
        header->moveSection(header->visualIndex(ColumnIndex(kind)), ++place);
    }
}

// The mark and the description of the list just opened show whole, up to a
// width that leaves room for the answers beside them.
void PipeListWindow::FitTextColumns() {
    const QFontMetrics metrics(table_->font());
    for (const auto& [kind, most] :
         {std::pair{ColumnKind::Mark, 16}, std::pair{ColumnKind::Description, 48}}) {
        const int column = ColumnIndex(kind);
        int widest = 0;
        for (int r = 0; r < model_.rowCount(); ++r) {
            widest = std::max(widest,
                              metrics.horizontalAdvance(model_.index(r, column).data().toString()));
        }
        const int fitted = std::min(widest + 16, metrics.averageCharWidth() * most);
        table_->setColumnWidth(column, std::max(ColumnWidth(column), fitted));
    }
}

QWidget* PipeListWindow::CreateTotals() {
    auto* group = new QGroupBox(QStringLiteral("Цилиндры по типоразмерам на весь объект"));
    auto* layout = new QVBoxLayout(group);
    totals_ = new QTableWidget(0, static_cast<int>(TotalsColumns(TotalsLayout::Summary).size()));
    totals_->setObjectName(QStringLiteral("CylinderTotals"));
    QStringList captions;
    for (const TotalsColumn& column : TotalsColumns(TotalsLayout::Summary)) {
        captions << Q(ColumnHeader(column));
    }
    totals_->setHorizontalHeaderLabels(captions);
    totals_->verticalHeader()->hide();
    totals_->verticalHeader()->setDefaultSectionSize(totals_->fontMetrics().height() + 8);
    totals_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    totals_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // The object's annual heat loss stands beside the sizes, which leave
    // the pane's width free, so the sizes keep every line of its height.
    auto* line = new QHBoxLayout;
    line->addWidget(totals_, 1);
    annualLoss_ = new QLabel;
    annualLoss_->setObjectName(QStringLiteral("AnnualLossTotal"));
    line->addWidget(annualLoss_, 0, Qt::AlignTop);
    layout->addLayout(line);
    return group;
}

bool PipeListWindow::AddRow(PipeRow row) {
    // The length is typed as into its cell, by the same rule; a refused text
    // is asked for again with the reason.
    const ProjectColumn& length = ColumnOf(ColumnKind::Length);
    QString problem;
    for (;;) {
        const std::optional<QString> text = GetDialogs().AskLength(this, problem);
        if (!text) {
            return false;
        }
        CellEdit edit = EditCell(length, row, Utf8(*text));
        if (edit.row) {
            row = std::move(*edit.row);
            break;
        }
        problem = Q(edit.error);
    }
    const std::size_t at = model_.GetProject().RowCount();
    std::vector<PipeRow> rows;
    rows.push_back(std::move(row));
    undo_.push(new InsertRowsCommand(model_, at, std::move(rows),
                                     QStringLiteral("добавление строки из расчета")));
    return true;
}

bool PipeListWindow::MaybeSave() {
    if (!IsModified()) {
        return true;
    }
    switch (GetDialogs().AskUnsaved(this, DocumentName())) {
        case UnsavedAnswer::Save:
            return Save();
        case UnsavedAnswer::Discard:
            DiscardChanges();
            return true;
        case UnsavedAnswer::Cancel:
            return false;
    }
    return false;
}

// Back to the list as last saved (or as it was made), so that the changes let
// go are not there when the window is opened again.
void PipeListWindow::DiscardChanges() {
    if (undo_.cleanIndex() >= 0) {
        undo_.setIndex(undo_.cleanIndex());
        return;
    }
    // The saved state lies on a branch of edits that was undone and replaced.
    if (path_.isEmpty() || !OpenFile(path_)) {
        ResetList(Project{}, {});
    }
}

void PipeListWindow::closeEvent(QCloseEvent* event) {
    if (MaybeSave()) {
        event->accept();
    } else {
        event->ignore();
    }
}

void PipeListWindow::NewList() {
    if (!MaybeSave()) {
        return;
    }
    ResetList(Project{}, {});
}

void PipeListWindow::Open() {
    if (!MaybeSave()) {
        return;
    }
    const QString folder = path_.isEmpty() ? QDir::homePath() : QFileInfo(path_).absolutePath();
    const QString path = GetDialogs().ChooseOpenPath(this, folder, ProjectFilter);
    if (!path.isEmpty()) {
        OpenFile(path);
    }
}

bool PipeListWindow::OpenFile(const QString& path) {
    const ProjectFileRead read = ReadProjectFile(Utf8(path));
    if (!read.file) {
        QMessageBox::warning(this, Caption,
                             QStringLiteral("Ведомость «%1» не открыта.\n%2")
                                 .arg(QFileInfo(path).fileName(), Q(read.error)));
        if (!QFileInfo::exists(path)) {
            recent_->Remove(path);
        }
        return false;
    }
    Project project;
    project.SetHeader(read.file->header);
    for (const PipeRow& row : read.file->rows) {
        project.Insert(project.RowCount(), row);
    }
    ResetList(std::move(project), path);
    if (model_.rowCount() > 0) {
        SetCurrentCell(model_.index(0, 0));
    }
    return true;
}

bool PipeListWindow::Save() {
    return path_.isEmpty() ? SaveAs() : SaveFile(path_);
}

bool PipeListWindow::SaveAs() {
    QString path =
        ExportPath(QStringLiteral("Сохранить ведомость"), QStringLiteral("json"), ProjectFilter);
    return !path.isEmpty() && SaveFile(path);
}

bool PipeListWindow::SaveFile(const QString& path) {
    if (const WriteResult failure = SaveProjectFile(model_.GetProject(), Utf8(path))) {
        ShowFailure(WriteFailureMessage(*failure));
        return false;
    }
    undo_.setClean();
    SetCurrentFile(path);
    statusBar()->showMessage(QStringLiteral("Ведомость сохранена: %1").arg(path), 5000);
    return true;
}

void PipeListWindow::ExportXlsx() {
    Export({"Экспорт в Excel", "xlsx", "Книга Excel (*.xlsx)", "Книга Excel записана: %1",
            [](const Project& project, const QString& path) {
                return SaveProjectXlsx(project, Utf8(path));
            }});
}

void PipeListWindow::ExportCsv() {
    Export({"Экспорт в CSV", "csv", "CSV для Excel (*.csv)", "Файл CSV записан: %1",
            [](const Project& project, const QString& path) {
                return SaveProjectCsv(project, Utf8(path));
            }});
}

void PipeListWindow::ExportPdf() {
    Export({"Экспорт в PDF", "pdf", "Документ PDF (*.pdf)", "Документ PDF записан: %1",
            [](const Project& project, const QString& path) {
                return WriteProjectListPdf(project, path, QDate::currentDate());
            }});
}

void PipeListWindow::Export(const ExportDesign& design) {
    const QString path =
        ExportPath(QString::fromUtf8(design.title), QString::fromUtf8(design.suffix),
                   QString::fromUtf8(design.filter));
    if (path.isEmpty()) {
        return;
    }
    if (const WriteResult failure = design.write(model_.GetProject(), path)) {
        ShowFailure(WriteFailureMessage(*failure));
    } else {
        statusBar()->showMessage(QString::fromUtf8(design.done).arg(path), 5000);
    }
}

void PipeListWindow::Print() {
    if (!PrintDialog) {
        PrintDialog = std::make_unique<SystemPrintDialog>(this);
    }
    if (PrintDialog->Exec() != PrintChoice::Confirmed) {
        return;
    }
    if (!PrintProjectList(model_.GetProject(), PrintDialog->Printer(), QDate::currentDate())) {
        ShowFailure(QStringLiteral("Файл не записан.\nпечать не удалась"));
    }
}

void PipeListWindow::WriteProtocol() {
    const QFileInfo current(path_);
    const QString base = path_.isEmpty() ? QDir::home().filePath(QStringLiteral("Протокол расчета"))
                                         : current.absolutePath() + '/' + current.completeBaseName() +
                                               QStringLiteral(" — протокол");
    const QString path = ChooseProtocolPath(GetDialogs(), this, base);
    if (path.isEmpty()) {
        return;
    }
    ProtocolWriteResult failure;
    {
        const BusyCursor busy;
        failure = WriteProtocolFile(
            ProjectProtocol(model_.GetProject(), ProtocolDate(QDate::currentDate())),
            Utf8(path));
    }
    if (failure) {
        ShowFailure(ProtocolFailureMessage(*failure));
    } else {
        statusBar()->showMessage(QStringLiteral("Протокол расчета записан: %1").arg(path), 5000);
    }
}

QString PipeListWindow::ExportPath(const QString& title, const QString& suffix,
                                   const QString& filter) {
    const QFileInfo current(path_);
    const QString base = path_.isEmpty()
                             ? QDir::home().filePath(QStringLiteral("Ведомость"))
                             : current.absolutePath() + '/' + current.completeBaseName();
    QString path = GetDialogs().ChooseSavePath(this, title, base + '.' + suffix, filter);
    if (!path.isEmpty() && QFileInfo(path).suffix().isEmpty()) {
        path += '.' + suffix;
    }
    return path;
}

void PipeListWindow::ShowFailure(const QString& message) {
    QMessageBox::warning(this, Caption, message);
}

void PipeListWindow::AddEmptyRow() {
    const int current = CurrentRow();
    const std::size_t at =
        current < 0 ? model_.GetProject().RowCount() : static_cast<std::size_t>(current) + 1;
    undo_.push(new InsertRowsCommand(model_, at, {PipeRow{}}, QStringLiteral("добавление строки")));
}

void PipeListWindow::DuplicateRows() {
    const std::vector<std::size_t> selected = SelectedRows();
    if (selected.empty()) {
        return;
    }
    std::vector<PipeRow> copies;
    for (std::size_t r : selected) {
        copies.push_back(model_.GetProject().Row(r));
    }
    undo_.push(new InsertRowsCommand(model_, selected.back() + 1, std::move(copies),
                                     QStringLiteral("дублирование строки")));
}

void PipeListWindow::DeleteRows() {
    std::vector<std::size_t> selected = SelectedRows();
    if (!selected.empty()) {
        undo_.push(new RemoveRowsCommand(model_, std::move(selected)));
    }
}

void PipeListWindow::ClearSelectedCells() {
    QModelIndexList cells = table_->selectionModel()->selectedIndexes();
    if (cells.isEmpty() && table_->currentIndex().isValid()) {
        cells << table_->currentIndex();
    }
    model_.ClearCells(cells);
}

void PipeListWindow::MoveCurrentRow(int step) {
    const int from = CurrentRow();
    const int to = from + step;
    if (from < 0 || to < 0 || to >= model_.rowCount()) {
        return;
    }
    undo_.push(
        new MoveRowCommand(model_, static_cast<std::size_t>(from), static_cast<std::size_t>(to)));
}

void PipeListWindow::HeaderEdited(int field) {
    ProjectHeader header = model_.GetProject().Header();
    std::string* target[] = {&header.object, &header.designer, &header.checker};
    const QLineEdit* edits[] = {object_, designer_, checker_};
    const std::string text = Utf8(edits[field]->text());
    if (*target[field] == text) {
        return;
    }
    *target[field] = text;
    undo_.push(new SetHeaderCommand(model_, std::move(header)));
}

// Another site recomputes every row; it is undone as any other edit.
void PipeListWindow::ChooseSite() {
    if (!Sites) {
        Sites = std::make_unique<SystemSiteChooser>();
    }
    const std::optional<SiteChoice> choice = Sites->ChooseSite(this, model_.GetProject().Site());
    if (!choice) {
        return;
    }
    ProjectHeader header = model_.GetProject().Header();
    std::optional<int> site;
    if (choice->station != nullptr) {
        site = choice->station->id;
    }
    if (header.site == site) {
        return;
    }
    header.site = site;
    undo_.push(new SetHeaderCommand(model_, std::move(header),
                                    QStringLiteral("изменение пункта строительства")));
}

void PipeListWindow::LossFactorEdited() {
    ProjectHeader header = model_.GetProject().Header();
    const LossFactorReading edit = ReadLossFactor(Utf8(lossFactor_->text()));
    if (!edit.factor) {
        statusBar()->showMessage(Q(edit.error), 10000);
        lossFactor_->setText(Q(LossFactorText(header.lossFactor)));
        return;
    }
    if (*edit.factor == header.lossFactor) {
        lossFactor_->setText(Q(LossFactorText(header.lossFactor)));
        return;
    }
    header.lossFactor = *edit.factor;
    undo_.push(new SetHeaderCommand(
        model_, std::move(header), QStringLiteral("изменение коэффициента дополнительных потерь")));
}

void PipeListWindow::ShowHeader() {
    const ProjectHeader& header = model_.GetProject().Header();
    if (const QString factor = Q(LossFactorText(header.lossFactor));
        lossFactor_->text() != factor) {
        lossFactor_->setText(factor);
    }
    for (const auto& [edit, text] :
         {std::pair{object_, &header.object}, std::pair{designer_, &header.designer},
          std::pair{checker_, &header.checker}}) {
        if (edit->text() != Q(*text)) {
            edit->setText(Q(*text));
        }
    }
    const ClimateStation* site = model_.GetProject().Site();
    site_->setText(Q(SiteFieldText(site)));
    QStringList figures;
    if (site != nullptr) {
        figures << Q(SiteLineText(*site));
        for (const StationFigure& figure : StationFigures(*site)) {
            figures << Q(figure.caption + ": " + figure.value);
        }
    }
    site_->setToolTip(figures.join('\n'));
}

void PipeListWindow::ShowTotals() {
    const ObjectTotals totals = TotalsOf(model_.GetProject());
    const std::vector<std::vector<std::string>> lines = TotalsTexts(totals, TotalsLayout::Summary);
    const std::vector<TotalsColumn> columns = TotalsColumns(TotalsLayout::Summary);
    totals_->setRowCount(static_cast<int>(lines.size()));
    for (int r = 0; r < static_cast<int>(lines.size()); ++r) {
        for (int c = 0; c < static_cast<int>(columns.size()); ++c) {
            const auto column = static_cast<std::size_t>(c);
            totals_->setItem(r, c,
                             Cell(Q(lines[static_cast<std::size_t>(r)][column]),
                                  IsNumeric(columns[column]) ? Qt::AlignRight : Qt::AlignLeft));
        }
    }
    // The line of sums stands out, and stays in sight in the status line
    // whatever the size of the totals pane.
    const int last = totals_->rowCount() - 1;
    QFont bold = totals_->font();
    bold.setBold(true);
    for (int c = 0; c < totals_->columnCount(); ++c) {
        totals_->item(last, c)->setFont(bold);
    }
    QString rows = QString::number(totals.rows);
    if (totals.rowsWithoutResult > 0) {
        rows += QStringLiteral(", без результата: %1").arg(totals.rowsWithoutResult);
    }
    const auto sumOf = [&](TotalKind kind) {
        const TotalsColumn& column = TotalsColumnOf(kind);
        return Q(TotalText(column, totals.sum) + " " + std::string(column.unit));
    };
    summary_->setText(QStringLiteral("Строк: %1   Цилиндров: %2   Объем изоляции: %3")
                          .arg(rows, sumOf(TotalKind::Count), sumOf(TotalKind::Volume)));
    annualLoss_->setText(Q(AnnualLossSumText(totals.annualLoss)));
    FitTotals();
    UpdateRowActions();
}

// The materials pane shows every line of the summary without scrolling, up
// to a dozen sizes; the list above gives way.
void PipeListWindow::FitTotals() {
    constexpr int MostLines = 12;
    const int lines = std::min(totals_->rowCount(), MostLines);
    totals_->setMinimumHeight(totals_->horizontalHeader()->sizeHint().height() +
                              lines * totals_->verticalHeader()->defaultSectionSize() +
                              2 * totals_->frameWidth());
}

// Exactly the rows a change touched are selected; the current cell goes to
// the first of them in the column it was in. A place past the end selects
// the last row.
void PipeListWindow::SelectRows(const QList<int>& rows) {
    QItemSelectionModel* selection = table_->selectionModel();
    const int last = model_.rowCount() - 1;
    if (last < 0) {
        selection->clear();
        return;
    }
    QItemSelection selected;
    for (const int row : rows) {
        const QModelIndex cell = model_.index(std::min(row, last), 0);
        selected.select(cell, cell);
    }
    const QModelIndex current = table_->currentIndex();
    const QModelIndex first = model_.index(std::min(rows.isEmpty() ? last : rows.front(), last),
                                           current.isValid() ? current.column() : 0);
    selection->setCurrentIndex(first, QItemSelectionModel::NoUpdate);
    selection->select(selected, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    table_->scrollTo(first);
}

// The current cell alone selected, whatever keys are held.
void PipeListWindow::SetCurrentCell(const QModelIndex& cell) {
    table_->selectionModel()->setCurrentIndex(cell, QItemSelectionModel::ClearAndSelect);
    table_->scrollTo(cell);
}

// A list in place of the one shown, with no steps to undo: new or opened.
void PipeListWindow::ResetList(Project project, const QString& path) {
    model_.ResetProject(std::move(project));
    undo_.clear();
    SetCurrentFile(path);
}

// The one place that sets the list's file: the title names it, and the
// recent files put it first.
void PipeListWindow::SetCurrentFile(const QString& path) {
    path_ = path;
    if (!path.isEmpty()) {
        recent_->Add(path);
    }
    UpdateTitle();
}

void PipeListWindow::UpdateTitle() {
    setWindowTitle(QStringLiteral("%1[*] — %2").arg(DocumentName(), Caption));
    setWindowModified(IsModified());
}

void PipeListWindow::UpdateRowActions() {
    const int current = CurrentRow();
    const bool any = !SelectedRows().empty();
    DuplicateAction->setEnabled(any);
    DeleteAction->setEnabled(any);
    MoveUpAction->setEnabled(current > 0);
    MoveDownAction->setEnabled(current >= 0 && current + 1 < model_.rowCount());
}

std::vector<std::size_t> PipeListWindow::SelectedRows() const {
    std::set<std::size_t> rows;
    for (const QModelIndex& index : table_->selectionModel()->selectedIndexes()) {
        rows.insert(static_cast<std::size_t>(index.row()));
    }
    if (rows.empty() && CurrentRow() >= 0) {
        rows.insert(static_cast<std::size_t>(CurrentRow()));
    }
    return {rows.begin(), rows.end()};
}

int PipeListWindow::CurrentRow() const {
    const QModelIndex current = table_->currentIndex();
    return current.isValid() ? current.row() : -1;
}

QString PipeListWindow::DocumentName() const {
    return path_.isEmpty() ? QStringLiteral("Новая ведомость") : QFileInfo(path_).fileName();
}

ListDialogs& PipeListWindow::GetDialogs() {
    if (!Dialogs) {
        Dialogs = std::make_unique<SystemListDialogs>();
    }
    return *Dialogs;
}

}  // namespace rezadiv
