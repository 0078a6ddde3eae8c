#include "report/ProjectListReport.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "platform/QtText.h"
#include "report/ListPages.h"
#include "workspace/ProjectColumns.h"
#include "workspace/ProjectTotals.h"
#include "workspace/SiteText.h"

namespace rezadiv {

namespace {

// Millimetres on the sheet; the painter's origin is the corner of the margins.
constexpr double Margin = 10.0;
constexpr double BodyWidth = 297.0 - 2 * Margin;
constexpr double BodyBottom = 210.0 - 2 * Margin;
// The band at the top of every sheet: title and sheet number, object and
// date; at a building site, the site under them.
constexpr double SheetHeaderHeight = 16.0;
constexpr double HeaderLineGap = 1.5;
constexpr double Padding = 0.8;
constexpr double SummaryGap = 6.0;
constexpr double SignatureGap = 10.0;
constexpr double SignatureLine = 8.0;
constexpr double MillimetresPerInch = 25.4;

enum class Face { Cell, CellBold, Text, TextBold, Title };

QFont FontOf(Face face) {
    struct Design {
        double points;
        bool bold;
    };
    constexpr Design designs[] = {{7.5, false}, {7.5, true}, {10, false}, {10, true}, {12, true}};
    const Design& d = designs[static_cast<int>(face)];
    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif);
    // Lines break where the face's design widths say, at every resolution.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setPointSizeF(d.points);
    font.setBold(d.bold);
    return font;
}

// What the printed table shows: the list's own columns, except that the
// inputs share one column and the check shares one with the messages, so
// that a sheet holds them all.
enum class Printed {
    Single,  // one column of the list, by kind
    Inputs,
    Notes,
};

struct PrintColumn {
    Printed what;
    ColumnKind kind;  // for Single
    double width;     // mm
};

constexpr PrintColumn PrintColumns[] = {
    {Printed::Single, ColumnKind::RowNumber, 8},      {Printed::Single, ColumnKind::Mark, 14},
    {Printed::Single, ColumnKind::Description, 26},   {Printed::Single, ColumnKind::Length, 12},
    {Printed::Single, ColumnKind::Calculation, 22},   {Printed::Inputs, ColumnKind::Value, 72},
    {Printed::Single, ColumnKind::Thickness, 16},     {Printed::Single, ColumnKind::Governing, 24},
    {Printed::Single, ColumnKind::Cylinder, 16},      {Printed::Notes, ColumnKind::Check, 32},
    {Printed::Single, ColumnKind::CylinderCount, 19}, {Printed::Single, ColumnKind::Volume, 16},
};

// Numbers stand right-aligned; the inputs and the notes are texts.
bool IsNumber(const PrintColumn& column) {
    return column.what == Printed::Single && IsNumeric(ColumnOf(column.kind));
}

constexpr double TableWidth() {
    double width = 0.0;
    for (const PrintColumn& c : PrintColumns) {
        width += c.width;
    }
    return width;
}
static_assert(TableWidth() == BodyWidth, "the table fills the sheet between the margins");

QString Caption(const PrintColumn& column) {
    switch (column.what) {
        case Printed::Inputs:
            return QStringLiteral("Исходные данные");
        case Printed::Notes:
            return QStringLiteral("Проверка, сообщения");
        default:
            return Q(ColumnHeader(ColumnOf(column.kind)));
    }
}

// The inputs of the row, then the air each of its criteria took, as far as
// the list's files show them.
QString InputsText(const ProjectCell& cell, std::span<const ProjectColumn> columns) {
    QStringList parts;
    for (const ProjectColumn& column : columns) {
        if (const auto air = CellAir(column, cell)) {
            parts << Q(std::string(column.caption)) + QStringLiteral(": ") +
                         Q(CriterionAirText(*air, cell.result.run.site, column.unit))
                             .replace(' ', QChar::Nbsp);
            continue;
        }
        if (!IsInput(column) || !CellApplies(column, cell.row)) {
            continue;
        }
        // An input left empty where the calculation may do without it.
        const std::string text = CellText(column, cell);
        if (text.empty()) {
            continue;
        }
        QString part = Q(std::string(column.caption)) + QStringLiteral(": ") + Q(text);
        if (!column.unit.empty()) {
            // A value keeps its unit on its line.
            part += QChar::Nbsp + Q(std::string(column.unit));
        }
        parts << part;
    }
    return parts.join(QStringLiteral("; "));
}

QString CellTextOf(const PrintColumn& column, const ProjectCell& cell,
                   std::span<const ProjectColumn> listColumns) {
    switch (column.what) {
        case Printed::Inputs:
            return InputsText(cell, listColumns);
        case Printed::Notes: {
            const QString check = Q(CellText(ColumnOf(ColumnKind::Check), cell));
            const QString messages = Q(CellText(ColumnOf(ColumnKind::Messages), cell));
            if (check.isEmpty() || messages.isEmpty()) {
                return check + messages;
            }
            // Under the check the messages would read as its continuation.
            return check + QStringLiteral("\nСообщения: ") + messages;
        }
        default:
            return Q(CellText(ColumnOf(column.kind), cell));
    }
}

using RowTexts = std::vector<QString>;

// The sections of the flow of blocks, in the order they are printed.
enum Section : std::size_t { TableSection, SummarySection, ClosingSection };

// Measures and paints in millimetres on a device of any resolution.
class Sheet {
public:
    explicit Sheet(QPaintDevice& device)
        : device_(device), scale_(device.logicalDpiY() / MillimetresPerInch) {}

