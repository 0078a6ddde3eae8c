#include "app/Unit1.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFile>
#include <QIcon>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>

#include <algorithm>
#include <cstdlib>

#include "app/CylinderLine.h"
#include "app/PipeListWindow.h"
#include "platform/ComboBox.h"
#include "platform/Fonts.h"
#include "platform/InfoBox.h"
#include "report/ReportPrinting.h"
#include "report/SystemPrintDialog.h"
#include "report/Unit2.h"
#include "workspace/CalcScreen.h"
#include "workspace/CalculateCommand.h"
#include "workspace/ScreenPipeRow.h"

TForm1* Form1 = nullptr;

// The pictures are compiled into a library, whose resources register only
// when asked to; this must stand outside every namespace.
static void LoadResources() {
    static const bool loaded = [] {
        Q_INIT_RESOURCE(rezadiv);
        return true;
    }();
    (void)loaded;
}

namespace {

using rezadiv::platform::PixelFont;
namespace colors = rezadiv::platform::colors;

QString Q(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Decoded once for every window of the run.
const QImage& BackgroundPicture() {
    static const QImage picture(QStringLiteral(":/rezadiv/background.jpg"));
    return picture;
}

// Decoded only when the window system asks for a picture of it.
QIcon WindowIcon() {
    return QIcon(QStringLiteral(":/rezadiv/icon.png"));
}

struct FontDesign {
    const char* family;
    int pixelHeight;
    bool bold;
};

constexpr FontDesign MenuFont{"Arial", 21, true};
constexpr FontDesign CaptionFont{"Arial", 16, true};
constexpr FontDesign TypeLabelFont{"Arial", 11, false};
constexpr FontDesign OptionFont{"Arial", 15, true};
constexpr FontDesign InputFont{"Arial", 12, true};
constexpr FontDesign ButtonFont{"Arial", 13, true};
constexpr FontDesign PageFont{"Arial", 12, false};

QFont MakeFont(const FontDesign& f) {
    return PixelFont(f.family, f.pixelHeight, f.bold);
}

// Captions and pages are the program's own texts, all in their faces.
QFont MakeFixedTextFont(const FontDesign& f) {
    return rezadiv::platform::FixedTextFont(f.family, f.pixelHeight, f.bold);
}

struct LabelDesign {
    TForm1::Label* TForm1::*label;
    const char* name;
    QRect geometry;
    FontDesign font;
    const QColor& color;
    bool wordWrap;
    bool visible;
    const char* caption;
};

// The captions drawn straight onto the background, lowest first; the
// shadow of the menu lies directly on the picture, below every other label.
const LabelDesign LabelDesigns[] = {
    {&TForm1::Shadow_Lab,
     "Shadow_Lab",
     {612, 536, 80, 24},
     MenuFont,
     colors::Silver,
     false,
     false,
     ""},
    {&TForm1::Label9,
     "Label9",
     {17, 25, 169, 25},
     CaptionFont,
     colors::Red,
     false,
     true,
     "ООО \"Вельтамар\""},
    {&TForm1::Label6,
     "Label6",
     {200, 25, 169, 25},
     CaptionFont,
     colors::Red,
     false,
     true,
     "АО \"КАЛИСТОР\""},
    {&TForm1::Label7,
     "Label7",
     {16, 67, 353, 22},
     {"Verdana", 19, true},
     colors::Red,
     false,
     true,
     "Цилиндры  из  стекловолокна"},
    {&TForm1::Label1,
     "Label1",
     {16, 93, 349, 25},
     MenuFont,
     colors::MediumGrey,
     false,
     true,
     "Общие сведения о материале"},
    {&TForm1::Label3,
     "Label3",
     {16, 126, 340, 25},
     MenuFont,
     colors::MediumGrey,
     false,
     true,
     "Технические характеристики"},
    {&TForm1::Label2,
     "Label2",
     {16, 161, 350, 25},
     MenuFont,
     colors::MediumGrey,
     false,
     true,
     "Рекомедации по применению"},
    {&TForm1::Label5,
     "Label5",
     {16, 197, 340, 25},
     MenuFont,
     colors::MediumGrey,
     false,
     true,
     "Методические указания         "},
    {&TForm1::Label4,
     "Label4",
     {16, 234, 255, 27},
     MenuFont,
     colors::MediumGrey,
     false,
     true,
     "Завершение работы "},
    {&TForm1::List_Lab,
     "List_Lab",
     {16, 283, 321, 25},
     MenuFont,
     colors::MediumGrey,
     false,
     true,
     "Ведомость трубопроводов"},
    {&TForm1::Label8,
     "Label8",
     {24, 336, 337, 25},
     CaptionFont,
     colors::Grey,
     false,
     true,
     "Расчеты толщины тепловой изоляции"},
    {&TForm1::Head_Lab,
     "Head_Lab",
     {400, 8, 369, 52},
     {"Times New Roman", 15, true},
     colors::Maroon,
     true,
     true,
     ""},
    {&TForm1::Res_Lab, "Res_Lab", {384, 520, 393, 17}, CaptionFont, colors::Red, false, true, ""},
};

struct TypePanelDesign {
    TForm1::Panel* TForm1::*panel;
    const char* panelName;
    QRect panelGeometry;
    TForm1::Label* TForm1::*label;
    const char* labelName;
    QRect labelGeometry;
    const char* caption;
};

const TypePanelDesign TypePanelDesigns[] = {
    {&TForm1::Panel22,
     "Panel22",
     {18, 360, 111, 85},
     &TForm1::RegLab3,
     "RegLab3",
     {1, 1, 109, 83},
     "Расчет толщины изоляции при заданной температуре на поверхности изоляции "},
    {&TForm1::Panel33,
     "Panel33",
     {252, 360, 111, 85},
     &TForm1::RegLab2,
     "RegLab2",
     {1, 1, 109, 83},
     "Расчет толщины изоляции с целью предотвращения конденсации влаги на поверхности изоляции"},
    {&TForm1::Panel2,
     "Panel2",
     {134, 408, 113, 92},
     &TForm1::RegLab5,
     "RegLab5",
     {1, 1, 111, 90},
     "Расчет толщины изоляции трубопроводов тепловых сетей двухтрубной канальной прокладки"},
    {&TForm1::Panel26,
     "Panel26",
     {18, 456, 111, 79},
     &TForm1::RegLab1,
     "RegLab1",
     {1, 11, 109, 56},
     "Расчет толщины изоляции по нормам плотности теплового потока"},
    {&TForm1::Panel34,
     "Panel34",
     {252, 456, 111, 79},
     &TForm1::RegLab4,
     "RegLab4",
     {1, 5, 109, 72},
     "Расчет толщины изоляции с целью предотвращения замерзания воды в трубопроводе"},
};

struct InputDesign {
    int field;
    TForm1::Panel* TForm1::*panel;
    TForm1::Edit* TForm1::*edit;
    const char* caption;
    int panelWidth;
    int boxLeft;
    int boxWidth;
    bool readOnly;
    const char* panelHint;
    const char* boxHint;
};

constexpr int InputPanelHeight = 24;
constexpr int BoxTop = 3;
constexpr int DesignBoxHeight = 23;
// The screens lower the boxes so that they sit inside their panel.
constexpr int ScreenBoxHeight = 18;

const InputDesign InputDesigns[] = {
    {1, &TForm1::Panel1, &TForm1::Edit1, " Температура воздуха (0С) =", 211, 170, 33, false, "",
     ""},
    {3, &TForm1::Panel3, &TForm1::Edit3, " Диаметр трубопровода (мм) =", 268, 181, 80, true, "",
     ""},
    {4, &TForm1::Panel4, &TForm1::Edit4, " Температура теплоносителя (0С) =", 254, 213, 33, false,
     "", ""},
    {6, &TForm1::Panel6, &TForm1::Edit6, " Норма тепловых потерь (Вт/м) =", 244, 195, 41, true,
     "Для справки", ""},
    {7, &TForm1::Panel7, &TForm1::Edit7, " Заданная температура на поверхности (0С) =", 313, 272,
     33, false, "", ""},
    {8, &TForm1::Panel8, &TForm1::Edit8, " Толщина стенки трубопровода (мм) =", 273, 224, 41, false,
     "", ""},
    {11, &TForm1::Panel11, &TForm1::Edit11, " Начальная температура воды (0С) =", 261, 220, 33,
     false, "", ""},
    {16, &TForm1::Panel16, &TForm1::Edit16, " Время отсутствия движения (час) = ", 257, 216, 33,
     false, "", ""},
    {17, &TForm1::Panel17, &TForm1::Edit17, " Температура грунта (0С) =", 201, 160, 33, false, "",
     ""},
    {18, &TForm1::Panel18, &TForm1::Edit18, " Коэффициент теплопроводности грунта (Вт/м 0С) =", 350,
     309, 33, false, "", ""},
    {19, &TForm1::Panel19, &TForm1::Edit19, " Глубина заложения канала (м) =", 241, 200, 33, false,
     "До оси канала", "До оси канала"},
    {20, &TForm1::Panel20, &TForm1::Edit20, " Высота канала (м) =", 177, 128, 41, false, "", ""},
    {21, &TForm1::Panel21, &TForm1::Edit21, " Ширина канала (м) =", 177, 128, 41, false, "", ""},
    {23, &TForm1::Panel23, &TForm1::Edit23, " Диаметры подающей и обратной трубы (мм) =", 360, 273,
     80, true, "", ""},
    {24, &TForm1::Panel24, &TForm1::Edit24, " Температура в подающей трубе (0С) =", 270, 230, 33,
     true, "", ""},
    {27, &TForm1::Panel27, &TForm1::Edit27, " Температура в обратной трубе (0С) =", 263, 222, 33,
     true, "Для справки", ""},
    {32, &TForm1::Panel32, &TForm1::Edit32, " Относительная влажность воздуха (%) =", 295, 246, 41,
     false, "", ""},
};

struct OptionDesign {
    TForm1::Panel* TForm1::*panel;
    const char* panelName;
    QRect panelGeometry;
    TForm1::Label* TForm1::*label;
    const char* labelName;
    QRect labelGeometry;
    bool wordWrap;
};

const OptionDesign OptionDesigns[] = {
    {&TForm1::Con_Panel,
     "Con_Panel",
     {398, 373, 98, 40},
     &TForm1::Con_Lab,
     "Con_Lab",
     {4, 1, 89, 35},
     false},
    {&TForm1::Stat_Pan,
     "Stat_Pan",
     {506, 373, 152, 57},
     &TForm1::Stat_Lab,
     "Stat_Lab",
     {8, 1, 135, 54},
     true},
    {&TForm1::Type_Panel,
     "Type_Panel",
     {667, 373, 98, 40},
     &TForm1::Type_Lab,
     "Type_Lab",
     {4, 1, 89, 35},
     false},
    {&TForm1::TimePan,
     "TimePan",
     {500, 437, 164, 40},
     &TForm1::TimeLab,
     "TimeLab",
     {2, 1, 159, 35},
     true},
};

// The four information pages share one rectangle and show one at a time.
// Their texts are compiled in, so the pages never miss a file at run time.
const QRect PageGeometry{382, 58, 395, 449};

struct PageDesign {
    TForm1::Memo* TForm1::*memo;
    const char* name;
    bool verticalScrollBar;
    const QColor* color;  // none: the system's window colour
    const char* text;
};

const PageDesign PageDesigns[] = {
    {&TForm1::Memo1, "Memo1", false, &colors::White, ":/pages/Memo1.txt"},
    {&TForm1::Memo2, "Memo2", true, &colors::White, ":/pages/Memo2.txt"},
    {&TForm1::Memo3, "Memo3", true, nullptr, ":/pages/Memo3.txt"},
    {&TForm1::Memo4, "Memo4", true, nullptr, ":/pages/Memo4.txt"},
};

// A page file ends its last line; the page shows no empty line after it.
QString PageText(const char* resource) {
    QFile file(QString::fromLatin1(resource));
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    QString text = QString::fromUtf8(file.readAll());
    if (text.endsWith(u'\n')) {
        text.chop(1);
    }
    return text;
}

// The menu labels in the order of their numbers in the lift effect.
constexpr TForm1::Label* TForm1::*MenuLabels[] = {&TForm1::Label1, &TForm1::Label2,
                                                  &TForm1::Label3, &TForm1::Label4,
                                                  &TForm1::Label5, &TForm1::List_Lab};

TForm1::Label* MenuLabel(const TForm1& form, int number) {
    return form.*MenuLabels[number - 1];
}

// The add-to-list button stands right-aligned with the report button, under
// the room the cylinder line takes below the input rows, where no screen
// places anything.
constexpr int AddButtonWidth = 170;
constexpr int AddButtonRight = 775;
constexpr int AddButtonGap = 8;

void PlaceAddButton(QPushButton& button, int calcType, int cylinderLineHeight) {
    int lastRow = 0;
    for (int k = 1; k < rezadiv::LayoutFieldCount; ++k) {
        if (rezadiv::IsFieldShown(calcType, k)) {
            lastRow = std::max(lastRow, rezadiv::FieldTop[calcType][k]);
        }
    }
    const int rowsBottom = lastRow + rezadiv::FieldTopOffset + InputPanelHeight;
    button.move(AddButtonRight - button.width(),
                rowsBottom + AddButtonGap + cylinderLineHeight + AddButtonGap);
    button.show();
}

template <typename Widget>
Widget* Place(Widget* widget, const char* name, const QRect& geometry, bool visible) {
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(geometry);
    widget->setVisible(visible);
    return widget;
}

rezadiv::platform::Label* MakeLabel(QWidget* parent, const char* name, const QRect& geometry,
                                    const QFont& font, const QColor& color, bool wordWrap,
                                    bool visible) {
    auto* label = Place(new rezadiv::platform::Label(parent), name, geometry, visible);
    label->setFont(font);
    label->SetTextColor(color);
    label->SetWordWrap(wordWrap);
    return label;
}

}  // namespace

TForm1::TForm1(QWidget* parent) : QWidget(parent) {
    LoadResources();
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Программа тепловых расчетов"));
    setWindowIcon(WindowIcon());
    setFixedSize(ClientWidth, ClientHeight);
    QPalette face = palette();
    face.setColor(QPalette::Window, colors::ButtonFace);
    setPalette(face);
    // Panels, boxes and lists take the window's face unless they have their
    // own; setting it here, before they exist, spares each a change of face.
    setFont(MakeFont(InputFont));
    CreateDesign();
    ConnectMenuHandlers();
    FormCreate();
}

// The window appears as soon as its picture and captions are drawn; what it
// does not show at start is made right after that first drawing, or at once
// when a handler needs it earlier.
void TForm1::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    if (!designComplete_ && !completionQueued_) {
        completionQueued_ = true;
        QMetaObject::invokeMethod(this, &TForm1::CompleteDesign, Qt::QueuedConnection);
    }
}

