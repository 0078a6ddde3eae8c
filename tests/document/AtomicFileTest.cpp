/*
 * Runs WriteFileAtomically on real files and devices and compares its result with an expected
 * failure, or with nullopt for success. Tests on ordinary files start from a scratch folder
 * holding one old.txt, so they can check both the bytes and the names left behind. The call takes
 * either the contents or a callback that fills the file whose path it receives. Failures come from
 * a callback returning false, unusable targets, /dev/full and a lowered file size limit.
 */
#include "document/AtomicFile.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <fstream>
#include <ostream>

#include "support/ScratchFolder.h"

namespace rezadiv {

// GoogleTest finds this overload by argument-dependent lookup when it prints a failed comparison,
// so it has to stay in the namespace of WriteFailure and out of the unnamed one below.
void PrintTo(const WriteFailure& failure, std::ostream* os) {
    *os << "{problem " << static_cast<int>(failure.problem) << ", " << failure.path << ", error "
        << failure.error << "}";
}

namespace {

namespace fs = std::filesystem;

using testing::ReadFileBytes;

class AtomicFileTest : public ::testing::Test {
protected:
    void SetUp() override { std::ofstream(dir_ / "old.txt", std::ios::binary) << "older contents"; }

    // Every name in the folder: a failed write must leave no temporary file.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir_)) {
            names.push_back(entry.path().filename().string());
        }
        // directory_iterator promises no order, while the tests compare with alphabetical lists.
        std::sort(names.begin(), names.end());
        return names;
    }

    // Must come before dir_, whose initializer reads it: members are built in order of
    // declaration.
    testing::ScratchFolder scratch_{"atomic"};
    const fs::path dir_ = scratch_.Path();
};

WriteFailure Failed(WriteProblem problem, const fs::path& path, int error = 0) {
    return WriteFailure{problem, path, error};
}

