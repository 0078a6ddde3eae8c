// The list window's exports: the workbook, the CSV file, the PDF list, the
// protocol and the print.
#include "app/PipeListWindow.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QStatusBar>

#include "app/BusyCursor.h"
#include "app/ProtocolCommand.h"
#include "app/WriteFailureMessage.h"
#include "document/ProjectCsv.h"
#include "document/ProjectXlsx.h"
#include "document/ProtocolBuilder.h"
#include "platform/MessageText.h"
#include "platform/QtText.h"
#include "report/ProjectListReport.h"
#include "report/SystemPrintDialog.h"

namespace rezadiv {

// The three exports differ only in the design they hand to Export: the dialog title, the suffix,
// the filter, the done message and a writer. The writer gets the project and the path chosen and
// returns an empty result on success.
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

// One course for the exports: ask for a path, write, report. An empty path means the user
// cancelled, and nothing is written or said.
void PipeListWindow::Export(const ExportDesign& design) {
    const QString path =
        ExportPath(QString::fromUtf8(design.title), QString::fromUtf8(design.suffix),
                   QString::fromUtf8(design.filter));
    if (path.isEmpty()) {
        return;
    }
    // The result holds a value only on failure, so the branch taken when it tests true is the
    // error one.
    if (const WriteResult failure = design.write(model_.GetProject(), path)) {
        ShowFailure(WriteFailureMessage(*failure));
    } else {
        statusBar()->showMessage(QString::fromUtf8(design.done).arg(path), 5000);
    }
}

void PipeListWindow::Print() {
    // The dialog is made at the first print and kept, so later prints reuse the same object and
    // its printer.
    if (!PrintDialog) {
        PrintDialog = std::make_unique<SystemPrintDialog>(this);
    }
    if (PrintDialog->Exec() != PrintChoice::Confirmed) {
        return;
    }
    if (!PrintProjectList(model_.GetProject(), PrintDialog->Printer(), QDate::currentDate())) {
        ShowFailure(
            platform::HeadedMessage(NotWrittenHeading, QStringLiteral("печать не удалась")));
    }
}

void PipeListWindow::WriteProtocol() {
    // The protocol is named after the list's file: for /work/house.json the base offered is
    // /work/house — протокол. A list with no file yet is offered a name in the home folder.
    const QFileInfo current(path_);
    const QString base = path_.isEmpty() ? QDir::home().filePath(QStringLiteral("Протокол расчета"))
                                         : current.absolutePath() + '/' + current.completeBaseName() +
                                               QStringLiteral(" — протокол");
    const QString path = ChooseProtocolPath(GetDialogs(), this, base);
    if (path.isEmpty()) {
        return;
    }
    // Declared outside the block so that the result outlives the busy cursor, whose scope ends
    // before any failure message opens.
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

// SaveAs asks for its path here too, so a change touches saving as well as exporting. With path_
// /work/house.v2.json and suffix xlsx the name offered is /work/house.v2.xlsx, as completeBaseName
// cuts only the last suffix.
QString PipeListWindow::ExportPath(const QString& title, const QString& suffix,
                                   const QString& filter) {
    const QFileInfo current(path_);
    const QString base = path_.isEmpty()
                             ? QDir::home().filePath(QStringLiteral("Ведомость"))
                             : current.absolutePath() + '/' + current.completeBaseName();
    QString path = GetDialogs().ChooseSavePath(this, title, base + '.' + suffix, filter);
    // A name typed without a suffix gets one: list becomes list.pdf, while list.txt stays as
    // typed.
    if (!path.isEmpty() && QFileInfo(path).suffix().isEmpty()) {
        path += '.' + suffix;
    }
    return path;
}

}  // namespace rezadiv
