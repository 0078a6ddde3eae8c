// Draws the pictures of the README from the real program: the main window on
// each calculation type, calculated with inputs that need no message box, an
// information page, and the report page of the channel calculation.
// Usage: rezadiv_screenshots OUTPUT_FOLDER
#include <QApplication>
#include <QDir>
#include <QPixmap>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "app/Unit1.h"
#include "report/ReportPrinting.h"
#include "report/Unit2.h"
#include "workspace/CalcScreen.h"

namespace {

struct Screen {
    const char* file;
    int type;
    std::vector<std::pair<int, std::string>> texts;  // field, box text
};

// Inputs of everyday designs that every method computes without a warning.
const std::vector<Screen> Screens{
    {"type1-norm-flux.png", 1, {{rezadiv::AirTemp, "5"}, {rezadiv::CoolantTemp, "150"}}},
    {"type2-condensation.png", 2, {{rezadiv::CoolantTemp, "5"}, {rezadiv::Humidity, "60"}}},
    {"type3-surface-temp.png",
     3,
     {{rezadiv::CoolantTemp, "150"}, {rezadiv::GivenSurfaceTemp, "45"}}},
    {"type4-freezing.png", 4, {{rezadiv::AirTemp, "-20"}}},
    {"type5-channel.png", 5, {{rezadiv::ChannelHeight, "0,6"}, {rezadiv::ChannelWidth, "0,7"}}},
};

void ChooseType(TForm1& form, int type) {
    using Click = void (TForm1::*)();
    constexpr Click clicks[] = {&TForm1::RegLab1Click, &TForm1::RegLab2Click, &TForm1::RegLab3Click,
                                &TForm1::RegLab4Click, &TForm1::RegLab5Click};
    (form.*clicks[type - 1])();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: rezadiv_screenshots OUTPUT_FOLDER\n");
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
    rezadiv::Form2 = nullptr;
    Form1 = nullptr;
    return ok ? 0 : 1;
}