void TForm1::CompleteDesign() {
    if (designComplete_) {
        return;
    }
    designComplete_ = true;
    CreateInputPanels();
    CreateOptionPanels();
    CreateMemos();
    CreateCommands();
    CreatePickers();
    ConnectScreenHandlers();
    FillControlTables();
}

// The window opens in the middle of the screen, frame included, which is
// known only once the window exists.
void TForm1::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (placed_ || event->spontaneous()) {
        return;
    }
    placed_ = true;
    if (const QScreen* screen = this->screen()) {
        const QRect frame = frameGeometry();
        move(screen->availableGeometry().center() - QPoint(frame.width() / 2, frame.height() / 2));
    }
}

// Children are stacked in the order of their creation: the picture lowest,
// then the labels, then every panel, page, button and list, which
// CompleteDesign makes.
void TForm1::CreateDesign() {
    Fon_Image = Place(new rezadiv::platform::Image(this), "Fon_Image", {3, 0, 786, 555}, true);
    Fon_Image->SetPicture(BackgroundPicture());
    CreateLabels();
    Cyl_Lab = rezadiv::MakeCylinderLine(this);
    CreateTypePanels();
}

void TForm1::CreateLabels() {
    for (const auto& d : LabelDesigns) {
        Label* label = MakeLabel(this, d.name, d.geometry, MakeFixedTextFont(d.font), d.color,
                                 d.wordWrap, d.visible);
        label->SetTransparent(true);
        label->SetCaption(QString::fromUtf8(d.caption));
        this->*d.label = label;
    }
}

