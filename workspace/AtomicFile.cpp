#include "workspace/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

namespace rezadiv {

namespace {

std::string Reason(const std::string& path, int error) {
    return path + ": " + std::strerror(error);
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
mode_t TargetMode(const std::string& target) {
    struct stat st {};
    if (::stat(target.c_str(), &st) == 0) {
        return st.st_mode & 07777;
    }
    return NewFileMode();
}

WriteError SyncFile(const std::string& path, const std::string& target) {
    const int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0) {
        return Reason(target, errno);
    }
    const int synced = ::fsync(fd);
    const int error = errno;
    if (::close(fd) != 0 || synced != 0) {
        return Reason(target, synced != 0 ? error : errno);
    }
    return std::nullopt;
}

// The rename is durable only once the folder itself is on disk.
void SyncFolder(const std::filesystem::path& folder) {
    const int fd =
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

WriteError CheckTarget(const std::string& target) {
    if (target.empty()) {
        return std::string("no file name given");
    }
    std::error_code ec;
    if (std::filesystem::is_directory(target, ec)) {
        return target + ": is a folder";
    }
    return std::nullopt;
}

}  // namespace

WriteError ReplaceFileAtomically(const std::string& target,
                                 const std::function<WriteError(const std::string&)>& write) {
    if (WriteError bad = CheckTarget(target)) {
        return bad;
    }
    const std::filesystem::path folder = std::filesystem::path(target).parent_path();
    std::string pattern = target + ".tmp-XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    const int fd = ::mkstemp(name.data());
    if (fd < 0) {
        return Reason(target, errno);
    }
    const std::string temp(name.data());
    const mode_t mode = TargetMode(target);
    ::fchmod(fd, mode);
    ::close(fd);

    WriteError error = write(temp);
    if (!error) {
        error = SyncFile(temp, target);
    }
    if (!error && ::rename(temp.c_str(), target.c_str()) != 0) {
        error = Reason(target, errno);
    }
    if (error) {
        ::unlink(temp.c_str());
        return error;
    }
    SyncFolder(folder);
    return std::nullopt;
}

WriteError WriteFileAtomically(const std::string& target, std::string_view contents) {
    return ReplaceFileAtomically(target, [&](const std::string& temp) -> WriteError {
        const int fd = ::open(temp.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
        if (fd < 0) {
            return Reason(target, errno);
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
                return Reason(target, error);
            }
            done += static_cast<std::size_t>(n);
        }
        if (::close(fd) != 0) {
            return Reason(target, errno);
        }
        return std::nullopt;
    });
}

}  // namespace rezadiv
