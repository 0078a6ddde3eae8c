#include "cli/BatchRunner.h"

#include <algorithm>
#include <cerrno>
#include <set>
#include <string>
#include <variant>

#include "api/CalcRequest.h"
#include "api/OutcomeJson.h"
#include "api/ToolRefusal.h"
#include "calc/Governing.h"
#include "cli/BatchCells.h"
#include "cli/BatchProgress.h"
#include "document/BatchText.h"
#include "document/CsvTable.h"
#include "document/SystemReason.h"
#include "text/NumberRules.h"
#include "text/TextFormat.h"

namespace rezadiv::cli {

// The request and answer of a calculation, as the page answers them too.
using namespace api;

namespace {

constexpr std::string_view TypeColumn = "type";

// The exit statuses, in the order in which one outweighs another.
constexpr int AllComputed = 0;
constexpr int SomeStopped = 1;
constexpr int UsageProblem = 2;

// Gives the first problem found, or nothing when the header can be used. Later code relies on it:
// an accepted header holds the type column, so it is never empty.
std::optional<std::string> CheckHeader(const CsvRow& header) {
    std::set<std::string> seen;
    for (const auto& name : header) {
        if (name != TypeColumn && !FindInput(name)) {
            return "unknown column '" + name + "'";
        }
        if (!seen.insert(name).second) {
            return "column '" + name + "' appears twice";
        }
    }
    if (!seen.contains(std::string(TypeColumn))) {
        return std::string("the header has no 'type' column");
    }
    return std::nullopt;
}

// A spreadsheet writes rows of empty cells below its table; they are no rows.
bool IsBlank(const CsvRow& row) {
    // A row without a single cell counts as blank too, as all_of is true for an empty range.
    return std::all_of(row.begin(), row.end(), [](const std::string& c) { return c.empty(); });
}

// The engine's value is multiplied by 1000 for the thickness_mm column: 0.0125 becomes 12.5 and is
// written with a decimal comma.
std::string ThicknessMm(double thickness) {
    return WithDecimalComma(FormatFixed(thickness * 1000.0, 3, 1));
}

std::string JoinLines(const std::vector<std::string>& lines) {
    std::string joined;
    for (const auto& line : lines) {
        // The line break goes in front of a line once there is text before it, so "a" and "b" give
        // "a\nb" with no break at the end. Empty lines at the start leave no trace.
        joined += joined.empty() ? line : "\n" + line;
    }
    return joined;
}

// A row asks for one type or for all criteria, as the tool's arguments do;
// or it has a usage error.
using RowRequest = std::variant<Request, std::string>;
using RowResult = std::variant<CalcOutcome, PipeRun, std::string>;

RowResult Run(const RowRequest& asked) {
    const auto* request = std::get_if<Request>(&asked);
    if (request == nullptr) {
        return std::get<std::string>(asked);
    }
    if (request->calculation == Calculation::AllCriteria) {
        return RunPipeCalculation(Calculation::AllCriteria, request->inputs);
    }
    return RunCalculation(TypeInputs(*request)).outcome;
}

// A usage error is not a stop and gives false here; Compute tests for it first.
bool Stopped(const RowResult& result) {
    if (const auto* outcome = std::get_if<CalcOutcome>(&result)) {
        return outcome->stopped;
    }
    const auto* run = std::get_if<PipeRun>(&result);
    return run != nullptr && run->stopped;
}

// One batch: the header first, then every data row as the reader hands it over.
class BatchRun {
public:
    // The settings and the output stream are held by reference and must outlive the batch. A
    // separator in the settings changes only what is written; the reader keeps to the one detected
    // in the input.
    BatchRun(const BatchSettings& settings, BatchEncoding encoding, char separator,
             std::ostream& out)
        : settings_(settings),
          encoding_(encoding),
          separator_(settings.separator.value_or(separator)),
          out_(out),
          progress_(settings.progress) {}

    void OnRow(CsvRow& row) {
        // One piece can hold many rows, and the reader may still hand over the rest of them after
        // a failure.
        if (failure_) {
            return;
        }
        // An empty header_ means that no header has been accepted yet.
        if (header_.empty()) {
            StartWith(row);
        } else if (!IsBlank(row)) {
            Compute(row);
        }
        if (!out_) {
            // errno is taken before the message is built, since building it could change the
            // value. A stream can fail without setting errno, hence the wording for 0.
            const int error = errno;
            failure_ = "cannot write the output: " +
                       (error != 0 ? SystemReason(error) : std::string("the stream failed"));
        }
    }