void TForm1::CreateTypePanels() {
    const QFont font = MakeFixedTextFont(TypeLabelFont);
    for (const auto& d : TypePanelDesigns) {
        Panel* panel = Place(new Panel(this), d.panelName, d.panelGeometry, true);
        Label* label =
            MakeLabel(panel, d.labelName, d.labelGeometry, font, colors::Black, true, true);
        label->SetCaption(QString::fromUtf8(d.caption));
        this->*d.panel = panel;
        this->*d.label = label;
    }
}

void TForm1::CreateInputPanels() {
    for (const auto& d : InputDesigns) {
        const QString number = QString::number(d.field);
        Panel* panel = new Panel(this);
        panel->setObjectName(QStringLiteral("Panel") + number);
        panel->setGeometry(0, 0, d.panelWidth, InputPanelHeight);
        panel->hide();
        panel->SetCaption(QString::fromUtf8(d.caption));
        panel->SetHint(QString::fromUtf8(d.panelHint));

        Edit* edit = new Edit(panel);
        edit->setObjectName(QStringLiteral("Edit") + number);
        edit->setGeometry(d.boxLeft, BoxTop, d.boxWidth, DesignBoxHeight);
        edit->setReadOnly(d.readOnly);
        edit->SetHint(QString::fromUtf8(d.boxHint));
        edit->SetText(Q(rezadiv::FieldStartText(d.field)));

        this->*d.panel = panel;
        this->*d.edit = edit;
    }
}

