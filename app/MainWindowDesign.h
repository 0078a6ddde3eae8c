#pragma once

#include <QFont>
#include <QIcon>

class QPushButton;
class TForm1;

namespace rezadiv {

// The design of the main window: where every control stands, its face and
// caption, made from tables. The window's behaviour lives in Unit1.

// An input panel's height; a screen lowers the box inside it to ScreenBoxHeight
// so that it sits inside its panel.
inline constexpr int InputPanelHeight = 24;
inline constexpr int ScreenBoxHeight = 18;

QIcon WindowIcon();
// The face that panels, boxes and lists take unless they have their own.
QFont WindowFont();

// The controls the window shows at start: the picture, the captions, the
// cylinder line and the calculation-type labels.
void CreateStartDesign(TForm1& form);
// The controls the window does not show at start: the input panels, option
// panels, pages, buttons and pickers, and the tables of boxes by field.
void CreateScreenDesign(TForm1& form);

// Places the add-to-list button of a screen under its input rows and the
// room the cylinder line takes, and shows it.
void PlaceAddButton(QPushButton& button, int calcType, int cylinderLineHeight);
// Places the protocol button on the row of the add button, left of it.
void PlaceProtocolButton(QPushButton& button, const QPushButton& addButton);

}  // namespace rezadiv
