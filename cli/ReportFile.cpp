#include "cli/ReportFile.h"

#include <QGuiApplication>

#include "report/ReportPrinting.h"
#include "workspace/CalcScreen.h"

namespace rezadiv::cli {

namespace {

// Qt's own remarks (a missing runtime folder, a painter that cannot start)
// would only repeat, less clearly, the one message the tool gives.
void DropQtMessages(QtMsgType, const QMessageLogContext&, const QString&) {}

}  // namespace

std::optional<std::string> WriteReportFile(const CalcOutcome& outcome, const std::string& path) {
    // The page is drawn with Qt's fonts and painter, which need an application
    // object; the tool never shows a window, so the offscreen platform serves.
    qInstallMessageHandler(DropQtMessages);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int argc = 1;
    char name[] = "rezadiv-calc";
    char* argv[] = {name, nullptr};
    const QGuiApplication application(argc, argv);

    const auto region = RegionItems[static_cast<std::size_t>(outcome.region)];
    if (!WriteReportPdf(outcome.state, region, QString::fromStdString(path))) {
        return "cannot write the report to '" + path + "'";
    }
    return std::nullopt;
}

}  // namespace rezadiv::cli
