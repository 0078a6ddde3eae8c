#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>

namespace rezadiv {

// What kept a file from being written. Each front end words it in its own
// language; the system's error number says the rest.
enum class WriteProblem {
    NoName,        // no file name was given
    IsFolder,      // the name is that of a folder
    NoFolder,      // the folder to hold the file does not exist; `path` is the folder
    NotAFolder,    // what should hold the file is no folder; `path` is it
    FolderFailed,  // the folder could not be looked at; `path` is the folder
    CannotCreate,  // no file can be made in the folder; `path` is the folder
    WriteFailed,   // writing, flushing or replacing the file failed
    Incomplete,    // the writer could not make the whole contents
};

struct WriteFailure {
    WriteProblem problem = WriteProblem::WriteFailed;
    std::filesystem::path path;  // the file, or the folder the problem is about
    int error = 0;               // the system's error number; 0 when it gave none

    bool operator==(const WriteFailure&) const = default;
};

// Nothing when the file was written, what failed otherwise.
using WriteResult = std::optional<WriteFailure>;

// A file that is replaced only once its new contents are complete and on the
// disk: they go into a temporary file beside the target, which is flushed and
// then renamed over it. Until Commit succeeds the target, or its absence, stays
// exactly as it was; a file left uncommitted is removed. A device (a terminal,
// /dev/null, a pipe) cannot be replaced and is written in place.
class AtomicFile {
public:
    explicit AtomicFile(std::filesystem::path target);
    ~AtomicFile();
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    // Checks the target and creates the temporary file beside it, or opens
    // the device.
    WriteResult Open();

    // The temporary file; empty for a device.
    const std::filesystem::path& TemporaryPath() const { return temporary_; }
    bool InPlace() const { return inPlace_; }

    WriteResult Write(std::string_view bytes);

    // Flushes the temporary file to the disk and renames it over the target.
    WriteResult Commit();

private:
    WriteResult Failed(WriteProblem problem, int error);
    void Discard();

    std::filesystem::path target_;    // as given: what a failure names
    std::filesystem::path replaced_;  // the file a link leads to, or the target
    std::filesystem::path temporary_;
    int fd_ = -1;
    bool inPlace_ = false;
    bool committed_ = false;
};

// Writes `contents` as the whole new file.
WriteResult WriteFileAtomically(const std::filesystem::path& target, std::string_view contents);

// For writers that open the file themselves (a workbook, a printed page):
// `fill` writes the new file under the name it is given and says whether the
// contents are complete; the file replaces the target only when they are.
// A device receives the contents once they are complete.
using FileFiller = std::function<bool(const std::filesystem::path& temporary)>;
WriteResult WriteFileAtomically(const std::filesystem::path& target, const FileFiller& fill);

}  // namespace rezadiv
