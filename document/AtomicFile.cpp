/*
 * Writes a file so that readers see either the old contents or the complete new ones. Open makes a
 * temporary file in the target's folder, Write or an outside filler puts the contents there, and
 * Commit syncs it and renames it over the target; what was not committed is removed by the
 * destructor. A target that exists but is no regular file is written directly, and a filler then
 * works on a scratch file that is copied over once it is whole. Open must succeed before Write or
 * Commit, which otherwise report EBADF.
 */
#include "document/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <string>

namespace rezadiv {

namespace {

WriteFailure Failure(WriteProblem problem, const std::filesystem::path& path, int error = 0) {
    return WriteFailure{problem, path, error};
}

// Why a folder cannot take the new file, if it cannot.
WriteResult CheckFolder(const std::filesystem::path& folder) {
    struct stat info {};
    if (::stat(folder.c_str(), &info) != 0) {
        // A missing folder is a problem of its own and needs no system reason, so its error is 0;
        // another failure, such as EACCES, keeps its number.
        return Failure(errno == ENOENT ? WriteProblem::NoFolder : WriteProblem::FolderFailed,
                       folder, errno == ENOENT ? 0 : errno);
    }
    if (!S_ISDIR(info.st_mode)) {
        return Failure(WriteProblem::NotAFolder, folder);
    }
    return std::nullopt;
}

// A link to a file is followed, so the file it names is replaced and the
// link kept.
std::filesystem::path FollowLink(const std::filesystem::path& target) {
    std::error_code error;
    if (std::filesystem::is_symlink(target, error)) {
        const auto resolved = std::filesystem::weakly_canonical(target, error);
        if (!error) {
            return resolved;
        }
    }
    // Not a link, or one that could not be resolved: the name is used as given.
    return target;
}

// A writer that opened the file by name may have written through a handle of
// its own; syncing by name covers whatever it wrote. Returns the error, or 0.
int SyncByName(const std::filesystem::path& path) {
    // Reading rights are enough here, because fsync flushes the file's data whichever descriptor
    // wrote it.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return errno;
    }
    const int error = ::fsync(fd) == 0 ? 0 : errno;
    ::close(fd);
    return error;
}

// Failures are ignored on purpose: the rename has already happened, so reporting one would call a
// replaced file unwritten.
void SyncFolder(const std::filesystem::path& folder) {
    // The rename is durable once the folder is; a file system that cannot
    // sync a folder still has the complete file.
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

std::filesystem::path FolderOf(const std::filesystem::path& target) {
    // "out/list.pdf" gives "out"; a bare "list.pdf" has no parent and gives ".", the current
    // folder.
    return target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
}

// A file of the system's temporary folder, removed when it goes: where a
// writer by name fills the contents meant for a device.
class ScratchFile {
public:
    ScratchFile() {
        std::error_code ignored;
        folder_ = std::filesystem::temp_directory_path(ignored);
        std::string name = folder_ / "rezadiv-XXXXXX";
        // mkstemp replaces the six X in the string itself, so the name is the real one afterwards.
        // The descriptor is closed at once, since the writer opens the file by name.
        const int fd = ::mkstemp(name.data());
        if (fd < 0) {
            // The path stays empty, which is how FillDevice sees the failure and how the
            // destructor knows there is nothing to remove.
            error_ = errno;
            return;
        }
        ::close(fd);
        path_ = name;
    }
    ~ScratchFile() {
        if (!path_.empty()) {
            ::unlink(path_.c_str());
        }
    }
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    const std::filesystem::path& Folder() const { return folder_; }
    int Error() const { return error_; }

    // The whole contents, or the error that kept them.
    int Read(std::string& contents) const {
        const int fd = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) {
            return errno;
        }
        char buffer[1 << 16];
        ssize_t got = 0;
        while ((got = ::read(fd, buffer, sizeof buffer)) != 0) {
            if (got < 0 && errno != EINTR) {
                const int error = errno;
                ::close(fd);
                return error;
            }
            // An interrupted read arrives here as -1; the maximum turns it into 0 bytes, nothing
            // is appended, and the loop reads again.
            contents.append(buffer, static_cast<std::size_t>(std::max<ssize_t>(got, 0)));
        }
        ::close(fd);
        return 0;
    }

private:
    std::filesystem::path folder_;
    std::filesystem::path path_;
    int error_ = 0;
};

// A device takes the contents only once they are whole, so the writer fills
// a scratch file first.
WriteResult FillDevice(AtomicFile& device, const std::filesystem::path& target,
                       const FileFiller& fill) {
    const ScratchFile scratch;
    if (scratch.Path().empty()) {
        return Failure(WriteProblem::CannotCreate, scratch.Folder(), scratch.Error());
    }
    // When the filler fails, the device has not received a single byte.
    if (!fill(scratch.Path())) {
        return Failure(WriteProblem::Incomplete, target);
    }
    std::string contents;
    if (const int error = scratch.Read(contents); error != 0) {
        return Failure(WriteProblem::WriteFailed, target, error);
    }
    if (auto failure = device.Write(contents)) {
        return failure;
    }
    return device.Commit();
}

}  // namespace

