// The list window's import: the pipes of a sheet in the tool's batch form
// added below the last row, as one step, or none of them.
#include "app/PipeListWindow.h"

#include <QDir>
#include <QFileInfo>
#include <QStatusBar>
#include <QStringList>

#include <utility>

#include "app/PipeCommands.h"
#include "document/PipeSheet.h"
#include "platform/QtText.h"

namespace rezadiv {

namespace {

const QString SheetFilter =
    QStringLiteral("Таблица CSV (*.csv *.txt);;Все файлы (*)");

// A long list of bad rows is cut short, saying how many more there are.
constexpr int RowsNamed = 10;

QString ShortList(const QString& lines) {
    QStringList named = lines.split('\n');
    if (named.size() > RowsNamed) {
        const auto more = named.size() - RowsNamed;
        named.resize(RowsNamed);
        named << QStringLiteral("… и еще строк с ошибками: %1").arg(more);
    }
    return named.join('\n');
}

}  // namespace

void PipeListWindow::ShowRefusedRows(const QString& lead, const std::string& rows) {
    ShowFailure(lead + '\n' + ShortList(Q(rows)));
}

void PipeListWindow::ImportSheet() {
    const QString folder = path_.isEmpty() ? QDir::homePath() : QFileInfo(path_).absolutePath();
    const QString path = GetDialogs().ChooseSheetPath(this, folder, SheetFilter);
    if (path.isEmpty()) {
        return;
    }
    PipeSheet sheet = ReadPipeSheet(Utf8(path));
    if (!sheet.error.empty()) {
        ShowRefusedRows(
            QStringLiteral("Из таблицы «%1» ничего не добавлено.").arg(QFileInfo(path).fileName()),
            sheet.error);
        return;
    }
    const auto count = sheet.rows.size();
    if (count == 0) {
        ShowFailure(QStringLiteral("В таблице «%1» нет строк трубопроводов.")
                        .arg(QFileInfo(path).fileName()));
        return;
    }
    undo_.push(new InsertRowsCommand(model_, model_.GetProject().RowCount(), std::move(sheet.rows),
                                     QStringLiteral("импорт из таблицы")));
    statusBar()->showMessage(QStringLiteral("Из таблицы добавлено строк: %1").arg(count), 5000);
}

}  // namespace rezadiv
