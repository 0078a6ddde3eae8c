#include "document/ProjectXlsx.h"

#include <xlsxwriter.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>

#include "document/AtomicFile.h"
#include "document/ProjectColumns.h"
#include "document/ProjectTotals.h"
#include "document/SheetLines.h"
#include "engine/CLocale.h"
#include "text/SiteText.h"

namespace rezadiv {

namespace {

constexpr const char* ListSheet = "Ведомость";
constexpr const char* MaterialsSheet = "Материалы";
// Excel holds at most this many characters in a cell.
constexpr std::size_t MaxCellBytes = 32767;

// The number format of a column: "0.0" for one decimal, "General" as typed.
std::string NumberFormat(int decimals) {
    if (decimals < 0) {
        return "General";
    }
    return decimals == 0 ? "0" : "0." + std::string(static_cast<std::size_t>(decimals), '0');
}

// A text cut to what a cell holds, never inside a UTF-8 character.
std::string CellString(std::string text) {
    if (text.size() > MaxCellBytes) {
        std::size_t end = MaxCellBytes;
        while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) {
            --end;
        }
        text.resize(end);
    }
    return text;
}

class Workbook {
public:
    explicit Workbook(const std::string& path) : book_(workbook_new(path.c_str())) {
        if (book_ != nullptr) {
            bold_ = workbook_add_format(book_);
            format_set_bold(bold_);
            header_ = workbook_add_format(book_);
            format_set_bold(header_);
            format_set_text_wrap(header_);
            format_set_align(header_, LXW_ALIGN_VERTICAL_TOP);
            format_set_border(header_, LXW_BORDER_THIN);
        }
    }
    ~Workbook() {
        if (book_ != nullptr) {
            workbook_close(book_);
        }
    }
    Workbook(const Workbook&) = delete;
    Workbook& operator=(const Workbook&) = delete;