    // Ends the batch once the whole text has been read.
    void Finish() {
        // A text that gave no row at all ends up here.
        if (!failure_ && header_.empty()) {
            failure_ = "the CSV has no header row";
        }
        if (!failure_) {
            // With a header and no data rows the header line has not gone out yet; this writes it,
            // so the CSV output still has its columns.
            WriteHeaderOnce();
        }
        // Buffered output can fail as late as the flush, so the status is final only after this.
        if (!failure_ && !out_.flush()) {
            failure_ = "cannot write the output: " + SystemReason(errno);
        }
    }

    const std::optional<std::string>& Failure() const { return failure_; }
    // A failure of the whole batch outweighs whatever the rows came to.
    int Status() const { return failure_ ? UsageProblem : status_; }

private:
    void StartWith(const CsvRow& header) {
        if (auto problem = CheckHeader(header)) {
            failure_ = problem;
            return;
        }
        header_ = header;
        // The search cannot miss, as CheckHeader has found the column.
        typeAt_ = static_cast<std::size_t>(std::find(header_.begin(), header_.end(), TypeColumn) -
                                           header_.begin());
    }

    // The header line goes out with the first row, so that a file that fails
    // at its first row leaves no output at all.
    void WriteHeaderOnce() {
        if (headerWritten_ || settings_.output != BatchOutput::Csv) {
            return;
        }
        headerWritten_ = true;
        // What a spreadsheet wrote it reads back: with the mark that tells it
        // the text is UTF-8.
        if (encoding_ != BatchEncoding::Utf8) {
            // A Windows-1251 input is answered in UTF-8 with the mark too.
            out_ << Utf8ByteOrderMark;
        }
        // The five added columns must keep the number and order of the cells that WriteCsvRow
        // appends.
        CsvRow columns = header_;
        columns.insert(columns.end(),
                       {"thickness_mm", "cylinder", "check_holds", "messages", "error"});
        out_ << CsvLine(columns, separator_) << '\n';
    }

    // The request of one data row, or its usage message.
    RowRequest RequestOf(const CsvRow& row) const {
        if (row.size() != header_.size()) {
            return "the row has " + std::to_string(row.size()) + " cells, the header " +
                   std::to_string(header_.size());
        }
        const std::string& typeText = row[typeAt_];
        const auto type = ParseCalculation(typeText);
        if (!type) {
            return typeText.empty() ? std::string("the type is missing")
                                    : "unknown type '" + typeText + "'";
        }
        // The cells are read as the tool reads its arguments; an empty cell
        // gives nothing, and the first bad cell from the left is refused.
        InputsInOrder cells;
        for (std::size_t i = 0; i < header_.size(); ++i) {
            if (i != typeAt_ && !row[i].empty()) {
                cells.emplace_back(header_[i], row[i]);
            }
        }
        // A batch names no site: the pipe's air stands for it.
        auto request = ReadRequestInOrder(*type, cells, nullptr);
        if (auto* refused = std::get_if<std::string>(&request)) {
            return std::move(*refused);
        }
        if (*type == Calculation::AllCriteria) {
            if (auto missing = MissingAllInputs(std::get<Request>(request).inputs)) {
                return *missing;
            }
        }
        return std::get<Request>(std::move(request));
    }

    void Compute(CsvRow& row) {
        // Counts data rows from 1, leaving out the header and blank rows, so the number can differ
        // from the line in the file.
        ++rowNumber_;
        const RowResult result = Run(RequestOf(row));
        if (std::holds_alternative<std::string>(result)) {
            status_ = UsageProblem;
        } else if (Stopped(result)) {
            // The maximum keeps an earlier usage error: after a row with status 2, a stopped row
            // leaves it at 2 and not 1.
            status_ = std::max(status_, SomeStopped);
        }
        WriteHeaderOnce();
        if (settings_.output == BatchOutput::Csv) {
            WriteCsvRow(row, result);
        } else {
            WriteJsonRow(result);
        }
        progress_.RowDone();
    }

