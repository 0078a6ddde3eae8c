/*
 * Replaces a file by way of a temporary one in the same folder. Open settles the real target and
 * creates the temporary file, Write or an outside writer fills it, and Commit flushes it, renames
 * it over the target and then syncs the folder. The descriptor, the temporary name and the
 * committed flag carry the state between these calls. A failure in Write or Commit discards the
 * temporary file, and the destructor does so for a file that was not committed.
 */
#include "workspace/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/CLocale.h"

namespace rezadiv {

namespace {

std::string Quoted(const std::filesystem::path& path) {
    return "'" + path.string() + "'";
}

// Why a folder cannot take the new file, if it cannot.
std::optional<std::string> CheckFolder(const std::filesystem::path& folder) {
    struct stat info {};
    if (::stat(folder.c_str(), &info) != 0) {
        if (errno == ENOENT) {
            return "the folder " + Quoted(folder) + " does not exist";
        }
        return Quoted(folder) + ": " + SystemReason(errno);
    }
    if (!S_ISDIR(info.st_mode)) {
        return Quoted(folder) + " is not a folder";
    }
    return std::nullopt;
}

// A link is followed, so the file it names is replaced and the link kept.
std::filesystem::path FollowLink(const std::filesystem::path& target) {
    // The error_code forms report a failure instead of throwing; the path then stays as it was
    // given.
    std::error_code error;
    if (std::filesystem::is_symlink(target, error)) {
        const auto resolved = std::filesystem::weakly_canonical(target, error);
        if (!error) {
            return resolved;
        }
    }
    return target;
}

// A writer that opened the file by name may have written through a handle of
// its own; syncing by name covers whatever it wrote. Returns the error, or 0.
int SyncByName(const std::filesystem::path& path) {
    // A read-only handle is enough: fsync flushes the file's data, whichever handle wrote it.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return errno;
    }
    const int error = ::fsync(fd) == 0 ? 0 : errno;
    ::close(fd);
    return error;
}

void SyncFolder(const std::filesystem::path& folder) {
    // The rename is durable once the folder is; a file system that cannot
    // sync a folder still has the complete file.
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// A bare name such as "list.xlsx" has no parent path, and an empty path could not be opened as a
// folder, so "." stands in.
std::filesystem::path FolderOf(const std::filesystem::path& target) {
    return target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
}

}  // namespace

std::string SystemReason(int error) {
    // The C locale's words are the same in every C library and every locale.
    const char* description = strerror_l(error, CLocale());
    return description ? description : "error " + std::to_string(error);
}

AtomicFile::AtomicFile(std::filesystem::path target) : target_(std::move(target)) {}

AtomicFile::~AtomicFile() {
    if (!committed_) {
        Discard();
    }
}

std::optional<std::string> AtomicFile::Open() {
    if (target_.empty()) {
        return std::string("no file name was given");
    }
    // Comes before the checks below, so that they, the temporary file and the rename all work on
    // the file itself. Renaming over a link would replace the link.
    target_ = FollowLink(target_);
    struct stat existing {};
    const bool exists = ::stat(target_.c_str(), &existing) == 0;
    // ENOENT is no failure here: the target may be new. A missing folder gives the same error and
    // is told apart by CheckFolder.
    if (!exists && errno != ENOENT) {
        return SystemReason(errno);
    }
    if (exists && S_ISDIR(existing.st_mode)) {
        return std::string("it is a folder");
    }
    // A rename over a device or a pipe would put an ordinary file in its place.
    if (exists && !S_ISREG(existing.st_mode)) {
        return std::string("it is not a regular file");
    }
    const auto folder = FolderOf(target_);
    if (auto problem = CheckFolder(folder)) {
        return problem;
    }
    // For "list.xlsx" and process 4321 the first name tried is ".list.xlsx.tmp-4321-0". It lies in
    // the target's folder because a rename cannot cross file systems.
    const std::string stem =
        "." + target_.filename().string() + ".tmp-" + std::to_string(::getpid()) + "-";
    for (int attempt = 0; fd_ < 0; ++attempt) {
        temporary_ = folder / (stem + std::to_string(attempt));
        // O_EXCL makes the call fail on a name already taken, so another file is not overwritten.
        fd_ = ::open(temporary_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        // Only a taken name leads to another try, with numbers 0 to 100; other errors end the loop
        // at once.
        if (fd_ < 0 && (errno != EEXIST || attempt == 100)) {
            const int error = errno;
            // The name may belong to a file this object did not create, so it is forgotten before
            // Discard could unlink it.
            temporary_.clear();
            return "cannot create a file in " + Quoted(folder) + ": " + SystemReason(error);
        }
    }
    if (exists) {
        // The new file keeps the permissions of the one it replaces.
        ::fchmod(fd_, existing.st_mode & 07777);
    }
    return std::nullopt;
}

std::optional<std::string> AtomicFile::Write(std::string_view bytes) {
    if (fd_ < 0) {
        return std::string("the file is not open");
    }
    // One write may take only part of the bytes; the rest goes round again, as does a call a
    // signal interrupted.
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd_, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            // Kept first, because close and unlink in Discard can change errno. After Discard, a
            // further Write or Commit answers that the file is not open.
            const int error = errno;
            Discard();
            return SystemReason(error);
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return std::nullopt;
}

std::optional<std::string> AtomicFile::Commit() {
    if (fd_ < 0) {
        return std::string("the file is not open");
    }
    // The first error is the one reported, but the descriptor is closed either way.
    int error = ::fsync(fd_) == 0 ? 0 : errno;
    if (::close(fd_) != 0 && error == 0) {
        error = errno;
    }
    // Cleared even when close failed, so that Discard does not close the number again after it may
    // have passed to another file.
    fd_ = -1;
    if (error == 0) {
        error = SyncByName(temporary_);
    }
    if (error == 0 && ::rename(temporary_.c_str(), target_.c_str()) != 0) {
        error = errno;
    }
    if (error != 0) {
        Discard();
        return SystemReason(error);
    }
    // Set as soon as the rename is done: the temporary name no longer exists, and the destructor
    // has nothing to remove.
    committed_ = true;
    SyncFolder(FolderOf(target_));
    return std::nullopt;
}

// Clears what it releases, so a second call, such as the destructor's after a failed Write, does
// nothing.
void AtomicFile::Discard() {
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    if (!temporary_.empty()) {
        ::unlink(temporary_.c_str());
        temporary_.clear();
    }
}

std::optional<std::string> WriteFileAtomically(const std::filesystem::path& target,
                                               std::string_view contents) {
    AtomicFile file(target);
    if (auto problem = file.Open()) {
        return problem;
    }
    if (auto problem = file.Write(contents)) {
        return problem;
    }
    return file.Commit();
}

// The descriptor from Open stays open while `fill` writes by name. An early return destroys
// `file`, which removes the temporary file.
std::optional<std::string> WriteFileAtomically(const std::filesystem::path& target,
                                               const FileFiller& fill) {
    AtomicFile file(target);
    if (auto problem = file.Open()) {
        return problem;
    }
    if (auto problem = fill(file.TemporaryPath())) {
        return problem;
    }
    return file.Commit();
}

}  // namespace rezadiv