    QRectF Rect(double x, double y, double w, double h) const {
        return {x * scale_, y * scale_, w * scale_, h * scale_};
    }

    // The height of a text broken into lines of at most `width`.
    double TextHeight(const QString& text, Face face, double width) const {
        if (text.isEmpty()) {
            return LineHeight(face);
        }
        QTextLayout layout(Lines(text), FontOf(face), &device_);
        return LayOut(layout, width, Qt::AlignLeft) / scale_;
    }

    double LineHeight(Face face) const {
        return QFontMetricsF(FontOf(face), &device_).height() / scale_;
    }

    // Paints a text from the top of its box, broken as TextHeight measures it.
    void Text(QPainter& painter, const QRectF& mm, const QString& text, Face face,
              Qt::Alignment alignment) const {
        QTextLayout layout(Lines(text), FontOf(face), &device_);
        LayOut(layout, mm.width(), alignment);
        layout.draw(&painter, Rect(mm.x(), mm.y(), 0, 0).topLeft());
    }

    void Box(QPainter& painter, double x, double y, double w, double h) const {
        painter.drawRect(Rect(x, y, w, h));
    }

private:
    static QString Lines(QString text) { return text.replace('\n', QChar::LineSeparator); }

    // Breaks the text into lines of the width, one under the other; returns
    // their height in device pixels.
    double LayOut(QTextLayout& layout, double width, Qt::Alignment alignment) const {
        QTextOption option(alignment & Qt::AlignHorizontal_Mask);
        // A long mark without blanks still breaks rather than runs out of its cell.
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        double height = 0.0;
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width * scale_);
            line.setPosition(QPointF(0.0, height));
            height += line.height();
        }
        layout.endLayout();
        return height;
    }

    QPaintDevice& device_;
    double scale_;  // device pixels per millimetre
};

// The widths of the materials summary's columns (mm), in the order of its table.
constexpr double SummaryColumnWidths[] = {60, 30, 30};

// Everything printed, measured, before any sheet is painted.
class ListLayout {
public:
    ListLayout(const Project& project, const Sheet& sheet, const QDate& date)
        : project_(project),
          sheet_(sheet),
          date_(date),
          headerHeight_(SheetHeaderHeight +
                        (project.Site() ? sheet.LineHeight(Face::Text) + HeaderLineGap : 0.0)) {
        CollectRows();
        CollectSummary();
        for (const RowTexts& row : rows_) {
            blocks_.push_back({RowHeight(row, Face::Cell, TableWidths()), TableSection});
        }
        for (std::size_t i = 0; i < summary_.size(); ++i) {
            const Face face = i + 1 == summary_.size() ? Face::CellBold : Face::Cell;
            // The materials and the signatures under them are read as one piece.
            blocks_.push_back(
                {RowHeight(summary_[i], face, SummaryWidths()), SummarySection, true});
        }
        blocks_.push_back({SignatureGap + 2 * SignatureLine, ClosingSection});
        headings_ = {RowHeight(TableCaptions(), Face::CellBold, TableWidths()),
                     SummaryGap + sheet_.LineHeight(Face::TextBold) + Padding +
                         RowHeight(SummaryCaptions(), Face::CellBold, SummaryWidths()),
                     0.0};
        pages_ = SplitIntoPages(blocks_, headings_, BodyBottom - headerHeight_);
    }

    bool Paint(QPainter& painter, QPagedPaintDevice& device) const {
        for (std::size_t p = 0; p < pages_.size(); ++p) {
            if (p > 0 && !device.newPage()) {
                return false;
            }
            PaintSheetHeader(painter, p);
            double y = headerHeight_;
            const PageSpan& page = pages_[p];
            for (std::size_t b = page.first; b < page.first + page.count; ++b) {
                const std::size_t section = blocks_[b].section;
                if (b == page.first || blocks_[b - 1].section != section) {
                    y = PaintHeading(painter, section, y);
                }
                y = PaintBlock(painter, b, y);
            }
        }
        return true;
    }

private:
    static std::vector<double> TableWidths() {
        std::vector<double> widths;
        for (const PrintColumn& c : PrintColumns) {
            widths.push_back(c.width);
        }
        return widths;
    }
    static std::vector<double> SummaryWidths() {
        std::vector<double> widths;
        for (const double width : SummaryColumnWidths) {
            widths.push_back(width);
        }
        return widths;
    }
    static RowTexts TableCaptions() {
        RowTexts captions;
        for (const PrintColumn& c : PrintColumns) {
            captions.push_back(Caption(c));
        }
        return captions;
    }
    static RowTexts SummaryCaptions() {
        RowTexts captions;
        for (const TotalsColumn& c : TotalsColumns(TotalsLayout::Summary)) {
            captions.push_back(Q(ColumnHeader(c)));
        }
        return captions;
    }

