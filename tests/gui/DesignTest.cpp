// The main window as it opens: every element at its place, in its face and
// colour, stacked as designed, and the start state of the workspace.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QPushButton>
#include <QScreen>

#include <string>
#include <vector>

#include "WindowFixture.h"
#include "screen/CalcScreen.h"

namespace rezadiv::testing {
namespace {

using DesignTest = WindowFixture;

// Equal minimum and maximum sizes are what keep the user from resizing the window. The centre is
// that of the frame, title bar included, within the screen area left free by the desktop's bars. A
// distance of 2 allows one pixel of integer rounding on each axis.
TEST_F(DesignTest, WindowIsFixedCaptionedAndCentredOnTheScreen) {
    EXPECT_EQ(form->size(), QSize(792, 558));
    EXPECT_EQ(form->minimumSize(), QSize(792, 558));
    EXPECT_EQ(form->maximumSize(), QSize(792, 558));
    EXPECT_EQ(form->windowTitle(), "Программа тепловых расчетов");
    EXPECT_FALSE(form->windowIcon().isNull());
    const QPoint screenCentre = form->screen()->availableGeometry().center();
    const QPoint windowCentre = form->frameGeometry().center();
    EXPECT_LE((screenCentre - windowCentre).manhattanLength(), 2);
}

// The image element and the picture must have the same size, because any difference would mean
// scaling or a bare edge. A new picture of another size needs this test and the place table
// changed together.
TEST_F(DesignTest, BackgroundPictureCoversItsImageWithoutScaling) {
    const QImage& picture = form->Fon_Image->Picture();
    EXPECT_EQ(picture.size(), QSize(786, 555));
    EXPECT_EQ(picture.size(), form->Fon_Image->size());
    // Light beige paper, with no transparency.
    const QColor paper = picture.pixelColor(200, 280);
    // More red than blue makes the tone warm, and a lightness above 180 of 255 makes it light.
    // These are bounds and not an exact colour, so a slightly different paper still passes.
    EXPECT_GT(paper.red(), paper.blue());
    EXPECT_GT(paper.lightness(), 180);
    // Looks at the image format and not at the pixels: a fully opaque picture stored with an alpha
    // channel fails too.
    EXPECT_FALSE(picture.hasAlphaChannel());
}

// The name is the Qt object name by which the element is looked up, and it also serves as the test
// name. Renaming a control therefore means changing its row.
struct PlaceCase {
    const char* name;
    QRect geometry;  // in the client area, or in the panel for what a panel holds
    bool visible;
};

class ElementPlaceTest : public WindowFixture, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(ElementPlaceTest, StandsAtItsDesignedPlace) {
    const auto& c = GetParam();
    // Searches the whole tree below the form, so labels inside panels are found as well. A missing
    // element ends the test before it is dereferenced.
    auto* element = form->findChild<QWidget*>(c.name);
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(element->geometry(), c.geometry);
    // Asks whether the element would show if the form did, so the answer does not depend on the
    // window being on screen. A hidden parent counts: a label in a hidden panel is expected as
    // false even if nobody hid the label itself.
    EXPECT_EQ(element->isVisibleTo(form.get()), c.visible);
}

// Coordinates inside a panel start at the panel's own corner: RegLab3 at {1, 1, 109, 83} leaves
// one pixel on each side of a panel of 111 by 85, the size of Panel22. The four Memo pages share
// one rectangle, so two shown together would cover each other; at the start all four are hidden.
INSTANTIATE_TEST_SUITE_P(
    AtStart, ElementPlaceTest,
    ::testing::Values(
        PlaceCase{"Fon_Image", {3, 0, 786, 555}, true},
        PlaceCase{"Label9", {17, 25, 169, 25}, true}, PlaceCase{"Label6", {200, 25, 169, 25}, true},
        PlaceCase{"Label7", {16, 67, 353, 22}, true}, PlaceCase{"Label1", {16, 93, 349, 25}, true},
        PlaceCase{"Label3", {16, 126, 340, 25}, true},
        PlaceCase{"Label2", {16, 161, 350, 25}, true},
        PlaceCase{"Label5", {16, 197, 340, 25}, true},
        PlaceCase{"Label4", {16, 234, 255, 27}, true},
        PlaceCase{"Shadow_Lab", {612, 536, 80, 24}, false},
        PlaceCase{"Label8", {24, 336, 337, 25}, true},
        PlaceCase{"Panel22", {18, 360, 111, 85}, true}, PlaceCase{"RegLab3", {1, 1, 109, 83}, true},
        PlaceCase{"Panel33", {252, 360, 111, 85}, true},
        PlaceCase{"RegLab2", {1, 1, 109, 83}, true}, PlaceCase{"Panel2", {134, 408, 113, 92}, true},
        PlaceCase{"RegLab5", {1, 1, 111, 90}, true}, PlaceCase{"Panel26", {18, 456, 111, 79}, true},
        PlaceCase{"RegLab1", {1, 11, 109, 56}, true},
        PlaceCase{"Panel34", {252, 456, 111, 79}, true},
        PlaceCase{"RegLab4", {1, 5, 109, 72}, true}, PlaceCase{"Head_Lab", {400, 8, 369, 52}, true},
        PlaceCase{"Memo1", {382, 58, 395, 449}, false},
        PlaceCase{"Memo2", {382, 58, 395, 449}, false},
        PlaceCase{"Memo3", {382, 58, 395, 449}, false},
        PlaceCase{"Memo4", {382, 58, 395, 449}, false},
        PlaceCase{"Con_Panel", {398, 373, 98, 40}, false},
        PlaceCase{"Con_Lab", {4, 1, 89, 35}, false},
        PlaceCase{"Stat_Pan", {506, 373, 152, 57}, false},
        PlaceCase{"Stat_Lab", {8, 1, 135, 54}, false},
        PlaceCase{"Type_Panel", {667, 373, 98, 40}, false},
        PlaceCase{"Type_Lab", {4, 1, 89, 35}, false},
        PlaceCase{"TimePan", {500, 437, 164, 40}, false},
        PlaceCase{"TimeLab", {2, 1, 159, 35}, false},
        PlaceCase{"RegK_Pan", {16, 296, 367, 26}, false},
        PlaceCase{"RegK_List", {120, 1, 241, 23}, false},
        PlaceCase{"Button2", {384, 483, 257, 25}, false},
        PlaceCase{"RepButton", {670, 483, 105, 25}, false},
        PlaceCase{"Res_Lab", {384, 520, 393, 17}, true},
        PlaceCase{"DiaList", {704, 536, 80, 23}, false},
        PlaceCase{"TempList", {448, 536, 57, 23}, false}),
    [](const auto& info) { return info.param.name; });

struct LookCase {
    const char* name;
    // Depends on the fonts installed where the test runs: with a face missing, Qt substitutes
    // another and the row fails although the form asks for the right one.
    const char* family;  // the face the design names resolves to
    int pixelHeight;
    bool bold;
    QColor color;
    bool transparent;
    bool wordWrap;
};

class LabelLookTest : public WindowFixture, public ::testing::WithParamInterface<LookCase> {};

// The lookup asks for the label class as well as the name, so a control of another class under
// that name counts as missing.
TEST_P(LabelLookTest, HasItsDesignedFaceColourAndWrapping) {
    const auto& c = GetParam();
    auto* label = form->findChild<TForm1::Label*>(c.name);
    ASSERT_NE(label, nullptr);
    // QFontInfo reports the font really used, while label->font() only holds the request.
    // Comparing the request would miss a substituted face or size.
    const QFontInfo face(label->font());
    EXPECT_EQ(face.family(), c.family);
    EXPECT_EQ(face.pixelSize(), c.pixelHeight);
    EXPECT_EQ(face.bold(), c.bold);
    EXPECT_EQ(label->TextColor(), c.color);
    EXPECT_EQ(label->Transparent(), c.transparent);
    EXPECT_EQ(label->WordWrap(), c.wordWrap);
}

// Names for the colours that several rows share; a colour used in a single row is written out
// there.
const QColor Red(255, 0, 0);
const QColor Maroon(128, 0, 0);
const QColor MediumGrey(160, 160, 164);
const QColor Black(0, 0, 0);

// In this table the opaque labels are RegLab1, RegLab3 and the four captions of the state panels,
// while those that let the background show through are transparent. Not every label has a row:
// Label2, Label3 and Label5 are checked for their place only.
INSTANTIATE_TEST_SUITE_P(
    Labels, LabelLookTest,
    ::testing::Values(
        LookCase{"Label9", "Liberation Sans", 16, true, Red, true, false},
        LookCase{"Label6", "Liberation Sans", 16, true, Red, true, false},
        LookCase{"Label7", "DejaVu Sans", 19, true, Red, true, false},
        LookCase{"Label1", "Liberation Sans", 21, true, MediumGrey, true, false},
        LookCase{"Label4", "Liberation Sans", 21, true, MediumGrey, true, false},
        LookCase{"Shadow_Lab", "Liberation Sans", 21, true, QColor(192, 192, 192), true, false},
        LookCase{"Label8", "Liberation Sans", 16, true, QColor(128, 128, 128), true, false},
        LookCase{"RegLab3", "Liberation Sans", 11, false, Black, false, true},
        LookCase{"RegLab1", "Liberation Sans", 11, false, Black, false, true},
        LookCase{"Head_Lab", "Liberation Serif", 15, true, Maroon, true, true},
        LookCase{"Con_Lab", "Liberation Sans", 15, true, Maroon, false, false},
        LookCase{"Stat_Lab", "Liberation Sans", 15, true, Maroon, false, true},
        LookCase{"Type_Lab", "Liberation Sans", 15, true, Maroon, false, false},
        LookCase{"TimeLab", "Liberation Sans", 15, true, Maroon, false, true},
        LookCase{"Res_Lab", "Liberation Sans", 16, true, Red, true, false}),
    [](const auto& info) { return info.param.name; });

// A loop inside one test, because the rows hold pointers to controls of the live form, which do
// not exist yet when a parameter table is built.
TEST_F(DesignTest, ControlsUseTheirDesignedFaces) {
    struct Expected {
        QWidget* control;
        int pixelHeight;
    };
    // Each failure names its control, since all rows share the same three checks. A failed check
    // does not stop the loop, so one run shows every control that is off.
    for (const auto& [control, pixelHeight] :
         {Expected{form->Panel1, 12}, Expected{form->Edit1, 12}, Expected{form->RegK_Pan, 12},
          Expected{form->RegK_List, 12}, Expected{form->DiaList, 12}, Expected{form->TempList, 12},
          Expected{form->Button2, 13}, Expected{form->RepButton, 13}, Expected{form->Memo1, 12}}) {
        const QFontInfo face(control->font());
        EXPECT_EQ(face.family(), "Liberation Sans") << control->objectName().toStdString();
        EXPECT_EQ(face.pixelSize(), pixelHeight) << control->objectName().toStdString();
        // Bold is expected for every control in the list except Memo1.
        EXPECT_EQ(face.bold(), control != form->Memo1) << control->objectName().toStdString();
    }
    EXPECT_EQ(form->Button2->text(), "Расчет толщины тепловой изоляции");
    EXPECT_EQ(form->RepButton->text(), "Печать отчета");
    // The space before the first letter belongs to the caption and sets the text off from the
    // panel's edge; the comparison is exact, so it must stay.
    EXPECT_EQ(form->RegK_Pan->Caption(), " Расчетный регион");
    EXPECT_EQ(form->Stat_Pan->BevelKind(), TForm1::Panel::Bevel::Lowered);
    EXPECT_EQ(form->Panel26->BevelKind(), TForm1::Panel::Bevel::Raised);
}

// The picture lowest, the shadow of the menu right on it, every label below
// every panel, page, button and list.
TEST_F(DesignTest, ElementsAreStackedAsDesigned) {
    // Qt keeps sibling widgets in their parent's child list in stacking order, lowest first, and
    // raise() and lower() move them within it. Walking children() therefore gives the stack from
    // bottom to top. Children that are windows are skipped, as they are not stacked inside the
    // form.
    std::vector<QWidget*> stack;
    for (QObject* child : form->children()) {
        if (auto* widget = qobject_cast<QWidget*>(child); widget && !widget->isWindow()) {
            stack.push_back(widget);
        }
    }
    // Guards the two fixed positions read next and makes sure the loop has at least one element to
    // look at.
    ASSERT_GE(stack.size(), 3u);
    EXPECT_EQ(stack[0], form->Fon_Image);
    EXPECT_EQ(stack[1], form->Shadow_Lab);
    // Turns true at the first element that is not a label, and from then on a label is an error.
    // With label, label, panel, label the flag turns at the third and the fourth fails. The loop
    // starts at 2 because the picture and the shadow have fixed places checked above.
    bool pastLabels = false;
    for (std::size_t i = 2; i < stack.size(); ++i) {
        const bool isLabel = qobject_cast<TForm1::Label*>(stack[i]) != nullptr;
        EXPECT_FALSE(pastLabels && isLabel) << stack[i]->objectName().toStdString();
        pastLabels = pastLabels || !isLabel;
    }
    // Without this, a stack of nothing but labels would pass with no panel or button ever seen
    // above them.
    EXPECT_TRUE(pastLabels);
}

TEST_F(DesignTest, OpensWithTheTitleAndNoCalculationScreen) {
    EXPECT_EQ(form->Head_Lab->Caption(),
              "Программа расчетов тепловой изоляции\n с применением\nцилиндров из стекловолокна");
    // The caption holds two line breaks, so three lines mean that no part of it was wrapped
    // further by the label's width.
    EXPECT_EQ(form->Head_Lab->Lines().size(), 3);
    EXPECT_EQ(form->Res_Lab->Caption(), "");
    EXPECT_EQ(form->Con_Lab->Caption(), "Объект\nтруба");
    // Type 0 means that no calculation has been chosen; the screens are numbered from 1.
    EXPECT_EQ(form->State().CurCalcType, 0);
    // The table has null entries for fields without a panel, so the null test must come before
    // isHidden().
    for (const auto* panel : form->InputPanels) {
        EXPECT_TRUE(panel == nullptr || panel->isHidden());
    }
    // Order matters as well as wording: the region is read as an index into this list, and index 0
    // is the first entry.
    EXPECT_EQ(Items(form->RegK_List),
              QStringList({"Европейские районы", "Урал", "Западная Сибирь", "Восточная Сибирь",
                           "Дальний Восток", "Районы Крайнего Севера"}));
    EXPECT_EQ(form->RegK_List->currentIndex(), 0);
    EXPECT_EQ(form->RegionIndex(), 0);
    EXPECT_EQ(Items(form->TempList), QStringList({"65", "90", "110"}));
}

// One input row as it stands before any screen is built: the panel with its caption, and the box
// inside it. The name only labels the test; the controls are found by field.
struct InputCase {
    const char* name;
    int field;
    const char* caption;
    int panelWidth;
    int boxLeft;
    int boxWidth;
    const char* text;
    bool readOnly;
    const char* panelHint;
    const char* boxHint;
};

class InputPanelTest : public WindowFixture, public ::testing::WithParamInterface<InputCase> {};

// The field number ties everything together: field 4 must give Panel4 and Edit4 at index 4 of both
// tables. Code that reaches a box through its field index would otherwise type into the wrong one.
TEST_P(InputPanelTest, IsInTheControlTablesAsDesigned) {
    const auto& c = GetParam();
    const std::string number = std::to_string(c.field);
    auto* panel = form->InputPanels[c.field];
    auto* box = form->InputEdits[c.field];
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(panel->objectName().toStdString(), "Panel" + number);
    EXPECT_EQ(box->objectName().toStdString(), "Edit" + number);
    // The box must sit in its own panel, since boxLeft counts from the panel's left edge and the
    // box is to move and hide with it.
    EXPECT_EQ(box->parentWidget(), panel);
    EXPECT_EQ(panel->Caption(), c.caption);
    EXPECT_EQ(panel->size(), QSize(c.panelWidth, 24));
    // This is the size at the start. Building a screen can change it: the ground conductivity box
    // is 23 high here and 18 high once type 5 is chosen.
    EXPECT_EQ(box->geometry(), QRect(c.boxLeft, 3, c.boxWidth, 23));
    EXPECT_EQ(box->text(), c.text);
    EXPECT_EQ(box->isReadOnly(), c.readOnly);
    EXPECT_EQ(panel->HintText(), c.panelHint);
    EXPECT_EQ(box->HintText(), c.boxHint);
    // Input rows stay hidden until a calculation type is chosen.
    EXPECT_TRUE(panel->isHidden());
}

// Captions are compared exactly, with their leading space and, for NoFlowHours, a trailing one
// too. Start texts use the decimal comma, as in "5,0". Read-only rows can't be typed into by the
// user. A new input field needs a row here and a higher count in the test below.
INSTANTIATE_TEST_SUITE_P(
    Fields, InputPanelTest,
    ::testing::Values(
        InputCase{"AirTemp", 1, " Температура воздуха (0С) =", 211, 170, 33, "20", false, "", ""},
        InputCase{"PipeDiameter", 3, " Диаметр трубопровода (мм) =", 268, 181, 80, "108", true, "",
                  ""},
        InputCase{"CoolantTemp", 4, " Температура теплоносителя (0С) =", 254, 213, 33, "300", false,
                  "", ""},
        InputCase{"HeatLossNorm", 6, " Норма тепловых потерь (Вт/м) =", 244, 195, 41, "20,0", true,
                  "Для справки", ""},
        InputCase{"GivenSurfaceTemp", 7, " Заданная температура на поверхности (0С) =", 313, 272,
                  33, "20", false, "", ""},
        InputCase{"WallThickness", 8, " Толщина стенки трубопровода (мм) =", 273, 224, 41, "5,0",
                  false, "", ""},
        InputCase{"WaterTemp", 11, " Начальная температура воды (0С) =", 261, 220, 33, "20", false,
                  "", ""},
        InputCase{"NoFlowHours", 16, " Время отсутствия движения (час) = ", 257, 216, 33, "20",
                  false, "", ""},
        InputCase{"GroundTemp", 17, " Температура грунта (0С) =", 201, 160, 33, "5", false, "", ""},
        InputCase{"GroundConductivity", 18, " Коэффициент теплопроводности грунта (Вт/м 0С) =", 359,
                  318, 33, "1,8", false, "", ""},
        InputCase{"ChannelDepth", 19, " Глубина заложения канала (м) =", 241, 200, 33, "2,0", false,
                  "До оси канала", "До оси канала"},
        InputCase{"ChannelHeight", 20, " Высота канала (м) =", 177, 128, 41, "0,555", false, "",
                  ""},
        InputCase{"ChannelWidth", 21, " Ширина канала (м) =", 177, 128, 41, "0,555", false, "", ""},
        InputCase{"PairDiameter", 23, " Диаметры подающей и обратной трубы (мм) =", 360, 273, 80,
                  "108", true, "", ""},
        InputCase{"SupplyTemp", 24, " Температура в подающей трубе (0С) =", 270, 230, 33, "65",
                  true, "", ""},
        InputCase{"ReturnTemp", 27, " Температура в обратной трубе (0С) =", 263, 222, 33, "50",
                  true, "Для справки", ""},
        InputCase{"Humidity", 32, " Относительная влажность воздуха (%) =", 295, 246, 41, "20",
                  false, "", ""}),
    [](const auto& info) { return info.param.name; });

// Panel and box must come in pairs: an index with only one of them would break code that checks
// one and uses the other. The count of 17 equals the number of rows in the table above, so a field
// added without a row is noticed here.
TEST_F(DesignTest, FieldsWithoutAnInputPanelHaveNoTableEntry) {
    int filled = 0;
    for (int k = 0; k < CalcRecordSize; ++k) {
        filled += form->InputPanels[k] != nullptr;
        EXPECT_EQ(form->InputPanels[k] == nullptr, form->InputEdits[k] == nullptr) << k;
    }
    EXPECT_EQ(filled, 17);
    // A few indexes spelled out, since the count alone would not notice an entry stored under the
    // wrong number.
    for (int k : {0, 2, 5, 22, 25, 26, 33, 34}) {
        EXPECT_EQ(form->InputPanels[k], nullptr) << k;
    }
}

// The longest caption of the channel's screen shows its last letter clear of
// its box, and the widened row stays inside the right column, on no other
// control of the screen.
TEST_F(DesignTest, TheGroundConductivityCaptionShowsWholeBeforeItsBox) {
    // The row gets its place only when the channel's screen is built, so the type is chosen before
    // anything is measured.
    ChooseType(5);
    const TForm1::Panel* panel = form->Panel18;
    const QFontMetrics metrics(panel->font());
    // The panel draws its caption from its first pixel on.
    const int lastInk = 1 + metrics.tightBoundingRect(panel->Caption()).right();
    // The tight rectangle covers the drawn letters and not the advance after them, so this is the
    // last coloured pixel. Both sides are in the panel's coordinates, and the text must end before
    // the box begins at 318.
    EXPECT_LT(lastInk, form->Edit18->x());
    EXPECT_EQ(panel->geometry(), QRect(416, 104, 359, 24));
    EXPECT_EQ(form->Edit18->geometry(), QRect(318, 3, 33, 18));
    // The row ends at 416 + 359 - 1 = 774, as right() gives the last pixel inside a rectangle.
    // Widening the panel for a longer caption is limited by this edge.
    EXPECT_LE(panel->geometry().right(), form->Panel23->geometry().right());
    // The panel itself and the background are left out because both would always intersect. Hidden
    // controls don't count, since rows of other screens may use the same space.
    for (QWidget* other : form->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (other != panel && other != form->Fon_Image && other->isVisible()) {
            EXPECT_FALSE(other->geometry().intersects(panel->geometry()))
                << other->objectName().toStdString();
        }
    }
}

// Every caption, in every state an option can take, shows each of its
// letters in the face it resolves to and fits inside its label.
TEST_F(DesignTest, EveryCaptionRendersWithinItsLabel) {
    // Pairs and not a map, because one label appears several times with different texts. Captions
    // are copied before the loop below overwrites them, so the order of labels has no effect.
    std::vector<std::pair<TForm1::Label*, QString>> captions;
    for (auto* label : form->findChildren<TForm1::Label*>()) {
        captions.emplace_back(label, label->Caption());
    }
    // The length is passed along, so these headings need no terminating null. The three captions
    // after them pass data() alone and must end in one.
    for (int calcType = 0; calcType < CalcTypeCount; ++calcType) {
        captions.emplace_back(form->Head_Lab, QString::fromUtf8(TypeHeadings[calcType].data(),
                                                                TypeHeadings[calcType].size()));
    }
    for (int flag : {0, 1}) {
        captions.emplace_back(form->Stat_Lab, QString::fromUtf8(StatCaption(flag).data()));
        captions.emplace_back(form->Type_Lab, QString::fromUtf8(TypeCaption(flag).data()));
        captions.emplace_back(form->TimeLab, QString::fromUtf8(TimeCaption(flag).data()));
    }
    // A result with four digits before the comma stands for the widest line the label has to hold.
    captions.emplace_back(form->Res_Lab, "Толщина тепловой изоляции = 1234,5 мм");

    for (auto& [label, caption] : captions) {
        // The text has to be set first: Lines() breaks the label's current caption, by its own
        // width and wrapping rule.
        label->SetCaption(caption);
        const QFontMetrics metrics(label->font());
        const std::string where = label->objectName().toStdString() + ": " + caption.toStdString();
        for (QChar ch : caption) {
            // A line break has no glyph of its own and is let through; any other character missing
            // from the face would be drawn as a placeholder.
            EXPECT_TRUE(ch == u'\n' || metrics.inFont(ch)) << where;
        }
        const QStringList lines = label->Lines();
        EXPECT_LE(lines.size() * metrics.height(), label->height()) << where;
        for (const QString& line : lines) {
            // Spaces at the ends are not counted, as they leave no mark: the title's second line
            // begins with one.
            EXPECT_LE(metrics.horizontalAdvance(line.trimmed()), label->width()) << where;
        }
    }
}

}  // namespace
}  // namespace rezadiv::testing
