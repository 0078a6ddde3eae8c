/*
 * Prints the pipe list in two passes. The constructor turns the project's rows and totals into
 * texts, measures them as blocks in millimetres and has SplitIntoPages share the blocks out among
 * sheets; Paint then walks the sheets and draws each block at the height measured for it. Both
 * passes must use the same faces, widths and paddings, or rows would overlap or run into the title
 * block. The blocks keep a fixed order of table rows, summary lines and signatures, and painting
 * finds a block's texts from its section and index.
 */
#include "report/ListLayout.h"

#include <algorithm>
#include <string>
#include <vector>

#include "document/ListPrintColumns.h"
#include "document/ProjectTotals.h"
#include "platform/QtText.h"
#include "report/ListPages.h"
#include "report/ProjectListReport.h"
#include "report/TitleBlockPainter.h"
#include "document/TitleFields.h"
#include "text/SiteText.h"

namespace rezadiv::listreport {

namespace {

using listprint::PrintColumn;
using listprint::PrintColumns;

// The comparison is exact, so widening one column means narrowing others by the same total.
static_assert(listprint::TableWidth() == BodyWidth, "the table fills the sheet between the margins");

using RowTexts = std::vector<QString>;

// The sections of the flow of blocks, in the order they are printed.
enum Section : std::size_t { TableSection, SummarySection, ClosingSection };

// Everything printed, measured, before any sheet is painted.
class ListLayout {
public:
    // The initializers run in the order the members are declared and build on one another: object_
    // is cut first, objectHeight_ measures the cut text, and headerHeight_ calls
    // ObjectExtraHeight, which reads objectHeight_ and sheet_. Reordering those members would make
    // them read unset values.
    ListLayout(const Project& project, const Sheet& sheet, const QDate& date)
        : project_(project),
          sheet_(sheet),
          date_(date),
          object_(sheet.AtMostLines(QString::fromUtf8(listprint::ObjectLabel) + Q(project.Header().object),
                                    Face::Text, ObjectWidth, MaxObjectLines)),
          objectHeight_(sheet.TextHeight(object_, Face::Text, ObjectWidth)),
          headerHeight_(SheetHeaderHeight + ObjectExtraHeight() +
                        (project.Site() ? sheet.LineHeight(Face::Text) + HeaderLineGap : 0.0)) {
        CollectRows();
        CollectSummary();
        // Rows go in first, so a table block's index is also its index in rows_; PaintBlock counts
        // on this.
        for (const RowTexts& row : rows_) {
            blocks_.push_back({RowHeight(row, Face::Cell, TableWidths()), TableSection});
        }
        for (std::size_t i = 0; i < summary_.size(); ++i) {
            // The last line is measured in bold because bold text may break into more lines;
            // PaintBlock picks the face by the same test.
            const Face face = i + 1 == summary_.size() ? Face::CellBold : Face::Cell;
            // The materials and the signatures under them are read as one piece.
            blocks_.push_back(
                {RowHeight(summary_[i], face, SummaryWidths()), SummarySection, true});
        }
        // Room for two signature lines under the gap: 10 + 2 * 8 = 26 mm. PaintSignatures takes
        // one such line per entry of Signatures, so the count here has to follow that list. The
        // block is added even for a project without pipes, so the list of blocks is not empty.
        blocks_.push_back({SignatureGap + 2 * SignatureLine, ClosingSection});
        // Indexed by Section, so the order of the three heights matters. The summary's sum mirrors
        // the steps of PaintHeading: gap, caption line, padding, column heads. The signatures have
        // no heading.
        headings_ = {RowHeight(TableCaptions(), Face::CellBold, TableWidths()),
                     SummaryGap + sheet_.LineHeight(Face::TextBold) + Padding +
                         RowHeight(SummaryCaptions(), Face::CellBold, SummaryWidths()),
                     0.0};
        // The title block stands at the foot of every sheet, under the body.
        const auto body = [this](double block) {
            return BodyBottom - block - TitleBlockGap - headerHeight_;
        };
        // The body height of the later sheets comes third and that of the first sheet last; they
        // differ by the heights of the short and the full title block.
        pages_ = SplitIntoPages(blocks_, headings_, body(title_block::ShortHeight),
                                body(title_block::FullHeight));
    }