    void CollectRows() {
        const std::vector<ProjectColumn> listColumns = FileColumns(project_);
        rows_.reserve(project_.RowCount());
        for (std::size_t i = 0; i < project_.RowCount(); ++i) {
            const ProjectCell cell{i, project_.Row(i), project_.Result(i)};
            RowTexts texts;
            for (const PrintColumn& c : PrintColumns) {
                texts.push_back(CellTextOf(c, cell, listColumns));
            }
            rows_.push_back(std::move(texts));
        }
    }

    void CollectSummary() {
        for (const std::vector<std::string>& line :
             TotalsTexts(TotalsOf(project_), TotalsLayout::Summary)) {
            RowTexts texts;
            for (const std::string& text : line) {
                texts.push_back(Q(text));
            }
            summary_.push_back(std::move(texts));
        }
    }

    double RowHeight(const RowTexts& texts, Face face, const std::vector<double>& widths) const {
        double height = 0.0;
        for (std::size_t c = 0; c < texts.size(); ++c) {
            height = std::max(height, sheet_.TextHeight(texts[c], face, widths[c] - 2 * Padding));
        }
        return height + 2 * Padding;
    }

    double PaintRow(QPainter& painter, const RowTexts& texts, Face face,
                    const std::vector<double>& widths, const std::vector<bool>& numbers, double y,
                    double height) const {
        double x = 0.0;
        for (std::size_t c = 0; c < texts.size(); ++c) {
            sheet_.Box(painter, x, y, widths[c], height);
            const Qt::Alignment alignment =
                Qt::AlignTop | (numbers[c] ? Qt::AlignRight : Qt::AlignLeft);
            sheet_.Text(painter,
                        {x + Padding, y + Padding, widths[c] - 2 * Padding, height - 2 * Padding},
                        texts[c], face, alignment);
            x += widths[c];
        }
        return y + height;
    }

    void PaintSheetHeader(QPainter& painter, std::size_t page) const {
        const double line = sheet_.LineHeight(Face::Title);
        sheet_.Text(painter, {0, 0, BodyWidth * 0.7, line}, ProjectListTitle(), Face::Title,
                    Qt::AlignLeft | Qt::AlignTop);
        sheet_.Text(painter, {BodyWidth * 0.7, 0, BodyWidth * 0.3, line},
                    QStringLiteral("Лист %1 из %2").arg(page + 1).arg(pages_.size()), Face::Text,
                    Qt::AlignRight | Qt::AlignTop);
        const double second = line + HeaderLineGap;
        const QFontMetricsF metrics(FontOf(Face::Text), painter.device());
        const QString object =
            metrics.elidedText(QStringLiteral("Объект: ") + Q(project_.Header().object),
                               Qt::ElideRight, sheet_.Rect(0, 0, BodyWidth * 0.75, 1).width());
        sheet_.Text(painter, {0, second, BodyWidth * 0.75, line}, object, Face::Text,
                    Qt::AlignLeft | Qt::AlignTop);
        sheet_.Text(painter, {BodyWidth * 0.75, second, BodyWidth * 0.25, line},
                    QStringLiteral("Дата: ") + date_.toString(QStringLiteral("dd.MM.yyyy")),
                    Face::Text, Qt::AlignRight | Qt::AlignTop);
        if (const ClimateStation* site = project_.Site()) {
            const double third = second + sheet_.LineHeight(Face::Text) + HeaderLineGap;
            sheet_.Text(painter, {0, third, BodyWidth, line}, Q(SiteLineText(*site)), Face::Text,
                        Qt::AlignLeft | Qt::AlignTop);
        }
    }

