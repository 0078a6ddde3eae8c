/*
 * Checks what WriteFileAtomically leaves on disk, both when it is handed the contents and when a
 * callback writes them to a temporary path. Tests on the fixture start from a scratch folder
 * holding only old.txt, then look at the returned value, the bytes of the file and the names left
 * in the folder. An empty optional means success and a text is the reason of failure. Failures are
 * provoked by a callback that reports one, by targets that cannot be written and by a lowered file
 * size limit.
 */
#include "workspace/AtomicFile.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <fstream>

#include "support/ScratchFolder.h"

namespace rezadiv {
namespace {

namespace fs = std::filesystem;

using testing::ReadFileBytes;

class AtomicFileTest : public ::testing::Test {
protected:
    // The unnamed stream is destroyed at the end of the statement, so the contents are flushed and
    // closed before the test body reads them.
    void SetUp() override { std::ofstream(dir_ / "old.txt", std::ios::binary) << "older contents"; }

    // Every name in the folder: a failed write must leave no temporary file.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir_)) {
            names.push_back(entry.path().filename().string());
        }
        // A directory iterator gives names in no set order; sorted, they can be compared with a
        // list, which must itself be in alphabetical order.
        std::sort(names.begin(), names.end());
        return names;
    }

    // Must stay declared before dir_: members are initialised in order of declaration, and dir_
    // takes its path from this one.
    testing::ScratchFolder scratch_{"atomic"};
    const fs::path dir_ = scratch_.Path();
};

TEST_F(AtomicFileTest, ReplacesTheContentsAndKeepsThePermissions) {
    fs::permissions(dir_ / "old.txt",
                    fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(WriteFileAtomically(dir_ / "old.txt", "new contents"), std::nullopt);
    EXPECT_EQ(ReadFileBytes(dir_ / "old.txt"), "new contents");
    EXPECT_EQ(fs::status(dir_ / "old.txt").permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(Names(), std::vector<std::string>{"old.txt"});
}

TEST_F(AtomicFileTest, ALinkKeepsPointingAtTheReplacedFile) {
    fs::create_symlink(dir_ / "old.txt", dir_ / "link.txt");
    // Replacing the name given, and not what it points at, would turn link.txt into a plain file
    // and leave old.txt with its older contents.
    EXPECT_EQ(WriteFileAtomically(dir_ / "link.txt", "through the link"), std::nullopt);
    EXPECT_TRUE(fs::is_symlink(dir_ / "link.txt"));
    EXPECT_EQ(ReadFileBytes(dir_ / "old.txt"), "through the link");
}

TEST_F(AtomicFileTest, AWriterByNameFillsTheTemporaryFileBesideTheTarget) {
    // The temporary file has to share the target's folder, since a rename is atomic only within
    // one file system. While the callback runs the target must not exist yet.
    const auto result = WriteFileAtomically(dir_ / "new.pdf", [&](const fs::path& temporary) {
        EXPECT_EQ(temporary.parent_path(), dir_);
        EXPECT_FALSE(fs::exists(dir_ / "new.pdf"));
        std::ofstream(temporary, std::ios::binary | std::ios::trunc) << "%PDF";
        return std::optional<std::string>();
    });
    EXPECT_EQ(result, std::nullopt);
    EXPECT_EQ(ReadFileBytes(dir_ / "new.pdf"), "%PDF");
    EXPECT_EQ(Names(), (std::vector<std::string>{"new.pdf", "old.txt"}));
}

TEST_F(AtomicFileTest, AFailedWriterLeavesTheOlderFileAndNoTrace) {
    // The callback leaves a half-written file and reports a failure; its text must come back
    // unchanged and the file must be gone.
    const auto result = WriteFileAtomically(dir_ / "old.txt", [](const fs::path& temporary) {
        std::ofstream(temporary, std::ios::binary) << "half";
        return std::optional<std::string>("the page could not be drawn");
    });
    EXPECT_EQ(result, "the page could not be drawn");
    EXPECT_EQ(ReadFileBytes(dir_ / "old.txt"), "older contents");
    EXPECT_EQ(Names(), std::vector<std::string>{"old.txt"});
}

struct BadTargetCase {
    const char* name;
    const char* target;  // relative to the test folder; "" stays empty
    const char* reason;  // the start of the reason
};

class AtomicFileBadTargetTest : public AtomicFileTest,
                                public ::testing::WithParamInterface<BadTargetCase> {};

TEST_P(AtomicFileBadTargetTest, RefusesWithTheReasonAndTouchesNothing) {
    fs::create_directories(dir_ / "folder");
    const std::string target = GetParam().target;
    // Joining an empty name to dir_ would give the folder itself, so the empty case needs a path
    // that is really empty.
    const fs::path path = target.empty() ? fs::path() : dir_ / target;
    const auto result = WriteFileAtomically(path, "new contents");
    ASSERT_TRUE(result);
    std::string reason = GetParam().reason;
    // DIR stands for the scratch folder, known only at run time: 'DIR/missing' becomes that
    // folder's path followed by /missing.
    for (std::size_t at; (at = reason.find("DIR")) != std::string::npos;) {
        reason.replace(at, 3, dir_.string());
    }
    EXPECT_EQ(result->substr(0, reason.size()), reason) << *result;
    EXPECT_EQ(Names(), (std::vector<std::string>{"folder", "old.txt"}));
    EXPECT_TRUE(fs::is_empty(dir_ / "folder"));
    EXPECT_EQ(ReadFileBytes(dir_ / "old.txt"), "older contents");
}

INSTANTIATE_TEST_SUITE_P(
    Targets, AtomicFileBadTargetTest,
    ::testing::Values(BadTargetCase{"EmptyName", "", "no file name was given"},
                      BadTargetCase{"NoSuchFolder", "missing/new.txt",
                                    "the folder 'DIR/missing' does not exist"},
                      BadTargetCase{"AFolder", "folder", "it is a folder"},
                      BadTargetCase{"AFolderWithASlash", "folder/", "it is a folder"},
                      BadTargetCase{"InsideAFile", "old.txt/new.txt", "Not a directory"}),
    [](const auto& info) { return info.param.name; });

TEST(AtomicFileDeviceTest, ADeviceIsNoFileToReplace) {
    // /dev/full opens for writing and fails only when written to, so this reason shows that the
    // kind of file decides, not a failed write.
    EXPECT_EQ(WriteFileAtomically("/dev/full", "x"), "it is not a regular file");
}

// A file size limit fails the write half-way, as a full disk does.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        // Exceeding the limit raises SIGXFSZ, which by default ends the process. It is ignored
        // before the limit is lowered, so that the write fails with an error instead.
        previous_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        // Only the soft limit is lowered; the hard one stays, so the destructor may raise the soft
        // limit again without privileges.
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    // The limit is lifted before the old handler returns, so the signal cannot strike in between.
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previous_);
    }

private:
    rlimit saved_{};
    void (*previous_)(int) = nullptr;
};

TEST_F(AtomicFileTest, AWriteThatRunsOutOfRoomKeepsTheOlderFile) {
    std::optional<std::string> result;
    {
        // Of the 4096 bytes only 1024 fit. The limit holds for the whole process, so the block
        // ends it before the checks run.
        const FileSizeLimit limit(1024);
        result = WriteFileAtomically(dir_ / "old.txt", std::string(4096, 'x'));
    }
    EXPECT_EQ(result, "File too large");
    EXPECT_EQ(ReadFileBytes(dir_ / "old.txt"), "older contents");
    EXPECT_EQ(Names(), std::vector<std::string>{"old.txt"});
}

}  // namespace
}  // namespace rezadiv