    // Expects a painter already active on the device's first sheet, with its origin at the corner
    // of the margins. If a new page cannot be started it stops at once, leaving the earlier sheets
    // painted.
    bool Paint(QPainter& painter, QPagedPaintDevice& device) const {
        for (std::size_t p = 0; p < pages_.size(); ++p) {
            // The first sheet is already open; asking for a page before it would leave a blank one
            // in front.
            if (p > 0 && !device.newPage()) {
                return false;
            }
            PaintSheetHeader(painter, p);
            PaintTitleBlock(painter, p);
            double y = headerHeight_;
            const PageSpan& page = pages_[p];
            for (std::size_t b = page.first; b < page.first + page.count; ++b) {
                const std::size_t section = blocks_[b].section;
                // The same rule by which SplitIntoPages counted heading heights. If a sheet starts
                // at row 7, row 7 gets the column heads again and row 8 does not. The first test
                // also keeps blocks_[b - 1] from being read at block 0.
                if (b == page.first || blocks_[b - 1].section != section) {
                    y = PaintHeading(painter, section, y);
                }
                y = PaintBlock(painter, b, y);
            }
        }
        return true;
    }

private:
    // The object's name takes the lines it needs on every sheet, each sheet
    // pushing its table down alike; a name past a few lines is cut so that
    // the sheet keeps room for its rows.
    static constexpr double ObjectWidth = BodyWidth * 0.75;
    static constexpr int MaxObjectLines = 3;

    // What the object's lines take beyond the one line the band has for it.
    double ObjectExtraHeight() const {
        // Three lines of 4 mm give 12 - 4 = 8 mm. The floor at zero keeps a small difference
        // between the two ways of measuring a single line from shrinking the band.
        return std::max(0.0, objectHeight_ - sheet_.LineHeight(Face::Text));
    }

