#include "app/MainWindowDesign.h"

#include <QComboBox>
#include <QFile>
#include <QIcon>
#include <QPushButton>

#include <algorithm>

#include "app/CylinderLine.h"
#include "app/Unit1.h"
#include "calc/InputTable.h"
#include "calc/SupportsChoice.h"
#include "platform/ComboBox.h"
#include "platform/Fonts.h"
#include "platform/QtText.h"
#include "screen/CalcScreen.h"
#include "text/InfoPageCaptions.h"

// The pictures are compiled into a library, whose resources register only
// when asked to; this must stand outside every namespace.
static void LoadResources() {
    // The initialiser of a function-local static runs once, so the calls from WindowIcon and from
    // each CreateStartDesign register the resources a single time.
    static const bool loaded = [] {
        Q_INIT_RESOURCE(rezadiv);
        return true;
    }();
    (void)loaded;
}

namespace rezadiv {

namespace {

using platform::PixelFont;
namespace colors = platform::colors;
using Label = TForm1::Label;
using Panel = TForm1::Panel;
using Edit = TForm1::Edit;
using Memo = TForm1::Memo;

// Decoded once for every window of the run.
const QImage& BackgroundPicture() {
    // Loaded at the first call and kept, so LoadResources must have run by then: a picture that
    // failed to load would stay null for the rest of the run.
    static const QImage picture(QStringLiteral(":/rezadiv/background.jpg"));
    return picture;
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
// The site's label keeps the menu's face and colour, smaller, to fit the
// free strip between the menu and the calculation types.
constexpr FontDesign SiteFont{"Arial", 14, true};

QFont MakeFont(const FontDesign& f) {
    return PixelFont(f.family, f.pixelHeight, f.bold);
}

// Captions and pages are the program's own texts, all in their faces.
QFont MakeFixedTextFont(const FontDesign& f) {
    return platform::FixedTextFont(f.family, f.pixelHeight, f.bold);
}

struct LabelDesign {
    // A pointer to a member: it tells which field of a form receives the label, without naming a
    // form, so one constant table serves whatever window is being built.
    TForm1::Label* TForm1::*label;
    const char* name;
    QRect geometry;
    FontDesign font;
    // Binding the reference does not read the colour, so the table does not depend on the colours
    // being initialised before it.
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
     info_caption::Material},
    {&TForm1::Label3,
     "Label3",
     {16, 126, 340, 25},
     MenuFont,
     colors::MediumGrey,
     false,
     true,
     info_caption::Characteristics},
    {&TForm1::Label2,
     "Label2",
     {16, 161, 350, 25},
     MenuFont,
     colors::MediumGrey,
     false,
     true,
     info_caption::Recommendations},
    {&TForm1::Label5,
     "Label5",
     {16, 197, 340, 25},
     MenuFont,
     colors::MediumGrey,
     false,
     true,
     info_caption::Guidance},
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
    {&TForm1::Site_Lab,
     "Site_Lab",
     {16, 310, 353, 17},
     SiteFont,
     colors::MediumGrey,
     false,
     true,
     ""},
    // In the free strip between the exit and the pipe list, clear of the
    // exit's shadow when it is lifted and of the bare background right of it.
    {&TForm1::Title_Lab,
     "Title_Lab",
     {16, 264, 176, 17},
     SiteFont,
     colors::MediumGrey,
     false,
     true,
     "Реквизиты документов"},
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

// A frame and the label inside it. The label's rectangle is relative to the panel: in Panel22 a
// label of 109 x 83 at (1, 1) leaves one pixel of the 111 x 85 panel free on every side for its
// edge.
struct TypePanelDesign {
    TForm1::Panel* TForm1::*panel;
    const char* panelName;
    QRect panelGeometry;
    TForm1::Label* TForm1::*label;
    const char* labelName;
    QRect labelGeometry;
    const char* caption;
};

// Three columns with 5 pixels between them: the left one ends at 18 + 111 = 129 and the middle one
// starts at 134; that ends at 134 + 113 = 247 and the right one starts at 252. Widening a panel
// means moving its neighbours too.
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
    const char* caption;  // a box that holds no input: the input table captions the others
    int panelWidth;
    // Measured from the panel's left edge; the caption has the room before it. In field 1 the box
    // runs from 170 to 170 + 33 = 203 in a panel of 211, so a longer caption needs both boxLeft
    // and panelWidth raised.
    int boxLeft;
    int boxWidth;
    bool readOnly;
    const char* panelHint;
    const char* boxHint;
};

constexpr int BoxTop = 3;
// At this height the box ends at 3 + 23 = 26, past the 24 pixels of its panel; at ScreenBoxHeight
// it ends at 3 + 18 = 21, inside it.
constexpr int DesignBoxHeight = 23;

const InputDesign InputDesigns[] = {
    {1, &TForm1::Panel1, &TForm1::Edit1, nullptr, 211, 170, 33, false, "", ""},
    {3, &TForm1::Panel3, &TForm1::Edit3, nullptr, 268, 181, 80, true, "", ""},
    {4, &TForm1::Panel4, &TForm1::Edit4, nullptr, 254, 213, 33, false, "", ""},
    {6, &TForm1::Panel6, &TForm1::Edit6, " Норма тепловых потерь (Вт/м) =", 244, 195, 41, true,
     "Для справки", ""},
    {7, &TForm1::Panel7, &TForm1::Edit7, nullptr, 313, 272, 33, false, "", ""},
    {8, &TForm1::Panel8, &TForm1::Edit8, nullptr, 273, 224, 41, false, "", ""},
    {11, &TForm1::Panel11, &TForm1::Edit11, nullptr, 261, 220, 33, false, "", ""},
    {16, &TForm1::Panel16, &TForm1::Edit16, nullptr, 257, 216, 33, false, "", ""},
    {17, &TForm1::Panel17, &TForm1::Edit17, nullptr, 201, 160, 33, false, "", ""},
    // The longest caption: the row reaches the right edge of the widest one,
    // so that its box stands clear of the last letter.
    {18, &TForm1::Panel18, &TForm1::Edit18, nullptr, 359, 318, 33, false, "", ""},
    {19, &TForm1::Panel19, &TForm1::Edit19, nullptr, 241, 200, 33, false, "До оси канала",
     "До оси канала"},
    {20, &TForm1::Panel20, &TForm1::Edit20, nullptr, 177, 128, 41, false, "", ""},
    {21, &TForm1::Panel21, &TForm1::Edit21, nullptr, 177, 128, 41, false, "", ""},
    {23, &TForm1::Panel23, &TForm1::Edit23, nullptr, 360, 273, 80, true, "", ""},
    {24, &TForm1::Panel24, &TForm1::Edit24, nullptr, 270, 230, 33, true, "", ""},
    {27, &TForm1::Panel27, &TForm1::Edit27, nullptr, 263, 222, 33, true, "Для справки", ""},
    {32, &TForm1::Panel32, &TForm1::Edit32, nullptr, 295, 246, 41, false, "", ""},
};

// There is no caption here: the option labels are created without text, and of them only Con_Lab
// gets a first one, in FillControlTables.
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
    // Type 1 outdoors: in the row its screen leaves free under the coolant.
    {&TForm1::Season_Pan,
     "Season_Pan",
     {416, 168, 262, 26},
     &TForm1::Season_Lab,
     "Season_Lab",
     {4, 2, 254, 21},
     false},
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
    // A resource that does not open gives an empty page rather than an error. Only one line end is
    // taken off, so a text ending in two keeps the first of them.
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

// The add-to-list button stands right-aligned with the report button, under
// the room the cylinder line takes below the input rows, where no screen
// places anything.
constexpr int AddButtonWidth = 170;
constexpr int ProtocolButtonWidth = 135;
// The right edge of the report button: 670 + 105 = 775.
constexpr int AddButtonRight = 775;
constexpr int AddButtonGap = 8;

// Returns the widget in its own type, so creating, placing and storing fit in one expression.
// Passing false matters even before the window is shown: a child hidden explicitly stays hidden
// when its parent appears, while an untouched one would appear with it.
template <typename Widget>
Widget* Place(Widget* widget, const char* name, const QRect& geometry, bool visible) {
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(geometry);
    widget->setVisible(visible);
    return widget;
}

platform::Label* MakeLabel(QWidget* parent, const char* name, const QRect& geometry,
                           const QFont& font, const QColor& color, bool wordWrap, bool visible) {
    auto* label = Place(new platform::Label(parent), name, geometry, visible);
    label->setFont(font);
    label->SetTextColor(color);
    label->SetWordWrap(wordWrap);
    return label;
}
void CreateLabels(TForm1& form) {
    for (const auto& d : LabelDesigns) {
        Label* label = MakeLabel(&form, d.name, d.geometry, MakeFixedTextFont(d.font), d.color,
                                 d.wordWrap, d.visible);
        label->SetTransparent(true);
        label->SetCaption(QString::fromUtf8(d.caption));
        // Read as form.*(d.label): the row gives the member pointer, which is then applied to this
        // form.
        form.*d.label = label;
    }
}

void CreateTypePanels(TForm1& form) {
    const QFont font = MakeFixedTextFont(TypeLabelFont);
    for (const auto& d : TypePanelDesigns) {
        Panel* panel = Place(new Panel(&form), d.panelName, d.panelGeometry, true);
        Label* label =
            MakeLabel(panel, d.labelName, d.labelGeometry, font, colors::Black, true, true);
        label->SetCaption(QString::fromUtf8(d.caption));
        form.*d.panel = panel;
        form.*d.label = label;
    }
}

std::string_view InputBoxCaption(const InputDesign& d) {
    const InputRow* row = InputOfRecordField(d.field);
    return row != nullptr ? CaptionsAt(*row, d.field).window : d.caption;
}

void CreateInputPanels(TForm1& form) {
    for (const auto& d : InputDesigns) {
        const QString number = QString::number(d.field);
        Panel* panel = new Panel(&form);
        panel->setObjectName(QStringLiteral("Panel") + number);
        panel->setGeometry(0, 0, d.panelWidth, InputPanelHeight);
        panel->hide();
        panel->SetCaption(Q(InputBoxCaption(d)));
        panel->SetHint(QString::fromUtf8(d.panelHint));

        Edit* edit = new Edit(panel);
        edit->setObjectName(QStringLiteral("Edit") + number);
        edit->setGeometry(d.boxLeft, BoxTop, d.boxWidth, DesignBoxHeight);
        edit->setReadOnly(d.readOnly);
        edit->SetHint(QString::fromUtf8(d.boxHint));
        edit->SetText(Q(FieldStartText(d.field)));

        form.*d.panel = panel;
        form.*d.edit = edit;
    }
}

void CreateOptionPanels(TForm1& form) {
    const QFont font = MakeFixedTextFont(OptionFont);
    for (const auto& d : OptionDesigns) {
        Panel* panel =
            Place(new Panel(&form, Panel::Bevel::Lowered), d.panelName, d.panelGeometry, false);
        form.*d.panel = panel;
        form.*d.label =
            MakeLabel(panel, d.labelName, d.labelGeometry, font, colors::Maroon, d.wordWrap, true);
    }
    form.RegK_Pan = Place(new Panel(&form), "RegK_Pan", {16, 296, 367, 26}, false);
    form.RegK_Pan->SetTextColor(colors::Maroon);
    form.RegK_Pan->SetCaption(QStringLiteral(" Расчетный регион"));
    form.RegK_List =
        Place(new platform::ComboBox(form.RegK_Pan), "RegK_List", {120, 1, 241, 23}, true);
    QPalette maroon = form.RegK_List->palette();
    maroon.setColor(QPalette::ButtonText, colors::Maroon);
    maroon.setColor(QPalette::Text, colors::Maroon);
    form.RegK_List->setPalette(maroon);
    for (std::string_view region : RegionItems) {
        form.RegK_List->addItem(Q(region));
    }
    // Right of the hours, in the room that types 1 and 5 leave free there.
    form.SupportsList =
        Place(new platform::ComboBox(&form), "SupportsList", {668, 446, 114, 23}, false);
    form.SupportsList->setPalette(maroon);
    // A size smaller than the region's list, so that "без учета опор" shows whole.
    QFont small = form.SupportsList->font();
    if (small.pixelSize() > 0) {
        small.setPixelSize(small.pixelSize() * 4 / 5);
    } else {
        small.setPointSizeF(small.pointSizeF() * 0.8);
    }
    form.SupportsList->setFont(small);
    form.SupportsList->addItem(Q(NoSupportsCaption));
    for (const SupportsItem& item : SupportsItems) {
        form.SupportsList->addItem(Q(item.caption));
    }
    form.SupportsList->setToolTip(Q(SupportsHint));
}

void CreateMemos(TForm1& form) {
    // Set without kerning, as the system's text boxes draw a page: a column
    // of figures stands straight whichever digits come before it.
    QFont font = MakeFixedTextFont(PageFont);
    font.setKerning(false);
    for (const auto& d : PageDesigns) {
        Memo* memo = new Memo(&form, d.verticalScrollBar);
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
        form.*d.memo = memo;
    }
}

void CreateCommands(TForm1& form) {
    const QFont font = MakeFont(ButtonFont);
    form.Button2 = Place(new QPushButton(QStringLiteral("Расчет толщины тепловой изоляции"), &form),
                         "Button2", {384, 483, 257, 25}, false);
    form.RepButton = Place(new QPushButton(QStringLiteral("Печать отчета"), &form), "RepButton",
                           {670, 483, 105, 25}, false);
    form.Button2->setFont(font);
    form.RepButton->setFont(font);
    // Placed by each screen under its input rows (PlaceAddButton).
    form.AddButton = Place(new QPushButton(QStringLiteral("Добавить в ведомость"), &form),
                           "AddButton", {0, 0, AddButtonWidth, 25}, false);
    form.AddButton->setFont(font);
    form.AddButton->setToolTip(
        QStringLiteral("Добавить этот расчет строкой в ведомость трубопроводов"));
    // The report's row has no room beside it; it stands beside the add button.
    form.ProtoButton = Place(new QPushButton(QStringLiteral("Протокол расчета"), &form),
                             "ProtoButton", {0, 0, ProtocolButtonWidth, 25}, false);
    form.ProtoButton->setFont(font);
    form.ProtoButton->setToolTip(
        QStringLiteral("Записать протокол этого расчета в PDF или ODT: исходные данные, формулы с "
                       "подставленными значениями, цилиндр и его проверка"));
    // The top right corner is free on every screen: the first input row of
    // each ends left of it and the heading above it.
    form.NewButton = Place(new QPushButton(QStringLiteral("Новый расчет"), &form), "NewButton",
                           {676, 64, 102, 25}, false);
    form.NewButton->setFont(font);
    form.NewButton->setToolTip(QStringLiteral(
        "Вернуть исходные данные и параметры всех расчетов к начальным значениям; "
        "пункт строительства остается"));
}

void CreatePickers(TForm1& form) {
    using platform::ComboBox;
    // This list stays empty here, while TempList below gets its fixed entries in the order of
    // SupplyTempItems.
    form.DiaList = Place(new ComboBox(&form), "DiaList", {704, 536, 80, 23}, false);
    form.TempList = Place(new ComboBox(&form), "TempList", {448, 536, 57, 23}, false);
    for (std::string_view temperature : SupplyTempItems) {
        form.TempList->addItem(Q(temperature));
    }
}

// Has to run after the input and option panels exist: it copies the pointers that
// CreateInputPanels stored in the members and writes on a label that CreateOptionPanels made. The
// two arrays let code reach a panel or box by field number.
void FillControlTables(TForm1& form) {
    for (const auto& d : InputDesigns) {
        form.InputPanels[d.field] = form.*d.panel;
        form.InputEdits[d.field] = form.*d.edit;
    }
    // The line break is written out because this label does not wrap words.
    form.Con_Lab->SetCaption(QStringLiteral("Объект\nтруба"));
}

}  // namespace

// Decoded only when the window system asks for a picture of it.
QIcon WindowIcon() {
    // Called here as well, so the icon does not depend on a window having been built first.
    LoadResources();
    return QIcon(QStringLiteral(":/rezadiv/icon.png"));
}

QFont WindowFont() {
    return MakeFont(InputFont);
}

// Children are stacked in the order of their creation: the picture lowest,
// then the labels, then every panel, page, button and list, which
// CreateScreenDesign makes.
void CreateStartDesign(TForm1& form) {
    LoadResources();
    form.Fon_Image = Place(new platform::Image(&form), "Fon_Image", {3, 0, 786, 555}, true);
    form.Fon_Image->SetPicture(BackgroundPicture());
    CreateLabels(form);
    // Made between the captions and the type panels, so it lies above the former and below the
    // latter.
    form.Cyl_Lab = MakeCylinderLine(&form);
    CreateTypePanels(form);
}

// Pages are made after the input and option panels and therefore cover them where they overlap.
// The buttons come later still: a page reaches down to 58 + 449 = 507, past the top of the button
// row at 483, so a button left visible would show on top of the page.
void CreateScreenDesign(TForm1& form) {
    CreateInputPanels(form);
    CreateOptionPanels(form);
    CreateMemos(form);
    CreateCommands(form);
    CreatePickers(form);
    FillControlTables(form);
}

// Stacks three things downwards: the input rows, the cylinder line and the button. The height
// passed in has to be that of the line already fitted to this type. calcType indexes FieldTop
// directly, so it must be one of the table's types.
void PlaceAddButton(QPushButton& button, int calcType, int cylinderLineHeight) {
    int lastRow = 0;
    for (int k = 1; k < LayoutFieldCount; ++k) {
        if (IsFieldShown(calcType, k)) {
            // The greatest top is taken, not that of the last field shown, so field numbers need
            // not follow the order of the rows on screen.
            lastRow = std::max(lastRow, FieldTop[calcType][k]);
        }
    }
    const int rowsBottom = lastRow + FieldTopOffset + InputPanelHeight;
    button.move(AddButtonRight - button.width(),
                rowsBottom + AddButtonGap + cylinderLineHeight + AddButtonGap);
    button.show();
}

// Reads the add button's position, so PlaceAddButton must have run for this screen. With that
// button at 605, this one goes to 605 - 8 - 135 = 462.
void PlaceProtocolButton(QPushButton& button, const QPushButton& addButton) {
    button.move(addButton.x() - AddButtonGap - button.width(), addButton.y());
    button.show();
}

}  // namespace rezadiv
