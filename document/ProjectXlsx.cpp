/*
 * Saves a project as a workbook by carrying out a ready plan through libxlsxwriter.
 * SaveProjectXlsx makes the plan first, then hands WriteFileAtomically a callback that writes it
 * to a temporary path. There a Workbook is opened, described, given its sheets and closed, in that
 * order. The library puts the file together on closing, so the result of Close decides whether the
 * save succeeded.
 */
#include "document/ProjectXlsx.h"

#include <xlsxwriter.h>

#include <filesystem>
#include <vector>

#include "document/AtomicFile.h"
#include "document/WorkbookPlan.h"
#include "engine/CLocale.h"

namespace rezadiv {

namespace {

// The workbook of a plan through libxlsxwriter: the formats of the looks and
// of the columns' numbers, then every sheet as the plan lays it out.
class Workbook {
public:
    // When the library cannot create the workbook, the pointer and the formats stay null. Opened()
    // must be asked before any other call. The formats belong to the workbook and are freed with
    // it.
    explicit Workbook(const std::string& path) : book_(workbook_new(path.c_str())) {
        if (book_ != nullptr) {
            bold_ = workbook_add_format(book_);
            format_set_bold(bold_);
            head_ = workbook_add_format(book_);
            format_set_bold(head_);
            format_set_text_wrap(head_);
            format_set_align(head_, LXW_ALIGN_VERTICAL_TOP);
            format_set_border(head_, LXW_BORDER_THIN);
        }
    }
    // Closes the workbook only when Close() was not reached, for example when an exception leaves
    // Write.
    ~Workbook() {
        if (book_ != nullptr) {
            workbook_close(book_);
        }
    }
    // A copy would hold the same pointer, and the workbook would be closed and freed twice.
    Workbook(const Workbook&) = delete;
    Workbook& operator=(const Workbook&) = delete;

    bool Opened() const { return book_ != nullptr; }
    // The texts are kept until the workbook is closed, whether or not the
    // library copies them.
    void Describe(const WorkbookProperties& texts) {
        // The copy comes first, because the pointers below are taken from the member and not from
        // the argument.
        properties_ = texts;
        lxw_doc_properties properties{};
        properties.title = properties_.title.data();
        properties.subject = properties_.subject.data();
        properties.author = properties_.author.data();
        properties.comments = properties_.comments.data();
        workbook_set_properties(book_, &properties);
    }
    void Write(const WorkbookSheet& plan);
    lxw_error Close() {
        const lxw_error error = workbook_close(book_);
        // Closing frees the workbook even when it fails, so the pointer is cleared to keep the
        // destructor from closing it again.
        book_ = nullptr;
        return error;
    }

private:
    lxw_format* Look(CellLook look) const {
        // A null format means the library's default look.
        return look == CellLook::Bold ? bold_ : look == CellLook::Head ? head_ : nullptr;
    }

    lxw_workbook* book_;
    lxw_format* bold_ = nullptr;
    lxw_format* head_ = nullptr;
    WorkbookProperties properties_;
};

void PrintSetUp(lxw_worksheet* sheet, const WorkbookPrint& print) {
    worksheet_set_landscape(sheet);
    worksheet_set_paper(sheet, static_cast<uint8_t>(print.paper));
    // For libxlsxwriter, 0 pages in a direction means as many as are needed.
    worksheet_fit_to_pages(sheet, static_cast<uint16_t>(print.pagesWide),
                           static_cast<uint16_t>(print.pagesHigh));
    worksheet_repeat_rows(sheet, print.repeatRow, print.repeatRow);
    worksheet_repeat_columns(sheet, 0, print.repeatColumnsTo);
}

void Workbook::Write(const WorkbookSheet& plan) {
    lxw_worksheet* sheet = workbook_add_worksheet(book_, plan.name.c_str());
    std::vector<lxw_format*> numbers;
    // Makes one number format per column, at the same index as the column. A numeric cell looks
    // its format up by column, so it must stand in a column that the plan lists.
    for (lxw_col_t c = 0; c < plan.columns.size(); ++c) {
        worksheet_set_column(sheet, c, c, plan.columns[c].width, nullptr);
        lxw_format* format = workbook_add_format(book_);
        format_set_num_format(format, plan.columns[c].numberFormat.c_str());
        numbers.push_back(format);
    }
    if (plan.frozenRows > 0) {
        worksheet_freeze_panes(sheet, plan.frozenRows, 0);
    }
    for (const WorkbookRowHeight& height : plan.heights) {
        worksheet_set_row(sheet, height.row, height.points, nullptr);
    }
    if (plan.print) {
        PrintSetUp(sheet, *plan.print);
    }
    for (const WorkbookCell& cell : plan.cells) {
        if (const double* number = std::get_if<double>(&cell.value)) {
            // A number takes the format of its column and its look is ignored; only text cells use
            // the look.
            worksheet_write_number(sheet, cell.row, cell.column, *number, numbers[cell.column]);
        } else {
            worksheet_write_string(sheet, cell.row, cell.column,
                                   std::get<std::string>(cell.value).c_str(), Look(cell.look));
        }
    }
    if (const auto& f = plan.filter) {
        worksheet_autofilter(sheet, f->firstRow, f->firstColumn, f->lastRow, f->lastColumn);
    }
}

// True when the whole workbook was written.
bool WriteWorkbook(const WorkbookPlan& plan, const std::string& path) {
    // The library prints cell values, widths and margins with printf; a
    // decimal comma there makes a file that no reader accepts.
    const CNumericLocale numbers;
    // Declared after the locale object and so destroyed before it: a close made by the destructor
    // still prints numbers with a decimal point.
    Workbook book(path);
    if (!book.Opened()) {
        return false;
    }
    book.Describe(plan.properties);
    for (const WorkbookSheet& sheet : plan.sheets) {
        book.Write(sheet);
    }
    return book.Close() == LXW_NO_ERROR;
}

}  // namespace

WriteResult SaveProjectXlsx(const Project& project, const std::string& path) {
    // The plan is built once, outside the callback, which then only writes.
    const WorkbookPlan plan = ProjectWorkbookPlan(project);
    return WriteFileAtomically(path, [&](const std::filesystem::path& temp) {
        return WriteWorkbook(plan, temp.string());
    });
}

}  // namespace rezadiv