    double PaintHeading(QPainter& painter, std::size_t section, double y) const {
        if (section == TableSection) {
            return PaintRow(painter, TableCaptions(), Face::CellBold, TableWidths(),
                            std::vector<bool>(std::size(PrintColumns), false), y,
                            headings_[TableSection]);
        }
        if (section == SummarySection) {
            y += SummaryGap;
            const double line = sheet_.LineHeight(Face::TextBold);
            sheet_.Text(painter, {0, y, BodyWidth, line},
                        QStringLiteral("Цилиндры по типоразмерам на весь объект"), Face::TextBold,
                        Qt::AlignLeft | Qt::AlignTop);
            y += line + Padding;
            const RowTexts captions = SummaryCaptions();
            return PaintRow(painter, captions, Face::CellBold, SummaryWidths(),
                            std::vector<bool>(captions.size(), false), y,
                            RowHeight(captions, Face::CellBold, SummaryWidths()));
        }
        return y;
    }

    double PaintBlock(QPainter& painter, std::size_t block, double y) const {
        const double height = blocks_[block].height;
        switch (blocks_[block].section) {
            case TableSection: {
                std::vector<bool> numbers;
                for (const PrintColumn& c : PrintColumns) {
                    numbers.push_back(IsNumber(c));
                }
                return PaintRow(painter, rows_[block], Face::Cell, TableWidths(), numbers, y,
                                height);
            }
            case SummarySection: {
                const std::size_t line = block - rows_.size();
                std::vector<bool> numbers;
                for (const TotalsColumn& c : TotalsColumns(TotalsLayout::Summary)) {
                    numbers.push_back(IsNumeric(c));
                }
                const Face face = line + 1 == summary_.size() ? Face::CellBold : Face::Cell;
                return PaintRow(painter, summary_[line], face, SummaryWidths(), numbers, y, height);
            }
            default:
                PaintSignatures(painter, y + SignatureGap);
                return y + height;
        }
    }

    void PaintSignatures(QPainter& painter, double y) const {
        const ProjectHeader& header = project_.Header();
        const std::pair<const char*, const std::string*> lines[] = {{"Выполнил:", &header.designer},
                                                                    {"Проверил:", &header.checker}};
        for (const auto& [caption, name] : lines) {
            sheet_.Text(painter, {0, y, 25, SignatureLine}, QString::fromUtf8(caption), Face::Text,
                        Qt::AlignLeft | Qt::AlignTop);
            // A line for the signature, then the name.
            const double baseline = y + sheet_.LineHeight(Face::Text);
            painter.drawLine(sheet_.Rect(25, baseline, 40, 0).topLeft(),
                             sheet_.Rect(65, baseline, 0, 0).topLeft());
            sheet_.Text(painter, {68, y, BodyWidth - 68, SignatureLine}, Q(*name), Face::Text,
                        Qt::AlignLeft | Qt::AlignTop);
            y += SignatureLine;
        }
    }

    const Project& project_;
    const Sheet& sheet_;
    QDate date_;
    double headerHeight_;  // mm
    std::vector<RowTexts> rows_;
    std::vector<RowTexts> summary_;
    std::vector<FlowBlock> blocks_;
    std::vector<double> headings_;
    std::vector<PageSpan> pages_;
};

}  // namespace

QPageLayout ProjectListPageLayout() {
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                       QMarginsF(Margin, Margin, Margin, Margin), QPageLayout::Millimeter);
}

QString ProjectListTitle() {
    return QString::fromUtf8(ProjectListTitleText);
}

bool PaintProjectList(const Project& project, QPagedPaintDevice& device, const QDate& date) {
    QPainter painter;
    if (!painter.begin(&device)) {
        return false;
    }
    QPen pen(Qt::black);
    pen.setWidthF(device.logicalDpiY() / MillimetresPerInch * 0.15);
    painter.setPen(pen);
    const Sheet sheet(device);
    const ListLayout layout(project, sheet, date);
    const bool painted = layout.Paint(painter, device);
    return painter.end() && painted;
}

bool PrintProjectList(const Project& project, QPrinter& printer, const QDate& date) {
    printer.setFullPage(false);
    printer.setPageLayout(ProjectListPageLayout());
    printer.setDocName(ProjectListTitle());
    printer.setCreator(QStringLiteral("Rezadiv"));
    return PaintProjectList(project, printer, date);
}

// The sheets are drawn into memory only once the file can be made, and the
// file takes them whole.
WriteResult WriteProjectListPdf(const Project& project, const QString& path, const QDate& date) {
    AtomicFile file(Utf8(path));
    if (WriteResult failure = file.Open()) {
        return failure;
    }
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    bool painted = false;
    {
        QPdfWriter writer(&buffer);
        writer.setPageLayout(ProjectListPageLayout());
        writer.setTitle(ProjectListTitle());
        writer.setCreator(QStringLiteral("Rezadiv"));
        writer.setResolution(600);
        painted = PaintProjectList(project, writer, date);
    }
    if (!painted) {
        return WriteFailure{WriteProblem::Incomplete, Utf8(path)};
    }
    if (WriteResult failure = file.Write({pdf.constData(), static_cast<std::size_t>(pdf.size())})) {
        return failure;
    }
    return file.Commit();
}

}  // namespace rezadiv