void TForm1::CreateOptionPanels() {
    const QFont font = MakeFixedTextFont(OptionFont);
    for (const auto& d : OptionDesigns) {
        Panel* panel =
            Place(new Panel(this, Panel::Bevel::Lowered), d.panelName, d.panelGeometry, false);
        this->*d.panel = panel;
        this->*d.label =
            MakeLabel(panel, d.labelName, d.labelGeometry, font, colors::Maroon, d.wordWrap, true);
    }
    RegK_Pan = Place(new Panel(this), "RegK_Pan", {16, 296, 367, 26}, false);
    RegK_Pan->SetTextColor(colors::Maroon);
    RegK_Pan->SetCaption(QStringLiteral(" Расчетный регион"));
    RegK_List =
        Place(new rezadiv::platform::ComboBox(RegK_Pan), "RegK_List", {120, 1, 241, 23}, true);
    QPalette maroon = RegK_List->palette();
    maroon.setColor(QPalette::ButtonText, colors::Maroon);
    maroon.setColor(QPalette::Text, colors::Maroon);
    RegK_List->setPalette(maroon);
    for (std::string_view region : rezadiv::RegionItems) {
        RegK_List->addItem(Q(region));
    }
}

void TForm1::CreateMemos() {
    // Set without kerning, as the system's text boxes draw a page: a column
    // of figures stands straight whichever digits come before it.
    QFont font = MakeFixedTextFont(PageFont);
    font.setKerning(false);
    for (const auto& d : PageDesigns) {
        Memo* memo = new Memo(this, d.verticalScrollBar);
        memo->setObjectName(QString::fromLatin1(d.name));
        memo->hide();
        // Text first: a text of many lines is laid out only when the page is
        // first drawn, so neither the face nor the size lays it out now.
        memo->SetText(PageText(d.text));
        memo->setFont(font);
        memo->setGeometry(PageGeometry);
        if (d.color) {
            memo->SetColor(*d.color);
        }
        memo->SetTextColor(colors::Black);
        this->*d.memo = memo;
    }
}

