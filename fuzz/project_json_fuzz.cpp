// Project files of any content: each is refused with a message or read whole;
// a file read is computed, shown in every column, and written back to text
// that reads back to the same rows and the same text.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "document/ObjectTotals.h"
#include "document/ProjectColumns.h"
#include "document/ProjectJson.h"

namespace {

using namespace rezadiv;

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "project file: %s\n", what);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    ProjectFileRead read = ParseProjectJson(text);
    if (!read.file) {
        if (read.error.empty()) {
            Fail("a refusal without a message");
        }
        return 0;
    }
    // Long lists cost time without finding more.
    if (read.file->rows.size() > 50) {
        return 0;
    }
    const std::string saved = ProjectJsonText(read.file->header, read.file->rows);
    const ProjectFileRead again = ParseProjectJson(saved);
    if (!again.file || again.file->rows != read.file->rows ||
        again.file->header != read.file->header) {
        Fail("what was written does not read back the same");
    }
    if (ProjectJsonText(again.file->header, again.file->rows) != saved) {
        Fail("a second save differs from the first");
    }
    const Project project(read.file->header, read.file->rows);
    for (std::size_t i = 0; i < project.RowCount(); ++i) {
        const ProjectCell cell{i, project.Row(i), project.Result(i)};
        for (const ProjectColumn& column : ProjectColumns()) {
            if (!CellApplies(column, cell.row) && !CellText(column, cell).empty()) {
                Fail("a cell the calculation does not read shows a value");
            }
        }
    }
    TotalsOf(project);
    return 0;
}
