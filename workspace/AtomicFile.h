#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace rezadiv {

// A file that is replaced only once its new contents are complete and on the
// disk: they go into a temporary file beside the target, which is flushed and
// then renamed over it. Until Commit succeeds the target, or its absence, stays
// exactly as it was; a file left uncommitted is removed.
//
// Every operation returns nothing on success and the reason of a failure
// otherwise, in words a user can act on ("the disk is full").
class AtomicFile {
public:
    explicit AtomicFile(std::filesystem::path target);
    ~AtomicFile();
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    // Checks the target and creates the temporary file beside it.
    std::optional<std::string> Open();

    // The temporary file, for writers that open a file by its name.
    const std::filesystem::path& TemporaryPath() const { return temporary_; }

    std::optional<std::string> Write(std::string_view bytes);

    // Flushes the temporary file to the disk and renames it over the target.
    std::optional<std::string> Commit();

private:
    void Discard();

    std::filesystem::path target_;
    std::filesystem::path temporary_;
    int fd_ = -1;
    bool committed_ = false;
};

// Writes `contents` as the whole new file.
std::optional<std::string> WriteFileAtomically(const std::filesystem::path& target,
                                               std::string_view contents);

// For writers that open the file themselves (a PDF, a workbook): `fill` writes
// the new file under the name it is given and returns its own failure, if any;
// the file replaces the target only when `fill` succeeded.
using FileFiller =
    std::function<std::optional<std::string>(const std::filesystem::path& temporary)>;
std::optional<std::string> WriteFileAtomically(const std::filesystem::path& target,
                                               const FileFiller& fill);

// The system's description of an error number, in the same words under every
// locale ("No space left on device").
std::string SystemReason(int error);

}  // namespace rezadiv