void TForm1::CreateCommands() {
    const QFont font = MakeFont(ButtonFont);
    Button2 = Place(new QPushButton(QStringLiteral("Расчет толщины тепловой изоляции"), this),
                    "Button2", {384, 483, 257, 25}, false);
    RepButton = Place(new QPushButton(QStringLiteral("Печать отчета"), this), "RepButton",
                      {670, 483, 105, 25}, false);
    Button2->setFont(font);
    RepButton->setFont(font);
    // Placed by each screen under its input rows (PlaceAddButton).
    AddButton = Place(new QPushButton(QStringLiteral("Добавить в ведомость"), this), "AddButton",
                      {0, 0, AddButtonWidth, 25}, false);
    AddButton->setFont(font);
    AddButton->setToolTip(QStringLiteral("Добавить этот расчет строкой в ведомость трубопроводов"));
}

void TForm1::CreatePickers() {
    using rezadiv::platform::ComboBox;
    DiaList = Place(new ComboBox(this), "DiaList", {704, 536, 80, 23}, false);
    TempList = Place(new ComboBox(this), "TempList", {448, 536, 57, 23}, false);
    for (std::string_view temperature : rezadiv::SupplyTempItems) {
        TempList->addItem(Q(temperature));
    }
}

void TForm1::ConnectMenuHandlers() {
    connect(RegLab1, &Label::Click, this, &TForm1::RegLab1Click);
    connect(RegLab2, &Label::Click, this, &TForm1::RegLab2Click);
    connect(RegLab3, &Label::Click, this, &TForm1::RegLab3Click);
    connect(RegLab4, &Label::Click, this, &TForm1::RegLab4Click);
    connect(RegLab5, &Label::Click, this, &TForm1::RegLab5Click);
    connect(Label1, &Label::Click, this, &TForm1::Label1Click);
    connect(Label3, &Label::Click, this, &TForm1::Label3Click);
    connect(Label2, &Label::Click, this, &TForm1::Label2Click);
    connect(Label5, &Label::Click, this, &TForm1::Label5Click);
    connect(Label4, &Label::Click, this, &TForm1::Label4Click);
    connect(Label1, &Label::MouseMove, this, &TForm1::Label1MouseMove);
    connect(Label2, &Label::MouseMove, this, &TForm1::Label2MouseMove);
    connect(Label3, &Label::MouseMove, this, &TForm1::Label3MouseMove);
    connect(Label4, &Label::MouseMove, this, &TForm1::Label4MouseMove);
    connect(Label5, &Label::MouseMove, this, &TForm1::Label5MouseMove);
    connect(Fon_Image, &rezadiv::platform::Image::MouseMove, this, &TForm1::Fon_ImageMouseMove);
    connect(List_Lab, &Label::Click, this, &TForm1::List_LabClick);
    connect(List_Lab, &Label::MouseMove, this, &TForm1::List_LabMouseMove);
}

