// Draws the pictures of the README from the real program: the main window on
// each calculation type, calculated with inputs that need no message box, an
// information page, the report page of the channel calculation, and the pipe
// list of the example object at a building site with its first printed sheet.
// Usage: rezadiv_screenshots OUTPUT_FOLDER EXAMPLE_PROJECT
#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "app/PipeListWindow.h"
#include "app/SiteDialog.h"
#include "app/Unit1.h"
#include "report/ProjectListReport.h"
#include "report/ReportPrinting.h"
#include "report/Unit2.h"
#include "screen/CalcScreen.h"

namespace {

struct Screen {
    const char* file;
    int type;
    std::vector<std::pair<int, std::string>> texts;  // field, box text
};

// Inputs of everyday designs that every method computes without a warning.
const std::vector<Screen> Screens{
    {"type1-norm-flux.png", 1, {{rezadiv::AirTemp, "5"}, {rezadiv::CoolantTemp, "150"}}},
    {"type2-condensation.png",
     2,
     {{rezadiv::AirTemp, "20"}, {rezadiv::CoolantTemp, "5"}, {rezadiv::Humidity, "60"}}},
    {"type3-surface-temp.png",
     3,
     {{rezadiv::CoolantTemp, "150"}, {rezadiv::GivenSurfaceTemp, "45"}}},
    {"type4-freezing.png", 4, {{rezadiv::AirTemp, "-20"}}},
    {"type5-channel.png", 5, {{rezadiv::ChannelHeight, "0,6"}, {rezadiv::ChannelWidth, "0,7"}}},
};

void ChooseType(TForm1& form, int type) {
    switch (type) {
        case 1:
            form.RegLab1Click();
            break;
        case 2:
            form.RegLab2Click();
            break;
        case 3:
            form.RegLab3Click();
            break;
        case 4:
            form.RegLab4Click();
            break;
        default:
            form.RegLab5Click();
            break;
    }
}

// The building site Москва, as the designer picks it in the dialog.
class MoscowChooser : public rezadiv::SiteChooser {
public:
    std::optional<rezadiv::SiteChoice> ChooseSite(QWidget*,
                                                  const rezadiv::ClimateStation*) override {
        return rezadiv::SiteChoice{rezadiv::FindStation(282)};
    }
};

// The pipe list window on the example object built at Москва, and its
// printed list.
bool DrawPipeList(TForm1& form, const QDir& out, const QString& example) {
    rezadiv::PipeListWindow& list = form.OpenPipeList();
    list.resize(1600, 600);
    if (!list.OpenFile(example)) {
        return false;
    }
    list.Sites = std::make_unique<MoscowChooser>();
    list.SiteButton()->click();
    QApplication::processEvents();
    const bool shown = list.grab().save(out.filePath("pipe-list.png"));
    // Scrolled to its last column, the list still names each row.
    QScrollBar* sideways = list.Table()->horizontalScrollBar();
    const int start = sideways->value();
    sideways->setValue(sideways->maximum());
    QApplication::processEvents();
    const bool scrolled = list.grab().save(out.filePath("pipe-list-scrolled.png"));
    sideways->setValue(start);
    const bool printed =
        !rezadiv::WriteProjectListPdf(list.Model().GetProject(), out.filePath("pipe-list.pdf"));
    return shown && scrolled && printed;
}

}  // namespace

// The site's dialog on Москва, and the freezing screen whose air it filled.
bool DrawSite(TForm1& form, const QDir& out) {
    rezadiv::SiteDialog dialog(nullptr, rezadiv::FindStation(282));
    dialog.show();
    QApplication::processEvents();
    bool ok = dialog.grab().save(out.filePath("site-dialog.png"));
    form.SiteChooser1 = std::make_unique<MoscowChooser>();
    ChooseType(form, 4);
    form.Site_LabClick();
    form.Button2Click();
    QApplication::processEvents();
    return form.grab().save(out.filePath("type4-site.png")) && ok;
}

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: rezadiv_screenshots OUTPUT_FOLDER EXAMPLE_PROJECT\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const QDir out(QString::fromLocal8Bit(argv[1]));

    TForm1 form;
    Form1 = &form;
    rezadiv::TForm2 reportWindow;
    rezadiv::Form2 = &reportWindow;
    form.show();
    QApplication::processEvents();

    bool ok = form.grab().save(out.filePath("start.png"));
    for (const Screen& screen : Screens) {
        ChooseType(form, screen.type);
        for (const auto& [field, text] : screen.texts) {
            form.SetText(field, text);
        }
        form.Button2Click();
        QApplication::processEvents();
        ok = form.grab().save(out.filePath(screen.file)) && ok;
    }
    form.Label2Click();
    QApplication::processEvents();
    ok = form.grab().save(out.filePath("page-recommendations.png")) && ok;
    ok = rezadiv::WriteReportPdf(form.State(), rezadiv::RegionItems[0],
                                 out.filePath("report-channel.pdf")) &&
         ok;
    ok = DrawPipeList(form, out, QString::fromLocal8Bit(argv[2])) && ok;
    form.PipeList.reset();
    ok = DrawSite(form, out) && ok;
    rezadiv::Form2 = nullptr;
    Form1 = nullptr;
    return ok ? 0 : 1;
}
