/*
 * Reads a text file or standard input in pieces after settling its encoding. Open goes through the
 * whole text first, checking it as UTF-8 and, failing that, trying it as Windows-1251, then goes
 * back to the start. Input that cannot be read twice is copied to an unnamed temporary file during
 * the first pass. Next then hands out the pieces, decoding them if Open has left a decoder.
 */
#include "document/BatchText.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <utility>

#include "document/SystemReason.h"

namespace rezadiv {

namespace {

constexpr std::size_t PieceSize = 1 << 16;

// Reads up to PieceSize bytes into `buffer`; -1 on an error (errno set).
ssize_t ReadPiece(int fd, std::string& buffer) {
    // Sized to a full piece for the read, then cut to what arrived, so the buffer is empty at the
    // end of the text and after an error.
    buffer.resize(PieceSize);
    ssize_t got;
    do {
        got = ::read(fd, buffer.data(), buffer.size());
    } while (got < 0 && errno == EINTR);
    buffer.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
    return got;
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t put = ::write(fd, bytes.data(), bytes.size());
        if (put < 0 && errno == EINTR) {
            continue;
        }
        if (put <= 0) {
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(put));
    }
    return true;
}

// An unnamed file that disappears with its last descriptor, in the folder
// for temporary files ($TMPDIR).
int UnnamedTemporaryFile() {
    std::error_code error;
    const auto folder = std::filesystem::temp_directory_path(error);
    if (!error) {
        // Not each file system supports O_TMPFILE; where it fails, tmpfile below takes over.
        const int fd = ::open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
        if (fd >= 0) {
            return fd;
        }
    }
    FILE* file = std::tmpfile();
    if (!file) {
        return -1;
    }
    // The duplicate keeps the deleted file alive after fclose has closed the stream's own
    // descriptor.
    const int fd = ::dup(::fileno(file));
    std::fclose(file);
    return fd;
}

// What one pass over the whole text found.
struct Scan {
    Utf8Check utf8;
    bool startsWithMark = false;
};

}  // namespace

BatchText::BatchText(BatchText&& other) noexcept {
    *this = std::move(other);
}

BatchText& BatchText::operator=(BatchText&& other) noexcept {
    if (this != &other) {
        if (ownsFd_) {
            ::close(fd_);
        }
        // The source is left without a descriptor to close, so one object alone closes it.
        fd_ = std::exchange(other.fd_, -1);
        ownsFd_ = std::exchange(other.ownsFd_, false);
        encoding_ = other.encoding_;
        decoder_ = std::move(other.decoder_);
        raw_ = std::move(other.raw_);
    }
    return *this;
}

BatchText::~BatchText() {
    if (ownsFd_) {
        ::close(fd_);
    }
}

std::variant<BatchText, std::string> BatchText::Open(const std::string& path) {
    const bool standardInput = path == "-";
    const std::string name = standardInput ? "standard input" : "'" + path + "'";
    BatchText text;
    text.fd_ = standardInput ? STDIN_FILENO : ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    // Standard input is borrowed and must stay open when this object goes.
    text.ownsFd_ = !standardInput && text.fd_ >= 0;
    struct stat info {};
    if (text.fd_ < 0 || ::fstat(text.fd_, &info) != 0) {
        return "cannot read " + name + ": " + SystemReason(errno);
    }
    if (S_ISDIR(info.st_mode)) {
        return "cannot read " + name + ": it is a folder";
    }

    // A text that can be read again is read twice; any other is kept aside
    // while it is checked, and read from there.
    const off_t start = S_ISREG(info.st_mode) ? ::lseek(text.fd_, 0, SEEK_CUR) : -1;
    // Differs from the object's descriptor exactly when the text is being copied aside, which is
    // what the loop below tests before it writes.
    int source = text.fd_;
    if (start < 0) {
        const int spool = UnnamedTemporaryFile();
        if (spool < 0) {
            return "cannot keep " + name + " in a temporary file: " + SystemReason(errno);
        }
        text.fd_ = spool;
        text.ownsFd_ = true;
    }

    Scan scan;
    std::string head;
    std::string& piece = text.raw_;
    for (ssize_t got; (got = ReadPiece(source, piece)) != 0;) {
        if (got < 0) {
            return "cannot read " + name + ": " + SystemReason(errno);
        }
        // Gathers the first three bytes across pieces, because a pipe may deliver the mark as one
        // byte and then two.
        if (head.size() < Utf8ByteOrderMark.size()) {
            head += piece.substr(0, Utf8ByteOrderMark.size() - head.size());
        }
        scan.utf8.Feed(piece);
        if (source != text.fd_ && !WriteAll(text.fd_, piece)) {
            return "cannot keep " + name + " in a temporary file: " + SystemReason(errno);
        }
    }
    scan.startsWithMark = head == Utf8ByteOrderMark;

    // Standard input redirected from a file may not stand at its beginning, so the second reading
    // starts where the first did; a temporary copy starts at 0.
    const off_t first = start < 0 ? 0 : start;
    const auto rewind = [&](off_t offset) { return ::lseek(text.fd_, offset, SEEK_SET) >= 0; };
    if (!rewind(first)) {
        return "cannot read " + name + " again: " + SystemReason(errno);
    }
    const std::string neither = name + " is neither UTF-8 nor Windows-1251 text";
    // Asked before validity, because a NUL byte is valid UTF-8 and would otherwise pass.
    if (scan.utf8.SawNul()) {
        return neither;
    }
    if (scan.utf8.Valid()) {
        text.encoding_ = scan.startsWithMark ? BatchEncoding::Utf8WithMark : BatchEncoding::Utf8;
        // Steps over the mark so that it does not become part of the first piece: with a start of
        // 0, reading goes on at 3.
        if (scan.startsWithMark && !rewind(first + static_cast<off_t>(Utf8ByteOrderMark.size()))) {
            return "cannot read " + name + " again: " + SystemReason(errno);
        }
        return text;
    }
    // Not UTF-8: a Windows-1251 text has a character for every byte.
    auto decoder = std::make_unique<Cp1251Decoder>();
    std::string decoded;
    // A trial run whose result is thrown away piece by piece: an undecodable byte is found now,
    // before the caller has been given anything.
    for (ssize_t got; (got = ReadPiece(text.fd_, text.raw_)) != 0;) {
        if (got < 0) {
            return "cannot read " + name + ": " + SystemReason(errno);
        }
        decoded.clear();
        if (!decoder->Decode(text.raw_, decoded)) {
            return neither;
        }
    }
    if (!rewind(first)) {
        return "cannot read " + name + " again: " + SystemReason(errno);
    }
    text.encoding_ = BatchEncoding::Windows1251;
    // Having a decoder is what makes Next convert the pieces.
    text.decoder_ = std::move(decoder);
    return text;
}

// False means either the end or a failure. The end leaves `error` untouched, so the caller should
// pass it in empty to tell them apart.
bool BatchText::Next(std::string& piece, std::string& error) {
    const ssize_t got = ReadPiece(fd_, raw_);
    if (got < 0) {
        error = SystemReason(errno);
        return false;
    }
    if (got == 0) {
        return false;
    }
    if (!decoder_) {
        // Swapping avoids a copy and gives the caller's old storage to the next read. Pieces are
        // cut by byte count, so a UTF-8 character may be split between two of them.
        piece.swap(raw_);
        return true;
    }
    piece.clear();
    if (!decoder_->Decode(raw_, piece)) {
        // The whole text was decoded once already: it can only have changed since.
        error = "the file changed while it was read";
        return false;
    }
    return true;
}

}  // namespace rezadiv
