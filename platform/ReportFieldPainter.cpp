#include "platform/ReportFieldPainter.h"

#include <QFontMetricsF>
#include <QLocale>
#include <QPaintDevice>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

namespace rezadiv {

namespace {

constexpr double MillimetresPerInch = 25.4;
// Wide enough that a growing field never breaks its line.
constexpr double UnboundedWidth = 1.0e7;
// A line that overruns its fixed field by no more than this share of the
// width is set a little tighter rather than broken: the form cuts some of its
// caption widths that close to their text.
constexpr double TightenLimit = 0.01;

struct PixelsPerMillimetre {
    double x;
    double y;
};

PixelsPerMillimetre ScaleOf(const QPaintDevice& device) {
    return {device.logicalDpiX() / MillimetresPerInch, device.logicalDpiY() / MillimetresPerInch};
}

QFont MakeFont(const ReportFont& face) {
    QFont font(face.family);
    font.setStyleHint(QFont::SansSerif);
    // Lines break where the face's design widths say, at every resolution, as on paper.
    font.setHintingPreference(QFont::PreferNoHinting);
    // Every text of the report is the program's own and lies in the face;
    // no other face is looked up for missing characters.
    font.setStyleStrategy(QFont::NoFontMerging);
    font.setPointSizeF(face.points);
    font.setBold(face.bold);
    font.setUnderline(face.underline);
    return font;
}

// The widest paragraph of a laid-out text, trailing blanks included; the
// layout keeps its shaping for the lines laid out after this.
double WidestParagraph(QTextLayout& layout) {
    QTextOption measure(Qt::AlignLeft);
    measure.setWrapMode(QTextOption::NoWrap);
    measure.setFlags(QTextOption::IncludeTrailingSpaces);
    layout.setTextOption(measure);
    double widest = 0.0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(UnboundedWidth);
        widest = std::max(widest, line.naturalTextWidth());
    }
    layout.endLayout();
    return widest;
}

// A line that overruns its field by a hair is set a little tighter: true
// when `font` got a tighter spacing.
bool TightenToWidth(QTextLayout& layout, QFont& font, double width) {
    const double widest = WidestParagraph(layout);
    if (widest > width && widest <= width * (1.0 + TightenLimit)) {
        // Rounded down so that the tightened line surely fits.
        const double percent = std::floor(1000.0 * width / widest) / 10.0;
        font.setLetterSpacing(QFont::PercentageSpacing, percent);
        return true;
    }
    return false;
}

// Sets the lines of the text at the field's pitch; returns how many it made.
int SetLines(const ReportField& field, QTextLayout& layout, const QPaintDevice* device,
             double width, bool wrap) {
    QTextOption option(Qt::AlignLeft);
    option.setWrapMode(wrap ? QTextOption::WordWrap : QTextOption::NoWrap);
    layout.setTextOption(option);
    const double pitch = field.linePitch > 0.0 ? field.linePitch * ScaleOf(*device).y
                                               : QFontMetricsF(layout.font(), device).lineSpacing();
    int lines = 0;
    double y = 0.0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0.0, y));
        y += pitch;
        ++lines;
    }
    layout.endLayout();
    return lines;
}

void Draw(QPainter& painter, const ReportField& field, const QTextLayout& layout) {
    const PixelsPerMillimetre scale = ScaleOf(*painter.device());
    painter.setPen(Qt::black);
    layout.draw(&painter, QPointF(field.place.left * scale.x, field.place.top * scale.y));
}

void PaintText(QPainter& painter, const ReportField& field, const QString& text, bool wrap) {
    QPaintDevice* device = painter.device();
    QFont font = MakeFont(field.font);
    // The layout breaks lines only at the Unicode line separator.
    QString laidOut = text;
    laidOut.replace(QChar('\n'), QChar::LineSeparator);
    const double width = wrap ? field.place.width * ScaleOf(*device).x : UnboundedWidth;

    // The text is shaped once, for setting and measuring alike; only a
    // tightened text is shaped again. A text that needed no break of its own
    // fits as it is.
    QTextLayout layout(laidOut, font, device);
    const int lines = SetLines(field, layout, device, width, wrap);
    if (!wrap || lines == laidOut.count(QChar::LineSeparator) + 1) {
        Draw(painter, field, layout);
        return;
    }
    if (TightenToWidth(layout, font, width)) {
        QTextLayout tight(laidOut, font, device);
        SetLines(field, tight, device, width, wrap);
        Draw(painter, field, tight);
        return;
    }
    SetLines(field, layout, device, width, wrap);
    Draw(painter, field, layout);
}

void PaintRule(QPainter& painter, const ReportField& field) {
    const PixelsPerMillimetre scale = ScaleOf(*painter.device());
    const QFontMetricsF metrics(MakeFont(field.font), painter.device());
    const double y = field.place.top * scale.y + metrics.ascent() + metrics.underlinePos();
    const QRectF line(field.place.left * scale.x, y, field.place.width * scale.x,
                      metrics.lineWidth());
    painter.fillRect(line, Qt::black);
}

}  // namespace

QString PrintDateText(const QDate& date) {
    return QLocale::system().toString(date, QLocale::ShortFormat);
}

void PaintReportField(QPainter& painter, const ReportField& field, const QDate& printDate) {
    switch (field.kind) {
        case ReportFieldKind::Fixed:
            PaintText(painter, field, field.text, true);
            break;
        case ReportFieldKind::Growing:
            PaintText(painter, field, field.text, false);
            break;
        case ReportFieldKind::PrintDate:
            PaintText(painter, field, PrintDateText(printDate), false);
            break;
        case ReportFieldKind::Rule:
            PaintRule(painter, field);
            break;
    }
}

}  // namespace rezadiv