AtomicFile::AtomicFile(std::filesystem::path target) : target_(std::move(target)) {}

AtomicFile::~AtomicFile() {
    if (!committed_) {
        Discard();
    }
}

// Gives up the temporary file before reporting. The error comes in by value, so the close and
// unlink in Discard cannot change it.
WriteResult AtomicFile::Failed(WriteProblem problem, int error) {
    Discard();
    return Failure(problem, target_, error);
}

WriteResult AtomicFile::Open() {
    if (target_.empty()) {
        return Failure(WriteProblem::NoName, target_);
    }
    struct stat existing {};
    // ENOENT may mean that the file or its folder is missing; both pass here, and CheckFolder
    // tells them apart later.
    const bool exists = ::stat(target_.c_str(), &existing) == 0;
    if (!exists && errno != ENOENT) {
        return Failure(WriteProblem::WriteFailed, target_, errno);
    }
    if (exists && S_ISDIR(existing.st_mode)) {
        return Failure(WriteProblem::IsFolder, target_);
    }
    if (exists && !S_ISREG(existing.st_mode)) {
        // Neither creates nor truncates, and O_NOCTTY keeps a terminal opened here from becoming
        // the controlling one.
        fd_ = ::open(target_.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
        if (fd_ < 0) {
            return Failure(WriteProblem::WriteFailed, target_, errno);
        }
        inPlace_ = true;
        return std::nullopt;
    }
    const auto file = FollowLink(target_);
    const auto folder = FolderOf(file);
    if (auto problem = CheckFolder(folder)) {
        return problem;
    }
    // For "list.pdf" in process 42 the first name is ".list.pdf.tmp-42-0". It lies in the target's
    // folder because a rename cannot cross file systems.
    const std::string stem =
        "." + file.filename().string() + ".tmp-" + std::to_string(::getpid()) + "-";
    for (int attempt = 0; fd_ < 0; ++attempt) {
        temporary_ = folder / (stem + std::to_string(attempt));
        // O_EXCL refuses a name that already exists, so another file is not overwritten. A taken
        // name moves on to the next number, up to 100; other errors end the search at once.
        fd_ = ::open(temporary_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd_ < 0 && (errno != EEXIST || attempt == 100)) {
            const int error = errno;
            // The name was not created here, so it must be forgotten, or Discard would remove a
            // file that belongs to someone else.
            temporary_.clear();
            return Failure(WriteProblem::CannotCreate, folder, error);
        }
    }
    if (exists) {
        // The new file keeps the permissions of the one it replaces.
        ::fchmod(fd_, existing.st_mode & 07777);
    }
    replaced_ = file;
    return std::nullopt;
}

WriteResult AtomicFile::Write(std::string_view bytes) {
    if (fd_ < 0) {
        return Failure(WriteProblem::WriteFailed, target_, EBADF);
    }
    // One call may take just part of the bytes: if 4 of 10 are written, the loop goes on with the
    // remaining 6.
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd_, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return Failed(WriteProblem::WriteFailed, errno);
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return std::nullopt;
}

WriteResult AtomicFile::Commit() {
    if (fd_ < 0) {
        return Failure(WriteProblem::WriteFailed, target_, EBADF);
    }
    if (inPlace_) {
        const int error = ::close(fd_) == 0 ? 0 : errno;
        fd_ = -1;
        committed_ = error == 0;
        return error == 0 ? WriteResult() : Failure(WriteProblem::WriteFailed, target_, error);
    }
    // The descriptor is closed even after a failed sync, and the first error is the one kept.
    int error = ::fsync(fd_) == 0 ? 0 : errno;
    if (::close(fd_) != 0 && error == 0) {
        error = errno;
    }
    fd_ = -1;
    if (error == 0) {
        error = SyncByName(temporary_);
    }
    // Runs only when the contents are known to be on the disk; otherwise a crash could leave the
    // target's name on an incomplete file.
    if (error == 0 && ::rename(temporary_.c_str(), replaced_.c_str()) != 0) {
        error = errno;
    }
    if (error != 0) {
        return Failed(WriteProblem::WriteFailed, error);
    }
    committed_ = true;
    SyncFolder(FolderOf(replaced_));
    return std::nullopt;
}

// Clears what it has released, so calling it again does nothing; this happens when Failed is
// followed by the destructor.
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

WriteResult WriteFileAtomically(const std::filesystem::path& target, std::string_view contents) {
    AtomicFile file(target);
    if (auto failure = file.Open()) {
        return failure;
    }
    if (auto failure = file.Write(contents)) {
        return failure;
    }
    return file.Commit();
}

WriteResult WriteFileAtomically(const std::filesystem::path& target, const FileFiller& fill) {
    AtomicFile file(target);
    if (auto failure = file.Open()) {
        return failure;
    }
    if (file.InPlace()) {
        return FillDevice(file, target, fill);
    }
    if (!fill(file.TemporaryPath())) {
        // The target is untouched, and the destructor removes what the filler left.
        return Failure(WriteProblem::Incomplete, target);
    }
    return file.Commit();
}

}  // namespace rezadiv
