// The list window's commands: their actions, keys, menus and tool bar.
#include "app/PipeListWindow.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

#include "app/RecentFiles.h"

namespace rezadiv {

// Makes the actions and binds them to their handlers; CreateMenus places them, so this must run
// first.
void PipeListWindow::CreateActions() {
    struct ActionDesign {
        // A pointer to the window's member that receives the action, so one loop can fill a
        // different member for each row.
        QAction* PipeListWindow::*action;
        const char* text;
        // A standard key takes the platform's own binding; an empty sequence leaves the action
        // without a key.
        QKeySequence shortcut;
        // Only members that take nothing and return nothing fit this type, which is why several
        // actions are made by hand after the loop.
        void (PipeListWindow::*handler)();
    };
    const ActionDesign designs[] = {
        {&PipeListWindow::NewAction, "&Создать", QKeySequence::New, &PipeListWindow::NewList},
        {&PipeListWindow::OpenAction, "&Открыть…", QKeySequence::Open, &PipeListWindow::Open},
        {&PipeListWindow::ImportAction, "&Импорт из Excel/CSV…", QKeySequence(),
         &PipeListWindow::ImportSheet},
        {&PipeListWindow::ExportXlsxAction, "Экспорт в &Excel…", QKeySequence(Qt::CTRL | Qt::Key_E),
         &PipeListWindow::ExportXlsx},
        {&PipeListWindow::ExportCsvAction, "Экспорт в &CSV…", QKeySequence(),
         &PipeListWindow::ExportCsv},
        {&PipeListWindow::ExportPdfAction, "Экспорт в &PDF…", QKeySequence(),
         &PipeListWindow::ExportPdf},
        {&PipeListWindow::ProtocolAction, "Протокол &расчета…", QKeySequence(),
         &PipeListWindow::WriteProtocol},
        {&PipeListWindow::PrintAction, "&Печать…", QKeySequence::Print, &PipeListWindow::Print},
        {&PipeListWindow::CopyAction, "&Копировать", QKeySequence::Copy,
         &PipeListWindow::CopyCells},
        {&PipeListWindow::PasteAction, "Вст&авить", QKeySequence::Paste,
         &PipeListWindow::PasteCells},
        {&PipeListWindow::AddRowAction, "&Добавить строку", QKeySequence(Qt::CTRL | Qt::Key_Insert),
         &PipeListWindow::AddEmptyRow},
        {&PipeListWindow::DuplicateAction, "Ду&блировать строку",
         QKeySequence(Qt::CTRL | Qt::Key_D), &PipeListWindow::DuplicateRows},
        {&PipeListWindow::DeleteAction, "&Удалить строку", QKeySequence(Qt::CTRL | Qt::Key_Delete),
         &PipeListWindow::DeleteRows},
    };
    for (const auto& d : designs) {
        QAction* action = new QAction(QString::fromUtf8(d.text), this);
        // Qt fires an action's shortcut only once the action belongs to a widget, so a new row
        // here needs a place in CreateMenus for its key to work.
        action->setShortcut(d.shortcut);
        connect(action, &QAction::triggered, this, d.handler);
        this->*d.action = action;
    }
    // Save and SaveAs return bool and close belongs to QWidget, so none of them fits the table's
    // handler type. The result is dropped when the action calls them.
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
    // The step goes in as an argument, -1 for up and 1 for down, so the two moves share one method
    // through a lambda.
    connect(MoveUpAction, &QAction::triggered, this, [this] { MoveCurrentRow(-1); });
    MoveDownAction = new QAction(QStringLiteral("Переместить в&низ"), this);
    MoveDownAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Down));
    connect(MoveDownAction, &QAction::triggered, this, [this] { MoveCurrentRow(1); });

    // The stack keeps these two actions enabled or disabled and adds the name of the step to the
    // prefix: after a paste the text reads Отменить вставка ячеек.
    UndoAction = undo_.createUndoAction(this, QStringLiteral("Отменить"));
    UndoAction->setShortcut(QKeySequence::Undo);
    RedoAction = undo_.createRedoAction(this, QStringLiteral("Повторить"));
    // Ctrl+Y as well, where the system's own redo keys lack it.
    QList<QKeySequence> redoKeys = QKeySequence::keyBindings(QKeySequence::Redo);
    if (!redoKeys.contains(QKeySequence(Qt::CTRL | Qt::Key_Y))) {
        redoKeys.append(QKeySequence(Qt::CTRL | Qt::Key_Y));
    }
    // The first key in the list is the primary one that menus show. Ctrl+Y is appended last, so a
    // system with Ctrl+Shift+Z alone still shows that and accepts both.
    RedoAction->setShortcuts(redoKeys);
}

// Needs the actions made by CreateActions. It also creates recent_, which SetCurrentFile and
// OpenFile use, so it must run before a file is opened or saved.
void PipeListWindow::CreateMenus() {
    QMenu* file = menuBar()->addMenu(QStringLiteral("&Файл"));
    file->addAction(NewAction);
    file->addAction(OpenAction);
    recentMenu_ = file->addMenu(QStringLiteral("Последние &файлы"));
    recent_ = new RecentFiles(*recentMenu_, this);
    connect(recent_, &RecentFiles::Chosen, this, [this](const QString& path) {
        // The question comes first because the file is already chosen: MaybeSave gives false on
        // cancel or a failed save, and the list then stays. Discarded changes are rolled back
        // before the new file is read. OpenFile drops an entry whose file no longer exists.
        if (MaybeSave()) {
            OpenFile(path);
        }
    });
    file->addSeparator();
    file->addAction(SaveAction);
    file->addAction(SaveAsAction);
    file->addSeparator();
    file->addAction(ImportAction);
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
    edit->addAction(CopyAction);
    edit->addAction(PasteAction);
    edit->addSeparator();
    edit->addAction(AddRowAction);
    edit->addAction(DuplicateAction);
    edit->addAction(DeleteAction);
    edit->addSeparator();
    edit->addAction(MoveUpAction);
    edit->addAction(MoveDownAction);

    QToolBar* tools = addToolBar(QStringLiteral("Строки"));
    // QMainWindow tells tool bars apart by object name when it saves and restores its state, so
    // the name should stay fixed even if the title changes.
    tools->setObjectName(QStringLiteral("RowTools"));
    tools->setMovable(false);
    // These are the same action objects as in the menu, so a change of text or of the enabled
    // state shows in both places.
    for (QAction* action : {AddRowAction, DuplicateAction, DeleteAction, MoveUpAction,
                            MoveDownAction, UndoAction, RedoAction}) {
        // The separator parts the five row commands from undo and redo, so UndoAction must stay
        // the first of that pair in the list.
        if (action == UndoAction) {
            tools->addSeparator();
        }
        tools->addAction(action);
    }
}

}  // namespace rezadiv