    void WriteCsvRow(CsvRow& cells, const RowResult& result) {
        // A row of the wrong length is padded or cut so that the results stand under their own
        // columns. With 4 header columns and a row of 2 cells, two empty cells are added and the
        // results take cells 5 to 9.
        cells.resize(header_.size());
        if (const auto* error = std::get_if<std::string>(&result)) {
            cells.insert(cells.end(), {"", "", "", "", *error});
        } else {
            // The error case is dealt with above, so exactly one of these two pointers is set.
            const auto* outcome = std::get_if<CalcOutcome>(&result);
            const auto* run = std::get_if<PipeRun>(&result);
            const CylinderProposal proposal = outcome ? outcome->proposal : run->proposal;
            std::vector<std::string> messages;
            for (const CalcMessage& m : outcome ? outcome->messages : run->Messages()) {
                messages.push_back(m.text);
            }
            cells.push_back(ThicknessMm(outcome ? outcome->thickness : run->thickness));
            cells.push_back(CylinderCell(proposal));
            cells.push_back(CheckHoldsCell(proposal));
            cells.push_back(JoinLines(messages));
            cells.emplace_back();
        }
        out_ << CsvLine(cells, separator_) << '\n';
    }

    void WriteJsonRow(const RowResult& result) {
        // An ordered object keeps the order of insertion, so "row" leads the line.
        nlohmann::ordered_json object{{"row", rowNumber_}};
        if (const auto* outcome = std::get_if<CalcOutcome>(&result)) {
            object.update(OutcomeJson(*outcome));
        } else if (const auto* run = std::get_if<PipeRun>(&result)) {
            object.update(AllCriteriaJson(*run));
        } else {
            object["error"] = std::get<std::string>(result);
        }
        // Without an indent, dump() writes a single line and escapes line breaks inside strings,
        // which keeps to one object per line.
        out_ << object.dump() << '\n';
    }

    const BatchSettings& settings_;
    BatchEncoding encoding_;
    char separator_;
    std::ostream& out_;
    BatchProgress progress_;
    CsvRow header_;
    std::size_t typeAt_ = 0;
    std::size_t rowNumber_ = 0;
    bool headerWritten_ = false;
    int status_ = AllComputed;
    std::optional<std::string> failure_;
};

// Reads pieces until the header line is complete (or the text ends), so that
// its separator can be told.
bool ReadHeaderLine(BatchText& text, std::string& start, std::string& error) {
    std::string piece;
    // A text with no line break is read to its end. That is no error: only a failed read sets
    // `error`.
    while (start.find('\n') == std::string::npos && text.Next(piece, error)) {
        start += piece;
    }
    return error.empty();
}

}  // namespace

int RunBatch(const BatchSettings& settings, std::ostream& out, std::ostream& err) {
    auto opened = BatchText::Open(settings.file);
    if (auto* problem = std::get_if<std::string>(&opened)) {
        err << "rezadiv-calc: " << *problem << '\n';
        return UsageProblem;
    }
    BatchText& text = std::get<BatchText>(opened);
    std::string piece;
    std::string error;
    if (!ReadHeaderLine(text, piece, error)) {
        err << "rezadiv-calc: cannot read the batch: " << error << '\n';
        return UsageProblem;
    }
    const char separator = DetectSeparator(piece);
    BatchRun run(settings, text.Encoding(), separator, out);
    // The reader calls back into `run`, which is therefore declared before it and outlives it.
    CsvReader reader(separator, [&run](CsvRow& row) { run.OnRow(row); });
    bool wellFormed = true;
    // The piece that ReadHeaderLine gathered is fed first, before Next replaces it; otherwise the
    // header and the rows read with it would be lost.
    do {
        wellFormed = reader.Feed(piece);
    } while (wellFormed && !run.Failure() && text.Next(piece, error));
    // The reader is finished only when the text was read to its end, not after a failure halfway.
    if (error.empty() && wellFormed && !run.Failure()) {
        wellFormed = reader.Finish();
    }
    if (!error.empty()) {
        err << "rezadiv-calc: cannot read the batch: " << error << '\n';
        return UsageProblem;
    }
    if (!wellFormed) {
        // Rows before the malformed place are already written; flushing sends them out ahead of
        // the message.
        out.flush();
        err << "rezadiv-calc: " << reader.Error() << '\n';
        return UsageProblem;
    }
    run.Finish();
    // Bad data rows print nothing here: their errors are in the output, and only the status tells
    // of them.
    if (run.Failure()) {
        err << "rezadiv-calc: " << *run.Failure() << '\n';
    }
    return run.Status();
}

}  // namespace rezadiv::cli