void TForm1::ConnectScreenHandlers() {
    connect(Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    connect(RepButton, &QPushButton::clicked, this, &TForm1::RepButtonClick);
    connect(AddButton, &QPushButton::clicked, this, &TForm1::AddButtonClick);
    connect(Stat_Lab, &Label::Click, this, &TForm1::Stat_LabClick);
    connect(Type_Lab, &Label::Click, this, &TForm1::Type_LabClick);
    connect(TimeLab, &Label::Click, this, &TForm1::TimeLabClick);
    connect(RegK_List, &QComboBox::activated, this, &TForm1::RegK_ListClick);
    connect(Edit3, &Edit::Click, this, &TForm1::Edit3Click);
    connect(Edit23, &Edit::Click, this, &TForm1::Edit23Click);
    connect(Edit24, &Edit::Click, this, &TForm1::Edit24Click);
    connect(DiaList, &QComboBox::activated, this, &TForm1::DiaListClick);
    connect(TempList, &QComboBox::activated, this, &TForm1::TempListClick);
    connect(Edit4, &Edit::KeyUp, this, &TForm1::Edit4KeyUp);
}

void TForm1::FormCreate() {
    Head_Lab->SetCaption(Q(rezadiv::TypeHeadings[0]));
}

void TForm1::FillControlTables() {
    for (const auto& d : InputDesigns) {
        InputPanels[d.field] = this->*d.panel;
        InputEdits[d.field] = this->*d.edit;
    }
    Con_Lab->SetCaption(QStringLiteral("Объект\nтруба"));
}

void TForm1::InfoBox(std::string_view text, rezadiv::MessageSeverity) {
    rezadiv::platform::ShowInformationBox(Q(text));
}

void TForm1::ShowResult(double thickness) {
    Res_Lab->SetCaption(Q(rezadiv::ResultLineText(thickness)));
}

// Reading a control that is not made yet makes it first, as it would have
// been from the start; that changes nothing a reader could see.
void TForm1::EnsureDesign() const {
    const_cast<TForm1*>(this)->CompleteDesign();
}

int TForm1::RegionIndex() const {
    EnsureDesign();
    return RegK_List->currentIndex();
}

std::string TForm1::Text(int field) const {
    EnsureDesign();
    const Edit* edit = field >= 0 && field < rezadiv::CalcRecordSize ? InputEdits[field] : nullptr;
    return edit ? edit->text().toStdString() : std::string{};
}

void TForm1::SetText(int field, const std::string& text) {
    CompleteDesign();
    Edit* edit = field >= 0 && field < rezadiv::CalcRecordSize ? InputEdits[field] : nullptr;
    if (edit) {
        edit->SetText(QString::fromStdString(text));
    }
}

void TForm1::SelectCalcType(int calcType) {
    state_.CurCalcType = calcType;
    SetupCalcScreen();
}

void TForm1::SetupCalcScreen() {
    CompleteDesign();
    const int t = state_.CurCalcType;
    for (auto* memo : {Memo1, Memo2, Memo3, Memo4}) {
        memo->hide();
    }
    // Only the surface temperature of type 3 carries a recommendation.
    const bool recommends = t == 3;
    Panel7->SetShowHint(recommends);
    Edit7->SetShowHint(recommends);
    if (recommends) {
        SetSurfaceTempHint(
            rezadiv::SurfaceTempHint(state_.StatFlag[3], state_.TypeFlag[3], Edit4Temperature()));
    }
    Head_Lab->SetCaption(Q(rezadiv::TypeHeadings[t]));
    Cyl_Lab->hide();
    PlaceInputPanels(t);
    RepButton->show();
    Button2->show();
    PlaceAddButton(*AddButton, t, Cyl_Lab->height());
    Res_Lab->show();
    Stat_Lab->SetTag(state_.StatFlag[t]);
    Type_Lab->SetTag(state_.TypeFlag[t]);
    ShowOptionPanels(t);
    FillDiaList(t);
    FollowPicker(*DiaList, DiaListTarget, t);
    FollowPicker(*TempList, rezadiv::SupplyTemp, t);
    if (state_.DoneFlag[t] == 1) {
        rezadiv::WriteInputs(state_, *this, *this);
    } else {
        ShowResult(0);
    }
}

void TForm1::PlaceInputPanels(int calcType) {
    for (int k = 1; k < rezadiv::LayoutFieldCount; ++k) {
        Panel* panel = InputPanels[k];
        if (!panel) {
            continue;
        }
        if (rezadiv::IsFieldShown(calcType, k)) {
            panel->move(rezadiv::FieldLeft[calcType][k],
                        rezadiv::FieldTop[calcType][k] + rezadiv::FieldTopOffset);
            panel->show();
            InputEdits[k]->resize(InputEdits[k]->width(), ScreenBoxHeight);
        } else {
            panel->hide();
        }
    }
}

void TForm1::ShowOptionPanels(int calcType) {
    const bool siteAndCover = rezadiv::ShowsLocationAndCover(calcType);
    Stat_Pan->setVisible(siteAndCover);
    Con_Panel->setVisible(siteAndCover);
    Type_Panel->setVisible(siteAndCover);
    if (siteAndCover) {
        Stat_Lab->SetCaption(Q(rezadiv::StatCaption(state_.StatFlag[calcType])));
        Type_Lab->SetCaption(Q(rezadiv::TypeCaption(state_.TypeFlag[calcType])));
    }
    const bool regionAndHours = rezadiv::ShowsRegionAndHours(calcType);
    if (regionAndHours) {
        RegK_Pan->move(rezadiv::RegionPanelLeft, rezadiv::RegionPanelTop(calcType));
        TimeLab->SetCaption(Q(rezadiv::TimeCaption(state_.TimeFlag[calcType])));
        TimeLab->SetTag(state_.TimeFlag[calcType]);
    }
    RegK_Pan->setVisible(regionAndHours);
    TimePan->setVisible(regionAndHours);
}

void TForm1::FillDiaList(int calcType) {
    DiaList->clear();
    for (std::string_view item : rezadiv::DiameterItemsOf(calcType)) {
        DiaList->addItem(Q(item));
    }
    diaListType_ = calcType;
    // A list left open over its box shows the box's value among the new items.
    if (DiaListTarget != 0) {
        SelectBoxValue(*DiaList, rezadiv::DiameterItemsOf(calcType), DiaListTarget);
    }
}

void TForm1::HideCalcScreen() {
    CompleteDesign();
    for (Panel* panel : InputPanels) {
        if (panel) {
            panel->hide();
        }
    }
    for (QWidget* control :
         std::initializer_list<QWidget*>{Button2, RepButton, AddButton, Res_Lab, Cyl_Lab, Stat_Pan,
                                         Con_Panel, Type_Panel, TimePan, RegK_Pan}) {
        control->hide();
    }
}

void TForm1::Button2Click() {
    state_.Region = RegionIndex();
    // Whatever the last calculation proposed goes before a message can come.
    Cyl_Lab->hide();
    const rezadiv::CalcOutcome outcome = rezadiv::RunCalculateCommand(state_, *this, *this);
    rezadiv::ShowCylinderLine(*Cyl_Lab, outcome.proposal, InputPanels);
}

void TForm1::RepButtonClick() {
    if (!PrintDialog1) {
        PrintDialog1 = std::make_unique<rezadiv::SystemPrintDialog>(this);
    }
    const auto failure = rezadiv::RepButtonClick(
        rezadiv::Form2->QuickRep1, state_, RegK_List->currentText().toStdString(), *PrintDialog1);
    if (failure) {
        rezadiv::platform::ShowInformationBox(*failure);
    }
}

void TForm1::Stat_LabClick() {
    // Type 2 is always calculated indoors.
    if (state_.CurCalcType == rezadiv::AlwaysIndoorsType) {
        Stat_Lab->SetTag(1);
        return;
    }
    const int indoors = Stat_Lab->Tag() == 1 ? 0 : 1;
    Stat_Lab->SetTag(indoors);
    Stat_Lab->SetCaption(Q(rezadiv::StatCaption(indoors)));
    SetSurfaceTempHint(indoors == 1 ? rezadiv::IndoorSurfaceTempHint(Edit4Temperature())
                                    : rezadiv::OutdoorSurfaceTempHint(state_.TypeFlag[3]));
    state_.StatFlag[state_.CurCalcType] = indoors;
}

void TForm1::Type_LabClick() {
    const int metal = Type_Lab->Tag() == 1 ? 0 : 1;
    Type_Lab->SetTag(metal);
    Type_Lab->SetCaption(Q(rezadiv::TypeCaption(metal)));
    if (state_.StatFlag[3] == 0) {
        SetSurfaceTempHint(rezadiv::OutdoorSurfaceTempHint(metal));
    }
    state_.TypeFlag[state_.CurCalcType] = metal;
}

void TForm1::TimeLabClick() {
    const int over5000 = TimeLab->Tag() == 1 ? 0 : 1;
    TimeLab->SetCaption(Q(rezadiv::TimeCaption(over5000)));
    TimeLab->SetTag(over5000);
    state_.TimeFlag[state_.CurCalcType] = over5000;
}

void TForm1::Edit4KeyUp() {
    if (state_.StatFlag[state_.CurCalcType] == 0) {
        return;
    }
    SetSurfaceTempHint(rezadiv::IndoorSurfaceTempHint(Edit4Temperature()));
}

void TForm1::SetSurfaceTempHint(std::string_view hint) {
    Panel7->SetHint(Q(hint));
    Edit7->SetHint(Q(hint));
}

double TForm1::Edit4Temperature() const {
    return rezadiv::HintCoolantTemp(Edit4->text().toStdString());
}

void TForm1::OpenDiaList(int field) {
    DiaListTarget = field;
    PlacePicker(*DiaList, rezadiv::DiameterItemsOf(diaListType_), field);
}

void TForm1::Edit24Click() {
    PlacePicker(*TempList, rezadiv::SupplyTempItems, rezadiv::SupplyTemp);
}

// The list is a control of the window, laid over the box inside its panel.
// It opens on the value that the box holds, never on another one.
void TForm1::PlacePicker(QComboBox& picker, std::span<const std::string_view> items, int field) {
    SelectBoxValue(picker, items, field);
    MovePickerOverBox(picker, field);
    picker.show();
    picker.raise();
}

void TForm1::MovePickerOverBox(QComboBox& picker, int field) {
    const Panel* panel = InputPanels[field];
    picker.move(panel->x() + InputEdits[field]->x(), panel->y() + 1);
}

// A picker left open when another type is chosen follows its box to the new
// screen, and closes where that screen has no such box.
void TForm1::FollowPicker(QComboBox& picker, int field, int calcType) {
    if (picker.isHidden()) {
        return;
    }
    if (field > 0 && rezadiv::IsFieldShown(calcType, field)) {
        MovePickerOverBox(picker, field);
    } else {
        picker.hide();
    }
}

void TForm1::SelectBoxValue(QComboBox& picker, std::span<const std::string_view> items, int field) {
    const Edit* box = InputEdits[field];
    picker.setCurrentIndex(box ? rezadiv::MatchingItem(items, box->text().toStdString()) : -1);
}

// The picked value goes into the box, which keeps the focus: the next key
// the user presses belongs to that box, not to the first one of the window.
void TForm1::WritePick(QComboBox& picker, Edit& box) {
    box.SetText(picker.currentText());
    box.setFocus(Qt::OtherFocusReason);
    picker.hide();
}

void TForm1::DiaListClick() {
    if (Edit* target = InputEdits[DiaListTarget]) {
        WritePick(*DiaList, *target);
    } else {
        DiaList->hide();
    }
}

void TForm1::TempListClick() {
    WritePick(*TempList, *Edit24);
}

// The page takes the place of the input screen; the type on the screen and
// every record stay, so choosing the type again brings its values back.
void TForm1::ShowPage(const Label& menuLabel, Memo* TForm1::*page) {
    HideCalcScreen();
    Memo* shown = this->*page;
    shown->show();
    for (Memo* memo : {Memo1, Memo2, Memo3, Memo4}) {
        if (memo != shown) {
            memo->hide();
        }
    }
    // The heading's first line stays empty; the caption keeps its trailing
    // blanks, which shift it left of the middle.
    Head_Lab->SetCaption(QStringLiteral("\n") + menuLabel.Caption());
}

// The program ends at once: no closing of the window, no clean-up handlers
// (whose only work would be freeing memory that the process returns anyway).
// Only a pipe list with unsaved changes asks first, and may keep it running.
void TForm1::Label4Click() {
    if (PipeList && !PipeList->MaybeSave()) {
        return;
    }
    std::_Exit(0);
}

TForm1::~TForm1() = default;

void TForm1::closeEvent(QCloseEvent* event) {
    // The list goes with the program; its unsaved changes are asked about first.
    if (PipeList && !PipeList->close()) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

rezadiv::PipeListWindow& TForm1::OpenPipeList() {
    if (!PipeList) {
        PipeList = std::make_unique<rezadiv::PipeListWindow>();
    }
    PipeList->show();
    PipeList->raise();
    PipeList->activateWindow();
    return *PipeList;
}

void TForm1::List_LabClick() {
    OpenPipeList();
}

void TForm1::AddButtonClick() {
    const rezadiv::PipeRow row = rezadiv::ScreenPipeRow(state_, *this, RegionIndex());
    OpenPipeList().AddRow(row);
}

// A label lifts once, when the pointer first reaches it, and stays lifted
// until the pointer reaches the background picture: moving straight from
// one label onto another, a page or a panel leaves the first one up and the
// other one flat.
void TForm1::LiftMenuLabel(int number) {
    if (HoverItem != 0) {
        return;
    }
    Label* label = MenuLabel(*this, number);
    HoverItem = number;
    label->move(label->x() - 2, label->y() - 2);
    // The shadow stands 2 px right of and below the label's resting place.
    Shadow_Lab->SetCaption(label->Caption());
    Shadow_Lab->setGeometry(label->x() + 4, label->y() + 4, label->width(), Shadow_Lab->height());
    Shadow_Lab->show();
}

void TForm1::Fon_ImageMouseMove() {
    if (HoverItem == 0) {
        return;
    }
    Label* label = MenuLabel(*this, HoverItem);
    label->move(label->x() + 2, label->y() + 2);
    Shadow_Lab->hide();
    HoverItem = 0;
}