    bool Opened() const { return book_ != nullptr; }
    // What a file manager or Excel's properties show: the list's title, the
    // object and who made it.
    // The texts are kept until the workbook is closed, whether or not the
    // library copies them.
    void Describe(const ProjectHeader& header) {
        properties_ = {ProjectListTitleText, header.object, header.designer, "Rezadiv"};
        lxw_doc_properties properties{};
        properties.title = properties_[0].data();
        properties.subject = properties_[1].data();
        properties.author = properties_[2].data();
        properties.comments = properties_[3].data();
        workbook_set_properties(book_, &properties);
    }
    lxw_worksheet* AddSheet(const char* name) { return workbook_add_worksheet(book_, name); }
    lxw_format* Bold() const { return bold_; }
    lxw_format* Header() const { return header_; }
    lxw_format* Numbers(int decimals) {
        const std::string format = NumberFormat(decimals);
        lxw_format* f = workbook_add_format(book_);
        format_set_num_format(f, format.c_str());
        return f;
    }
    lxw_error Close() {
        const lxw_error error = workbook_close(book_);
        book_ = nullptr;
        return error;
    }

private:
    lxw_workbook* book_;
    lxw_format* bold_ = nullptr;
    lxw_format* header_ = nullptr;
    std::array<std::string, 4> properties_;
};

void WriteText(lxw_worksheet* sheet, lxw_row_t row, lxw_col_t col, std::string text,
               lxw_format* format = nullptr) {
    if (!text.empty()) {
        worksheet_write_string(sheet, row, col, CellString(std::move(text)).c_str(), format);
    }
}

// Printed from Excel or LibreOffice, the list keeps a cell per figure, as on
// the screen, and spreads over two A3 landscape pages side by side, the heads
// and the number and mark of each row repeated on every page. One A4 page
// wide, its thirty-odd columns of the 11 pt face would print at under 3 pt,
// one A3 page wide at 4 pt, two A4 pages at 5 pt; two A3 pages print them at
// about 7 pt, near the 7.5 pt of the program's own printed list, and keep
// each input a number a spreadsheet can count with rather than gathering the
// inputs into one text.
void PrintSetUp(lxw_worksheet* sheet, lxw_row_t headerRow, lxw_col_t markColumn) {
    constexpr std::uint8_t A3 = 8;
    worksheet_set_landscape(sheet);
    worksheet_set_paper(sheet, A3);
    worksheet_fit_to_pages(sheet, 2, 0);
    worksheet_repeat_rows(sheet, headerRow, headerRow);
    worksheet_repeat_columns(sheet, 0, markColumn);
}

// The line height of the default face, in points.
constexpr double SheetLinePoints = 15.0;

// The row of the heads as high as its longest head wraps (`lines`): a
// reader that keeps the written height then holds every head inside its cell.
void FitHeaderRow(lxw_worksheet* sheet, lxw_row_t row, int lines) {
    worksheet_set_row(sheet, row, lines * SheetLinePoints, nullptr);
}

// The object's annual heat loss under its column, a line for each unit;
// returns the row after them.
lxw_row_t WriteAnnualLossSum(lxw_worksheet* sheet, lxw_row_t row, const Project& project,
                             const std::vector<ProjectColumn>& columns, lxw_format* bold,
                             const std::vector<lxw_format*>& formats) {
    const auto place = std::find_if(columns.begin(), columns.end(), [](const ProjectColumn& c) {
        return c.kind == ColumnKind::AnnualLoss;
    });
    const auto c = static_cast<lxw_col_t>(place - columns.begin());
    const AnnualLossSum sum = TotalsOf(project).annualLoss;
    for (const auto& [unit, value] : {std::pair{MWhUnit, sum.mwh}, std::pair{GcalUnit, sum.gcal}}) {
        WriteText(sheet, row, 1, CaptionWithUnit(AnnualLossSumCaption, unit) + " в год", bold);
        worksheet_write_number(sheet, row, c, value, formats[c]);
        ++row;
    }
    return row;
}

void WriteList(Workbook& book, const Project& project) {
    lxw_worksheet* sheet = book.AddSheet(ListSheet);
    const ProjectHeader& header = project.Header();
    WriteText(sheet, 0, 0, "Объект: " + header.object, book.Bold());
    if (const ClimateStation* site = project.Site()) {
        WriteText(sheet, 1, 0, SiteLineText(*site));
    }

    constexpr lxw_row_t HeaderRow = 2;
    const std::vector<ProjectColumn> columns = WorkbookColumns(project);
    std::vector<lxw_format*> formats;
    int headLines = 1;
    for (lxw_col_t c = 0; c < columns.size(); ++c) {
        worksheet_set_column(sheet, c, c, SheetWidth(columns[c]), nullptr);
        WriteText(sheet, HeaderRow, c, ColumnHeader(columns[c]), book.Header());
        headLines = std::max(headLines,
                             WrappedLineCount(ColumnHeader(columns[c]), SheetWidth(columns[c])));
        formats.push_back(book.Numbers(columns[c].decimals));
    }
    worksheet_freeze_panes(sheet, HeaderRow + 1, 0);
    FitHeaderRow(sheet, HeaderRow, headLines);
    const auto mark = std::find_if(columns.begin(), columns.end(),
                                   [](const ProjectColumn& c) { return c.kind == ColumnKind::Mark; });
    PrintSetUp(sheet, HeaderRow, static_cast<lxw_col_t>(mark - columns.begin()));

    lxw_row_t row = HeaderRow + 1;
    for (std::size_t i = 0; i < project.RowCount(); ++i, ++row) {
        const ProjectCell cell{i, project.Row(i), project.Result(i)};
        for (lxw_col_t c = 0; c < columns.size(); ++c) {
            if (const auto number = CellNumber(columns[c], cell)) {
                worksheet_write_number(sheet, row, c, *number, formats[c]);
            } else {
                WriteText(sheet, row, c, CellText(columns[c], cell));
            }
        }
    }
    if (project.RowCount() > 0) {
        worksheet_autofilter(sheet, HeaderRow, 0, row - 1,
                             static_cast<lxw_col_t>(columns.size() - 1));
    }
    row = WriteAnnualLossSum(sheet, row + 1, project, columns, book.Bold(), formats) + 1;
    WriteText(sheet, row, 1, "Выполнил: " + header.designer);
    WriteText(sheet, row + 1, 1, "Проверил: " + header.checker);
}

void WriteMaterials(Workbook& book, const Project& project) {
    lxw_worksheet* sheet = book.AddSheet(MaterialsSheet);
    const auto columns = TotalsColumns(TotalsLayout::Sheet);
    constexpr int Width = 16;
    std::vector<lxw_format*> formats;
    int headLines = 1;
    for (lxw_col_t c = 0; c < columns.size(); ++c) {
        worksheet_set_column(sheet, c, c, Width, nullptr);
        WriteText(sheet, 0, c, ColumnHeader(columns[c]), book.Header());
        headLines = std::max(headLines, WrappedLineCount(ColumnHeader(columns[c]), Width));
        formats.push_back(book.Numbers(columns[c].decimals));
    }
    worksheet_freeze_panes(sheet, 1, 0);
    FitHeaderRow(sheet, 0, headLines);
    lxw_row_t row = 1;
    for (const CylinderTotal& total : TotalsOf(project).Lines()) {
        for (lxw_col_t c = 0; c < columns.size(); ++c) {
            if (const auto number = TotalNumber(columns[c], total)) {
                worksheet_write_number(sheet, row, c, *number, formats[c]);
            } else {
                WriteText(sheet, row, c, TotalText(columns[c], total), book.Bold());
            }
        }
        ++row;
    }
}

// True when the whole workbook was written.
bool WriteWorkbook(const Project& project, const std::string& path) {
    // The library prints cell values, widths and margins with printf; a
    // decimal comma there makes a file that no reader accepts.
    const CNumericLocale numbers;
    Workbook book(path);
    if (!book.Opened()) {
        return false;
    }
    book.Describe(project.Header());
    WriteList(book, project);
    WriteMaterials(book, project);
    return book.Close() == LXW_NO_ERROR;
}

}  // namespace

WriteResult SaveProjectXlsx(const Project& project, const std::string& path) {
    return WriteFileAtomically(path, [&](const std::filesystem::path& temp) {
        return WriteWorkbook(project, temp.string());
    });
}

}  // namespace rezadiv