    // Widths, captions, cell texts and number flags are matched by position, so each is built by
    // walking PrintColumns in order.
    static std::vector<double> TableWidths() {
        std::vector<double> widths;
        for (const PrintColumn& c : PrintColumns) {
            widths.push_back(c.width);
        }
        return widths;
    }
    // Must give at least as many widths as the summary has columns, since RowHeight and PaintRow
    // index them by cell.
    static std::vector<double> SummaryWidths() {
        std::vector<double> widths;
        for (const double width : listprint::SummaryWidths) {
            widths.push_back(width);
        }
        return widths;
    }
    static RowTexts TableCaptions() {
        RowTexts captions;
        for (const PrintColumn& c : PrintColumns) {
            captions.push_back(Q(listprint::Caption(c)));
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

    // The file's columns are worked out once and passed to every cell, not once per row.
    void CollectRows() {
        const std::vector<ProjectColumn> listColumns = FileColumns(project_);
        rows_.reserve(project_.RowCount());
        for (std::size_t i = 0; i < project_.RowCount(); ++i) {
            const ProjectCell cell{i, project_.Row(i), project_.Result(i)};
            RowTexts texts;
            for (const PrintColumn& c : PrintColumns) {
                texts.push_back(Q(listprint::CellTextOf(c, cell, listColumns)));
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

    // The tallest cell sets the row's height. Each text breaks at its column's width less the
    // padding on both sides, 20 - 1.6 = 18.4 mm for a 20 mm column, and the same padding is added
    // above and below. An empty cell still counts as one line.
    double RowHeight(const RowTexts& texts, Face face, const std::vector<double>& widths) const {
        double height = 0.0;
        for (std::size_t c = 0; c < texts.size(); ++c) {
            height = std::max(height, sheet_.TextHeight(texts[c], face, widths[c] - 2 * Padding));
        }
        return height + 2 * Padding;
    }

    // Draws the cells from left to right and returns the row's bottom, where the next row begins.
    // The height must come from RowHeight with the same texts, face and widths, since nothing here
    // clips a text to its box.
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
        sheet_.Text(painter, {0, second, ObjectWidth, objectHeight_}, object_, Face::Text,
                    Qt::AlignLeft | Qt::AlignTop);
        // Shares its line with the object, which keeps to the left three quarters, so neither runs
        // into the other.
        sheet_.Text(painter, {BodyWidth * 0.75, second, BodyWidth * 0.25, line},
                    QString::fromUtf8(listprint::DateLabel) + date_.toString(QStringLiteral("dd.MM.yyyy")),
                    Face::Text, Qt::AlignRight | Qt::AlignTop);
        if (const ClimateStation* site = project_.Site()) {
            // The site moves down by the object's extra lines, the same amount by which
            // headerHeight_ grew.
            const double third =
                second + sheet_.LineHeight(Face::Text) + ObjectExtraHeight() + HeaderLineGap;
            sheet_.Text(painter, {0, third, BodyWidth, line}, Q(SiteLineText(*site)), Face::Text,
                        Qt::AlignLeft | Qt::AlignTop);
        }
    }

    // At the sheet's bottom right corner, as a landscape sheet has it.
    void PaintTitleBlock(QPainter& painter, std::size_t page) const {
        // Sheets count from one here. The page split has already reserved the room, so the form's
        // height has to agree with the full or short height assumed there.
        const title_block::Form form =
            title_block::FormOf(titleBlock_, static_cast<int>(page) + 1,
                                static_cast<int>(pages_.size()));
        // A square of one millimetre: its corner places the form, and its width in pixels is the
        // scale handed to PaintForm.
        const QRectF corner =
            sheet_.Rect(BodyWidth - title_block::Width, BodyBottom - form.height, 1, 1);
        title_block::PaintForm(painter, form, corner.topLeft(), corner.width());
    }

    // Returns where the section's first block begins. It must move down by exactly the section's
    // entry in headings_, which is what the page split counted.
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
                        QString::fromUtf8(listprint::SummaryCaption), Face::TextBold,
                        Qt::AlignLeft | Qt::AlignTop);
            y += line + Padding;
            const RowTexts captions = SummaryCaptions();
            // headings_[SummarySection] also holds the gap and the caption, so the column heads
            // alone are measured again.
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
                    numbers.push_back(listprint::IsNumber(c));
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
                // The gap is part of the block's height, so the signatures start below it.
                PaintSignatures(painter, y + SignatureGap);
                return y + height;
        }
    }

    // Across the sheet, in millimetres: the role from 0 to 25, the line to sign on from 25 to 65,
    // the name from 68 on.
    void PaintSignatures(QPainter& painter, double y) const {
        const ProjectHeader& header = project_.Header();
        for (const listprint::Signatory& line : listprint::Signatures) {
            sheet_.Text(painter, {0, y, 25, SignatureLine}, QString::fromUtf8(line.role), Face::Text,
                        Qt::AlignLeft | Qt::AlignTop);
            // A line for the signature, then the name.
            const double baseline = y + sheet_.LineHeight(Face::Text);
            // Rect serves only to turn millimetres into device pixels; just the corners of these
            // empty rectangles are used.
            painter.drawLine(sheet_.Rect(25, baseline, 40, 0).topLeft(),
                             sheet_.Rect(65, baseline, 0, 0).topLeft());
            // The signatory holds a pointer to a member of the header, which picks the name to
            // print.
            sheet_.Text(painter, {68, y, BodyWidth - 68, SignatureLine}, Q(header.*line.name), Face::Text,
                        Qt::AlignLeft | Qt::AlignTop);
            y += SignatureLine;
        }
    }

    // Held by reference, like the sheet below, so both must outlive the layout.
    const Project& project_;
    // Initialized from project_, which therefore has to be declared above it.
    const ProtocolTitleBlock titleBlock_ =
        TitleBlockOf(project_.Header(), ProjectListTitleText);
    const Sheet& sheet_;
    QDate date_;
    QString object_;       // "Объект: …" as printed
    double objectHeight_;  // mm
    double headerHeight_;  // mm
    std::vector<RowTexts> rows_;
    std::vector<RowTexts> summary_;
    std::vector<FlowBlock> blocks_;
    std::vector<double> headings_;
    std::vector<PageSpan> pages_;
};

}  // namespace

// The layout is a temporary that lasts until Paint returns. Measuring has to finish before any
// painting because every sheet's header prints the total number of sheets.
bool PaintListSheets(const Project& project, const Sheet& sheet, const QDate& date,
                     QPainter& painter, QPagedPaintDevice& device) {
    return ListLayout(project, sheet, date).Paint(painter, device);
}

}  // namespace rezadiv::listreport
