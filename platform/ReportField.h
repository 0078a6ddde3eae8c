#pragma once

#include <QString>

namespace rezadiv {

// A place on the sheet in millimetres, counted from its top-left corner.
struct ReportPlace {
    double left = 0.0;
    double top = 0.0;
    double width = 0.0;
    double height = 0.0;
};

struct ReportFont {
    QString family;
    double points = 10.0;
    bool bold = false;
    bool underline = false;
};

enum class ReportFieldKind {
    // Wraps its text at word boundaries inside its width; its box never grows.
    Fixed,
    // Keeps its left edge and top; its width follows its text on one line.
    Growing,
    // A growing field that shows the date of printing.
    PrintDate,
    // A horizontal line as long as the field is wide, where the font's
    // underline of a line of text at the field's top would run.
    Rule,
};

struct ReportField {
    QString name;
    ReportPlace place;
    ReportFont font;
    ReportFieldKind kind = ReportFieldKind::Fixed;
    QString text;
    // The distance between the tops of successive lines; 0 takes the font's own.
    double linePitch = 0.0;
};

}  // namespace rezadiv
