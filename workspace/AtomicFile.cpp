#include "workspace/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <vector>

namespace rezadiv {

namespace {

using Failure = std::optional<std::string>;

std::string Reason(int error) {
    return std::strerror(error);
}

// The permissions a new file would get: rw for everyone the umask lets through.
mode_t NewFileMode() {
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "Umask:") {
            unsigned mask = 0;
            status >> std::oct >> mask;
            return static_cast<mode_t>(0666 & ~mask);
        }
    }
    return 0644;
}

// An existing target keeps its permissions; a new one gets the usual ones.
mode_t TargetMode(const std::filesystem::path& target) {
    struct stat st {};
    if (::stat(target.c_str(), &st) == 0) {
        return st.st_mode & 07777;
    }
    return NewFileMode();
}

Failure SyncFile(const std::filesystem::path& path) {
    const int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0) {
        return Reason(errno);
    }
    const int synced = ::fsync(fd);
    const int error = errno;
    if (::close(fd) != 0 || synced != 0) {
        return Reason(synced != 0 ? error : errno);
    }
    return std::nullopt;
}

// The rename is durable only once the folder itself is on disk.
void SyncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

Failure CheckTarget(const std::filesystem::path& target) {
    if (target.empty()) {
        return std::string("no file name was given");
    }
    std::error_code ec;
    if (std::filesystem::is_directory(target, ec)) {
        return std::string("it is a folder");
    }
    return std::nullopt;
}

Failure WriteAll(const std::filesystem::path& path, std::string_view contents) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (fd < 0) {
        return Reason(errno);
    }
    std::size_t done = 0;
    while (done < contents.size()) {
        const ssize_t n = ::write(fd, contents.data() + done, contents.size() - done);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            const int error = errno;
            ::close(fd);
            return Reason(error);
        }
        done += static_cast<std::size_t>(n);
    }
    if (::close(fd) != 0) {
        return Reason(errno);
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> WriteFileAtomically(const std::filesystem::path& target,
                                               const FileFiller& fill) {
    if (Failure bad = CheckTarget(target)) {
        return bad;
    }
    const std::filesystem::path folder =
        target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
    const std::string pattern = (folder / ("." + target.filename().string() + ".tmp-XXXXXX"));
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    const int fd = ::mkstemp(name.data());
    if (fd < 0) {
        return Reason(errno);
    }
    const std::filesystem::path temp(name.data());
    ::fchmod(fd, TargetMode(target));
    ::close(fd);

    Failure failure = fill(temp);
    if (!failure) {
        failure = SyncFile(temp);
    }
    if (!failure && ::rename(temp.c_str(), target.c_str()) != 0) {
        failure = Reason(errno);
    }
    if (failure) {
        ::unlink(temp.c_str());
        return failure;
    }
    SyncFolder(folder);
    return std::nullopt;
}

std::optional<std::string> WriteFileAtomically(const std::filesystem::path& target,
                                               std::string_view contents) {
    return WriteFileAtomically(
        target, [&](const std::filesystem::path& temp) { return WriteAll(temp, contents); });
}

}  // namespace rezadiv