TEST_F(AtomicFileTest, ReplacesTheContentsAndKeepsThePermissions) {
    // Mode 0640 lacks the read right for others that a new file gets under the common umask 022,
    // so a replacement with default permissions would show.
    fs::permissions(dir_ / "old.txt",
                    fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(WriteFileAtomically(dir_ / "old.txt", "new contents"), std::nullopt);
    EXPECT_EQ(ReadFileBytes(dir_ / "old.txt"), "new contents");
    EXPECT_EQ(fs::status(dir_ / "old.txt").permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(Names(), std::vector<std::string>{"old.txt"});
}

TEST_F(AtomicFileTest, WritesTheBytesExactly) {
    // The length is explicit because the zero byte would otherwise end the string: 3 bytes of byte
    // order mark, then ; a CR LF NUL b make 9.
    const std::string bytes("\xEF\xBB\xBF;a\r\n\0b", 9);
    EXPECT_EQ(WriteFileAtomically(dir_ / "bytes.bin", bytes), std::nullopt);
    EXPECT_EQ(ReadFileBytes(dir_ / "bytes.bin"), bytes);
}

TEST_F(AtomicFileTest, ALinkKeepsPointingAtTheReplacedFile) {
    fs::create_symlink(dir_ / "old.txt", dir_ / "link.txt");
    EXPECT_EQ(WriteFileAtomically(dir_ / "link.txt", "through the link"), std::nullopt);
    EXPECT_TRUE(fs::is_symlink(dir_ / "link.txt"));
    EXPECT_EQ(ReadFileBytes(dir_ / "old.txt"), "through the link");
}

TEST_F(AtomicFileTest, AWriterByNameFillsTheTemporaryFileBesideTheTarget) {
    const auto result = WriteFileAtomically(dir_ / "new.pdf", [&](const fs::path& temporary) {
        EXPECT_EQ(temporary.parent_path(), dir_);
        // The target must still be absent while the callback runs; its name appears after the
        // writer has returned true.
        EXPECT_FALSE(fs::exists(dir_ / "new.pdf"));
        std::ofstream(temporary, std::ios::binary | std::ios::trunc) << "%PDF";
        return true;
    });
    EXPECT_EQ(result, std::nullopt);
    EXPECT_EQ(ReadFileBytes(dir_ / "new.pdf"), "%PDF");
    EXPECT_EQ(Names(), (std::vector<std::string>{"new.pdf", "old.txt"}));
}

// Half of the contents reach the file before the writer gives up.
TEST_F(AtomicFileTest, AFailedWriterLeavesTheOlderFileAndNoTrace) {
    const auto halfWritten = [](const fs::path& temporary) {
        std::ofstream(temporary, std::ios::binary) << "half";
        return false;
    };
    EXPECT_EQ(WriteFileAtomically(dir_ / "old.txt", halfWritten),
              Failed(WriteProblem::Incomplete, dir_ / "old.txt"));
    EXPECT_EQ(ReadFileBytes(dir_ / "old.txt"), "older contents");
    EXPECT_EQ(WriteFileAtomically(dir_ / "new.txt", halfWritten),
              Failed(WriteProblem::Incomplete, dir_ / "new.txt"));
    EXPECT_EQ(Names(), std::vector<std::string>{"old.txt"});
}

struct BadTargetCase {
    const char* name;
    const char* target;  // relative to the test folder; "" stays empty
    WriteProblem problem;
    const char* path;  // the path the failure names; DIR is the test folder
    int error;
};

// WithParamInterface adds just the parameter; TestWithParam would bring in a second
// ::testing::Test beside the one from AtomicFileTest.
class AtomicFileBadTargetTest : public AtomicFileTest,
                                public ::testing::WithParamInterface<BadTargetCase> {};

TEST_P(AtomicFileBadTargetTest, RefusesWithTheReasonAndTouchesNothing) {
    fs::create_directories(dir_ / "folder");
    const std::string target = GetParam().target;
    // Joining dir_ with an empty string would name the folder itself, so the empty path is built
    // separately.
    const fs::path path = target.empty() ? fs::path() : dir_ / target;
    const auto result = WriteFileAtomically(path, "new contents");
    std::string named = GetParam().path;
    if (named.starts_with("DIR")) {
        named.replace(0, 3, dir_.string());
    }
    EXPECT_EQ(result, Failed(GetParam().problem, named, GetParam().error));
    EXPECT_EQ(Names(), (std::vector<std::string>{"folder", "old.txt"}));
    // Names() does not descend into subfolders, and the parent of the target "folder/" is folder,
    // so a temporary file left beside that target would show only here.
    EXPECT_TRUE(fs::is_empty(dir_ / "folder"));
    EXPECT_EQ(ReadFileBytes(dir_ / "old.txt"), "older contents");
}

// NoFolder names the missing parent, the other rows the target as passed. In InsideAFile the
// parent exists but is a regular file, hence the system's ENOTDIR.
INSTANTIATE_TEST_SUITE_P(
    Targets, AtomicFileBadTargetTest,
    ::testing::Values(
        BadTargetCase{"EmptyName", "", WriteProblem::NoName, "", 0},
        BadTargetCase{"NoSuchFolder", "missing/new.txt", WriteProblem::NoFolder, "DIR/missing", 0},
        BadTargetCase{"AFolder", "folder", WriteProblem::IsFolder, "DIR/folder", 0},
        BadTargetCase{"AFolderWithASlash", "folder/", WriteProblem::IsFolder, "DIR/folder/", 0},
        BadTargetCase{"InsideAFile", "old.txt/new.txt", WriteProblem::WriteFailed,
                      "DIR/old.txt/new.txt", ENOTDIR}),
    [](const auto& info) { return info.param.name; });

// A device is written to, never replaced by a file of its name; a writer by
// name hands it the contents once they are whole.
struct DeviceCase {
    const char* name;
    const char* device;
    bool byName;
    WriteResult result;
};

class AtomicFileDeviceTest : public ::testing::TestWithParam<DeviceCase> {};

TEST_P(AtomicFileDeviceTest, IsWrittenInPlace) {
    const DeviceCase& c = GetParam();
    const std::string contents(1 << 16, 'x');
    const WriteResult result =
        c.byName ? WriteFileAtomically(c.device,
                                       [&](const fs::path& file) {
                                           // The writer returns true without looking at the
                                           // stream, so the ENOSPC expected of FullByName has to
                                           // come from WriteFileAtomically's own writing to the
                                           // device.
                                           std::ofstream(file, std::ios::binary) << contents;
                                           return true;
                                       })
                 : WriteFileAtomically(c.device, contents);
    EXPECT_EQ(result, c.result);
    EXPECT_TRUE(fs::is_character_file(c.device));
}

// /dev/null accepts and discards any amount, while /dev/full answers each write with ENOSPC.
INSTANTIATE_TEST_SUITE_P(
    Devices, AtomicFileDeviceTest,
    ::testing::Values(DeviceCase{"NullTakesEverything", "/dev/null", false, std::nullopt},
                      DeviceCase{"NullByName", "/dev/null", true, std::nullopt},
                      DeviceCase{"FullRunsOutOfRoom", "/dev/full", false,
                                 Failed(WriteProblem::WriteFailed, "/dev/full", ENOSPC)},
                      DeviceCase{"FullByName", "/dev/full", true,
                                 Failed(WriteProblem::WriteFailed, "/dev/full", ENOSPC)}),
    [](const auto& info) { return info.param.name; });

// A file size limit fails the write half-way, as a full disk does.
class FileSizeLimit {
public:
    // The default action of SIGXFSZ ends the process. Ignoring it, before the limit drops, turns
    // an oversized write into an ordinary EFBIG error that the code under test can report.
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        previous_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        // Only the soft limit is lowered: an unprivileged process may raise it again up to the
        // hard limit, but could not undo a lowered hard limit.
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previous_);
    }

private:
    rlimit saved_{};
    void (*previous_)(int) = nullptr;
};

TEST_F(AtomicFileTest, AWriteThatRunsOutOfRoomKeepsTheOlderFile) {
    WriteResult result;
    {
        // The limit holds for the whole process, so it is lifted before the expectations run and
        // possibly write a report. Of the 4096 bytes at most 1024 fit in the file; a write
        // starting at that offset fails with EFBIG.
        const FileSizeLimit limit(1024);
        result = WriteFileAtomically(dir_ / "old.txt", std::string(4096, 'x'));
    }
    EXPECT_EQ(result, Failed(WriteProblem::WriteFailed, dir_ / "old.txt", EFBIG));
    EXPECT_EQ(ReadFileBytes(dir_ / "old.txt"), "older contents");
    EXPECT_EQ(Names(), std::vector<std::string>{"old.txt"});
}

}  // namespace
}  // namespace rezadiv
