/*
 * Saves into real temporary folders and onto device files, then reads the disk back to see that a
 * save either completes or changes nothing. The fixture lays out a fresh folder for each case; the
 * parameterized test notes what the target holds, saves through a writer that can give up half
 * way, and compares content and folder listing afterwards. The SaveBytesTest cases cover the
 * variant that takes ready bytes, including targets that are devices, not ordinary files.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>

#include "platform/SaveFile.h"

namespace rezadiv::platform {
namespace {

const QByteArray OldContent = "old content\n";
// Cyrillic letters take two bytes in UTF-8, so this is 32 bytes long and a cut after 5 falls
// inside the third letter.
const QByteArray NewContent = "новое содержимое\n";

struct SaveCase {
    const char* name;
    const char* target;  // relative to a fresh folder that holds "old.txt" and "sub/"
    // What the writer returns. It is kept apart from `saved` because a willing writer still fails
    // on a target that cannot be written.
    bool writerSucceeds;
    bool saved;
};

void PrintTo(const SaveCase& c, std::ostream* os) {
    *os << c.name;
}

class SaveFileTest : public ::testing::TestWithParam<SaveCase> {
protected:
    // A failed ASSERT here keeps the test body from running on a half-made folder.
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(QDir(dir.path()).mkdir("sub"));
        // Closed when it leaves the scope, which flushes the old content before the test reads it.
        QFile old(dir.filePath("old.txt"));
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write(OldContent);
    }
    // Gives a marker instead of empty bytes when the path cannot be opened, so an absent file
    // differs from an empty one. A folder and an empty path give the marker too.
    QByteArray Content(const QString& path) const {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
    // Hidden entries count, since a temporary file could have a dotted name. The list comes sorted
    // by name, QDir's default.
    QStringList Entries() const {
        return QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    }

    QTemporaryDir dir;
};

TEST_P(SaveFileTest, LeavesTheTargetWholeOrAsItWas) {
    const auto& c = GetParam();
    // An empty target must stay empty: filePath would turn it into the path of the folder.
    const QString target = QString(c.target).isEmpty() ? QString() : dir.filePath(c.target);
    const QByteArray before = Content(target);
    const auto error = SaveFileAtomically(target, [&](QIODevice& device) {
        // Half of the content reaches the device even when the writer fails.
        device.write(NewContent.left(5));
        // A failing writer stops at the first 5 bytes, as && skips the second write; a successful
        // one must get the other 27 accepted.
        return c.writerSucceeds && device.write(NewContent.mid(5)) == NewContent.size() - 5;
    });
    EXPECT_EQ(!error.has_value(), c.saved) << (error ? error->toStdString() : "");
    if (error) {
        EXPECT_FALSE(error->isEmpty());
        // Where nothing could be opened before, both sides are the marker, so this also proves
        // that no file was created.
        EXPECT_EQ(Content(target), before);
    } else {
        EXPECT_EQ(Content(target), NewContent);
    }
    // No temporary file stays behind, whatever happened.
    QStringList expected{"old.txt", "sub"};
    // The one target whose success adds an entry; it goes first because "new.txt" sorts before
    // "old.txt".
    if (c.saved && QString(c.target) == "new.txt") {
        expected.prepend("new.txt");
    }
    EXPECT_EQ(Entries(), expected);
    // Entries() does not look inside "sub", which is itself the target in one case.
    EXPECT_TRUE(QDir(dir.filePath("sub")).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Targets, SaveFileTest,
    ::testing::Values(SaveCase{"NewFile", "new.txt", true, true},
                      SaveCase{"ReplacesAnOlderFile", "old.txt", true, true},
                      SaveCase{"FailedWriterKeepsTheOlderFile", "old.txt", false, false},
                      SaveCase{"FailedWriterCreatesNothing", "new.txt", false, false},
                      SaveCase{"MissingFolder", "missing/new.txt", true, false},
                      SaveCase{"TargetIsAFolder", "sub", true, false},
                      SaveCase{"EmptyPath", "", true, false}),
    [](const auto& info) { return info.param.name; });

TEST(SaveBytesTest, WritesTheBytesExactly) {
    QTemporaryDir dir;
    const QString path = dir.filePath("bytes.bin");
    // The length is given because the text holds a zero byte: 3 bytes of the mark, 4 of ";a\r\n",
    // the zero and "b" make 9. Without it the array would end at 7.
    const QByteArray bytes("\xEF\xBB\xBF;a\r\n\0b", 9);
    EXPECT_EQ(SaveBytesAtomically(path, bytes), std::nullopt);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), bytes);
}

// A device is written to, never replaced by a file of the same name.
TEST(SaveBytesTest, FullDeviceIsAFailureAndStaysADevice) {
    if (!std::filesystem::is_character_file("/dev/full")) {
        GTEST_SKIP() << "no /dev/full here";
    }
    // Every write to this device fails for lack of space.
    EXPECT_TRUE(SaveBytesAtomically("/dev/full", QByteArray(1 << 16, 'x')).has_value());
    EXPECT_TRUE(std::filesystem::is_character_file("/dev/full"));
}

TEST(SaveBytesTest, NullDeviceTakesEverything) {
    EXPECT_EQ(SaveBytesAtomically("/dev/null", QByteArray(1 << 16, 'x')), std::nullopt);
    EXPECT_TRUE(std::filesystem::is_character_file("/dev/null"));
}

}  // namespace
}  // namespace rezadiv::platform
