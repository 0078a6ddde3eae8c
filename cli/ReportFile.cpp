#include "cli/ReportFile.h"

#include <QGuiApplication>

#include "cli/WriteFailureText.h"
#include "platform/QtText.h"
#include "report/PdfEnd.h"
#include "report/ProjectListReport.h"
#include "report/ProtocolDocument.h"
#include "report/ReportPrinting.h"
#include "screen/CalcScreen.h"

namespace rezadiv::cli {

namespace {

// Qt's own remarks (a missing runtime folder, a painter that cannot start)
// would only repeat, less clearly, the one message the tool gives.
void DropQtMessages(QtMsgType, const QMessageLogContext&, const QString&) {}

// Pages are drawn with Qt's fonts and painter, which need an application
// object; the tool never shows a window, so the offscreen platform serves.
class OffscreenApplication {
private:
    static int Prepared() {
        qInstallMessageHandler(DropQtMessages);
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return 1;
    }

    // Members are made in this order: the platform is chosen before the application.
    int argc_ = Prepared();
    char name_[13] = "rezadiv-calc";
    char* argv_[2] = {name_, nullptr};
    QGuiApplication application_{argc_, argv_};
};

}  // namespace

std::optional<std::string> WriteReportFile(const CalcRun& run, const std::string& path) {
    const OffscreenApplication application;

    const ReportCalculation calculation = ReportCalculationOf(run);
    const WriteResult failure =
        WriteFileAtomically(path, [&](const std::filesystem::path& temporary) {
            return WriteReportPdf(calculation, Q(temporary.string())) && EndsLikeAPdf(temporary);
        });
    if (!failure) {
        return std::nullopt;
    }
    const std::string reason = failure->problem == WriteProblem::Incomplete
                                   ? "the page could not be written completely"
                                   : WriteFailureText(*failure);
    return "cannot write the report to '" + path + "': " + reason;
}

std::optional<std::string> WriteProjectReportFile(const Project& project, const std::string& path) {
    const OffscreenApplication application;
    if (const WriteResult failure = WriteProjectListPdf(project, Q(path))) {
        return WriteFailureText(*failure);
    }
    return std::nullopt;
}

std::optional<std::string> WriteProtocolContentFile(const ProtocolContent& content,
                                                     const std::string& path) {
    const OffscreenApplication application;
    const ProtocolWriteResult failure = WriteProtocolFile(content, path);
    if (!failure) {
        return std::nullopt;
    }
    if (std::holds_alternative<ProtocolFormatRefused>(*failure)) {
        return std::string("the protocol is written as a .pdf or an .odt file");
    }
    const WriteFailure& write = std::get<WriteFailure>(*failure);
    return write.problem == WriteProblem::Incomplete
               ? std::string("the protocol could not be written completely")
               : WriteFailureText(write);
}

}  // namespace rezadiv::cli
